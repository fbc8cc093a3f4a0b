// The favourites page's grid model: one row per favourite list, its number and its name.
#pragma once

#include "model/ChannelDb.h"
#include "ui/grid/GridModel.h"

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
