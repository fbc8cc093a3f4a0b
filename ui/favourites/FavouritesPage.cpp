// The "Favorites" page: the lists by number and name, renamed in place, added up to 20.
#include <QAction>
#include <QComboBox>

#include "model/ReceiverRules.h"
#include "ui/grid/Latin1.h"
#include "ui/window/VELOX9_Editor.h"

void TEditorForm::ConnectFavouritesPage() {
    FavListGrid->OnGetAlignment = [this](int r, int c, Qt::Alignment& a) {
        FavListGridGetAlignment(r, c, a);
    };
    FavListGrid->OnCanEditCell = [this](int r, int c, bool& can) { FavListGridCanEditCell(r, c, can); };
    FavListGrid->OnEditingDone = [this] { FavListGridEditingDone(); };
    connect(AddList1, &QAction::triggered, this, [this] { AddList1Click(); });
}

// The grid reads the lists when it paints them.
void TEditorForm::FillFavListGrid() { FavListModel->listsChanged(); }

void TEditorForm::FavListGridGetAlignment(int, int, Qt::Alignment& align) {
    align = Qt::AlignHCenter | Qt::AlignBottom;
}

void TEditorForm::FavListGridCanEditCell(int ARow, int ACol, bool& canEdit) {
    canEdit = Doc->FileLoaded && Db.FavListCount() > 0 && ARow != 0 && ACol != 0;
}

void TEditorForm::FavListGridEditingDone() {
    const int row = FavListGrid->GetRealRow();
    const int col = FavListGrid->GetRealCol();
    if (!Doc->FileLoaded || col != 1 || row < 1 || static_cast<unsigned>(row) > Db.FavListCount()) return;
    const auto list = static_cast<uint8_t>(row - 1);
    const QByteArray name = textToName(FavListGrid->EditorText(), FavListNameLength);
    if (nameToText(Db.FavListName(list)) == QString::fromLatin1(name)) return;
    Doc->Push(new RenameFavListCommand(*Doc, list, name));
}

void TEditorForm::AddList1Click() {
    if (!Doc->FileLoaded || Db.FavListCount() >= MaxFavLists) return;
    Doc->Push(new AddFavListCommand(*Doc));
    Channels->FavListAdded();
}

void TEditorForm::UpdateAddList1() {
    const bool room = Doc->FileLoaded && Db.FavListCount() < MaxFavLists;
    AddList1->setEnabled(room);
    AddList1->setToolTip(room ? QString("Adds a favourite list named \"Favorite N\".")
                         : Doc->FileLoaded
                             ? QString("A channel list holds at most %1 favourite lists.").arg(MaxFavLists)
                             : QString("Open a channel list first: its file keeps the favourite lists."));
}
