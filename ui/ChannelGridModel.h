// The channel grid's model: each row read from the current view of the database when the grid paints it.
#pragma once

#include "ChannelDb.h"
#include "ChannelFields.h"
#include "GridModel.h"

class ChannelGridModel : public GridModel {
    Q_OBJECT

  public:
    ChannelGridModel(const TChannelDb& db, QObject* parent = nullptr);

    // Before a file is open the grid shows 24 blank rows; an empty view shows one.
    void setFileLoaded(bool loaded);
    // The favourite list whose members the boxes show, or -1 for none.
    void setFavList(int list);

    int dataRows() const override;
    QString text(int row, int col) const override;
    CheckState checkState(int row, int col) const override;
    bool storeText(int, int, const QString&) override { return false; }
    void storeCheck(int, int, bool) override {}

    // What to repaint after a change: the view was rebuilt; one channel's row; every row on a
    // transponder; the boxes.
    void viewChanged() { rebuild(); }
    void channelChanged(int channel);
    void transponderChanged();
    void favouritesChanged();
    // The grid row (from 1) that shows the channel in the current view, or 0.
    int rowOf(int channel) const;

  private:
    const TChannelDb& db_;
    bool loaded_ = false;
    int favList_ = -1;
};
