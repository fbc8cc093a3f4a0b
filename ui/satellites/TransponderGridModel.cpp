#include "ui/satellites/TransponderGridModel.h"

#include "ui/satellites/TransponderColumns.h"

TransponderGridModel::TransponderGridModel(const TChannelDb& db, QObject* parent)
    : GridModel(tpcol::Count, parent), db_(db) {}

void TransponderGridModel::setSatellite(unsigned satellite) {
    satellite_ = satellite;
    shown_ = true;
    rebuild();
}

unsigned TransponderGridModel::entries() const {
    // The placeholder is never listed, so its entries are never shown either.
    return satellite_ >= 1 ? db_.ScanTpCount(satellite_) : 0;
}

int TransponderGridModel::dataRows() const {
    if (!shown_) return 0;
    const unsigned n = entries();
    return n > 0 ? static_cast<int>(n) : 1;
}

// A code without a text shows an empty cell.
QString TransponderGridModel::text(int row, int col) const {
    if (static_cast<unsigned>(row) >= entries()) return {};
    TScanTpRec entry{};
    db_.GetScanTp(satellite_, static_cast<unsigned>(row), &entry);
    if (col == tpcol::Number) return QString::number(row + 1);
    if (col < 0 || col >= tpcol::Count) return {};
    return TransponderColumns[col].text(entry);
}
