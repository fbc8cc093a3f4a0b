// "&Edit": Undo and Redo of the open document's steps, and ShowChange, through which every step that ran,
// was undone or redone reaches the window: the page it concerns is shown with the row, and only what the
// step touched is repainted.
#include <QAction>
#include <QComboBox>
#include <QMenuBar>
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

void TEditorForm::ShowChange(const DbChange& change) {
    if (change.favLists && change.page != DbChange::Page::Favourites) {
        FavListModel->listsChanged();
        Channels->FillFavComboBox();
        UpdateAddList1();
    }
    switch (change.page) {
        case DbChange::Page::Channels: Channels->ShowChange(change); break;
        case DbChange::Page::Satellites:
            if (change.satelliteList) Channels->FillSatComboBox();
            ShowSatelliteChange(change);
            break;
        case DbChange::Page::Favourites:
            FavListModel->listsChanged();
            Channels->FillFavComboBox();
            if (change.favListsReshaped) Channels->ShowFavListsReshaped(change.favList);
            UpdateAddList1();
            ShowPage(3);
            if (change.row > 0) FavListGrid->SetRow(change.row);
            break;
    }
    UpdateDeleteCommands();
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
