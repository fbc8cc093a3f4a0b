// "&Edit": Undo and Redo of the open document's steps, and ShowChange, through which every step that ran,
// was undone or redone reaches the window: the page it concerns is shown with the row, and only what the
// step touched is repainted.
#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/window/VELOX9_Editor.h"

void TEditorForm::BuildEditMenu() {
    Edit1 = menuBar()->addMenu("&Edit");
    // The stack's own actions name the step ("Undo Rename Channel") and are disabled when there is none.
    UndoAction = Doc->Stack->createUndoAction(this, "Undo");
    UndoAction->setShortcuts({QKeySequence::Undo});
    RedoAction = Doc->Stack->createRedoAction(this, "Redo");
    RedoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // An edit still open in a cell becomes a step first, so Undo takes back what was just typed or
    // chosen, not an earlier step with the edit landing after it. Redo drops the open edit instead: as a
    // step it would clear the very redo the user asked for, and landing while the step is redone it
    // would discard that step.
    disconnect(UndoAction, &QAction::triggered, Doc->Stack, &QUndoStack::undo);
    disconnect(RedoAction, &QAction::triggered, Doc->Stack, &QUndoStack::redo);
    connect(UndoAction, &QAction::triggered, this, [this] {
        CommitOpenEdits();
        Doc->Stack->undo();
    });
    connect(RedoAction, &QAction::triggered, this, [this] {
        CancelOpenEdits();
        Doc->Stack->redo();
    });
    Edit1->addAction(UndoAction);
    Edit1->addAction(RedoAction);
    connect(Doc, &Document::Changed, this, [this](const DbChange& change) { ShowChange(change); });
}

ChannelView TEditorForm::ShownView() const {
    ChannelView view;
    view.kind = ViewKind;
    view.favList = SelectedFavList();
    return view;
}

void TEditorForm::ShowChange(const DbChange& change) {
    if (change.favLists && change.page != DbChange::Page::Favourites) {
        FavListModel->listsChanged();
        FillFavComboBox();
        UpdateAddList1();
    }
    switch (change.page) {
        case DbChange::Page::Channels: ShowChannelChange(change); break;
        case DbChange::Page::Satellites: ShowSatelliteChange(change); break;
        case DbChange::Page::Favourites:
            FavListModel->listsChanged();
            FillFavComboBox();
            if (change.favListsReshaped) ShowFavListsReshaped(change.favList);
            UpdateAddList1();
            ShowPage(3);
            if (change.row > 0) FavListGrid->SetRow(change.row);
            break;
    }
    UpdateDeleteCommands();
}

void TEditorForm::ShowView(uint8_t kind, int favList) {
    const QSignalBlocker quiet(FavComboBox);
    if (favList >= 0 && favList < FavComboBox->count()) FavComboBox->setCurrentIndex(favList);
    ViewKind = kind;
    if (kind == ViewFavourite)
        FavRadioBtn->setChecked(true);
    else if (kind == 2 || kind == 4 || kind == 6)
        RadioButton2->setChecked(true);
    else
        RadioButton1->setChecked(true);
    FillChannelGrid();
}

// A step of another view than the one shown brings its view back; the boxes follow the step's list.
void TEditorForm::ShowChannelChange(const DbChange& change) {
    const bool otherView =
        change.viewKind != ViewKind || (change.favList >= 0 && change.favList != SelectedFavList() &&
                                        (ViewKind == ViewFavourite || change.favMembers));
    if (otherView || change.viewReshaped) {
        ShowView(change.viewKind, change.favList);
    } else {
        // A transponder's columns and the boxes take in the channel's own row.
        if (change.transponder)
            ChannelModel->transponderChanged();
        else if (change.favMembers)
            ChannelModel->favouritesChanged();
        else if (change.channel >= 0)
            ChannelModel->channelChanged(change.channel);
    }
    ClearFindHiding(change.channel);
    ShowPage(0);
    // A step names a row of the view; the grid may show the view found in or sorted.
    const int row = change.row > 0 ? ChannelModel->rowNear(static_cast<unsigned>(change.row))
                                   : ChannelModel->rowOf(change.channel);
    if (row >= 1 && row != ChannelGrid->Row()) ChannelGrid->SetRow(row);
}

void TEditorForm::ShowSatelliteChange(const DbChange& change) {
    const int entry = static_cast<int>(change.satellite) - 1;
    if (change.satelliteList) FillSatelliteCombos();
    if (change.satelliteList || SatComboBox2->currentIndex() != entry) {
        const QSignalBlocker quiet(SatComboBox2);
        SatComboBox2->setCurrentIndex(entry);
    }
    const bool otherSatellite = TransponderModel->satellite() != change.satellite;
    if (otherSatellite || change.listReshaped)
        FillTransponderGrid(change.satellite);
    else if (change.entry >= 0 && change.entryFrom >= 0)
        TransponderModel->entriesChanged(static_cast<unsigned>(std::min(change.entry, change.entryFrom)),
                                         static_cast<unsigned>(std::max(change.entry, change.entryFrom)));
    else if (change.entry >= 0)
        TransponderModel->entryChanged(static_cast<unsigned>(change.entry));
    if (otherSatellite) ShowSatelliteFields(change.satellite);  // as choosing it in the box does
    ShowPage(1);
    if (change.entry >= 0) TransponderGrid->SetRow(change.entry + 1);
}
