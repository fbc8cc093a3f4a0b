// TEditorForm: the editor's one main window over one database. The window owns no data: every edit goes
// to the database at once and the page redraws what changed. Its handlers live in one file per page:
// ChannelPage.cpp, SatellitePage.cpp, FavouritesPage.cpp, FileCommands.cpp, ExportCommands.cpp,
// SaveChecks.cpp; layout and exit here in VELOX9_Editor.cpp; caption, status bar, "&Save", recent and
// dropped files in WindowComforts.cpp.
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

#include "ChannelDb.h"
#include "DiskFile.h"
#include "StringGrid.h"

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

inline constexpr const char* EditorCaption = "ORBITA-X Editor 1.5";
inline constexpr uint8_t StartViewKind = 5;

// Column numbers of the channel grid.
namespace channelcol {
enum : int {
    Ch = 0,
    Favorite,
    Name,
    Tp,
    Frequency,
    SymbolRate,
    Polarisation,
    Ca,
    VideoPid,
    AudioPid,
    Ac3Pid,
    TtxPid,
    PcrPid,
    PmtPid,
    ServiceId,
    Count
};
}

class TEditorForm : public QMainWindow {
    Q_OBJECT

  public:
    explicit TEditorForm(TChannelDb& db = ChannelDb, QWidget* parent = nullptr);
    ~TEditorForm() override;

    TChannelDb& Db;

    // --- Window-wide state ------------------------------------------------------------------------
    uint32_t FileLoaded = 0;
    uint8_t ViewKind = StartViewKind;
    TChannelRec CurrentChannelRec{};

    // --- Seams: the dialogs and message boxes, which tests answer in their place -------------------
    std::function<QString()> AskOpenFileName;
    std::function<QString()> AskSaveFileName;
    std::function<void(const QString& caption, const QString& text)> ShowMessage;
    // Save, Discard or Cancel for unsaved changes.
    std::function<QMessageBox::StandardButton()> AskSaveChanges;
    // Before saving over the opened or last saved file that another program has changed since.
    std::function<ChangedFileAnswer(const QString& path)> AskChangedFile;
    // Where an export goes (empty: cancelled), offered the suggested file name first.
    std::function<QString(const QString& caption, const QString& suggestedName)> AskExportFileName;
    // The checks' findings before a save: true to save anyway, false to go back.
    std::function<bool(const QStringList& findings)> AskSaveDespiteFindings;

    // Opens a file as "&Open" does after its dialog. False (and the "Incorrect File" box) when refused.
    bool OpenPath(const QString& path);
    // Saves as "&Save to" does after its dialog, asking first when the opened or last saved file was
    // changed on disk since. False (and an "Error" box naming the file) on failure or cancel.
    bool SavePath(const QString& path);
    // The database differs from what was last opened or saved.
    bool IsModified();
    // Shows the page: 0 Channels, 1 Satellite Transponders, 3 Favorites.
    void ShowPage(int page);
    // A short word in the status bar: what an edit changed of what was typed, why a key was refused.
    void ShowStatusMessage(const QString& text);

    // --- Controls, named as the layout names them ---------------------------------------------------
    QMenu* Files1 = nullptr;
    QAction* OpenFile = nullptr;
    QAction* SaveFile = nullptr;
    QAction* ExportChannels = nullptr;
    QAction* ExportTransponders = nullptr;
    QAction* Exit = nullptr;
    QTabWidget* AdvOfficePager1 = nullptr;
    QWidget* AdvOfficePage1 = nullptr;
    QWidget* AdvOfficePage2 = nullptr;
    QWidget* AdvOfficePage3 = nullptr;
    QWidget* AdvOfficePage4 = nullptr;

    // Channels
    QGroupBox* AdvNavBarPanel1 = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* FavRadioBtn = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* FavComboBox = nullptr;
    QComboBox* SatComboBox = nullptr;
    StringGrid* ChannelGrid = nullptr;
    QMenu* AdvPopupMenu1 = nullptr;
    QAction* DeleteChannel1 = nullptr;
    QAction* MoveChannelPop = nullptr;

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
    QMenu* AdvPopupMenu2 = nullptr;
    QAction* DeleteSatelliteTransponders1 = nullptr;
    QAction* AddSatTransponder = nullptr;

    // Favorites
    StringGrid* FavListGrid = nullptr;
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

    // --- Channels page (ChannelPage.cpp) -----------------------------------------------------------
    void FillChannelGrid();
    void RadioButton1Click();
    void RadioButton2Click();
    void FavRadioBtnClick();
    void FavComboBoxChange();
    void ChannelGridGetAlignment(int ARow, int ACol, Qt::Alignment& align);
    void ChannelGridCanEditCell(int ARow, int ACol, bool& canEdit);
    void ChannelGridGetEditorType(int ACol, int ARow, StringGrid::EditorType& editor);
    void ChannelGridHasComboBox(int ACol, int ARow, bool& hasCombo);
    void ChannelGridEditingDone();
    void ChannelGridCheckBoxClick(int ACol, int ARow, bool State);
    void ChannelGridRowMoved(int FromIndex, int ToIndex);
    void DeleteChannel1Click();
    void MoveChannelPopClick();

