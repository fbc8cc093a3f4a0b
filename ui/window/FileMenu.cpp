#include "ui/window/FileMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QStyle>
#include <memory>
#include <sstream>

#include "listings/Listings.h"
#include "model/Checks.h"
#include "model/ReceiverRules.h"
#include "ui/channels/ChannelsPage.h"
#include "ui/commands/AddChannelsCommand.h"
#include "ui/commands/ApplyOrderCommand.h"
#include "ui/document/Document.h"
#include "ui/document/FilePath.h"
#include "ui/document/Prompts.h"
#include "ui/favourites/FavouritesPage.h"
#include "ui/grid/Latin1.h"
#include "ui/satellites/SatellitesPage.h"
#include "ui/window/AddChannelsDialog.h"
#include "ui/window/ApplyOrderDialog.h"
#include "ui/window/RecentFiles.h"

namespace {

// A file name from a stored name: what could be a path or trouble in a shell becomes "_".
QString fileNamePart(const QString& text) {
    QString part;
    for (QChar c : text) part += c.isLetterOrNumber() || c == '.' || c == '-' ? c : QChar('_');
    return part;
}

QString viewFileName(uint8_t kind, const QString& listName) {
    if (kind == ViewFavourite) return "favourites-" + fileNamePart(listName) + ".csv";
    return IsRadioView(kind) ? "radio-channels.csv" : "tv-channels.csv";
}

std::string csvBytes(const orbitax::Table& table) {
    std::ostringstream out;
    orbitax::writeCsv(table, out);
    return out.str();
}

}  // namespace

FileMenu::FileMenu(TChannelDb& db, Document& doc, Prompts& prompts, Pages pages, QMainWindow& window)
    : QObject(&window), Db(db), Doc(doc), Prompt(prompts), Page(pages), Window(window) {
    Files1 = window.menuBar()->addMenu(tr("&Files"));
    OpenFile = Files1->addAction(tr("&Open"));
    OpenFile->setShortcut(QKeySequence::Open);
    OpenRecent = Files1->addMenu(tr("Open &Recent"));
    Recent = new RecentFiles(OpenRecent, [this](const QString& path) { OpenRecentFile(path); });
    SaveCurrentFile = Files1->addAction(tr("&Save"));
    SaveCurrentFile->setShortcut(QKeySequence::Save);
    SaveFile = Files1->addAction(window.style()->standardIcon(QStyle::SP_DialogSaveButton), tr("&Save to"));
    SaveFile->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));  // Ctrl+S is "&Save"
    // A group of its own below the saving commands: it changes the open list, as they do not.
    Files1->addSeparator();
    ApplyOrderFrom = Files1->addAction(tr("&Apply Order From..."));
    ApplyOrderFrom->setToolTip(tr("Give the channels the order they have in another database file"));
    AddChannelsFrom = Files1->addAction(tr("Add C&hannels From..."));
    AddChannelsFrom->setToolTip(tr("Copy channels of another database file into this one"));
    AddChannelsFrom->setEnabled(false);
    connect(AddChannelsFrom, &QAction::triggered, this, [this] { AddChannelsFromClick(); });
    Files1->addSeparator();
    ExportChannels = Files1->addAction(tr("Export &Channels..."));
    ExportTransponders = Files1->addAction(tr("Export &Transponders..."));
    Files1->addSeparator();
    Exit = Files1->addAction(tr("&Exit"));
    Exit->setShortcut(QKeySequence::Quit);
    for (QAction* a : {SaveCurrentFile, SaveFile, ApplyOrderFrom, ExportChannels, ExportTransponders})
        a->setEnabled(false);

    connect(OpenFile, &QAction::triggered, this, [this] { OpenFileClick(); });
    connect(SaveCurrentFile, &QAction::triggered, this, [this] { SaveCurrentFileClick(); });
    connect(SaveFile, &QAction::triggered, this, [this] { SaveFileClick(); });
    connect(ApplyOrderFrom, &QAction::triggered, this, [this] { ApplyOrderFromClick(); });
    connect(ExportChannels, &QAction::triggered, this, [this] { ExportChannelsClick(); });
    connect(ExportTransponders, &QAction::triggered, this, [this] { ExportTranspondersClick(); });
    connect(Exit, &QAction::triggered, this, [this] { ExitClick(); });
}

// --- Opening ------------------------------------------------------------------------------------------

