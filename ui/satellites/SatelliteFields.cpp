// The satellite page's fields follow the chosen satellite, and a new transponder entry is shown to the
// user where the list placed it.
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <cstring>

#include "model/ReceiverRules.h"
#include "ui/grid/Latin1.h"
#include "ui/window/VELOX9_Editor.h"

void TEditorForm::ShowSatelliteFields(unsigned satellite) {
    if (!Doc->FileLoaded || satellite < 1 || satellite >= Db.SatelliteCount()) return;
    SatNameEdit->setText(nameToText(Db.SatelliteName(satellite)));
    TSatPosition position{};
    Db.GetSatellitePosition(satellite, &position);
    const QString degrees = QString::fromStdString(PositionDegrees(position.Position));
    // A position too long for the field (beyond 180 degrees, which "Change" refuses) is not cut short
    // into another number.
    DegreeEdit->setText(degrees.size() <= DegreeEdit->maxLength() ? degrees : QString());
    SatDegreeComboBox->setCurrentIndex(PositionHemisphere(position.Position) == 'W' ? 1 : 0);
}

std::vector<TScanTpRec> TEditorForm::ScanTpList(unsigned satellite) const {
    std::vector<TScanTpRec> entries(Db.ScanTpCount(satellite));
    for (unsigned e = 0; e < entries.size(); ++e) Db.GetScanTp(satellite, e, &entries[e]);
    return entries;
}

// The new entry is where the list first differs from what it was.
void TEditorForm::SelectNewTransponder(const std::vector<TScanTpRec>& before, unsigned satellite) {
    const unsigned n = Db.ScanTpCount(satellite);
    unsigned added = 0;
    for (TScanTpRec entry{}; added < n; ++added) {
        Db.GetScanTp(satellite, added, &entry);
        if (added >= before.size() || std::memcmp(&entry, &before[added], sizeof entry) != 0) break;
    }
    if (added >= n) return;
    const int row = static_cast<int>(added) + 1;
    TransponderGrid->SetRow(row);
    TransponderGrid->selectionModel()->select(
        TransponderGrid->currentIndex(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    TransponderGrid->scrollTo(TransponderGrid->currentIndex());
}
