/*
 * Leads in one pass from the choice of a tuning file to the user's answer on the preview: choose,
 * read, check, plan, show. The first step that fails ends the pass with false. An unreadable file,
 * faulty lines and a refused plan are told in a message; a cancelled choice ends it silently. The
 * database is only read here, and carrying out the plan is left to the caller.
 */
#include "ui/satellites/TransponderImport.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>
#include <vector>

#include "ui/document/FilePath.h"
#include "ui/document/Prompts.h"
#include "ui/grid/Latin1.h"
#include "ui/satellites/ScanImportDialog.h"

namespace {

constexpr const char* ImportCaption = QT_TRANSLATE_NOOP("TransponderImport", "Import Transponders");
QString importCaption() { return QCoreApplication::translate("TransponderImport", ImportCaption); }
// A file full of faults is no tuning file; the first few lines say enough.
constexpr std::size_t MaxShownProblems = 10;

// The message names the file, lists the first problems and counts the rest: 13 problems give ten
// lines and "... and 3 more".
QString problemsText(const QString& path, const std::vector<ScanTableProblem>& problems) {
    const std::string name = filepath::readable(filepath::fileName(path)).toStdString();
    QStringList lines{QCoreApplication::translate("TransponderImport",
                                                  "\"%1\" has lines that are no part of a tuning file:")
                          .arg(filepath::readable(path))};
    for (std::size_t i = 0; i < problems.size() && i < MaxShownProblems; ++i)
        lines << QString::fromStdString(ScanTableProblemText(name, problems[i]));
    // The test also keeps the unsigned subtraction below from wrapping.
    if (problems.size() > MaxShownProblems)
        lines << QCoreApplication::translate("TransponderImport", "... and %1 more")
                     .arg(problems.size() - MaxShownProblems);
    lines << QCoreApplication::translate("TransponderImport", "Nothing was imported.");
    return lines.join('\n');
}

}  // namespace

// The database and the prompts are held by reference and must outlive this object.
TransponderImport::TransponderImport(const TChannelDb& db, Prompts& prompts, QWidget* dialogParent)
    : Db(db), Prompt(prompts), DialogParent(dialogParent) {}

// Use `plan` and `fileName` only when the result is true: the plan is handed out for filling
// before the user has answered, and the name is set only once planning has succeeded.
bool TransponderImport::Ask(unsigned s, ScanImportPlan& plan, QString& fileName) {
    const QString path = Prompt.AskScanTableFileName(QString::fromStdString(InstalledScanTableFolder()));
    if (path.isEmpty()) return false;

    const ScanTableFile read = ReadScanTableFile(filepath::toBytes(path).toStdString());
    if (!read.error.empty()) {
        Prompt.ShowMessage(
            importCaption(),
            QCoreApplication::translate("TransponderImport",
                                        "Cannot read the tuning file \"%1\": %2.\nNothing was imported.")
                .arg(filepath::readable(path), QString::fromStdString(read.error)));
        return false;
    }
    // One faulty line refuses the whole file, so no part of it reaches the planning.
    if (!read.table.problems.empty()) {
        Prompt.ShowMessage(importCaption(), problemsText(path, read.table.problems));
        return false;
    }
    // The position is part of the satellite's text, which both the refusal and the preview show.
    TSatPosition position{};
    Db.GetSatellitePosition(s, &position);
    const QString satellite = nameToText(SatelliteListText(Db.SatelliteName(s), position.Position));
    // Every result but ScanImportPlanned is a refusal, and its code selects the text of the
    // message.
    if (const int planned = PlanScanImport(Db, s, read.table, plan); planned != ScanImportPlanned) {
        Prompt.ShowMessage(
            importCaption(),
            QCoreApplication::translate("TransponderImport", "No transponders can be imported into %1: %2.")
                .arg(satellite, QString::fromStdString(ScanImportRefusalText(Db, s, planned))));
        return false;
    }
    fileName = filepath::readable(filepath::fileName(path));
    ScanImportDialog dialog(fileName, satellite, plan, DialogParent);
    return Prompt.RunScanImportDialog(dialog) == QDialog::Accepted;
}
