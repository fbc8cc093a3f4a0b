/*
 * Stands between the grid and the database with one list, rows_, which holds for each shown row
 * its place in the current view. mapRows rebuilds that list in a fixed order: find text, then
 * duplicates, then sort. Cell texts and boxes are read from the database through it on request.
 * Since rows_ holds places in the view and not channels, viewChanged must follow each rebuild of
 * the database's view. Model rows count from 0, grid rows and view rows from 1.
 */
#include "ui/channels/ChannelGridModel.h"

#include <algorithm>

#include "model/Duplicates.h"
#include "ui/grid/Latin1.h"
#include "ui/grid/RuleTexts.h"

using namespace channelcol;

ChannelGridModel::ChannelGridModel(const TChannelDb& db, QObject* parent)
    : GridModel(Count, parent), db_(db) {}

// The find text, switch and sort are dropped before viewChanged, which maps the rows by them.
// reopened() goes out last, so its receivers already see the new rows.
void ChannelGridModel::setFileLoaded(bool loaded) {
    loaded_ = loaded;
    find_ = ChannelFind();
    duplicates_ = false;
    sortColumn_ = -1;
    // No uint8_t kind equals -1, so the next setView reports another view whatever it is given.
    viewKind_ = -1;
    viewChanged();
    if (loaded) emit reopened();
}

// Only notes the view and compares it; the rows stay as they are until the caller has rebuilt the
// view and called viewChanged.
bool ChannelGridModel::setView(uint8_t kind, int list) {
    if (kind == viewKind_ && list == viewList_) return false;
    viewKind_ = kind;
    viewList_ = list;
    return true;
}

void ChannelGridModel::setFavList(int list) {
    if (list == favList_) return;
    favList_ = list;
    favouritesChanged();
}

// The blank rows counted here have no entry in rows_; channelOfModelRow gives -1 for them, and the
// cell readers then return nothing.
int ChannelGridModel::dataRows() const {
    if (!loaded_) return 24;
    return rows_.empty() ? 1 : static_cast<int>(rows_.size());
}

int ChannelGridModel::channelOfModelRow(int row) const {
    if (!loaded_ || row < 0 || row >= static_cast<int>(rows_.size())) return -1;
    return db_.ViewChannel(rows_[static_cast<std::size_t>(row)]);
}

QString ChannelGridModel::text(int row, int col) const {
    const int channel = channelOfModelRow(row);
    if (channel < 0) return {};
    TChannelRec rec{};
    db_.GetChannel(channel, &rec);
    const unsigned tp = tpIndex(rec);
    const ChannelField field = channelcolumns::column(col).field;
    switch (field) {
        // This is the place in the view, not on the screen, so a sorted or filtered grid can show
        // 7, 3, 12 from the top.
        case ChannelField::ViewRow: return QString::number(rows_[static_cast<std::size_t>(row)]);
        case ChannelField::Favourite: return {};
        case ChannelField::Name: return nameToText(rec.Name);
        case ChannelField::Transponder: return QString::number(tp);
        case ChannelField::Frequency:
        case ChannelField::SymbolRate:
        case ChannelField::Polarisation: {
            // A channel that names no transponder shows no tuning data rather than whatever lies past the
            // table.
            if (tp >= db_.TransponderCount()) return {};
            TTransponderRec t{};
            db_.GetTransponder(static_cast<int>(tp), &t);
            // Whole division drops the part below 1 MHz: 11778500 kHz shows as 11778.
            if (field == ChannelField::Frequency) return QString::number(t.FrequencyKhz / 1000);
            if (field == ChannelField::SymbolRate) return QString::number(t.SymbolRate);
            return ruleText(PolarisationText(isVertical(t) ? 1 : 0));
        }
        case ChannelField::Word: return QString::number(channelcolumns::word(rec, col));
    }
    return {};
}

CheckState ChannelGridModel::checkState(int row, int col) const {
    if (col < 0 || col >= Count || channelcolumns::column(col).field != ChannelField::Favourite)
        return CheckState::None;
    const int channel = channelOfModelRow(row);
    // A row without a channel gets no box at all, while a channel with no list selected gets a
    // clear one.
    if (channel < 0) return CheckState::None;
    const bool member =
        favList_ >= 0 && db_.IsInFav(static_cast<uint8_t>(favList_), static_cast<uint16_t>(channel));
    return member ? CheckState::Checked : CheckState::Unchecked;
}

