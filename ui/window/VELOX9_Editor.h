// TEditorForm: the editor's one main window over one database: the frame around the rooms. Each tab is
// a page of its own (ChannelsPage, SatellitesPage, FavouritesPage) that owns its controls and handlers;
// each menu is a class of its own (FileMenu, EditMenu, HelpMenu); the caption and status bar follow the
// database through WindowStatus. The window owns no data: every change is a step pushed on the open
// document's history, and ShowChange hands what a step touched to the page it concerns.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

#include "model/ChannelDb.h"
#include "ui/channels/ChannelsPage.h"
#include "ui/document/Document.h"
#include "ui/document/Preferences.h"
#include "ui/document/Prompts.h"
#include "ui/favourites/FavouritesPage.h"
#include "ui/satellites/SatellitesPage.h"
#include "ui/window/EditMenu.h"
#include "ui/window/FileMenu.h"
#include "ui/window/HelpMenu.h"
#include "ui/window/WindowStatus.h"

class QAction;
class QSettings;
class QTabWidget;
class StringGrid;
class TMoveToForm;

// ORBITAX_VERSION is the project's version, set once by project() in CMakeLists.txt.
inline constexpr const char* EditorCaption = "ORBITA-X Editor " ORBITAX_VERSION;

class TEditorForm : public QMainWindow {
    Q_OBJECT

  public:
    // Without prompts the window shows its own dialogs (DialogPrompts).
    explicit TEditorForm(TChannelDb& db = ChannelDb, std::unique_ptr<Prompts> prompts = nullptr,
                         QWidget* parent = nullptr);
    ~TEditorForm() override;

    TChannelDb& Db;
    // The open file and its history of steps.
    Document* const Doc;
    // What the window asks and tells the user in dialogs; a test answers in their place.
    const std::unique_ptr<Prompts> Prompt;

    // The tabs and their pages, named as the layout names them: 0 Channels, 1 Satellite Transponders,
    // 2 (hidden), 3 Favorites.
    QTabWidget* AdvOfficePager1 = nullptr;
    ChannelsPage* Channels = nullptr;
    SatellitesPage* Satellites = nullptr;
    QWidget* AdvOfficePage3 = nullptr;
    FavouritesPage* Favourites = nullptr;
    TMoveToForm* MoveToForm = nullptr;

    FileMenu* Files = nullptr;
    EditMenu* Edit = nullptr;
    HelpMenu* Help = nullptr;
    WindowStatus* State = nullptr;
    // Ctrl+Tab and Ctrl+PgDown, Ctrl+Shift+Tab and Ctrl+PgUp: the next or previous page, from anywhere.
    QAction* NextPageAction = nullptr;
    QAction* PreviousPageAction = nullptr;

    void ShowPage(int page);
    // A short word in the status bar: what an edit changed of what was typed, why a key was refused.
    void ShowStatusMessage(const QString& text);
    // The database differs from what was last opened or saved.
    bool IsModified();
    // Caption, modified mark and counts, from the database as it is now.
    void RefreshWindowState();
    // The satellites' names and positions in the boxes of the channel and satellite pages.
    void FillSatelliteCombos();
    // After a step ran, was undone or redone: hands what it touched to its page, which shows its row.
    void ShowChange(const DbChange& change);
    // After a channel step that brought satellites along (or its undo): the boxes and the satellites page.
    void ShowSatellitesCame();
    // Remembers the recent files, the window's size and place and the column widths in the store, and
    // takes what it holds now. Without a store the window remembers nothing between runs.
    void UseSettings(std::unique_ptr<QSettings> settings);
    // What the user chose under "Settings...", taken from the store by UseSettings.
    Preferences Prefs;
    // "Settings...": the dialog, then what was chosen is kept and stored.
    void EditSettings();
    void RememberWindow();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildPages();
    void ConnectRooms();
    void BuildPageKeys();
    void StepPage(int step);
    // The grids of the pages, in the order of the tabs.
    std::array<StringGrid*, 3> PageGrids() const;
    // Ends an edit still open in a grid, so that what was typed counts before anything is decided.
    void CommitOpenEdits();
    // Drops an edit still open in a grid, as Esc would.
    void CancelOpenEdits();

    std::unique_ptr<QSettings> Settings;
};
