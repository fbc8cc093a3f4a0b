// The preview of "Import Channel List...": every change the edited sheet makes, as the diff of the
// open database and the one with the sheet applied. The dialog only shows them; the window applies.
#pragma once

#include <QDialog>
#include <QString>

#include "listings/ChannelCsv.h"

class QLabel;
class QListWidget;
class QPushButton;

class CsvImportDialog : public QDialog {
    Q_OBJECT

  public:
    CsvImportDialog(const TChannelDb& before, const TChannelDb& after,
                    const orbitax::ChannelCsvCounts& counts, const QString& fileName,
                    QWidget* parent = nullptr);

    QLabel* SummaryLabel = nullptr;
    QListWidget* ChangesList = nullptr;
    QPushButton* ApplyBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

  private:
    void fillChanges(const TChannelDb& before, const TChannelDb& after);
};
