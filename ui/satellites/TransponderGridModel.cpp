/*
 * Answers two grids, a satellite's transponders and the favourite lists, straight from the channel
 * database without keeping rows of its own. What is kept is only which satellite is shown and
 * whether a file is loaded; the setters change that first and then call rebuild(), so that the
 * rows are counted from the new state.
 */
#include "ui/satellites/TransponderGridModel.h"

#include "ui/grid/Latin1.h"
#include "ui/grid/RuleTexts.h"

// The 8 columns are the cases 0 to 7 of text(), in the order of tpcol.
TransponderGridModel::TransponderGridModel(const TChannelDb& db, QObject* parent)
    : GridModel(8, parent), db_(db) {}

void TransponderGridModel::setSatellite(unsigned satellite) {
    satellite_ = satellite;
    shown_ = true;
    rebuild();
}

unsigned TransponderGridModel::entries() const {
    // The placeholder is never listed, so its entries are never shown either.
    return satellite_ >= 1 ? db_.ScanTpCount(satellite_) : 0;
}

// No row before the first setSatellite(), afterwards at least one: a satellite with 0 entries
// gives 1 row, which text() leaves empty because row 0 is not below 0.
int TransponderGridModel::dataRows() const {
    if (!shown_) return 0;
    const unsigned n = entries();
    return n > 0 ? static_cast<int>(n) : 1;
}

// A code without a text shows an empty cell.
QString TransponderGridModel::text(int row, int col) const {
    // As unsigned, a negative row becomes a huge one and is turned away here too.
    if (static_cast<unsigned>(row) >= entries()) return {};
    TScanTpRec entry{};
    db_.GetScanTp(satellite_, static_cast<unsigned>(row), &entry);
    switch (col) {
        case 0: return QString::number(row + 1);
        case 1: return QString::number(entry.FrequencyMhz);
        case 2: return QString::number(entry.SymbolRate);
        case 3: return ruleText(PolarisationText(polarisation(entry)));
        case 4: return ruleText(StandardText(systemCode(entry)));
        case 5: return ruleText(ModulationText(systemCode(entry)));
        case 6: return ruleText(FecText(fec(entry)));
        case 7: return ruleText(PilotText(pilot(entry)));
        default: return {};
    }
}

FavListGridModel::FavListGridModel(const TChannelDb& db, QObject* parent) : GridModel(2, parent), db_(db) {}

void FavListGridModel::setFileLoaded(bool loaded) {
    loaded_ = loaded;
    rebuild();
}

int FavListGridModel::dataRows() const { return loaded_ ? static_cast<int>(db_.FavListCount()) : 0; }

QString FavListGridModel::text(int row, int col) const {
    if (!loaded_ || static_cast<unsigned>(row) >= db_.FavListCount()) return {};
    if (col == 0) return QString::number(row + 1);
    return nameToText(db_.FavListName(static_cast<uint8_t>(row)));
}