void ChannelGridModel::viewChanged() {
    beginResetModel();
    mapRows();
    endResetModel();
}

void ChannelGridModel::channelChanged(int channel) {
    const int row = rowOf(channel);
    // rowOf counts from 1 and cellsChanged from 0; 0 means the channel is not shown. The row is
    // only repainted, so an edit in the sorted column does not move it until the next mapping.
    if (row > 0) cellsChanged(row - 1, row - 1, 0, Count - 1);
}

// The tuning columns stand side by side.
static_assert(Frequency + 1 == SymbolRate && SymbolRate + 1 == Polarisation);
// Repaints the tuning cells of all rows, because several channels can share one transponder.
void ChannelGridModel::transponderChanged() { cellsChanged(0, dataRows() - 1, Frequency, Polarisation); }

void ChannelGridModel::favouritesChanged() { cellsChanged(0, dataRows() - 1, Favorite, Favorite); }

int ChannelGridModel::channelAt(int gridRow) const { return channelOfModelRow(gridRow - 1); }

unsigned ChannelGridModel::viewRowAt(int gridRow) const {
    return channelAt(gridRow) >= 0 ? rows_[static_cast<std::size_t>(gridRow - 1)] : 0;
}

int ChannelGridModel::rowOf(int channel) const {
    if (!loaded_ || channel < 0) return 0;
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (db_.ViewChannel(rows_[row]) == channel) return static_cast<int>(row) + 1;
    return 0;
}

int ChannelGridModel::rowNear(unsigned viewRow) const {
    if (!loaded_ || rows_.empty()) return 0;
    int best = 0;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row] == viewRow) return static_cast<int>(row) + 1;
        // The rows may be sorted, so the whole list is searched for the smallest view row past the
        // wanted one. With rows_ 9, 4, 6 and viewRow 5, best goes from grid row 1 (9) to grid row
        // 3 (6).
        if (rows_[row] > viewRow && (best == 0 || rows_[row] < rows_[static_cast<std::size_t>(best - 1)]))
            best = static_cast<int>(row) + 1;
    }
    return best > 0 ? best : static_cast<int>(rows_.size());
}

std::vector<uint16_t> ChannelGridModel::shownChannels() const {
    std::vector<uint16_t> channels;
    channels.reserve(rows_.size());
    // Entry i belongs to rows_[i]; orderRows relies on this pairing.
    for (uint16_t row : rows_) channels.push_back(static_cast<uint16_t>(db_.ViewChannel(row)));
    return channels;
}

