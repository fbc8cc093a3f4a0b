// The satellite page's grid model: the selected satellite's scan transponders, each row read from the
// database when the grid paints it.
#pragma once

#include "model/ChannelDb.h"
#include "ui/grid/GridModel.h"

class TransponderGridModel : public GridModel {
    Q_OBJECT

  public:
    TransponderGridModel(const TChannelDb& db, QObject* parent = nullptr);

    // The satellite whose list is shown; 0 (the placeholder, never listed) shows one empty row.
    void setSatellite(unsigned satellite);
    unsigned satellite() const { return satellite_; }

    int dataRows() const override;
    QString text(int row, int col) const override;
    CheckState checkState(int, int) const override { return CheckState::None; }
    bool storeText(int, int, const QString&) override { return false; }
    void storeCheck(int, int, bool) override {}

    void entryChanged(unsigned entry) { entriesChanged(entry, entry); }
    void entriesChanged(unsigned first, unsigned last) {
        cellsChanged(int(first), int(last), 0, columns_ - 1);
    }
    void listChanged() { rebuild(); }

  private:
    unsigned entries() const;

    const TChannelDb& db_;
    unsigned satellite_ = 0;
    bool shown_ = false;  // nothing at all until a satellite is first shown
};

// The favourites page's grid model: one row per favourite list, its number and its name.
class FavListGridModel : public GridModel {
    Q_OBJECT

  public:
    FavListGridModel(const TChannelDb& db, QObject* parent = nullptr);

    void setFileLoaded(bool loaded);

    int dataRows() const override;
    QString text(int row, int col) const override;
    CheckState checkState(int, int) const override { return CheckState::None; }
    bool storeText(int, int, const QString&) override { return false; }
    void storeCheck(int, int, bool) override {}

    void listsChanged() { rebuild(); }

  private:
    const TChannelDb& db_;
    bool loaded_ = false;
};
