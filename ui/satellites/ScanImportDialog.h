// The preview of "Import Transponders...": how many entries of the tuning file the satellite's list gains,
// has already, cannot hold and has no room for, each part listed with its lines and reasons. "Import"
// accepts, "Cancel" rejects; the dialog itself changes nothing.
#pragma once

#include <QDialog>
#include <QString>

#include "model/ScanImport.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

class ScanImportDialog : public QDialog {
    Q_OBJECT

  public:
    ScanImportDialog(const QString& fileName, const QString& satellite, const ScanImportPlan& plan,
                     QWidget* parent = nullptr);

    QLabel* Summary = nullptr;  // the counts, one line each
    QTabWidget* Parts = nullptr;
    QTableWidget* ToAdd = nullptr;
    QTableWidget* Present = nullptr;
    QTableWidget* CannotHold = nullptr;
    QTableWidget* NoRoom = nullptr;  // a tab only when something did not fit
    QPushButton* ImportButton = nullptr;
    QPushButton* CancelButton = nullptr;

  private:
    QTableWidget* addPart(const QString& title, const std::vector<PlannedScanTp>& part, bool withReason);
};
