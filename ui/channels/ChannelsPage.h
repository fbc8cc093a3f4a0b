// ChannelsPage: the "Channels" tab. One view of the channels (TV, radio or one favourite list) with the
// tuning data of each channel's transponder, edited in place, ticked into favourite lists, deleted, moved,
// found and sorted. Every change is a step pushed on the document; the window hands the page the change
// of each step that concerns it (ShowChange) and calls Fill/Enable after a file was opened.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/ChannelDb.h"
#include "ui/channels/ChannelGridModel.h"
#include "ui/commands/EditCommands.h"
#include "ui/document/DbChange.h"
#include "ui/grid/StringGrid.h"

class ChannelAdding;
class ChannelCellEdit;
class ChannelFindBar;
class ChannelRows;
class Document;
class Prompts;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;

inline constexpr uint8_t StartViewKind = 5;

class ChannelsPage : public QWidget {
    Q_OBJECT

  public:
    ChannelsPage(TChannelDb& db, Document& doc, Prompts& prompts, QWidget* parent = nullptr);
    ~ChannelsPage() override;

    // --- Controls, named as the layout names them ---------------------------------------------------
    QGroupBox* AdvNavBarPanel1 = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* FavRadioBtn = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* FavComboBox = nullptr;
    QComboBox* SatComboBox = nullptr;
    StringGrid* ChannelGrid = nullptr;
    ChannelGridModel* ChannelModel = nullptr;
    QMenu* AdvPopupMenu1 = nullptr;
    QAction* DeleteChannel1 = nullptr;
    QAction* MoveChannelPop = nullptr;
    QAction* RenumberPop = nullptr;  // "Renumber in This Order"
    // "Find Channels..." (Ctrl+F); the window adds it to itself, so that the key works from every page.
    QAction* FindAction = nullptr;
    ChannelFindBar* FindBar = nullptr;
    // "New Channel..." (Ctrl+N); the Edit menu holds it too.
    QAction* NewChannelPop = nullptr;

    uint8_t ViewKind = StartViewKind;

    // --- What the window calls ------------------------------------------------------------------------
    // After a file was opened: the favourite box, and the view that ViewKind and the buttons name.
    void ShowOpenedFile();
    // After a file was opened: the buttons and the grid take input.
    void EnableControls();
    // The satellites' names and positions in SatComboBox.
    void FillSatComboBox();
    // Refills FavComboBox from the lists, keeping the selected list where it still exists.
    void FillFavComboBox();
    // After a step of this page ran, was undone or redone: repaints what it touched and shows its row.
    void ShowChange(const DbChange& change);
    // The lists came, went or moved: the favourite box selects `favList`, and the view or the boxes
    // follow it.
    void ShowFavListsReshaped(int favList);
    // The grid's handlers let go of the page: the window is being destroyed, and a grid that is
    // destroyed while shown ends its open edit.
    void DetachHandlers();
    // A list was added while none was selected: the first list is selected and the boxes follow it.
    void FavListAdded();
    // The favourite list selected in FavComboBox, or -1 when none is.
    int SelectedFavList() const;
    // The view the page shows, as a step records it.
    ChannelView ShownView() const;
    // The channel of the grid's current row, or -1.
    int CurrentRowChannel() const;
    // "Delete Channel" and "Move Channel" are enabled while they have a channel to act on, "Move
    // Channel" only in a view of two or more.
    void UpdateRowCommands();

    // --- Handlers ---------------------------------------------------------------------------------------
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

    // Several rows, find, sort and renumber. Grid rows (from 1) as the grid shows them; the handlers
    // above take rows of the view.
    void ChannelGridRowDragged(int fromRow, int toRow);
    void ChannelGridRowsMoved(const QList<int>& rows, int beforeRow);
    void FindActionClick();
    void ChannelFindChange(const QString& text);
    // The find bar's "Duplicates": only the channels with a twin, twins next to each other.
    void ChannelDuplicatesToggle(bool on);
    // Why rows are not dragged while the switch is on.
    QString DuplicatesMoveRefusal() const;
    // A step concerning a channel of the view that the find hides clears the find, so its row shows.
    void ClearFindHiding(int channel);
    void RenumberPopClick();
    // The highlighted rows, else the current row, in the order shown; rows that show no channel left out.
    QList<int> PickedChannelRows() const;
    // The view row of the grid's current row, or 0.
    int CurrentViewRow() const;
    // Highlights the rows of these channels that are shown; the first of them becomes the current row.
    void SelectChannelRows(const std::vector<uint16_t>& channels, int current);
    // Ticks or clears the boxes of the rows in the selected list, as far as the list has room.
    void TickChannelRows(uint8_t list, const QList<int>& rows, bool add);

  signals:
    // A short word for the status bar: what an edit changed of what was typed, why a drop was refused.
    void statusMessage(const QString& text);
    // The page is to be shown: a step of it ran, or the find bar opens.
    void showRequested();
    // "Move Channel": the "Move to" dialog is to be shown.
    void moveToRequested();
    // The rows, the view or the favourite box changed: the counts and the caption may have too.
    void contentChanged();

  private:
    void BuildControls();
    void NameControls();
    // The find bar above the channel grid, in a widget of their own.
    QWidget* BuildChannelArea();
    void ConnectChannelPage();
    // The actions and wiring of the page's find, sort and several rows.
    void ConnectChannelRows();
    void WatchForChanges();
    // Shows view `kind` (of list `favList` for the favourite view) with its radio button and column.
    void ShowView(uint8_t kind, int favList);

    TChannelDb& Db;
    Document& Doc;
    Prompts& Prompt;
    std::unique_ptr<ChannelRows> Rows;
    std::unique_ptr<ChannelCellEdit> Edits;
    std::unique_ptr<ChannelAdding> Adding;
};
