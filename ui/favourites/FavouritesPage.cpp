// The "Favorites" page: the lists by number and name, renamed in place, added up to 20, deleted after a
// question.
#include "ui/favourites/FavouritesPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>

#include "model/ReceiverRules.h"
#include "ui/commands/DeleteCommands.h"
#include "ui/commands/EditCommands.h"
#include "ui/document/Document.h"
#include "ui/document/Prompts.h"
#include "ui/favourites/FavListColumns.h"
#include "ui/grid/ColumnTips.h"
#include "ui/grid/CountTexts.h"
#include "ui/grid/Latin1.h"
#include "ui/grid/PageLayout.h"

namespace {}  // namespace

// The order matters: ConnectFavouritesPage uses the grid and actions that BuildControls makes, and
// ends by setting the state of "Delete List"; "Add List" gets its first state here.
FavouritesPage::FavouritesPage(TChannelDb& db, Document& doc, Prompts& prompts, QWidget* parent)
    : QWidget(parent), Db(db), Doc(doc), Prompt(prompts) {
    BuildControls();
    ConnectFavouritesPage();
    UpdateAddList1();
}

void FavouritesPage::BuildControls() {
    FavListModel = new FavListGridModel(Db);
    FavListGrid = new StringGrid(FavListModel, this);
    FavListGrid->setObjectName("FavListGrid");
    FavListGrid->setAccessibleName(tr("Favourite lists"));
    FavListGrid->setAccessibleDescription(tr("The favourite lists by number and name; edit a name in place"));
    QStringList tips;
    for (const FavListColumn& column : FavListColumns) {
        // Row 0 of the grid is the title row, so list 0 of the database stands in grid row 1. The
        // handlers below convert between the two.
        FavListGrid->SetCellEx(column.col, 0, QCoreApplication::translate("FavListColumns", column.title));
        FavListGrid->SetColWidth(column.col, column.width);
        tips << favListColumnTip(column);
    }
    FavListGrid->SetDefaultRowHeight(21);
    // The same limit is passed to textToName when the edit ends, so the editor and the stored name
    // follow one entry of the column table.
    FavListGrid->MaxEditLength = FavListColumns[favlistcol::Name].maxLength;
    FavListGrid->Latin1Only = true;
    for (const FavListColumn& column : FavListColumns)
        if (column.fitToContents) FavListGrid->FitColumnToContents(column.col);
    // The grid fills the page; the name column takes the width the number leaves.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(FavListGrid);
    FavListGrid->horizontalHeader()->setStretchLastSection(true);
    new ColumnTips(FavListGrid, tips);

    AdvPopupMenu3 = pagelayout::contextMenu(FavListGrid);
    AdvPopupMenu3->setToolTipsVisible(true);  // "Add List" says why it is disabled
    AddList1 = AdvPopupMenu3->addAction(tr("Add List"));
    DeleteList1 = AdvPopupMenu3->addAction(tr("Delete List"));
}

void FavouritesPage::ConnectFavouritesPage() {
    FavListGrid->OnGetAlignment = [this](int r, int c, Qt::Alignment& a) {
        FavListGridGetAlignment(r, c, a);
    };
    FavListGrid->OnCanEditCell = [this](int r, int c, bool& can) { FavListGridCanEditCell(r, c, can); };
    FavListGrid->OnEditingDone = [this] { FavListGridEditingDone(); };
    FavListGrid->OnEditNote = [this](const QString& note) { emit statusMessage(note); };
    connect(AddList1, &QAction::triggered, this, [this] { AddList1Click(); });
    connect(DeleteList1, &QAction::triggered, this, [this] { DeleteList1Click(); });
    // The key comes here without passing the action, so it works even while "Delete List" is
    // disabled; DeleteList1Click therefore checks the row itself.
    FavListGrid->OnDeleteKey = [this] { DeleteList1Click(); };  // it asks first
    connect(FavListGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateDeleteCommands(); });
    const auto changed = [this] { emit contentChanged(); };
    // Each way the model can report changed rows ends in contentChanged, so a rebuild is noticed
    // whichever signal it sends.
    QAbstractItemModel* model = FavListGrid->model();
    connect(model, &QAbstractItemModel::dataChanged, this, changed);
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::rowsMoved, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    UpdateDeleteCommands();
}

// Both routes into the page are cut: the grid's callbacks, which capture this, and the model's
// signals, which would emit contentChanged from a page being destroyed.
void FavouritesPage::DetachHandlers() {
    FavListGrid->DropActionHandlers();
    FavListGrid->model()->disconnect(this);
}

// Doc.FileLoaded must already be true when this is called: the model is told by its own flag, but
// both commands read the document's and would stay disabled.
void FavouritesPage::FileOpened() {
    FavListModel->setFileLoaded(true);
    FillFavListGrid();
    UpdateAddList1();
    UpdateDeleteCommands();
}

