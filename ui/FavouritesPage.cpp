// The "Favorites" page: the lists by number and name, renamed in place, added up to 20.
#include <QAction>
#include <QComboBox>

#include "Latin1.h"
#include "VELOX9_Editor.h"

// Ties the grid's callbacks and the add action to the handlers below. Those write to Db first and
// then refill the grid and the combo box from it.
void TEditorForm::ConnectFavouritesPage() {
    FavListGrid->OnGetAlignment = [this](int r, int c, Qt::Alignment& a) {
        FavListGridGetAlignment(r, c, a);
    };
    FavListGrid->OnCanEditCell = [this](int r, int c, bool& can) { FavListGridCanEditCell(r, c, can); };
    FavListGrid->OnEditingDone = [this] { FavListGridEditingDone(); };
    connect(AddList1, &QAction::triggered, this, [this] { AddList1Click(); });
}

void TEditorForm::FillFavListGrid() {
    const unsigned lists = Db.FavListCount();
    FavListGrid->BeginUpdate();
    // Row 0 is the heading, so list i, counted from 0 in the database, stands in row i + 1.
    FavListGrid->SetRowCount(static_cast<int>(lists) + 1);
    for (unsigned i = 0; i < lists; ++i) {
        const int row = static_cast<int>(i) + 1;
        FavListGrid->SetCellEx(0, row, QString::number(row));
        FavListGrid->SetCellEx(1, row, nameToText(Db.FavListName(static_cast<uint8_t>(i))));
    }
    FavListGrid->EndUpdate();
}

void TEditorForm::FavListGridGetAlignment(int, int, Qt::Alignment& align) {
    align = Qt::AlignHCenter | Qt::AlignBottom;
}

void TEditorForm::FavListGridCanEditCell(int ARow, int ACol, bool& canEdit) {
    // The heading row and the number column stay fixed; only names can be edited.
    canEdit = FileLoaded && Db.FavListCount() > 0 && ARow != 0 && ACol != 0;
}

void TEditorForm::FavListGridEditingDone() {
    const int row = FavListGrid->GetRealRow();
    const int col = FavListGrid->GetRealCol();
    // The row is checked against the current count because row - 1 becomes the list's index.
    if (col == 1 && row >= 1 && static_cast<unsigned>(row) <= Db.FavListCount()) {
        const QByteArray name = textToName(FavListGrid->GetCellEx(1, row), 24);
        Db.RenameFavList(static_cast<uint8_t>(row - 1), name.constData());
        FillFavComboBox();
    }
    // Refilled even when nothing was renamed, so the cell shows the stored name, cut to 24
    // characters, rather than what was typed.
    FillFavListGrid();
}

void TEditorForm::AddList1Click() {
    if (!FileLoaded || Db.FavListCount() >= MaxFavLists) return;
    Db.AddFavList();
    // Follows the addition, so the action is disabled as soon as the last free place is used.
    UpdateAddList1();
    FillFavListGrid();
    FillFavComboBox();
    // Nothing is selected in the combo box, so the first list is chosen; an existing selection is
    // left alone.
    if (FavComboBox->currentIndex() < 0 && FavComboBox->count() > 0) {
        {
            // Setting the index would emit a change signal; it is blocked so that the change is
            // handled once, by the direct call below.
            const QSignalBlocker quiet(FavComboBox);
            FavComboBox->setCurrentIndex(0);
        }
        FavComboBox->setEnabled(true);
        FavComboBoxChange();  // the first list: the check boxes now follow it
    }
}

void TEditorForm::UpdateAddList1() {
    const bool room = FileLoaded && Db.FavListCount() < MaxFavLists;
    AddList1->setEnabled(room);
    // When the action is disabled the tip gives the reason: the lists are full or no file is open.
    AddList1->setToolTip(room ? QString("Adds a favourite list named \"Favorite N\".")
                         : FileLoaded
                             ? QString("A channel list holds at most %1 favourite lists.").arg(MaxFavLists)
                             : QString("Open a channel list first: its file keeps the favourite lists."));
}
