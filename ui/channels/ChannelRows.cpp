/*
 * Translates between grid rows counted from 1, model rows counted from 0 and channel indexes. Rows
 * are turned into channels through the model, where a negative answer marks a row without one;
 * view order and list membership then come from the database. The database is only read here: new
 * orders and channel lists go back to the page, which pushes them as steps. Select alone acts on
 * the grid, changing its highlight, current row and scroll position.
 */
#include "ui/channels/ChannelRows.h"

#include <QItemSelection>
#include <algorithm>

#include "ui/channels/ChannelGridModel.h"
#include "ui/grid/StringGrid.h"

ChannelRows::ChannelRows(const TChannelDb& db, StringGrid& grid, ChannelGridModel& model)
    : Db(db), Grid(grid), Model(model) {}

QList<int> ChannelRows::Picked() const {
    QList<int> rows = Grid.SelectedRows();
    if (rows.isEmpty() && Grid.Row() >= 1) rows.append(Grid.Row());
    // Callers such as DeleteChannel1Click cast the channel of each row to uint16_t unchecked, so a
    // negative one must not get through.
    rows.removeIf([this](int row) { return Model.channelAt(row) < 0; });
    return rows;
}

int ChannelRows::CurrentViewRow() const { return static_cast<int>(Model.viewRowAt(Grid.Row())); }

std::vector<uint16_t> ChannelRows::SelectedChannels() const {
    std::vector<uint16_t> channels;
    // No fallback to the current row here: ChannelFindChange passes the current channel to Select
    // separately.
    for (int row : Grid.SelectedRows())
        if (Model.channelAt(row) >= 0) channels.push_back(static_cast<uint16_t>(Model.channelAt(row)));
    return channels;
}

void ChannelRows::Select(const std::vector<uint16_t>& channels, int current) const {
    const std::vector<uint16_t> shown = Model.shownChannels();
    // Maps a channel to its model row, from 0; -1 means not shown.
    std::vector<int> rowOf(MaxChannels, -1);
    for (std::size_t row = 0; row < shown.size(); ++row) rowOf[shown[row]] = static_cast<int>(row);
    std::vector<int> rows;
    for (uint16_t c : channels)
        if (c < MaxChannels && rowOf[c] >= 0) rows.push_back(rowOf[c]);
    // The run search below needs ascending rows: 2, 3, 4, 7 become the ranges 2-4 and 7-7.
    std::sort(rows.begin(), rows.end());
    // Runs of rows as one range each, so that thousands of rows are a handful of ranges.
    QItemSelection selection;
    const int lastCol = Model.columnCount() - 1;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
        selection.select(Model.index(rows[i], 0), Model.index(rows[j], lastCol));
        i = j + 1;
    }
    QItemSelectionModel* model = Grid.selectionModel();
    const int col = Grid.GetRealCol();
    const int currentRow =
        current >= 0 && current < int(MaxChannels) && rowOf[static_cast<std::size_t>(current)] >= 0
            ? rowOf[static_cast<std::size_t>(current)]
        : rows.empty() ? 0
                       : rows.front();
    // NoUpdate moves the current cell without touching the highlight, which the next call replaces
    // as a whole.
    model->setCurrentIndex(Model.index(currentRow, col), QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    Grid.scrollTo(Model.index(currentRow, col));
}

std::vector<uint16_t> ChannelRows::OrderWithBlockMoved(const QList<int>& rows, int beforeRow,
                                                       std::vector<uint16_t>& block) const {
    std::vector<char> inBlock(MaxChannels, 0);
    for (int row : rows) {
        const int c = Model.channelAt(row);
        if (c >= 0) inBlock[static_cast<std::size_t>(c)] = 1;
    }
    const int shown = static_cast<int>(Model.shownCount());
    int anchor = -1;
    bool afterAnchor = false;
    // With channels 5, 6, 7, 8 shown, moving rows 1 and 2 before row 4 finds anchor 8 and gives 7,
    // 5, 6, 8.
    for (int row = std::max(beforeRow, 1); row <= shown && anchor < 0; ++row)
        if (!inBlock[static_cast<std::size_t>(Model.channelAt(row))]) anchor = Model.channelAt(row);
    // Runs only if no anchor was found below: the same block dropped at row 5 goes after 8.
    for (int row = std::min(beforeRow - 1, shown); row >= 1 && anchor < 0; --row)
        if (!inBlock[static_cast<std::size_t>(Model.channelAt(row))]) {
            anchor = Model.channelAt(row);
            afterAnchor = true;
        }
    if (anchor < 0) return {};  // every row is in the block

    std::vector<uint16_t> view, order;
    block.clear();
    for (unsigned row = 1; row <= Db.ViewCount(); ++row)
        view.push_back(static_cast<uint16_t>(Db.ViewChannel(row)));
    // Walks the whole view, hidden rows included, so the block takes view order whatever the order
    // of `rows`.
    for (uint16_t c : view) (inBlock[c] ? block : order).push_back(c);
    const auto at =
        std::find(order.begin(), order.end(), static_cast<uint16_t>(anchor)) + (afterAnchor ? 1 : 0);
    order.insert(at, block.begin(), block.end());
    // A block dropped where it already stands yields no step.
    if (order == view) return {};
    return order;
}

std::vector<uint16_t> ChannelRows::ToTick(uint8_t list, const QList<int>& rows, bool add) const {
    std::vector<uint16_t> channels;
    for (int row : rows) {
        const int c = Model.channelAt(row);
        // Channels already in the wanted state are skipped, so TickChannelRows counts only real
        // additions against the list's room.
        if (c >= 0 && (Db.IsInFav(list, static_cast<uint16_t>(c)) != 0) != add)
            channels.push_back(static_cast<uint16_t>(c));
    }
    return channels;
}

bool ChannelRows::HiddenByFind(int channel) const {
    if (!Model.finding() || channel < 0 || Model.rowOf(channel) > 0) return false;
    // Tells a row hidden by the find from a channel that is not in this view at all.
    for (unsigned row = 1; row <= Db.ViewCount(); ++row)
        if (Db.ViewChannel(row) == channel) return true;
    return false;
}

bool ChannelRows::InViewOrder() const {
    const int shown = static_cast<int>(Model.shownCount());
    // Gaps left by a find are fine: view rows 2, 5, 9 pass, 5, 2 fail.
    for (int row = 2; row <= shown; ++row)
        if (Model.viewRowAt(row - 1) >= Model.viewRowAt(row)) return false;
    return true;
}
