// The question of "Import Transponders..." for a satellites.xml in which no sat alone stands at the selected
// satellite's position: which of the file's sats to import. "Import" accepts the highlighted one, "Cancel"
// imports nothing; the dialog itself changes nothing.
#pragma once

#include <QDialog>
#include <QString>

#include "model/SatellitesXml.h"

class QLabel;
class QListWidget;
class QPushButton;

class SatChoiceDialog : public QDialog {
    Q_OBJECT

  public:
    // fileName and satellite name the file and the satellite for the question; position is the
    // satellite's, whose sats (if several) are offered first in the highlight.
    SatChoiceDialog(const QString& fileName, const QString& satellite, const SatellitesXml& xml, int position,
                    QWidget* parent = nullptr);

    // The index of the highlighted sat in the file's list; -1 when none is.
    int Chosen() const;

    QLabel* Question = nullptr;
    QListWidget* Sats = nullptr;  // one row per sat, in file order
    QPushButton* ImportButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // How a sat is listed: "Astra 1KR (19.2E)  at 19.2 E  (line 7, transponders: 52)".
    static QString SatText(const SatellitesXmlSat& sat);
};
