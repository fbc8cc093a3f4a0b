// TEditorForm: the editor's one main window over one database. The window owns no data: its grids'
// models read the database when they paint, and every change is a step (EditCommands.h) pushed on the
// open document's history; after a step ran, was undone or redone, ShowChange repaints what it touched.
// The "Channels" tab is a page of its own (ChannelsPage). The other handlers live in one file per page:
// SatellitePage.cpp, FavouritesPage.cpp,
// FileCommands.cpp, ExportCommands.cpp, SaveChecks.cpp; the Edit menu and ShowChange in EditMenu.cpp;
// layout and exit in VELOX9_Editor.cpp; caption, status bar, "&Save", recent and dropped files in
// WindowComforts.cpp.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ChannelDb.h"
#include "ui/channels/ChannelsPage.h"
#include "ui/commands/EditCommands.h"
#include "ui/document/DiskFile.h"
#include "ui/document/Document.h"
#include "ui/document/Prompts.h"
#include "ui/grid/StringGrid.h"
#include "ui/satellites/TransponderGridModel.h"

class ApplyOrderDialog;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSettings;
class QTabWidget;
class RecentFiles;
class StatusPanel;
class TMoveToForm;
class UserGuideWindow;
class ScanImportDialog;
struct ScanImportPlan;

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

    // --- Window-wide state ------------------------------------------------------------------------

    // What the window asks and tells the user in dialogs; a test answers in their place.
    const std::unique_ptr<Prompts> Prompt;

    // Opens a file as "&Open" does after its dialog. False (and the "Incorrect File" box) when refused.
    bool OpenPath(const QString& path);
    // Saves as "&Save to" does after its dialog, asking first when the opened or last saved file was
    // changed on disk since. False (and an "Error" box naming the file) on failure or cancel.
    bool SavePath(const QString& path);
    // The database differs from what was last opened or saved.
    bool IsModified();
    // Shows the page: 0 Channels, 1 Satellite Transponders, 3 Favorites.
    void ShowPage(int page);
    // Ctrl+Tab and Ctrl+PgDown, Ctrl+Shift+Tab and Ctrl+PgUp: the next or previous page, from anywhere.
    QAction* NextPageAction = nullptr;
    QAction* PreviousPageAction = nullptr;
    // A short word in the status bar: what an edit changed of what was typed, why a key was refused.
    void ShowStatusMessage(const QString& text);

    // --- Controls, named as the layout names them ---------------------------------------------------
    QMenu* Files1 = nullptr;
    QAction* OpenFile = nullptr;
    QAction* SaveFile = nullptr;
    QAction* ExportChannels = nullptr;
    QAction* ExportTransponders = nullptr;
    QAction* ApplyOrderFrom = nullptr;
    QAction* Exit = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;
    QTabWidget* AdvOfficePager1 = nullptr;
    QWidget* AdvOfficePage2 = nullptr;
    QWidget* AdvOfficePage3 = nullptr;
    QWidget* AdvOfficePage4 = nullptr;

    // The pages.
    ChannelsPage* Channels = nullptr;

    // Satellite Transponders
    QGroupBox* AdvNavBarPanel2 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* SatComboBox2 = nullptr;
    QPushButton* DelSatBtn = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* SatNameEdit = nullptr;
    QPushButton* RenSatBtn = nullptr;
    QPushButton* AddSatBtn = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* DegreeEdit = nullptr;
    QComboBox* SatDegreeComboBox = nullptr;
    QPushButton* DegreeBtn = nullptr;
    StringGrid* TransponderGrid = nullptr;
    TransponderGridModel* TransponderModel = nullptr;
    QMenu* AdvPopupMenu2 = nullptr;
    QAction* DeleteSatelliteTransponders1 = nullptr;
    QAction* AddSatTransponder = nullptr;
    QAction* ImportTransponders = nullptr;

    // Favorites
    StringGrid* FavListGrid = nullptr;
    FavListGridModel* FavListModel = nullptr;
    QMenu* AdvPopupMenu3 = nullptr;
    QAction* AddList1 = nullptr;
    QAction* DeleteList1 = nullptr;

    TMoveToForm* MoveToForm = nullptr;

    // --- File commands (FileCommands.cpp) ----------------------------------------------------------
    void OpenFileClick();
    void SaveFileClick();
    void ExitClick();
    // Exports (ExportCommands.cpp): the current view, and the selected satellite's list, as CSV.
    void ExportChannelsClick();
    void ExportTranspondersClick();
    // The checks before a save (SaveChecks.cpp): true when there is nothing to say or the user saves
    // anyway.
    bool ConfirmSaveChecks();
    void ApplyOrderFromClick();

    // --- Satellite Transponders page (SatellitePage.cpp) -------------------------------------------
    void FillSatelliteCombos();
    void FillTransponderGrid(unsigned satellite);
    static void ClampScanTp(TScanTpRec& entry);
    void SatComboBox2Select(int entry);
    void TransponderGridGetAlignment(int ARow, int ACol, Qt::Alignment& align);
    void TransponderGridCanEditCell(int ARow, int ACol, bool& canEdit);
    void TransponderGridHasComboBox(int ACol, int ARow, bool& hasCombo);
    void TransponderGridGetEditorType(int ACol, int ARow, StringGrid::EditorType& editor);
    void TransponderGridEditingDone();
    void DeleteSatelliteTransponders1Click();
    void AddSatTransponderClick();
    // "Import Transponders..." (ScanImport.cpp); ApplyScanImportPlan pushes the one step it makes.
    void ImportTranspondersClick();
    void ApplyScanImportPlan(unsigned satellite, const ScanImportPlan& plan);
    void AddSatBtnClick();
    void RenSatBtnClick();
    void DegreeBtnClick();
    void DelSatBtnClick();

    // --- Favorites page (FavouritesPage.cpp) -------------------------------------------------------
    void FillFavListGrid();
    void FavListGridGetAlignment(int ARow, int ACol, Qt::Alignment& align);
    void FavListGridCanEditCell(int ARow, int ACol, bool& canEdit);
    void FavListGridEditingDone();
    void AddList1Click();
    // "Add List" is enabled only while a list can be added; its tooltip says why when it cannot.
    void UpdateAddList1();
    void DeleteList1Click();

    // --- Window comforts (WindowComforts.cpp, SatelliteFields.cpp) ---------------------------------
    QAction* SaveCurrentFile = nullptr;  // "&Save": back to the file that is open
    QMenu* OpenRecent = nullptr;
    QMenu* Help1 = nullptr;
    QAction* UserGuide = nullptr;  // F1
    QAction* About = nullptr;
    QAction* AboutQt = nullptr;
    UserGuideWindow* Guide = nullptr;  // made when first asked for
    RecentFiles* Recent = nullptr;
    StatusPanel* Status = nullptr;

    void SaveCurrentFileClick();
    // "&Save to" and "&Save" after their checks and questions: true when the database was written.
    bool SaveToChosenFile();
    bool SaveToOpenFile();
    void AboutClick();
    void OpenRecentFile(const QString& path);
    void OpenDroppedFile(const QString& path);
    // Remembers the recent files, the window's size and place and the column widths in the store, and
    // takes what it holds now. Without a store the window remembers nothing between runs.
    void UseSettings(std::unique_ptr<QSettings> settings);
    void RememberWindow();
    // Caption, modified mark and counts, from the database as it is now.
    void RefreshWindowState();
    // The same, right after the document noted its image (an open or a save): nothing can differ from
    // it yet, so the modified mark goes without building the image again.
    void RefreshWindowStateUnmodified();
    // Name and position fields show the satellite's values.
    void ShowSatelliteFields(unsigned satellite);

    // --- Shared by the pages -----------------------------------------------------------------------
    // The selected satellite: entry of SatComboBox2 + 1.
    unsigned SelectedSatellite() const;
    // After a step ran, was undone or redone: repaints what it touched and shows its page and row.
    void ShowChange(const DbChange& change);
    // "Delete List" and the satellite page's "Delete" are enabled while there is something to delete.
    void UpdateDeleteCommands();
    // "Add Transponder" and "Delete Transponder" are enabled while they have something to act on.
    void UpdateTransponderCommands();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildComforts();
    void WatchForChanges();
    void ScheduleRefresh();
    void RefreshWindowState(bool justNoted);
    void FileOpened();
    void FileSaved(const QString& path);
    void StopWatchingChanges();
    std::vector<TScanTpRec> ScanTpList(unsigned satellite) const;
    void SelectNewTransponder(const std::vector<TScanTpRec>& before, unsigned satellite);
    void BuildMenu();
    void BuildPageKeys();
    void StepPage(int step);
    void BuildEditMenu();
    void ShowSatelliteChange(const DbChange& change);
    void AddExportActions();
    bool WriteExport(const QString& path, const std::string& bytes);
    void ConnectChannelsPage();
    void BuildSatellitePage();
    void BuildFavouritesPage();
    void ConnectSatellitePage();
    void ConnectScanImport();
    void ConnectFavouritesPage();
    // Ends an edit still open in a grid, so that what was typed counts before anything is decided.
    void CommitOpenEdits();
    // Drops an edit still open in a grid, as Esc would.
    void CancelOpenEdits();
    void ConnectDeleting();  // Deleting.cpp
    void BuildApplyOrder();  // ApplyOrderFrom.cpp
    // True when the window may close: nothing unsaved, or the user saved or discarded it.
    bool ConfirmDiscard();

    // The file to save to once any question about a file changed on disk is answered (DiskFile.cpp);
    // empty when the user cancelled.
    QString ConfirmTarget(const QString& path);
    bool DiscardConfirmed = false;  // "&Exit" asked already; closing the window must not ask again
    std::unique_ptr<QSettings> Settings;
    bool RefreshPending = false;
};