// Works in two stages. A change to the lists made from another page only refreshes the rows and
// "Add List", so the user stays where they are; a step of this page also brings the page forward
// and selects its row. The rows are rebuilt first so that a row just added exists when SetRow asks
// for it.
void FavouritesPage::ShowChange(const DbChange& change) {
    if (!change.favLists && change.page != DbChange::Page::Favourites) return;
    FavListModel->listsChanged();
    UpdateAddList1();
    if (change.page != DbChange::Page::Favourites) return;
    emit showRequested();
    // Rows count from 1 here, so 0 or less names no list and leaves the current row alone.
    if (change.row > 0) FavListGrid->SetRow(change.row);
}

// The grid reads the lists when it paints them.
void FavouritesPage::FillFavListGrid() { FavListModel->listsChanged(); }

void FavouritesPage::FavListGridGetAlignment(int, int, Qt::Alignment& align) {
    align = Qt::AlignHCenter | Qt::AlignBottom;
}

// The column's maxLength decides: it is 0 for the number and positive for the name, so only names
// open an editor. The range check on ACol comes before it because ACol indexes the table.
void FavouritesPage::FavListGridCanEditCell(int ARow, int ACol, bool& canEdit) {
    canEdit = Doc.FileLoaded && Db.FavListCount() > 0 && ARow != 0 && ACol >= 0 && ACol < favlistcol::Count &&
              FavListColumns[ACol].maxLength > 0;
}

// Nothing is written to the database here: the new name goes into a command, so a rename can be
// undone. The row is checked again because the lists need not be as they were when the edit began.
void FavouritesPage::FavListGridEditingDone() {
    const int row = FavListGrid->GetRealRow();
    const int col = FavListGrid->GetRealCol();
    if (!Doc.FileLoaded || col != favlistcol::Name || row < 1 ||
        static_cast<unsigned>(row) > Db.FavListCount())
        return;
    // Grid row 3 is list 2. The check above keeps the row within 1 and the list count, so the
    // subtraction cannot go below 0.
    const auto list = static_cast<uint8_t>(row - 1);
    const QByteArray name = textToName(FavListGrid->EditorText(), FavListColumns[col].maxLength);
    // Compares the name as it would be stored, not as it was typed, so ending an edit without a
    // real change adds no undo step.
    if (nameToText(Db.FavListName(list)) == QString::fromLatin1(name)) return;
    Doc.Push(new RenameFavListCommand(Doc, list, name));
}

void FavouritesPage::AddList1Click() {
    if (!Doc.FileLoaded || Db.FavListCount() >= MaxFavLists) return;
    Doc.Push(new AddFavListCommand(Doc));
    emit listAdded();
}

void FavouritesPage::UpdateAddList1() {
    // The same condition as in AddList1Click, so the action is enabled exactly when a click would
    // add a list. With a limit of 20, the 20th list can still be added and then the action goes
    // grey.
    const bool room = Doc.FileLoaded && Db.FavListCount() < MaxFavLists;
    AddList1->setEnabled(room);
    AddList1->setToolTip(room ? tr("Adds a favourite list named \"Favorite N\".")
                         : Doc.FileLoaded
                             ? tr("A channel list holds at most %1 favourite lists.").arg(MaxFavLists)
                             : tr("Open a channel list first: its file keeps the favourite lists."));
}

// Says, when it cannot be used, what is missing.
void FavouritesPage::UpdateDeleteCommands() {
    // Row 0 is the title row and a row past the count shows no list; neither can be deleted. The
    // tooltip tests run from the broadest reason to the narrowest, so the first thing missing is
    // the one named.
    const int row = FavListGrid->Row();
    const bool onList = Doc.FileLoaded && row >= 1 && static_cast<unsigned>(row) <= Db.FavListCount();
    DeleteList1->setEnabled(onList);
    DeleteList1->setToolTip(onList                   ? tr("Deletes the chosen list; its channels stay.")
                            : !Doc.FileLoaded        ? tr("Open a channel list first.")
                            : Db.FavListCount() == 0 ? tr("There is no favourite list to delete.")
                                                     : tr("Click the list to delete first."));
}

void FavouritesPage::DeleteList1Click() {
    const int row = FavListGrid->Row();
    if (!Doc.FileLoaded || row < 1 || static_cast<unsigned>(row) > Db.FavListCount()) return;
    const auto list = static_cast<uint8_t>(row - 1);
    const unsigned members = Db.FavCount(list);
    // The name is filled in last, so a "%1" inside it is not taken for a place to fill. Deleting
    // list 2 of 5 with 3 channels gives all three sentences; an empty last list gives the question
    // alone.
    QString text = tr("Delete favourite list %1, \"%2\"?").arg(row).arg(nameToText(Db.FavListName(list)));
    if (members > 0) text += tr("\n\nIts %1 stay in the channel list.").arg(channelsText(members));
    if (static_cast<unsigned>(row) < Db.FavListCount())
        text += tr("\nThe lists after it move up one number.");
    if (!Prompt.AskConfirm(tr("Delete List"), text)) return;
    // SelectedFavList is asked before the command runs, while the list numbers are still those
    // from before the deletion.
    Doc.Push(new DeleteFavListCommand(Doc, list, SelectedFavList()));
}
