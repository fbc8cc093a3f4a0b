// "Restore Backup...": the backups of the open file, newest first, each with its time, its size and what
// restoring it would change; "Restore" takes the highlighted one. The dialog only shows and chooses; the
// file menu reads the chosen backup and makes it the document's content.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class TChannelDb;

class QPushButton;
class QTableWidget;

class RestoreBackupDialog : public QDialog {
    Q_OBJECT

  public:
    struct Row {
        QString when, size, summary;
    };
    RestoreBackupDialog(const std::vector<Row>& rows, const QString& fileName, QWidget* parent = nullptr);

    // The row taken (from 0), or -1.
    int ChosenRow() const;

    // One line of what restoring the backup would change in the open database: the diff's counts.
    static QString Summary(const TChannelDb& open, const TChannelDb& backup);

    QTableWidget* Table = nullptr;
    QPushButton* RestoreBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};
