/*
 * Answers each cell from the database when asked, keeping only the loaded flag and the chosen
 * favourite list. Model rows count from 0 and view rows from 1, so lookups add one. The model does
 * not watch the database: whoever changes it calls the matching change method to have cells
 * repainted.
 */
#include "ChannelGridModel.h"

#include "Latin1.h"
#include "RuleTexts.h"

using namespace channelcol;

ChannelGridModel::ChannelGridModel(const TChannelDb& db, QObject* parent)
    : GridModel(Count, parent), db_(db) {}

void ChannelGridModel::setFileLoaded(bool loaded) {
    loaded_ = loaded;
    rebuild();
}

void ChannelGridModel::setFavList(int list) {
    if (list == favList_) return;
    favList_ = list;
    favouritesChanged();
}

int ChannelGridModel::dataRows() const {
    if (!loaded_) return 24;
    return db_.ViewCount() > 0 ? static_cast<int>(db_.ViewCount()) : 1;
}

QString ChannelGridModel::text(int row, int col) const {
    // A negative channel means a row with nothing to show; before a file is loaded the database is
    // not asked.
    const int channel = loaded_ ? db_.ViewChannel(static_cast<uint32_t>(row) + 1) : -1;
    if (channel < 0) return {};
    TChannelRec rec{};
    db_.GetChannel(channel, &rec);
    const unsigned tp = tpIndex(rec);
    switch (col) {
        case Ch: return QString::number(row + 1);
        // The box in this column comes from checkState, not from text.
        case Favorite: return {};
        case Name: return nameToText(rec.Name);
        case Tp: return QString::number(tp);
        case Frequency:
        case SymbolRate:
        case Polarisation: {
            // A channel that names no transponder shows no tuning data rather than whatever lies past the
            // table.
            if (tp >= db_.TransponderCount()) return {};
            TTransponderRec t{};
            db_.GetTransponder(static_cast<int>(tp), &t);
            if (col == Frequency) return QString::number(t.FrequencyKhz / 1000);
            if (col == SymbolRate) return QString::number(t.SymbolRate);
            return ruleText(PolarisationText(isVertical(t) ? 1 : 0));
        }
        default: return QString::number(channelField(rec, col));
    }
}

CheckState ChannelGridModel::checkState(int row, int col) const {
    if (col != Favorite || !loaded_) return CheckState::None;
    const int channel = db_.ViewChannel(static_cast<uint32_t>(row) + 1);
    if (channel < 0) return CheckState::None;
    // The test for -1 comes before the cast, which would turn it into list 255.
    const bool member =
        favList_ >= 0 && db_.IsInFav(static_cast<uint8_t>(favList_), static_cast<uint16_t>(channel));
    return member ? CheckState::Checked : CheckState::Unchecked;
}

void ChannelGridModel::channelChanged(int channel) {
    const int row = rowOf(channel);
    // rowOf counts from 1 and gives 0 for a channel not in view, so row 1 repaints model row 0 and
    // 0 repaints nothing.
    if (row > 0) cellsChanged(row - 1, row - 1, 0, Count - 1);
}

// Several channels can share a transponder, so the tuning columns are repainted in all rows rather
// than searching for those affected.
void ChannelGridModel::transponderChanged() { cellsChanged(0, dataRows() - 1, Frequency, Polarisation); }

void ChannelGridModel::favouritesChanged() { cellsChanged(0, dataRows() - 1, Favorite, Favorite); }

int ChannelGridModel::rowOf(int channel) const {
    if (!loaded_ || channel < 0) return 0;
    for (unsigned row = 1; row <= db_.ViewCount(); ++row)
        if (db_.ViewChannel(row) == channel) return static_cast<int>(row);
    return 0;
}
