// "&Edit": Undo and Redo of the open document's steps. Their texts name the step ("Undo Rename Channel")
// and they are disabled when there is nothing to undo or redo.
#pragma once

#include <QObject>

class Document;
class QAction;
class QMainWindow;
class QMenu;

class EditMenu : public QObject {
    Q_OBJECT

  public:
    // Adds the menu to the window's menu bar.
    EditMenu(Document& doc, QMainWindow& window);

    QMenu* Edit1;
    QAction* UndoAction;
    QAction* RedoAction;

  signals:
    // Before an undo: an edit still open in a grid becomes a step, so Undo takes back what was just typed.
    void editsToEnd();
    // Before a redo: an edit still open is dropped, as a step it would clear the redo asked for.
    void editsToDrop();
};