void FileMenu::OpenFileClick() {
    if (!ConfirmDiscard()) return;  // the open file's changes first: opening replaces them
    const QString path = Prompt.AskOpenFileName();
    if (!path.isEmpty()) OpenPath(path);
}

void FileMenu::OpenRecentFile(const QString& path) {
    if (!filepath::exists(path)) {
        Recent->Remove(path);
        Prompt.ShowMessage(
            tr("Open Recent"),
            tr("%1\n\nThis file no longer exists, so it was taken off the list of recent files.")
                .arg(filepath::readable(path)));
        return;
    }
    if (ConfirmDiscard()) OpenPath(path);
}

void FileMenu::OpenDroppedFile(const QString& path) {
    if (ConfirmDiscard()) OpenPath(path);
}

bool FileMenu::OpenPath(const QString& path) {
    const QByteArray name = filepath::toBytes(path);
    fileio::Fingerprint print;
    if (Db.LoadFromFile(name.constData(), &print) != 0) {
        Prompt.ShowMessage(tr("Error"),
                           tr("Incorrect File\n\n%1:\n%2")
                               .arg(filepath::readable(path), QString::fromStdString(Db.LastError())));
        return false;
    }

    Doc.Opened(path, print);

    Page.channels.ShowOpenedFile();
    SaveFile->setEnabled(true);
    for (QAction* a : {ExportChannels, ExportTransponders}) a->setEnabled(true);
    Page.channels.FillSatComboBox();
    Page.favourites.FileOpened();
    Page.channels.EnableControls();
    Page.satellites.FileOpened();
    ApplyOrderFrom->setEnabled(true);
    AddChannelsFrom->setEnabled(true);
    DiscardConfirmed = false;
    Recent->Add(Doc.Path());
    emit fileOpened();
    return true;
}

// --- Saving -------------------------------------------------------------------------------------------

void FileMenu::SaveFileClick() {
    if (Doc.FileLoaded) SaveToChosenFile();
}

void FileMenu::SaveCurrentFileClick() {
    if (Doc.FileLoaded) SaveToOpenFile();
}

bool FileMenu::SaveToChosenFile() {
    emit editsToEnd();
    if (!ConfirmSaveChecks()) return false;
    const QString path = Prompt.AskSaveFileName();
    return !path.isEmpty() && SavePath(path);
}

// Writing a version-1 file back would replace it by the newer layout, which its receiver may not read;
// such a file is saved under a name the user chooses.
bool FileMenu::SaveToOpenFile() {
    emit editsToEnd();  // a shortcut comes while a cell's editor may still hold what was typed
    if (Doc.Path().isEmpty() || Doc.FileVersion() == 1) {
        if (Doc.FileVersion() == 1)
            emit statusMessage(tr("%1 is a version-1 file: choose where to save the list in the newer layout")
                                   .arg(filepath::readable(filepath::fileName(Doc.Path()))));
        return SaveToChosenFile();
    }
    return ConfirmSaveChecks() && SavePath(Doc.Path());
}

bool FileMenu::ConfirmSaveChecks() {
    const std::vector<Finding> findings = CheckDatabase(Db);
    if (findings.empty()) return true;
    QStringList lines;
    for (const Finding& finding : findings)
        lines << QString::fromLatin1(FindingText(Db, finding));  // the names in it are Latin-1 bytes
    return Prompt.AskSaveDespiteFindings(lines);
}

bool FileMenu::SavePath(const QString& chosen) {
    const QString path = ConfirmTarget(chosen);
    if (path.isEmpty()) return false;
    const QByteArray name = filepath::toBytes(path);
    fileio::Fingerprint print;
    if (Db.SaveToFile(name.constData(), &print) != 0) {
        Prompt.ShowMessage(
            tr("Error"),
            tr("The channel list could not be saved to %1:\n%2\n\nThe file on disk is unchanged.")
                .arg(filepath::readable(path), QString::fromStdString(Db.LastError())));
        return false;
    }
    Doc.Saved(path, print);
    Recent->Add(Doc.Path());
    emit fileSaved(path);
    return true;
}

QString FileMenu::ConfirmTarget(const QString& path) {
    QString target = path;
    while (!target.isEmpty() && Doc.ChangedOnDisk(target)) {
        switch (Prompt.AskChangedFile(target)) {
            case ChangedFileAnswer::Overwrite: return target;
            case ChangedFileAnswer::SaveElsewhere: target = Prompt.AskSaveFileName(); break;
            case ChangedFileAnswer::Cancel: return {};
        }
    }
    return target;
}

