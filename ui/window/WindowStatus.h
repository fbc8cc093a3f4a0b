// The caption naming the open file with its modified mark, the counts on the status bar, and "&Save"
// enabled while there is a file to save back to: all taken from the database as it is, once after the
// event in which something changed.
#pragma once

#include <QObject>

class Document;
class QAction;
class QMainWindow;
class SatellitesPage;
class StatusPanel;
class TChannelDb;

class WindowStatus : public QObject {
    Q_OBJECT

  public:
    WindowStatus(TChannelDb& db, Document& doc, SatellitesPage& satellites, QAction& saveCurrentFile,
                 QMainWindow& window);

    StatusPanel* Status;
    // "Revert to Saved", enabled while the modified mark shows (none until the window hands it in).
    QAction* RevertToSaved = nullptr;

    // Caption, modified mark and counts now. `justNoted` right after the document noted its image (an
    // open or a save): nothing can differ from it yet, so the mark goes without building the image again.
    void Refresh(bool justNoted = false);
    // One refresh after the event that is running; any number of calls before it make one.
    void Schedule();

  private:
    TChannelDb& Db;
    Document& Doc;
    SatellitesPage& Satellites;
    QAction& SaveCurrentFile;
    QMainWindow& Window;
    bool RefreshPending = false;
};