    // --- Satellite Transponders page (SatellitePage.cpp) -------------------------------------------
    void FillSatelliteCombos();
    void FillTransponderGrid(unsigned satellite);
    void ShowTransponderRow(int row, const TScanTpRec& entry);
    static void ClampScanTp(TScanTpRec& entry);
    void SatComboBox2Select(int entry);
    void TransponderGridGetAlignment(int ARow, int ACol, Qt::Alignment& align);
    void TransponderGridCanEditCell(int ARow, int ACol, bool& canEdit);
    void TransponderGridHasComboBox(int ACol, int ARow, bool& hasCombo);
    void TransponderGridGetEditorType(int ACol, int ARow, StringGrid::EditorType& editor);
    void TransponderGridEditingDone();
    void DeleteSatelliteTransponders1Click();
    void AddSatTransponderClick();
    void AddSatBtnClick();
    void RenSatBtnClick();
    void DegreeBtnClick();

    // --- Favorites page (FavouritesPage.cpp) -------------------------------------------------------
    void FillFavListGrid();
    void FavListGridGetAlignment(int ARow, int ACol, Qt::Alignment& align);
    void FavListGridCanEditCell(int ARow, int ACol, bool& canEdit);
    void FavListGridEditingDone();
    void AddList1Click();
    // "Add List" is enabled only while a list can be added; its tooltip says why when it cannot.
    void UpdateAddList1();

    // --- Window comforts (WindowComforts.cpp, SatelliteFields.cpp) ---------------------------------
    QAction* SaveCurrentFile = nullptr;  // "&Save": back to the file that is open
    QMenu* OpenRecent = nullptr;
    QMenu* Help1 = nullptr;
    QAction* About = nullptr;
    RecentFiles* Recent = nullptr;
    StatusPanel* Status = nullptr;
    // The program's and Qt's versions, shown by "&About".
    std::function<void(const QString& caption, const QString& text)> ShowAbout;
    // The file that "&Save" writes and the caption names; empty before a file is open.
    QString CurrentFile;
    uint32_t CurrentFileVersion = 0;  // the version of that file on disk

    void SaveCurrentFileClick();
    void AboutClick();
    void OpenRecentFile(const QString& path);
    void OpenDroppedFile(const QString& path);
    // Remembers the recent files, the window's size and place and the column widths in the store, and
    // takes what it holds now. Without a store the window remembers nothing between runs.
    void UseSettings(std::unique_ptr<QSettings> settings);
    void RememberWindow();
    // Caption, modified mark and counts, from the database as it is now.
    void RefreshWindowState();
    // Name and position fields show the satellite's values.
    void ShowSatelliteFields(unsigned satellite);

    // --- Shared by the pages -----------------------------------------------------------------------
    // The favourite list selected in FavComboBox, or -1 when none is.
    int SelectedFavList() const;
    // Refills FavComboBox from the lists, keeping the selected list where it still exists.
    void FillFavComboBox();
    // ViewCount() + 1 rows, or 2 when the view is empty.
    void SizeChannelGrid();
    // The selected satellite: entry of SatComboBox2 + 1.
    unsigned SelectedSatellite() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildComforts();
    void WatchForChanges();
    void ScheduleRefresh();
    void FileOpened(const QString& path);
    void FileSaved(const QString& path);
    void StopWatchingChanges();
    std::vector<TScanTpRec> ScanTpList(unsigned satellite) const;
    void SelectNewTransponder(const std::vector<TScanTpRec>& before, unsigned satellite);
    void BuildMenu();
    void AddExportActions();
    bool WriteExport(const QString& path, const std::string& bytes);
    void BuildChannelPage();
    void BuildSatellitePage();
    void BuildFavouritesPage();
    void ConnectChannelPage();
    void ConnectSatellitePage();
    void ConnectFavouritesPage();
    void NoteSaved();
    // Ends an edit still open in a grid, so that what was typed counts before anything is decided.
    void CommitOpenEdits();
    // True when the window may close: nothing unsaved, or the user saved or discarded it.
    bool ConfirmDiscard();

    // The file to save to once any question about a file changed on disk is answered (DiskFile.cpp);
    // empty when the user cancelled.
    QString ConfirmTarget(const QString& path);

    std::vector<uint8_t> SavedImage;
    DiskFileWatch OpenedFile;
    bool DiscardConfirmed = false;  // "&Exit" asked already; closing the window must not ask again
    std::unique_ptr<QSettings> Settings;
    bool RefreshPending = false;
};
