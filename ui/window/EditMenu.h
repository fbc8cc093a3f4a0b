// "&Edit": Undo and Redo of the open document's steps, and the page commands a user looks for here:
// "Find Channels...", "Delete", "Select All" and "Move to"; and "Settings...", where Linux desktop programs
// keep their preferences. Undo and Redo name the step ("Undo Rename Channel") and are disabled when there is
// nothing to undo or redo. The pages keep owning their commands: Find is the channel page's own action, the
// others are proxies that run the shown page's command and are enabled exactly when it is.
#pragma once

#include <QObject>

class ChannelsPage;
class Document;
class FavouritesPage;
class QAction;
class QMainWindow;
class QMenu;
class QTabWidget;
class SatellitesPage;

class EditMenu : public QObject {
    Q_OBJECT

  public:
    struct Pages {
        QTabWidget& tabs;
        ChannelsPage& channels;
        SatellitesPage& satellites;
        FavouritesPage& favourites;
    };
    // Adds the menu to the window's menu bar.
    EditMenu(Document& doc, QMainWindow& window, Pages pages);

    QMenu* Edit1;
    QAction* UndoAction;
    QAction* RedoAction;
    QAction* FindAction;       // the channel page's "Find Channels..." (Ctrl+F)
    QAction* DeleteAction;     // the shown page's "Delete Channel", "Delete Transponder" or "Delete List"
    QAction* SelectAllAction;  // Ctrl+A: every row of the shown page's grid
    QAction* MoveToAction;     // the channel page's "Move Channel"
    QAction* SettingsAction;   // "&Settings...": the window's preferences

    // The proxies follow the page commands as they are now; opening the menu brings those up to date
    // first, as opening a page's own menu does.
    void UpdateCommands();

  signals:
    // Before an undo: an edit still open in a grid becomes a step, so Undo takes back what was just typed.
    void editsToEnd();
    // Before a redo: an edit still open is dropped, as a step it would clear the redo asked for.
    void editsToDrop();
    void settingsRequested();

  private:
    void BuildUndoRedo(Document& doc, QMainWindow& window);
    void BuildPageCommands(QMainWindow& window);
    // The shown page's delete command, or nullptr on a page without one.
    QAction* ShownDelete() const;
    // The shown page's grid takes several rows at once.
    bool ShownGridSelectsRows() const;
    void SelectAllRows();

    Document& Doc;
    Pages Shown;
};
