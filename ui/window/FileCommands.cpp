// "&Open" and "&Save to": the one way into the file-loaded state, and saving that says when it failed.
#include <QAction>
#include <QComboBox>
#include <QRadioButton>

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

    {
        const QSignalBlocker quiet(FavComboBox);  // the grid is filled below, once
        FavComboBox->clear();
        FillFavComboBox();
        if (FavComboBox->count() > 0) {
            FavComboBox->setCurrentIndex(0);
            FavComboBox->setEnabled(true);
        }
    }
    // Show the view that ViewKind and the radio buttons name, so that buttons and grid agree.
    ChannelModel->setFileLoaded(true);
    FillChannelGrid();
    SaveFile->setEnabled(true);
    for (QAction* a : {ExportChannels, ExportTransponders}) a->setEnabled(true);
    FillSatComboBox();
    Favourites->FileOpened();

    RadioButton1->setEnabled(true);
    RadioButton2->setEnabled(true);
    SatComboBox->setEnabled(false);
    ChannelGrid->setEnabled(true);
    FavRadioBtn->setEnabled(true);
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

int TEditorForm::SelectedFavList() const {
    const int list = FavComboBox->currentIndex();
    return list >= 0 && static_cast<unsigned>(list) < Db.FavListCount() ? list : -1;
}

void TEditorForm::FillFavComboBox() {
    const int selected = FavComboBox->currentIndex();
    const QSignalBlocker quiet(FavComboBox);
    FavComboBox->clear();
    for (unsigned list = 0; list < Db.FavListCount(); ++list)
        FavComboBox->addItem(nameToText(Db.FavListName(static_cast<uint8_t>(list))));
    if (selected >= 0 && selected < FavComboBox->count()) FavComboBox->setCurrentIndex(selected);
}

void TEditorForm::FillSatelliteCombos() {
    FillSatComboBox();
    Satellites->FillSatComboBox2();
}

void TEditorForm::FillSatComboBox() {
    QStringList texts;
    for (unsigned i = 1; i < Db.SatelliteCount(); ++i) {
        TSatPosition position{};
        Db.GetSatellitePosition(i, &position);
        texts << nameToText(SatelliteListText(Db.SatelliteName(i), position.Position));
    }
    // All items in one insertion: a full table is 255 of them.
    SatComboBox->clear();
    SatComboBox->addItems(texts);
}