void ChannelGridModel::setFind(const QString& text) {
    bool latin1 = true;
    // toLatin1 cannot carry a character above 0xFF, so a text with one finds nothing instead of
    // being searched for in altered form.
    for (QChar c : text) latin1 = latin1 && c.unicode() <= 0xFF;
    const QByteArray bytes = text.toLatin1();
    find_ = latin1 ? ChannelFind(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
                   : ChannelFind::Nothing();
    viewChanged();
}

void ChannelGridModel::setDuplicatesOnly(bool on) {
    if (on == duplicates_) return;
    duplicates_ = on;
    viewChanged();
}

// The search runs at every mapping, so the switch follows each step (a twin deleted takes its partner
// out of the rows too).
void ChannelGridModel::keepDuplicates() {
    // The search is given the database and not rows_, so a channel can stay although the find text
    // hides its twin. place then holds each channel's position in the groups: for channels 12, 40,
    // 7 it gives place[12] = 0, place[40] = 1, place[7] = 2, and UINT32_MAX marks a channel
    // without a twin.
    const DuplicateGroups groups = FindDuplicates(db_);
    std::vector<uint32_t> place(db_.ChannelCount(), UINT32_MAX);
    for (std::size_t i = 0; i < groups.channels.size(); ++i)
        place[groups.channels[i]] = static_cast<uint32_t>(i);
    const auto placeOf = [&](uint16_t row) {
        const int channel = db_.ViewChannel(row);
        return channel >= 0 && static_cast<std::size_t>(channel) < place.size() ? place[channel] : UINT32_MAX;
    };
    std::erase_if(rows_, [&](uint16_t row) { return placeOf(row) == UINT32_MAX; });
    std::sort(rows_.begin(), rows_.end(), [&](uint16_t a, uint16_t b) { return placeOf(a) < placeOf(b); });
}

void ChannelGridModel::mapRows() {
    rows_.clear();
    if (!loaded_) return;
    rows_.reserve(db_.ViewCount());
    for (unsigned row = 1; row <= db_.ViewCount(); ++row) {
        if (!find_.Empty()) {
            TChannelRec rec{};
            db_.GetChannel(db_.ViewChannel(row), &rec);
            if (!find_.Matches(rec)) continue;
        }
        rows_.push_back(static_cast<uint16_t>(row));
    }
    if (duplicates_) keepDuplicates();
    orderRows();
}

// From the view's order: the "Ch" column is that order, the boxes put the list's members first, every other
// column has the model's sort key.
void ChannelGridModel::orderRows() {
    // mapRows has just filled rows_ in the view's order or the twins' order, and without a sort
    // column that order stands.
    if (sortColumn_ < 0 || rows_.size() < 2) return;
    const ChannelColumn& column = channelcolumns::column(sortColumn_);
    if (column.sort == ChannelSort::ViewOrder) {
        if (duplicates_) std::sort(rows_.begin(), rows_.end());  // from the twins' order back to the view's
        if (descending_) std::reverse(rows_.begin(), rows_.end());
        return;
    }
    if (column.sort == ChannelSort::Members) {
        // Ascending puts members first, descending the others, and the stable partition keeps the
        // earlier order within both parts. With no list selected nothing moves.
        std::stable_partition(rows_.begin(), rows_.end(), [this](uint16_t row) {
            const int channel = db_.ViewChannel(row);
            const bool member = favList_ >= 0 && channel >= 0 &&
                                db_.IsInFav(static_cast<uint8_t>(favList_), static_cast<uint16_t>(channel));
            return member != descending_;
        });
        return;
    }
    // SortByKey orders channel numbers, so viewRowOf leads back to view rows; this needs each
    // channel to stand in the view once. View rows 2, 5, 9 with channels 30, 10, 20 sort to 10,
    // 20, 30 and become 5, 9, 2.
    std::vector<uint16_t> channels = shownChannels();
    std::vector<uint16_t> viewRowOf(db_.ChannelCount(), 0);
    for (std::size_t i = 0; i < rows_.size(); ++i) viewRowOf[channels[i]] = rows_[i];
    db_.SortByKey(column.sortKey, descending_, channels.data(), static_cast<unsigned>(channels.size()));
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i] = viewRowOf[channels[i]];
}

void ChannelGridModel::sort(int column, Qt::SortOrder order) {
    const int wanted = column >= 0 && column < Count ? column : -1;
    // Without a sort column the direction has no effect, so a repeated request for the view's
    // order returns whatever its order argument.
    if (wanted == sortColumn_ && (wanted < 0 || descending_ == (order == Qt::DescendingOrder))) return;
    // Must go out while rows_ still has the old order, so that views can save their indexes first.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<uint16_t> before = rows_;
    sortColumn_ = wanted;
    descending_ = order == Qt::DescendingOrder;
    mapRows();
    // The cells the view holds on to (the current one, the selection) follow their channels' rows.
    std::vector<int> newRowOfViewRow(db_.ViewCount() + 1, -1);
    // Turns the new mapping round. If rows_ went from 4, 7 to 7, 4, entry 7 is 0 and entry 4 is 1,
    // so an index on old row 0 (view row 4) moves to row 1.
    for (std::size_t row = 0; row < rows_.size(); ++row) newRowOfViewRow[rows_[row]] = static_cast<int>(row);
    const QModelIndexList old = persistentIndexList();
    QModelIndexList now;
    now.reserve(old.size());
    for (const QModelIndex& index : old) {
        const int row = index.row();
        const bool known = row >= 0 && row < static_cast<int>(before.size()) &&
                           before[static_cast<std::size_t>(row)] < newRowOfViewRow.size();
        const int to = known ? newRowOfViewRow[before[static_cast<std::size_t>(row)]] : -1;
        // An index with no new row, such as one on a blank row, becomes invalid but is still
        // appended, because old and now must match entry by entry.
        now.append(to >= 0 ? this->index(to, index.column()) : QModelIndex());
    }
    changePersistentIndexList(old, now);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
