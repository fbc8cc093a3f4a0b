#include "ui/window/EditMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QUndoStack>

#include "ui/document/Document.h"

EditMenu::EditMenu(Document& doc, QMainWindow& window) : QObject(&window) {
    Edit1 = window.menuBar()->addMenu("&Edit");
    // The stack's own actions name the step and are disabled when there is none.
    UndoAction = doc.Stack->createUndoAction(&window, "Undo");
    UndoAction->setShortcuts({QKeySequence::Undo});
    RedoAction = doc.Stack->createRedoAction(&window, "Redo");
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
