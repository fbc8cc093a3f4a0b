// The channel grid's model: each row read from the current view of the database when the grid paints it.
// The grid shows the view's rows through one mapping: the rows the find text finds, in the order of the
// column the user sorted by, or in the view's order. Every command finds its channels through it.
#pragma once

#include <QString>
#include <vector>

#include "model/ChannelDb.h"
#include "model/ChannelFind.h"
#include "ui/channels/ChannelColumns.h"
#include "ui/grid/GridModel.h"

class ChannelGridModel : public GridModel {
    Q_OBJECT

  public:
    ChannelGridModel(const TChannelDb& db, QObject* parent = nullptr);

    // Before a file is open the grid shows 24 blank rows; an empty view shows one. A file opened shows
    // all of its view in the view's order: reopened() tells the page so.
    void setFileLoaded(bool loaded);
    // The view about to be shown (kind, and the list or -1); true when it is another than before, whose
    // rows then show in the view's order.
    bool setView(uint8_t kind, int list);
    // The favourite list whose members the boxes show, or -1 for none.
    void setFavList(int list);

    int dataRows() const override;
    QString text(int row, int col) const override;
    CheckState checkState(int row, int col) const override;
    bool storeText(int, int, const QString&) override { return false; }
    void storeCheck(int, int, bool) override {}

    // What to repaint after a change: the view was rebuilt (the rows are mapped again); one channel's
    // row; every row on a transponder; the boxes.
    void viewChanged();
    void channelChanged(int channel);
    void transponderChanged();
    void favouritesChanged();

    // --- The rows shown (grid rows from 1) -------------------------------------------------------------
    // The channel a grid row shows, or -1 for none; its row in the view (what its "Ch" cell shows), or 0.
    int channelAt(int gridRow) const;
    unsigned viewRowAt(int gridRow) const;
    // The grid row that shows the channel, or 0.
    int rowOf(int channel) const;
    // The grid row that shows view row `viewRow`, else the first row shown after it in the view, else
    // the last row; 0 when nothing is shown.
    int rowNear(unsigned viewRow) const;
    // The channels shown, in the order shown; and how many.
    std::vector<uint16_t> shownChannels() const;
    unsigned shownCount() const { return static_cast<unsigned>(rows_.size()); }

    // Shows only the channels that `text` finds (all when it is empty).
    void setFind(const QString& text);
    // Shows only the channels that have a twin, twins next to each other unless a column sorts them.
    void setDuplicatesOnly(bool on);
    bool duplicatesOnly() const { return duplicates_; }
    // Some channels of the view may be hidden: by the find text or by the duplicates switch.
    bool finding() const { return !find_.Empty() || duplicates_; }

    // Orders the shown rows by a column for display (the view is not changed); column -1 shows the view's
    // order again. The current cell and the selection stay with their channels.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool sorted() const { return sortColumn_ >= 0; }
    int sortColumn() const { return sortColumn_; }

  signals:
    void reopened();

  private:
    void mapRows();
    // The view rows of the channels with a twin, in the order of their groups.
    void keepDuplicates();
    void orderRows();
    int channelOfModelRow(int row) const;

    const TChannelDb& db_;
    bool loaded_ = false;
    int favList_ = -1;
    ChannelFind find_;
    int sortColumn_ = -1;
    int viewKind_ = -1, viewList_ = -1;
    bool descending_ = false;
    bool duplicates_ = false;
    std::vector<uint16_t> rows_;  // the view row (from 1) of each shown row
};
