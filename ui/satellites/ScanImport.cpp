// "Import Transponders..." on the satellite page: a DVB-S tuning file's transponders into the selected
// satellite's list, after a preview of what is added and what is not, and why.
#include "model/ScanImport.h"

#include <QAction>
#include <QStringList>
#include <utility>
#include <vector>

#include "ui/commands/ScanImportCommand.h"
#include "ui/document/Document.h"
#include "ui/document/FilePath.h"
#include "ui/grid/Latin1.h"
#include "ui/satellites/ScanImportDialog.h"
#include "ui/window/FileDialogs.h"
#include "ui/window/VELOX9_Editor.h"

namespace {

constexpr const char* ImportCaption = "Import Transponders";
// A file full of faults is no tuning file; the first few lines say enough.
constexpr std::size_t MaxShownProblems = 10;

// Builds the message for a faulty file: the full path in the heading, the bare file name for each
// problem.
QString problemsText(const QString& path, const std::vector<ScanTableProblem>& problems) {
    const std::string name = filepath::readable(filepath::fileName(path)).toStdString();
    QStringList lines{
        QString("\"%1\" has lines that are no part of a tuning file:").arg(filepath::readable(path))};
    for (std::size_t i = 0; i < problems.size() && i < MaxShownProblems; ++i)
        lines << QString::fromStdString(ScanTableProblemText(name, problems[i]));
    // With 13 problems ten are listed and the last line reads "... and 3 more"; with exactly ten
    // there is no such line.
    if (problems.size() > MaxShownProblems)
        lines << QString("... and %1 more").arg(problems.size() - MaxShownProblems);
    lines << "Nothing was imported.";
    return lines.join('\n');
}

}  // namespace

void TEditorForm::ConnectScanImport() {
    connect(ImportTransponders, &QAction::triggered, this, [this] { ImportTranspondersClick(); });
}

// Each stage can end the import with its own message: reading, faulty lines, planning, preview.
// Nothing touches the document until the plan is applied at the end.
void TEditorForm::ImportTranspondersClick() {
    const unsigned s = SelectedSatellite();
    if (!Doc->FileLoaded || s < 1 || s >= Db.SatelliteCount()) return;
    const QString path = Prompt->AskScanTableFileName(QString::fromStdString(InstalledScanTableFolder()));
    if (path.isEmpty()) return;

    const ScanTableFile read = ReadScanTableFile(filepath::toBytes(path).toStdString());
    // An unreadable file is told apart from a faulty one, and first, since its table says nothing.
    if (!read.error.empty()) {
        Prompt->ShowMessage(ImportCaption,
                            QString("Cannot read the tuning file \"%1\": %2.\nNothing was imported.")
                                .arg(filepath::readable(path), QString::fromStdString(read.error)));
        return;
    }
    // One faulty line is enough to refuse the whole file; the lines that could be read are not
    // imported on their own.
    if (!read.table.problems.empty()) {
        Prompt->ShowMessage(ImportCaption, problemsText(path, read.table.problems));
        return;
    }
    TSatPosition position{};
    Db.GetSatellitePosition(s, &position);
    const QString satellite = nameToText(SatelliteListText(Db.SatelliteName(s), position.Position));
    ScanImportPlan plan;
    // The planner fills `plan` and returns a code; any code but ScanImportPlanned is turned into
    // the reason shown to the user.
    if (const int planned = PlanScanImport(Db, s, read.table, plan); planned != ScanImportPlanned) {
        Prompt->ShowMessage(
            ImportCaption,
            QString("No transponders can be imported into %1: %2.")
                .arg(satellite, QString::fromStdString(ScanImportRefusalText(Db, s, planned))));
        return;
    }
    ScanImportDialog dialog(filepath::readable(filepath::fileName(path)), satellite, plan, this);
    // Accepting a preview with nothing to add counts as cancelling, so no empty step lands in the
    // undo list.
    if (Prompt->RunScanImportDialog(dialog) != QDialog::Accepted || plan.toAdd.empty()) return;
    ApplyScanImportPlan(s, plan);
    // One entry reads "1 transponder", three read "3 transponders". The file name is filled in
    // last, so a %1 inside it is not taken for a place to fill.
    ShowStatusMessage(QString("Imported %1 transponder%2 from %3")
                          .arg(plan.toAdd.size())
                          .arg(plan.toAdd.size() == 1 ? "" : "s")
                          .arg(filepath::readable(filepath::fileName(path))));
}

void TEditorForm::ApplyScanImportPlan(unsigned satellite, const ScanImportPlan& plan) {
    std::vector<TScanTpRec> entries;
    entries.reserve(plan.toAdd.size());
    for (const PlannedScanTp& p : plan.toAdd) entries.push_back(p.entry);
    // The vector is moved into the command, and all entries go in as one step that is undone
    // together.
    Doc->Push(new ImportScanTpsCommand(*Doc, satellite, std::move(entries)));
}
