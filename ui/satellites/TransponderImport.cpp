#include "ui/satellites/TransponderImport.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>
#include <vector>

#include "model/TransponderFile.h"
#include "ui/document/FilePath.h"
#include "ui/document/Prompts.h"
#include "ui/grid/Latin1.h"
#include "ui/satellites/SatChoiceDialog.h"
#include "ui/satellites/ScanImportDialog.h"

namespace {

constexpr const char* ImportCaption = QT_TRANSLATE_NOOP("TransponderImport", "Import Transponders");
QString importCaption() { return QCoreApplication::translate("TransponderImport", ImportCaption); }
// A file full of faults is no tuning file; the first few lines say enough.
constexpr std::size_t MaxShownProblems = 10;

QString problemsText(const QString& heading, const QString& path,
                     const std::vector<ScanTableProblem>& problems) {
    const std::string name = filepath::readable(filepath::fileName(path)).toStdString();
    QStringList lines{heading};
    for (std::size_t i = 0; i < problems.size() && i < MaxShownProblems; ++i)
        lines << QString::fromStdString(ScanTableProblemText(name, problems[i]));
    if (problems.size() > MaxShownProblems)
        lines << QCoreApplication::translate("TransponderImport", "... and %1 more")
                     .arg(problems.size() - MaxShownProblems);
    lines << QCoreApplication::translate("TransponderImport", "Nothing was imported.");
    return lines.join('\n');
}

QString tuningFileProblems(const QString& path, const std::vector<ScanTableProblem>& problems) {
    return problemsText(QCoreApplication::translate("TransponderImport",
                                                    "\"%1\" has lines that are no part of a tuning file:")
                            .arg(filepath::readable(path)),
                        path, problems);
}

}  // namespace

TransponderImport::TransponderImport(const TChannelDb& db, Prompts& prompts, QWidget* dialogParent)
    : Db(db), Prompt(prompts), DialogParent(dialogParent) {}

bool TransponderImport::Ask(unsigned s, ScanImportPlan& plan, QString& fileName) {
    const QString path = Prompt.AskScanTableFileName(QString::fromStdString(InstalledScanTableFolder()));
    if (path.isEmpty()) return false;

    const TransponderFile read = ReadTransponderFile(filepath::toBytes(path).toStdString());
    if (!read.error.empty()) {
        Prompt.ShowMessage(
            importCaption(),
            QCoreApplication::translate("TransponderImport",
                                        "Cannot read the tuning file \"%1\": %2.\nNothing was imported.")
                .arg(filepath::readable(path), QString::fromStdString(read.error)));
        return false;
    }
    TSatPosition position{};
    Db.GetSatellitePosition(s, &position);
    const QString satellite = nameToText(SatelliteListText(Db.SatelliteName(s), position.Position));
    fileName = filepath::readable(filepath::fileName(path));
    const ScanTable* table = read.form == TransponderFileForm::SatellitesXml
                                 ? SatTable(path, read.satellites, satellite, position.Position, fileName)
                                 : &read.table;
    if (!table) return false;
    if (read.form == TransponderFileForm::TuningFile && !table->problems.empty()) {
        Prompt.ShowMessage(importCaption(), tuningFileProblems(path, table->problems));
        return false;
    }
    if (const int planned = PlanScanImport(Db, s, *table, plan); planned != ScanImportPlanned) {
        Prompt.ShowMessage(
            importCaption(),
            QCoreApplication::translate("TransponderImport", "No transponders can be imported into %1: %2.")
                .arg(satellite, QString::fromStdString(ScanImportRefusalText(Db, s, planned))));
        return false;
    }
    ScanImportDialog dialog(fileName, satellite, plan, DialogParent);
    return Prompt.RunScanImportDialog(dialog) == QDialog::Accepted;
}

const ScanTable* TransponderImport::SatTable(const QString& path, const SatellitesXml& xml,
                                             const QString& satellite, int position, QString& fileName) {
    const SatellitesXmlSat* sat = ChooseSat(path, xml, satellite, position);
    if (!sat) return nullptr;
    const QString name = QString::fromStdString(sat->name);
    fileName = QCoreApplication::translate("TransponderImport", "%1, sat \"%2\"").arg(fileName, name);
    if (sat->table.problems.empty()) return &sat->table;
    Prompt.ShowMessage(importCaption(),
                       problemsText(QCoreApplication::translate(
                                        "TransponderImport",
                                        "The sat \"%1\" of \"%2\" has values this import does not know:")
                                        .arg(name, filepath::readable(path)),
                                    path, sat->table.problems));
    return nullptr;
}

const SatellitesXmlSat* TransponderImport::ChooseSat(const QString& path, const SatellitesXml& xml,
                                                     const QString& satellite, int position) {
    if (!xml.problems.empty()) {
        Prompt.ShowMessage(importCaption(),
                           problemsText(QCoreApplication::translate(
                                            "TransponderImport", "\"%1\" cannot be read as satellites.xml:")
                                            .arg(filepath::readable(path)),
                                        path, xml.problems));
        return nullptr;
    }
    if (const auto at = SatAtPosition(xml, position)) return &xml.sats[*at];
    if (xml.sats.empty()) {
        Prompt.ShowMessage(
            importCaption(),
            QCoreApplication::translate("TransponderImport", "\"%1\" holds no sat.\nNothing was imported.")
                .arg(filepath::readable(path)));
        return nullptr;
    }
    SatChoiceDialog dialog(filepath::readable(filepath::fileName(path)), satellite, xml, position,
                           DialogParent);
    if (Prompt.RunSatChoiceDialog(dialog) != QDialog::Accepted) return nullptr;
    const int chosen = dialog.Chosen();
    return chosen >= 0 && chosen < static_cast<int>(xml.sats.size())
               ? &xml.sats[static_cast<std::size_t>(chosen)]
               : nullptr;
}
