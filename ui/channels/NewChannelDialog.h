// "New Channel...": the name, TV or radio, the transponder (one of the file's or a new one) and the
// service id, PIDs and CA of a channel to add. Every field takes what the grids take (the column tables'
// limits, Latin-1 names); OK is enabled only for a request the model would add, and a line says why not.
// The dialog only fills a request; the page adds the channel.
#pragma once

#include <QDialog>
#include <array>

#include "model/NewChannel.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class NewChannelDialog : public QDialog {
    Q_OBJECT

  public:
    // `start`: what the fields show first (its transponder, when it names one, is chosen in the box).
    NewChannelDialog(const TChannelDb& db, const NewChannelRequest& start, QWidget* parent = nullptr);

    // What the fields hold now.
    NewChannelRequest Request() const;

    QLineEdit* NameEdit = nullptr;
    QLabel* NameHintLabel = nullptr;  // the characters a name cannot hold, when some were typed
    QRadioButton* TvButton = nullptr;
    QRadioButton* RadioButton = nullptr;
    QRadioButton* FileTpButton = nullptr;
    QComboBox* TransponderBox = nullptr;
    QRadioButton* NewTpButton = nullptr;
    QComboBox* SatelliteBox = nullptr;
    QSpinBox* FrequencySpin = nullptr;
    QSpinBox* SymbolRateSpin = nullptr;
    QComboBox* PolarisationBox = nullptr;
    QSpinBox* ServiceIdSpin = nullptr;
    QSpinBox* VideoPidSpin = nullptr;
    QSpinBox* AudioPidSpin = nullptr;
    QSpinBox* Ac3PidSpin = nullptr;
    QSpinBox* PcrPidSpin = nullptr;
    QSpinBox* TtxPidSpin = nullptr;
    QSpinBox* PmtPidSpin = nullptr;
    QSpinBox* CaSpin = nullptr;
    QLabel* ProblemLabel = nullptr;
    QPushButton* OkBtn = nullptr;

    // Why the model would refuse the request, as the dialog says it; empty for none.
    static QString RefusalText(AddChannelRefusal refusal);

  private:
    QWidget* BuildTransponderArea();
    QWidget* BuildPidArea();
    void FillTransponderBox();
    void FillSatelliteBox();
    void Show(const NewChannelRequest& start);
    // The fields follow the choices (a radio channel has no video PID, a new transponder its own
    // fields) and OK follows the request.
    void Follow();

    const TChannelDb& Db;
};
