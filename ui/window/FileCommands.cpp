// "&Open" and "&Save to": the one way into the file-loaded state, and saving that says when it failed.
#include <QAction>
#include <QComboBox>

#include "model/ReceiverRules.h"
#include "ui/document/FilePath.h"
#include "ui/favourites/FavouritesPage.h"
#include "ui/grid/Latin1.h"
#include "ui/satellites/SatellitesPage.h"
#include "ui/window/VELOX9_Editor.h"

void TEditorForm::OpenFileClick() {
    if (!ConfirmDiscard()) return;  // the open file's changes first: opening replaces them
    const QString path = Prompt->AskOpenFileName();
    if (!path.isEmpty()) OpenPath(path);
}

void TEditorForm::SaveFileClick() {
    if (Doc->FileLoaded) SaveToChosenFile();
}

bool TEditorForm::SaveToChosenFile() {
    CommitOpenEdits();
    if (!ConfirmSaveChecks()) return false;
    const QString path = Prompt->AskSaveFileName();
    return !path.isEmpty() && SavePath(path);
}

bool TEditorForm::OpenPath(const QString& path) {
    const QByteArray name = filepath::toBytes(path);
    fileio::Fingerprint print;
    if (Db.LoadFromFile(name.constData(), &print) != 0) {
        Prompt->ShowMessage("Error",
                            QString("Incorrect File\n\n%1:\n%2")
                                .arg(filepath::readable(path), QString::fromStdString(Db.LastError())));
        return false;
    }

    Doc->Opened(path, print);

    Channels->ShowOpenedFile();
    SaveFile->setEnabled(true);
    for (QAction* a : {ExportChannels, ExportTransponders}) a->setEnabled(true);
    Channels->FillSatComboBox();
    Favourites->FileOpened();
    Channels->EnableControls();
    Satellites->FileOpened();
    ApplyOrderFrom->setEnabled(true);
    DiscardConfirmed = false;
    FileOpened();
    return true;
}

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
    Doc->Saved(path, print);
    FileSaved(path);
    return true;
}

bool TEditorForm::IsModified() { return Doc->FileLoaded && Doc->IsModified(); }

void TEditorForm::FillSatelliteCombos() {
    Channels->FillSatComboBox();
    Satellites->FillSatComboBox2();
}

// The file to save to once any question about a file changed on disk is answered; empty when the user
// cancelled.
QString TEditorForm::ConfirmTarget(const QString& path) {
    QString target = path;
    while (!target.isEmpty() && Doc->ChangedOnDisk(target)) {
        switch (Prompt->AskChangedFile(target)) {
            case ChangedFileAnswer::Overwrite: return target;
            case ChangedFileAnswer::SaveElsewhere: target = Prompt->AskSaveFileName(); break;
            case ChangedFileAnswer::Cancel: return {};
        }
    }
    return target;
}
