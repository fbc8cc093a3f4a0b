// SatellitesPage: the "Satellite Transponders" tab. Pick a satellite, name it, place it, add or delete it,
// and edit its transponder list under the DVB-S/DVB-S2 rules for modulation and FEC. Every change is a
// step pushed on the document; the window hands the page the change of each step that concerns it
// (ShowChange) and calls FileOpened after a file was opened.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "model/ChannelDb.h"
#include "ui/document/DbChange.h"
#include "ui/grid/StringGrid.h"
#include "ui/satellites/TransponderGridModel.h"

class Document;
class Prompts;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
struct ScanImportPlan;

class SatellitesPage : public QWidget {
    Q_OBJECT

  public:
    SatellitesPage(TChannelDb& db, Document& doc, Prompts& prompts, QWidget* parent = nullptr);

    // --- Controls, named as the layout names them ---------------------------------------------------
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

    // --- What the window calls ------------------------------------------------------------------------
    // After a file was opened: the first satellite is shown and the controls take input.
    void FileOpened();
    // The satellites' names and positions in SatComboBox2.
    void FillSatComboBox2();
    // After a step of this page ran, was undone or redone: shows its satellite and row, and repaints
    // what it touched.
    void ShowChange(const DbChange& change);
    // The selected satellite: entry of SatComboBox2 + 1.
    unsigned SelectedSatellite() const;
    // Name and position fields show the satellite's values.
    void ShowSatelliteFields(unsigned satellite);
    // "Delete" is enabled while a satellite is selected, and the transponder commands follow too.
    void UpdateDeleteCommands();
    // "Add Transponder" and "Delete Transponder" are enabled while they have something to act on.
    void UpdateTransponderCommands();
    // The grid's handlers let go of the page: the window is being destroyed, and a grid that is
    // destroyed while shown ends its open edit.
    void DetachHandlers();

    // --- Handlers ---------------------------------------------------------------------------------------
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
    // "Import Transponders..."; ApplyScanImportPlan pushes the one step it makes.
    void ImportTranspondersClick();
    void ApplyScanImportPlan(unsigned satellite, const ScanImportPlan& plan);
    void AddSatBtnClick();
    void RenSatBtnClick();
    void DegreeBtnClick();
    void DelSatBtnClick();

  signals:
    // A short word for the status bar: what an edit changed of what was typed, what an import added.
    void statusMessage(const QString& text);
    // The page is to be shown: a step of it ran, was undone or redone.
    void showRequested();
    // The rows or the satellite box changed: the counts and the caption may have too.
    void contentChanged();

  private:
    void BuildControls();
    void NameControls();
    void ConnectSatellitePage();
    void WatchForChanges();
    // The selected satellite is one of the file's, not the placeholder or none.
    bool OnSatellite(unsigned satellite) const;
    std::vector<TScanTpRec> ScanTpList(unsigned satellite) const;
    void SelectNewTransponder(const std::vector<TScanTpRec>& before, unsigned satellite);

    TChannelDb& Db;
    Document& Doc;
    Prompts& Prompt;
};
