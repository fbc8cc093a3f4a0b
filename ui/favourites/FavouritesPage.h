// FavouritesPage: the "Favorites" tab. The favourite lists by number and name, renamed in place, added up
// to 20 and deleted. Every change is a step pushed on the document; the window hands the page the part of
// each step's change that concerns the lists (ShowChange) and calls FileOpened after a file was opened.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "model/ChannelDb.h"
#include "ui/document/DbChange.h"
#include "ui/favourites/FavListGridModel.h"
#include "ui/grid/StringGrid.h"

class Document;
class Prompts;
class QAction;
class QMenu;

class FavouritesPage : public QWidget {
    Q_OBJECT

  public:
    FavouritesPage(TChannelDb& db, Document& doc, Prompts& prompts, QWidget* parent = nullptr);

    // --- Controls, named as the layout names them ---------------------------------------------------
    StringGrid* FavListGrid = nullptr;
    FavListGridModel* FavListModel = nullptr;
    QMenu* AdvPopupMenu3 = nullptr;
    QAction* AddList1 = nullptr;
    QAction* DeleteList1 = nullptr;

    // --- What the window calls ------------------------------------------------------------------------
    // After a file was opened: its lists are shown and the commands follow them.
    void FileOpened();
    // After a step ran, was undone or redone that changed the lists (favLists) or acted on this page:
    // repaints the lists, and for a step of this page shows the page and its row.
    void ShowChange(const DbChange& change);
    // "Add List" is enabled only while a list can be added; its tooltip says why when it cannot.
    void UpdateAddList1();
    // "Delete List" is enabled while the current row shows a list.
    void UpdateDeleteCommands();
    // The grid's handlers let go of the page: the window is being destroyed, and a grid that is
    // destroyed while shown ends its open edit.
    void DetachHandlers();
    // The favourite list the channel page selects, or -1: a list's deletion keeps it to select it again.
    // The window answers for the channel page.
    std::function<int()> SelectedFavList = [] { return -1; };

    // --- Handlers ---------------------------------------------------------------------------------------
    void FillFavListGrid();
    void FavListGridGetAlignment(int ARow, int ACol, Qt::Alignment& align);
    void FavListGridCanEditCell(int ARow, int ACol, bool& canEdit);
    void FavListGridEditingDone();
    void AddList1Click();
    void DeleteList1Click();

  signals:
    // A short word for the status bar: characters a name cannot hold.
    void statusMessage(const QString& text);
    // The page is to be shown: a step of it ran, was undone or redone.
    void showRequested();
    // "Add List" added a list; the channel page may now offer its first one.
    void listAdded();
    // The rows changed: the caption's modified mark may have too.
    void contentChanged();

  private:
    void BuildControls();
    void ConnectFavouritesPage();

    TChannelDb& Db;
    Document& Doc;
    Prompts& Prompt;
};
