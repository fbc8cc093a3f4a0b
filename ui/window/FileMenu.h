// "&Files": the one way into the file-loaded state ("&Open", "Open Recent", a dropped file), the saves
// ("&Save" back to the open file, "&Save to" another), the exports, "Apply Order From..." and "&Exit".
// It opens into the pages and tells the window by signals what happened, so the window stays the frame.
#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "backups/BackupStore.h"
#include "model/Fingerprint.h"

class ChannelsPage;
struct ChannelPrintJob;
class Document;
class FavouritesPage;
class Prompts;
struct Preferences;
class QAction;
class QMainWindow;
class QMenu;
class RecentFiles;
class SatellitesPage;
class TChannelDb;

class FileMenu : public QObject {
    Q_OBJECT

  public:
    struct Pages {
        ChannelsPage& channels;
        SatellitesPage& satellites;
        FavouritesPage& favourites;
    };
    // Adds the menu to the window's menu bar. `prefs` are the window's, read at each save.
    FileMenu(TChannelDb& db, Document& doc, Prompts& prompts, Pages pages, QMainWindow& window,
             const Preferences& prefs);

    // The entries, named as the layout names them.
    QMenu* Files1;
    QAction* OpenFile;
    QMenu* OpenRecent;
    QAction* SaveCurrentFile;  // "&Save": back to the file that is open
    QAction* SaveFile;         // "&Save to"
    QAction* RevertToSaved;    // enabled while something is unsaved (the window's status keeps it)
    QAction* RestoreBackup;
    QAction* ApplyOrderFrom;
    QAction* AddChannelsFrom;
    QAction* ExportChannels;
    QAction* ExportTransponders;
    QAction* PrintChannels;      // "&Print...": the view shown, through the print preview
    QAction* ExportPdf;          // "Export P&DF...": the same pages as a PDF file
    QAction* ImportChannelList;  // an edited channel export read back
    QAction* Exit;
    RecentFiles* Recent;
    // Where the saves keep the bytes they replace (the user's data folder; a test hands in its own).
    backups::Store Backups;

    void OpenFileClick();
    void SaveFileClick();
    void SaveCurrentFileClick();
    void ExportChannelsClick();
    void ExportTranspondersClick();
    void PrintChannelsClick();
    void ExportPdfClick();
    void ApplyOrderFromClick();
    void ImportChannelListClick();
    void AddChannelsFromClick();
    void ExitClick();
    void RevertToSavedClick();
    void RestoreBackupClick();
    void OpenRecentFile(const QString& path);
    void OpenDroppedFile(const QString& path);
    // Opens a file as "&Open" does after its dialog. False (and the "Incorrect File" box) when refused.
    bool OpenPath(const QString& path);
    // Saves as "&Save to" does after its dialog, asking first when the opened or last saved file was
    // changed on disk since. False (and an "Error" box naming the file) on failure or cancel.
    bool SavePath(const QString& path);
    // The checks before a save: true when there is nothing to say or the user saves anyway.
    bool ConfirmSaveChecks();
    // True when the open file may be left: nothing unsaved, or the user saved or discarded it.
    bool ConfirmDiscard();
    // Every page filled again from the database as it now is: after an open, a restore or its undo.
    void FillPages();

  signals:
    // Before anything is decided: an edit still open in a grid is ended, so what was typed counts.
    void editsToEnd();
    void fileOpened();
    void fileSaved(const QString& path);
    void statusMessage(const QString& text);
    // "&Exit" was chosen and nothing unsaved stands in the way.
    void exitConfirmed();

  private:
    // Loads the file (all or nothing) and fills the pages from it as a freshly opened file.
    bool LoadPath(const QString& path, QString& reason);
    void ShowOpenedFile(const QString& path, const fileio::Fingerprint& print);
    // The bytes a save to path replaces, kept first; false (and a message) when they could not be.
    bool KeepBackup(const QString& path);
    bool SaveToChosenFile();
    bool SaveToOpenFile();
    // The file to save to once any question about a file changed on disk is answered; empty when the
    // user cancelled.
    QString ConfirmTarget(const QString& path);
    bool WriteExport(const QString& path, const std::string& bytes);
    // The rows the channel grid shows (its view, order and find), for printing.
    ChannelPrintJob ShownViewPrintJob() const;

    TChannelDb& Db;
    Document& Doc;
    Prompts& Prompt;
    Pages Page;
    QMainWindow& Window;
    const Preferences& Prefs;
    bool DiscardConfirmed = false;  // "&Exit" asked already; closing the window must not ask again
};
