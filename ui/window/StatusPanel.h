// The counts on the right of the main window's status bar: the view's channels, the file's version, the
// selected satellite's transponders. Short messages go to the left of the same bar (ShowStatusMessage).
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

struct StatusCounts {
    bool loaded = false;
    unsigned viewChannels = 0;
    uint32_t fileVersion = 0;   // the version of the file on disk
    uint32_t savedVersion = 0;  // the version a save writes
    QString satellite;          // the selected satellite's name; empty when none is selected
    unsigned satelliteEntries = 0;
};

class StatusPanel : public QObject {
    Q_OBJECT

  public:
    explicit StatusPanel(QStatusBar* bar);

    void Show(const StatusCounts& counts);

    static QString ChannelsText(unsigned count);
    static QString VersionText(uint32_t fileVersion, uint32_t savedVersion);
    static QString SatelliteText(const QString& name, unsigned entries);

    QLabel* ChannelsLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* SatelliteLabel = nullptr;
};