bool FileMenu::ConfirmDiscard() {
    if (DiscardConfirmed) return true;
    emit editsToEnd();
    if (!Doc.FileLoaded || !Doc.IsModified()) return true;
    switch (Prompt.AskSaveChanges()) {
        case QMessageBox::Save: return SaveToOpenFile();  // as "&Save" does
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

void FileMenu::ExitClick() {
    if (!ConfirmDiscard()) return;
    DiscardConfirmed = true;
    emit exitConfirmed();
}

// --- Apply order and exports --------------------------------------------------------------------------

// The channel order of another database (from before a rescan, say) taken over after a preview, as one
// undoable step.
void FileMenu::ApplyOrderFromClick() {
    if (!Doc.FileLoaded) return;
    const QString path = Prompt.AskReferenceFileName();
    if (path.isEmpty()) return;
    // Any version is read, into a database of its own; the open one is not touched by a refusal.
    auto reference = std::make_unique<TChannelDb>();
    if (reference->LoadFromFile(filepath::toBytes(path).constData()) != 0) {
        Prompt.ShowMessage(
            tr("Apply Order"),
            tr("The order could not be taken from %1:\n%2\n\nNothing was changed.")
                .arg(filepath::readable(path), QString::fromStdString(reference->LastError())));
        return;
    }
    ApplyOrderDialog dialog(PlanOrder(Db, *reference, true), filepath::readable(filepath::fileName(path)),
                            Db.ChannelCount(), *reference, &Window);
    reference.reset();
    if (Prompt.RunApplyOrderDialog(dialog) != QDialog::Accepted) return;
    Doc.Push(new ApplyOrderCommand(Doc, dialog.Plan(), Page.channels.ShownView(),
                                   Page.channels.CurrentRowChannel()));
}

// Channels of another database copied in after the user chose them and saw the preview, as one step.
void FileMenu::AddChannelsFromClick() {
    if (!Doc.FileLoaded) return;
    const QString path = Prompt.AskSourceFileName();
    if (path.isEmpty()) return;
    auto source = std::make_shared<TChannelDb>();
    if (source->LoadFromFile(filepath::toBytes(path).constData()) != 0) {
        Prompt.ShowMessage(tr("Add Channels"),
                           tr("The channels could not be read from %1:\n%2\n\nNothing was changed.")
                               .arg(filepath::readable(path), QString::fromStdString(source->LastError())));
        return;
    }
    AddChannelsDialog dialog(Db, source, filepath::readable(filepath::fileName(path)), &Window);
    if (Prompt.RunAddChannelsDialog(dialog) != QDialog::Accepted || dialog.Plan().added.empty()) return;
    Doc.Push(new AddChannelsCommand(Doc, std::move(source), dialog.Plan(), Page.channels.ShownView()));
}

// The rows the channel grid shows, in its order: the tables orbitax lists, written as CSV.
void FileMenu::ExportChannelsClick() {
    if (!Doc.FileLoaded) return;
    const ChannelView view = Page.channels.ShownView();
    const QString listName =
        view.favList >= 0 ? nameToText(Db.FavListName(static_cast<uint8_t>(view.favList))) : QString();
    const QString path = Prompt.AskExportFileName(tr("Export Channels"), viewFileName(view.kind, listName));
    if (!path.isEmpty()) WriteExport(path, csvBytes(orbitax::channelTable(Db)));
}

void FileMenu::ExportTranspondersClick() {
    const unsigned satellite = Page.satellites.SelectedSatellite();
    if (!Doc.FileLoaded || satellite == 0 || satellite >= Db.SatelliteCount()) return;
    const QString name = "transponders-" + fileNamePart(nameToText(Db.SatelliteName(satellite))) + ".csv";
    const QString path = Prompt.AskExportFileName(tr("Export Transponders"), name);
    if (!path.isEmpty()) WriteExport(path, csvBytes(orbitax::transponderTable(Db, satellite)));
}

// Through a temporary file beside the target, so a failed export leaves whatever file was there.
bool FileMenu::WriteExport(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        file.commit();
    if (!written)
        Prompt.ShowMessage(tr("Error"),
                           tr("The export could not be written to %1:\n%2").arg(path, file.errorString()));
    return written;
}
