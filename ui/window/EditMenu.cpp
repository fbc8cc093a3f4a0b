#include "ui/window/EditMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QUndoStack>

#include "ui/channels/ChannelsPage.h"
#include "ui/document/Document.h"
#include "ui/favourites/FavouritesPage.h"
#include "ui/satellites/SatellitesPage.h"

EditMenu::EditMenu(Document& doc, QMainWindow& window, Pages pages)
    : QObject(&window), Doc(doc), Shown(pages) {
    Edit1 = window.menuBar()->addMenu(tr("&Edit"));
    BuildUndoRedo(doc, window);
    Edit1->addSeparator();
    BuildPageCommands(window);
    Edit1->addSeparator();
    SettingsAction = Edit1->addAction(tr("&Settings..."));
    SettingsAction->setShortcut(QKeySequence::Preferences);
    SettingsAction->setMenuRole(QAction::PreferencesRole);
    connect(SettingsAction, &QAction::triggered, this, &EditMenu::settingsRequested);
}

void EditMenu::BuildUndoRedo(Document& doc, QMainWindow& window) {
    // The stack's own actions name the step and are disabled when there is none.
    UndoAction = doc.Stack->createUndoAction(&window, tr("Undo"));
    UndoAction->setShortcuts({QKeySequence::Undo});
    RedoAction = doc.Stack->createRedoAction(&window, tr("Redo"));
    RedoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // An edit still open in a cell becomes a step first, so Undo takes back what was just typed or
    // chosen, not an earlier step with the edit landing after it. Redo drops the open edit instead: as a
    // step it would clear the very redo the user asked for, and landing while the step is redone it
    // would discard that step.
    QUndoStack* stack = doc.Stack;
    disconnect(UndoAction, &QAction::triggered, stack, &QUndoStack::undo);
    disconnect(RedoAction, &QAction::triggered, stack, &QUndoStack::redo);
    connect(UndoAction, &QAction::triggered, this, [this, stack] {
        emit editsToEnd();
        stack->undo();
    });
    connect(RedoAction, &QAction::triggered, this, [this, stack] {
        emit editsToDrop();
        stack->redo();
    });
    Edit1->addAction(UndoAction);
    Edit1->addAction(RedoAction);
}

void EditMenu::BuildPageCommands(QMainWindow& window) {
    FindAction = Shown.channels.FindAction;
    Edit1->addAction(FindAction);
    DeleteAction = Edit1->addAction(tr("&Delete"));
    SelectAllAction = Edit1->addAction(tr("Select &All"));
    SelectAllAction->setShortcut(QKeySequence::SelectAll);
    // Window-wide, as Ctrl+F is; an open cell editor or a field keeps Ctrl+A for its own text.
    window.addAction(SelectAllAction);
    MoveToAction = Edit1->addAction(tr("&Move to"));

    connect(DeleteAction, &QAction::triggered, this, [this] {
        if (QAction* command = ShownDelete(); command && command->isEnabled()) command->trigger();
    });
    connect(SelectAllAction, &QAction::triggered, this, [this] { SelectAllRows(); });
    connect(MoveToAction, &QAction::triggered, this, [this] {
        if (Shown.channels.MoveChannelPop->isEnabled()) Shown.channels.MoveChannelPop->trigger();
    });
    // The proxies follow their commands, and the page shown, wherever those change.
    for (QAction* command : {Shown.channels.DeleteChannel1, Shown.channels.MoveChannelPop,
                             Shown.satellites.DeleteSatelliteTransponders1, Shown.favourites.DeleteList1})
        connect(command, &QAction::changed, this, [this] { UpdateCommands(); });
    connect(&Shown.tabs, &QTabWidget::currentChanged, this, [this] { UpdateCommands(); });
    connect(Edit1, &QMenu::aboutToShow, this, [this] {
        Shown.channels.UpdateRowCommands();
        Shown.satellites.UpdateTransponderCommands();
        Shown.favourites.UpdateDeleteCommands();
        UpdateCommands();
    });
    UpdateCommands();
}

// Without a file no page command has anything to act on, whatever its own state says before its menu
// first opened.
void EditMenu::UpdateCommands() {
    const bool loaded = Doc.FileLoaded != 0;
    const QAction* command = ShownDelete();
    DeleteAction->setEnabled(loaded && command && command->isEnabled());
    SelectAllAction->setEnabled(loaded && ShownGridSelectsRows());
    MoveToAction->setEnabled(loaded && Shown.channels.MoveChannelPop->isEnabled());
}

QAction* EditMenu::ShownDelete() const {
    const QWidget* page = Shown.tabs.currentWidget();
    if (page == &Shown.channels) return Shown.channels.DeleteChannel1;
    if (page == &Shown.satellites) return Shown.satellites.DeleteSatelliteTransponders1;
    if (page == &Shown.favourites) return Shown.favourites.DeleteList1;
    return nullptr;
}

// Only the channel grid highlights several rows; the other grids' commands act on the one row they
// show, so highlighting them all would promise what Delete does not do.
bool EditMenu::ShownGridSelectsRows() const {
    return Shown.tabs.currentWidget() == &Shown.channels && Shown.channels.ChannelGrid->isEnabled();
}

void EditMenu::SelectAllRows() {
    if (!ShownGridSelectsRows()) return;
    Shown.channels.ChannelGrid->selectAll();
}
