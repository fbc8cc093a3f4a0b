// "Delete List" on the Favorites page and "Delete" on the satellite page: each asks or refuses with a
// word first, then removes through one undoable step.
#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/commands/DeleteCommands.h"
#include "ui/grid/Latin1.h"
#include "ui/window/VELOX9_Editor.h"

namespace {

// Takes the singular for 1 alone: "0 channels", "1 channel", "2 channels".
QString channelsText(unsigned n) { return QString("%1 channel%2").arg(n).arg(n == 1 ? "" : "s"); }

}  // namespace

// The Delete key reaches DeleteList1Click without passing the action, whose disabled state
// therefore does not stop it; the method checks the row itself. The closing call sets the commands
// for the state at the start, before a signal has come.
void TEditorForm::ConnectDeleting() {
    connect(DelSatBtn, &QPushButton::clicked, this, [this] { DelSatBtnClick(); });
    connect(DeleteList1, &QAction::triggered, this, [this] { DeleteList1Click(); });
    FavListGrid->OnDeleteKey = [this] { DeleteList1Click(); };  // it asks first
    connect(FavListGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateDeleteCommands(); });
    connect(SatComboBox2, &QComboBox::currentIndexChanged, this, [this] { UpdateDeleteCommands(); });
    UpdateDeleteCommands();
}

// Each says, when it cannot be used, what is missing.
void TEditorForm::UpdateDeleteCommands() {
    const int row = FavListGrid->Row();
    // List rows run from 1 to FavListCount, row 3 being list index 2. The test for row >= 1 comes
    // before the cast, as a negative row would turn into a huge unsigned number.
    const bool onList = Doc->FileLoaded && row >= 1 && static_cast<unsigned>(row) <= Db.FavListCount();
    DeleteList1->setEnabled(onList);
    DeleteList1->setToolTip(onList                   ? QString("Deletes the chosen list; its channels stay.")
                            : !Doc->FileLoaded       ? QString("Open a channel list first.")
                            : Db.FavListCount() == 0 ? QString("There is no favourite list to delete.")
                                                     : QString("Click the list to delete first."));
    const unsigned s = SelectedSatellite();
    // Index 0 is not open to deletion: with a SatelliteCount of 4 the choice is 1 to 3, and with a
    // count of 1 there is none.
    const bool onSatellite = Doc->FileLoaded && s >= 1 && s < Db.SatelliteCount();
    DelSatBtn->setEnabled(onSatellite);
    DelSatBtn->setToolTip(onSatellite ? QString("Deletes the selected satellite with its transponder list.")
                          : !Doc->FileLoaded ? QString("Open a channel list first.")
                                             : QString("There is no satellite to delete."));
    UpdateTransponderCommands();
}

// The question is put together from what applies: a line on the channels when the list has
// members, one on the numbering when it is not the last. Of five lists, deleting the third turns 4
// and 5 into 3 and 4. A refusal returns before the command is pushed, so the database stays as it
// is.
void TEditorForm::DeleteList1Click() {
    const int row = FavListGrid->Row();
    if (!Doc->FileLoaded || row < 1 || static_cast<unsigned>(row) > Db.FavListCount()) return;
    const auto list = static_cast<uint8_t>(row - 1);
    const unsigned members = Db.FavCount(list);
    QString text =
        QString("Delete favourite list %1, \"%2\"?").arg(row).arg(nameToText(Db.FavListName(list)));
    if (members > 0) text += QString("\n\nIts %1 stay in the channel list.").arg(channelsText(members));
    if (static_cast<unsigned>(row) < Db.FavListCount()) text += "\nThe lists after it move up one number.";
    if (!Prompt->AskConfirm("Delete List", text)) return;
    Doc->Push(new DeleteFavListCommand(*Doc, list, Channels->SelectedFavList()));
}

void TEditorForm::DelSatBtnClick() {
    const unsigned s = SelectedSatellite();
    if (!Doc->FileLoaded || s < 1 || s >= Db.SatelliteCount()) return;
    const QString name = nameToText(Db.SatelliteName(s));
    // Channels are tested first, since the user can delete those and try again, while the message
    // about transponders offers no such step. Only a satellite with neither reaches the command.
    if (const unsigned channels = Db.ChannelsOnSatellite(s); channels > 0) {
        // The last place completes the verb: "1 channel uses it", "3 channels use it".
        Prompt->ShowMessage("Delete Satellite",
                            QString("\"%1\" cannot be deleted: %2 use%3 it.\n\nDelete those channels first.")
                                .arg(name, channelsText(channels), channels == 1 ? "s" : ""));
        return;
    }
    // Transponders that no channel uses are kept by the channel list all the same.
    if (const unsigned transponders = Db.TranspondersOnSatellite(s); transponders > 0) {
        Prompt->ShowMessage("Delete Satellite",
                            QString("\"%1\" cannot be deleted: %2 transponder%3 of the channel list "
                                    "name%4 it.")
                                .arg(name)
                                .arg(transponders)
                                .arg(transponders == 1 ? "" : "s", transponders == 1 ? "s" : ""));
        return;
    }
    Doc->Push(new DeleteSatelliteCommand(*Doc, s));
}
