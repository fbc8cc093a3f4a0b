/*
 * Keeps the window's caption, modified mark, save actions and status bar counts in step with the
 * document and database. Schedule folds a burst of changes into one queued Refresh, which reads
 * everything afresh; a direct Refresh cancels the one still waiting.
 */
#include "ui/window/WindowStatus.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

#include "ui/document/Document.h"
#include "ui/document/FilePath.h"
#include "ui/grid/Latin1.h"
#include "ui/satellites/SatellitesPage.h"
#include "ui/window/StatusPanel.h"
#include "ui/window/VELOX9_Editor.h"

namespace {

// Qt takes "[*]" in a caption for the modified mark; a file name holding it is shown as it is.
QString captionText(const QString& fileName) { return QString(fileName).replace("[*]", "[*][*]"); }

}  // namespace

// The window is the QObject parent and deletes this object; the other references must stay valid
// for as long as a refresh can run.
WindowStatus::WindowStatus(TChannelDb& db, Document& doc, SatellitesPage& satellites,
                           QAction& saveCurrentFile, QMainWindow& window)
    : QObject(&window),
      Status(new StatusPanel(window.statusBar())),
      Db(db),
      Doc(doc),
      Satellites(satellites),
      SaveCurrentFile(saveCurrentFile),
      Window(window) {}

void WindowStatus::Schedule() {
    if (RefreshPending) return;
    RefreshPending = true;
    // A refresh that ran in the meantime (an open's or a save's) has shown every change before it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // If Schedule follows a direct refresh before this call runs, two calls are queued:
            // the first refreshes and clears the flag, the second does nothing.
            if (RefreshPending) Refresh();
        },
        Qt::QueuedConnection);
}

void WindowStatus::Refresh(bool justNoted) {
    RefreshPending = false;
    const bool named = Doc.FileLoaded && !Doc.Path().isEmpty();
    Window.setWindowTitle(named ? QString(EditorCaption) + " - " +
                                      captionText(filepath::readable(filepath::fileName(Doc.Path()))) + "[*]"
                                : QString(EditorCaption));
    // The title comes first because Qt needs its "[*]" to show the mark; justNoted short-circuits
    // the IsModified comparison.
    Window.setWindowModified(named && !justNoted && Doc.IsModified());
    SaveCurrentFile.setEnabled(named);
    if (RevertToSaved) RevertToSaved->setEnabled(Window.isWindowModified());

    StatusCounts counts;
    counts.loaded = Doc.FileLoaded != 0;
    counts.viewChannels = Db.ViewCount();
    counts.fileVersion = Doc.FileVersion();
    counts.savedVersion = Db.SavedVersion();
    const unsigned satellite = Satellites.SelectedSatellite();
    // Number 0 is excluded: with a SatelliteCount of 5, only 1 to 4 fill these fields.
    if (Doc.FileLoaded && satellite >= 1 && satellite < Db.SatelliteCount()) {
        counts.satellite = nameToText(Db.SatelliteName(satellite));
        counts.satelliteEntries = Db.ScanTpCount(satellite);
    }
    Status->Show(counts);
}
