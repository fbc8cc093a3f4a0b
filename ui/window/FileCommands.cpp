// "&Open" and "&Save to": the one way into the file-loaded state, and saving that says when it failed.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/document/FilePath.h"
#include "ui/grid/Latin1.h"
#include "ui/window/VELOX9_Editor.h"

// An empty path means the chooser was cancelled, and the open list stays.
void TEditorForm::OpenFileClick() {
    if (!ConfirmDiscard()) return;  // the open file's changes first: opening replaces them
    const QString path = Prompt->AskOpenFileName();
    if (!path.isEmpty()) OpenPath(path);
}

void TEditorForm::SaveFileClick() {
    if (Doc->FileLoaded) SaveToChosenFile();
}

// Open cell edits are committed first so that both the checks and the written file include them.
// False covers a refusal at the checks, a cancelled chooser and a failed write alike.
bool TEditorForm::SaveToChosenFile() {
    CommitOpenEdits();
    if (!ConfirmSaveChecks()) return false;
    const QString path = Prompt->AskSaveFileName();
    return !path.isEmpty() && SavePath(path);
}

bool TEditorForm::OpenPath(const QString& path) {
    const QByteArray name = filepath::toBytes(path);
    fileio::Fingerprint print;
    // Any result but 0 is a failure; the return below then skips the document, grids and buttons
    // altogether.
    if (Db.LoadFromFile(name.constData(), &print) != 0) {
        Prompt->ShowMessage("Error",
                            QString("Incorrect File\n\n%1:\n%2")
                                .arg(filepath::readable(path), QString::fromStdString(Db.LastError())));
        return false;
    }

    Doc->Opened(path, print);

    Channels->ShowOpenedFile();
    FavListModel->setFileLoaded(true);
    // Satellite 1 matches entry 0, which the combo box is set to further down.
    FillTransponderGrid(1);
    SaveFile->setEnabled(true);
    for (QAction* a : {ExportChannels, ExportTransponders}) a->setEnabled(true);
    Channels->FillSatComboBox();
    FillSatelliteCombos();
    FillFavListGrid();
    UpdateAddList1();

    Channels->EnableControls();
    {
        // Signals are blocked so that selecting the entry does not set off the box's change
        // handlers in the middle of the refill. An empty box gets -1, which SelectedSatellite
        // reports as 0.
        const QSignalBlocker quiet(SatComboBox2);
        SatComboBox2->setCurrentIndex(SatComboBox2->count() > 0 ? 0 : -1);
    }
    SatComboBox2->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{TransponderGrid, AddSatBtn, RenSatBtn, DelSatBtn,
                                                      SatNameEdit, DegreeEdit, SatDegreeComboBox, DegreeBtn})
        w->setEnabled(true);
    ApplyOrderFrom->setEnabled(true);
    UpdateDeleteCommands();
    // Consent to discard applied to the previous file and must not carry over to this one.
    DiscardConfirmed = false;
    FileOpened();
    return true;
}

// ConfirmTarget may return another path than the chosen one, so everything after it uses path.
bool TEditorForm::SavePath(const QString& chosen) {
    const QString path = ConfirmTarget(chosen);
    if (path.isEmpty()) return false;
    const QByteArray name = filepath::toBytes(path);
    fileio::Fingerprint print;
    if (Db.SaveToFile(name.constData(), &print) != 0) {
        Prompt->ShowMessage(
            "Error",
            QString("The channel list could not be saved to %1:\n%2\n\nThe file on disk is unchanged.")
                .arg(filepath::readable(path), QString::fromStdString(Db.LastError())));
        return false;
    }
    // Reached only after a successful write; a failed save leaves the document's path and modified
    // state alone.
    Doc->Saved(path, print);
    FileSaved(path);
    return true;
}

bool TEditorForm::IsModified() { return Doc->FileLoaded && Doc->IsModified(); }

// Entry 0 is satellite 1, entry 4 is satellite 5; 0 means that nothing is selected.
unsigned TEditorForm::SelectedSatellite() const {
    const int entry = SatComboBox2->currentIndex();
    return entry >= 0 ? static_cast<unsigned>(entry) + 1 : 0;
}
