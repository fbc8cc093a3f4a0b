// "&Edit": Undo and Redo of the open document's steps, and ShowChange, through which every step that ran,
// was undone or redone reaches the window: the page it concerns is shown with the row, and only what the
// step touched is repainted.
#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QSignalBlocker>

#include "ui/favourites/FavouritesPage.h"
#include "ui/satellites/SatellitesPage.h"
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
        Favourites->ShowChange(change);
        Channels->FillFavComboBox();
    }
    switch (change.page) {
        case DbChange::Page::Channels: Channels->ShowChange(change); break;
        case DbChange::Page::Satellites:
            if (change.satelliteList) Channels->FillSatComboBox();
            Satellites->ShowChange(change);
            break;
        case DbChange::Page::Favourites:
            Channels->FillFavComboBox();
            if (change.favListsReshaped) Channels->ShowFavListsReshaped(change.favList);
            Favourites->ShowChange(change);
            break;
    }
    Favourites->UpdateDeleteCommands();
    Satellites->UpdateDeleteCommands();
}
