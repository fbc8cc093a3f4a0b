// The choice of "Add Channels From...": the source's channels of one view, found by name and ticked, and
// the live preview of what copying them would do. The dialog only makes the plan; the window applies it.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

#include "model/CopyChannels.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class AddChannelsDialog : public QDialog {
    Q_OBJECT

  public:
    // `source` was read from the file `sourceName`; `db` is the open database, read for the preview.
    AddChannelsDialog(const TChannelDb& db, std::shared_ptr<const TChannelDb> source,
                      const QString& sourceName, QWidget* parent = nullptr);

    // The plan for the ticked channels, with their favourite memberships when the box is ticked.
    const CopyPlan& Plan() const { return Current; }
    std::shared_ptr<const TChannelDb> Source() const { return Src; }

    QComboBox* ViewBox = nullptr;  // TV, radio, all
    QLineEdit* FindEdit = nullptr;
    QListWidget* ChannelList = nullptr;
    QPushButton* TickShownBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QCheckBox* FavouritesBox = nullptr;
    QLabel* AddLabel = nullptr;
    QLabel* PresentLabel = nullptr;
    QLabel* RefusedLabel = nullptr;
    QLabel* TranspondersLabel = nullptr;
    QLabel* SatellitesLabel = nullptr;
    QLabel* ListsLabel = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

  private:
    void FillList();
    void Ticked(QListWidgetItem* item);
    void TickShown(bool tick);
    void UpdatePreview();

    const TChannelDb& Db;
    std::shared_ptr<const TChannelDb> Src;
    std::vector<bool> Chosen;  // per source channel, kept while the view and the find text change
    CopyPlan Current;
    bool Filling = false;
};
