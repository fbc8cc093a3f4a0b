// ChannelRows: the channel grid's rows as the page's commands take them: the highlighted ones or the
// current one, a block of them moved among the others, the boxes of several ticked at once, and what the
// find hides. It reads the grid and its model (grid rows from 1, as the grid shows them); the page turns
// its answers into steps.
#pragma once

#include <QList>
#include <cstdint>
#include <vector>

#include "model/ChannelDb.h"

class ChannelGridModel;
class StringGrid;

class ChannelRows {
  public:
    ChannelRows(const TChannelDb& db, StringGrid& grid, ChannelGridModel& model);

    // The highlighted rows, else the current row, in the order shown; rows that show no channel left out.
    QList<int> Picked() const;
    // The view row of the grid's current row, or 0.
    int CurrentViewRow() const;
    // The channels of the highlighted rows that show one.
    std::vector<uint16_t> SelectedChannels() const;
    // Highlights the rows of these channels that are shown; `current` (a channel), else the first of
    // them, becomes the current row.
    void Select(const std::vector<uint16_t>& channels, int current) const;
    // The view's channels with those of `rows` moved, in their own order, before the first row shown from
    // `beforeRow` on that is not one of them (after the last such row above when none follows); rows the
    // find hides keep their places among the others. Empty when nothing would move; `block` gets the
    // moved channels.
    std::vector<uint16_t> OrderWithBlockMoved(const QList<int>& rows, int beforeRow,
                                              std::vector<uint16_t>& block) const;
    // The channels of `rows` whose box in `list` does not yet show `add`.
    std::vector<uint16_t> ToTick(uint8_t list, const QList<int>& rows, bool add) const;
    // The view holds the channel, but the find hides its row.
    bool HiddenByFind(int channel) const;
    // The rows shown stand in the view's order.
    bool InViewOrder() const;

  private:
    const TChannelDb& Db;
    StringGrid& Grid;
    ChannelGridModel& Model;
};
