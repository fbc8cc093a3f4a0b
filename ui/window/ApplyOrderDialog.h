// The preview of "Apply Order From...": what taking the reference's order would do, and whether its
// favourite lists are taken over too. The dialog only shows a plan; the window applies it.
#pragma once

#include <QDialog>
#include <QString>

#include "model/ChannelOrder.h"

class QCheckBox;
class QLabel;
class QPushButton;

class ApplyOrderDialog : public QDialog {
    Q_OBJECT

  public:
    // `plan` was made with the favourite lists from `reference`, read from the file `referenceName`.
    ApplyOrderDialog(OrderPlan plan, const QString& referenceName, unsigned openChannels,
                     const TChannelDb& reference, QWidget* parent = nullptr);

    // The plan to apply: without the favourite lists unless the box is ticked.
    OrderPlan Plan() const;

    QLabel* MatchedLabel = nullptr;
    QLabel* NewLabel = nullptr;
    QLabel* GoneLabel = nullptr;
    QCheckBox* FavouritesBox = nullptr;
    QLabel* FavouritesLabel = nullptr;
    QPushButton* ApplyBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

  private:
    OrderPlan WithLists;
};
