/*
 * Builds the file menu and carries its commands from question to result. A loaded file passes
 * through ShowOpenedFile, which informs Doc, refills the pages and enables the commands that need
 * a file. Saves meet in SavePath, which settles the target, keeps a backup, writes, and records
 * the result. An order, channels, a backup or a sheet from another file is read apart from the
 * open list and reaches it as one command pushed on Doc. editsToEnd goes out where an unfinished
 * cell edit must count, and DiscardConfirmed remembers consent already given on exit.
 */
#include "ui/window/FileMenu.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrinter>
#include <QSaveFile>
#include <QStyle>
#include <memory>
#include <sstream>

#include "listings/ChannelCsv.h"
#include "listings/Listings.h"
#include "model/Checks.h"
#include "model/FileIo.h"
#include "model/ReceiverRules.h"
#include "ui/channels/ChannelsPage.h"
#include "ui/commands/AddChannelsCommand.h"
#include "ui/commands/ApplyOrderCommand.h"
#include "ui/commands/CsvImportCommand.h"
#include "ui/commands/RestoreCommand.h"
#include "ui/document/BackupFolder.h"
#include "ui/document/Document.h"
#include "ui/document/FilePath.h"
#include "ui/document/Preferences.h"
#include "ui/document/Prompts.h"
#include "ui/favourites/FavouritesPage.h"
#include "ui/grid/Latin1.h"
#include "ui/satellites/SatellitesPage.h"
#include "ui/window/AddChannelsDialog.h"
#include "ui/window/ApplyOrderDialog.h"
#include "ui/window/ChannelPrint.h"
#include "ui/window/CsvImportDialog.h"
#include "ui/window/RecentFiles.h"
#include "ui/window/RestoreBackupDialog.h"

namespace {

// A file name from a stored name: what could be a path or trouble in a shell becomes "_".
QString fileNamePart(const QString& text) {
    QString part;
    // "News/HD 1" becomes "News_HD_1". The letter test is Unicode's, so accented letters are kept.
    for (QChar c : text) part += c.isLetterOrNumber() || c == '.' || c == '-' ? c : QChar('_');
    return part;
}

// Only a favourites view uses listName: "My List" gives "favourites-My_List.csv". Other views have
// fixed names, so the argument may be empty for them.
QString viewFileName(uint8_t kind, const QString& listName) {
    if (kind == ViewFavourite) return "favourites-" + fileNamePart(listName) + ".csv";
    return IsRadioView(kind) ? "radio-channels.csv" : "tv-channels.csv";
}

// The whole table is rendered in memory first, which gives WriteExport a known length to check the
// written count against.
std::string csvBytes(const orbitax::Table& table) {
    std::ostringstream out;
    orbitax::writeCsv(table, out);
    return out.str();
}

}  // namespace

FileMenu::FileMenu(TChannelDb& db, Document& doc, Prompts& prompts, Pages pages, QMainWindow& window,
                   const Preferences& prefs)
    : QObject(&window),
      Backups(filepath::toBytes(backupfolder::standard()).toStdString()),
      Db(db),
      Doc(doc),
      Prompt(prompts),
      Page(pages),
      Window(window),
      Prefs(prefs) {
    Files1 = window.menuBar()->addMenu(tr("&Files"));
    OpenFile = Files1->addAction(tr("&Open"));
    OpenFile->setShortcut(QKeySequence::Open);
    OpenRecent = Files1->addMenu(tr("Open &Recent"));
    // RecentFiles fills the submenu and reports a pick through this callback, so a recent file
    // takes the same path as the other opens, with the question about unsaved changes included.
    Recent = new RecentFiles(OpenRecent, [this](const QString& path) { OpenRecentFile(path); });
    SaveCurrentFile = Files1->addAction(tr("&Save"));
    SaveCurrentFile->setShortcut(QKeySequence::Save);
    SaveFile = Files1->addAction(window.style()->standardIcon(QStyle::SP_DialogSaveButton), tr("&Save to"));
    SaveFile->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));  // Ctrl+S is "&Save"
    // Going back: to the file as saved, or to a copy an earlier save replaced.
    RevertToSaved = Files1->addAction(tr("Re&vert to Saved"));
    RevertToSaved->setToolTip(tr("Discard the unsaved changes and load the file again from disk"));
    RestoreBackup = Files1->addAction(tr("Restore &Backup..."));
    RestoreBackup->setToolTip(
        tr("Choose a copy that an earlier save replaced and make it the open list, in one step to undo"));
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
    // Beside the export it reads back; it changes the list in one step after a preview.
    ImportChannelList = Files1->addAction(tr("&Import Channel List..."));
    ImportChannelList->setToolTip(
        tr("Take the numbers, names, PIDs and favourite lists of an edited channel export"));
    ImportChannelList->setEnabled(false);
    connect(ImportChannelList, &QAction::triggered, this, [this] { ImportChannelListClick(); });
    Files1->addSeparator();
    PrintChannels = Files1->addAction(tr("&Print..."));
    PrintChannels->setShortcut(QKeySequence::Print);
    ExportPdf = Files1->addAction(tr("Export P&DF..."));
    Files1->addSeparator();
    Exit = Files1->addAction(tr("&Exit"));
    Exit->setShortcut(QKeySequence::Quit);
    // Nothing here can act without a file. ShowOpenedFile enables these and the group below after
    // a load, except SaveCurrentFile and RevertToSaved, which it does not touch; a new command
    // that needs a file has to be added in both places.
    for (QAction* a : {SaveCurrentFile, SaveFile, ApplyOrderFrom, ExportChannels, ExportTransponders})
        a->setEnabled(false);
    for (QAction* a : {RevertToSaved, RestoreBackup, PrintChannels, ExportPdf}) a->setEnabled(false);

    connect(OpenFile, &QAction::triggered, this, [this] { OpenFileClick(); });
    connect(SaveCurrentFile, &QAction::triggered, this, [this] { SaveCurrentFileClick(); });
    connect(SaveFile, &QAction::triggered, this, [this] { SaveFileClick(); });
    connect(RevertToSaved, &QAction::triggered, this, [this] { RevertToSavedClick(); });
    connect(RestoreBackup, &QAction::triggered, this, [this] { RestoreBackupClick(); });
    connect(ApplyOrderFrom, &QAction::triggered, this, [this] { ApplyOrderFromClick(); });
    connect(ExportChannels, &QAction::triggered, this, [this] { ExportChannelsClick(); });
    connect(ExportTransponders, &QAction::triggered, this, [this] { ExportTranspondersClick(); });
    connect(PrintChannels, &QAction::triggered, this, [this] { PrintChannelsClick(); });
    connect(ExportPdf, &QAction::triggered, this, [this] { ExportPdfClick(); });
    connect(Exit, &QAction::triggered, this, [this] { ExitClick(); });
}

// --- Opening ------------------------------------------------------------------------------------------

void FileMenu::OpenFileClick() {
    if (!ConfirmDiscard()) return;  // the open file's changes first: opening replaces them
    const QString path = Prompt.AskOpenFileName();
    if (!path.isEmpty()) OpenPath(path);
}

// Existence is tested before ConfirmDiscard, so a vanished file does not first make the user
// decide about unsaved changes for nothing.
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

// Does not ask about unsaved changes itself: callers must have ConfirmDiscard's agreement, because
// the load goes straight into Db. False means that the load failed and the user was told.
bool FileMenu::OpenPath(const QString& path) {
    fileio::Fingerprint print;
    if (Db.LoadFromFile(filepath::toBytes(path).constData(), &print) != 0) {
        Prompt.ShowMessage(tr("Error"),
                           tr("Incorrect File\n\n%1:\n%2")
                               .arg(filepath::readable(path), QString::fromStdString(Db.LastError())));
        return false;
    }
    ShowOpenedFile(path, print);
    return true;
}

// Common end of OpenPath and RevertToSavedClick. Db must already hold the file's contents, with
// print being the fingerprint that load filled in.
void FileMenu::ShowOpenedFile(const QString& path, const fileio::Fingerprint& print) {
    // Doc comes first, since the steps below read its path and the pages are refilled for the file
    // it now describes.
    Doc.Opened(path, print);
    FillPages();
    SaveFile->setEnabled(true);
    for (QAction* a : {ExportChannels, ExportTransponders}) a->setEnabled(true);
    for (QAction* a : {PrintChannels, ExportPdf}) a->setEnabled(true);
    ImportChannelList->setEnabled(true);
    ApplyOrderFrom->setEnabled(true);
    AddChannelsFrom->setEnabled(true);
    // Backups are looked up by the open file's path, so without one there is nothing to list.
    RestoreBackup->setEnabled(!Doc.Path().isEmpty());
    // Consent to discard was given for the list just replaced; left set, it would let changes to
    // this one be lost without a question.
    DiscardConfirmed = false;
    Recent->Add(Doc.Path());
    // Emitted last, so that listeners find the pages filled and the commands enabled.
    emit fileOpened();
}

void FileMenu::FillPages() {
    Page.channels.ShowOpenedFile();
    Page.channels.FillSatComboBox();
    Page.favourites.FileOpened();
    // Controls are enabled only once the channel and favourites pages have their new contents.
    Page.channels.EnableControls();
    Page.satellites.FileOpened();
}

// --- Saving -------------------------------------------------------------------------------------------

void FileMenu::SaveFileClick() {
    if (Doc.FileLoaded) SaveToChosenFile();
}

void FileMenu::SaveCurrentFileClick() {
    if (Doc.FileLoaded) SaveToOpenFile();
}

// Edits are ended before the checks, so that the findings describe what will be written. The
// checks precede the file dialog, and a user who stops there is not asked for a name. False means
// nothing was saved, by choice or by failure.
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
        // The message is for version-1 files alone; a list without a path also goes to the
        // chooser, but has no name to report.
        if (Doc.FileVersion() == 1)
            emit statusMessage(tr("%1 is a version-1 file: choose where to save the list in the newer layout")
                                   .arg(filepath::readable(filepath::fileName(Doc.Path()))));
        return SaveToChosenFile();
    }
    // The checks must pass or be overridden before SavePath runs; a refusal leaves the file as it
    // is.
    return ConfirmSaveChecks() && SavePath(Doc.Path());
}

// Findings do not forbid a save: with none the answer is yes without a question, otherwise the
// user sees one line for each and decides.
bool FileMenu::ConfirmSaveChecks() {
    const std::vector<Finding> findings = CheckDatabase(Db);
    if (findings.empty()) return true;
    QStringList lines;
    for (const Finding& finding : findings)
        lines << QString::fromLatin1(FindingText(Db, finding));  // the names in it are Latin-1 bytes
    return Prompt.AskSaveDespiteFindings(lines);
}

// Shared by both ways of saving, and true only when the file was written. Later steps use path,
// not chosen, because ConfirmTarget may have led the user to another name.
bool FileMenu::SavePath(const QString& chosen) {
    const QString path = ConfirmTarget(chosen);
    // The backup has to be taken before SaveToFile, which replaces the very file being copied. An
    // empty path stops first, so no backup is attempted for a cancelled save.
    if (path.isEmpty() || !KeepBackup(path)) return false;
    const QByteArray name = filepath::toBytes(path);
    fileio::Fingerprint print;
    if (Db.SaveToFile(name.constData(), &print) != 0) {
        Prompt.ShowMessage(
            tr("Error"),
            tr("The channel list could not be saved to %1:\n%2\n\nThe file on disk is unchanged.")
                .arg(filepath::readable(path), QString::fromStdString(Db.LastError())));
        return false;
    }
    // Doc learns of the save only after it succeeded, so a failure keeps the list marked as
    // modified. The fingerprint from this write goes along with the path.
    Doc.Saved(path, print);
    Recent->Add(Doc.Path());
    emit fileSaved(path);
    return true;
}

QString FileMenu::ConfirmTarget(const QString& path) {
    QString target = path;
    // A newly chosen name is tested like the first: if a.bin changed on disk and the user picks
    // b.bin, b.bin goes through ChangedOnDisk too. The break leaves only the switch, so the loop
    // goes round again; a cancelled chooser makes target empty and ends it.
    while (!target.isEmpty() && Doc.ChangedOnDisk(target)) {
        switch (Prompt.AskChangedFile(target)) {
            // Overwrite returns at once, as testing the same file again would repeat the question
            // forever.
            case ChangedFileAnswer::Overwrite: return target;
            case ChangedFileAnswer::SaveElsewhere: target = Prompt.AskSaveFileName(); break;
            case ChangedFileAnswer::Cancel: return {};
        }
    }
    return target;
}

// True means the caller may replace or close the list. Ending open edits before IsModified makes
// text still in a cell editor count as an unsaved change.
bool FileMenu::ConfirmDiscard() {
    // Agreement given in ExitClick stands until another file is loaded, so a further call during
    // closing does not ask a second time.
    if (DiscardConfirmed) return true;
    emit editsToEnd();
    if (!Doc.FileLoaded || !Doc.IsModified()) return true;
    switch (Prompt.AskSaveChanges()) {
        // Choosing Save is not enough by itself: if that save is cancelled or fails, false comes
        // back and the list stays open.
        case QMessageBox::Save: return SaveToOpenFile();  // as "&Save" does
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

void FileMenu::ExitClick() {
    if (!ConfirmDiscard()) return;
    // Set before the signal, because directly connected listeners run inside the emit and may call
    // ConfirmDiscard themselves.
    DiscardConfirmed = true;
    emit exitConfirmed();
}

// --- Backups, revert and restore ----------------------------------------------------------------------

namespace {

// System error texts can contain file names whose bytes are not valid UTF-8, so they go through
// the same conversion as paths before being shown.
QString fromSystem(const std::string& text) {
    return filepath::readable(filepath::fromBytes(QByteArray::fromStdString(text)));
}

// Describes one backup for the list. A copy that cannot be read or parsed still gets a row, with
// the reason as its summary, so row numbers keep matching the backups they came from. scratch is
// overwritten by each call and holds nothing of value between them.
RestoreBackupDialog::Row backupRow(const backups::Backup& backup, TChannelDb& scratch,
                                   const TChannelDb& open) {
    RestoreBackupDialog::Row row;
    const QLocale locale;
    // Fractions of a second are cut off: 12.9 s after the epoch counts as 12.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(backup.time.time_since_epoch());
    row.when = locale.toString(QDateTime::fromSecsSinceEpoch(seconds.count()), QLocale::ShortFormat);
    row.size = locale.formattedDataSize(static_cast<qint64>(backup.size));
    std::vector<uint8_t> bytes;
    std::string error;
    if (fileio::readLoadedBytes(backup.path.c_str(), bytes, error) != 0)
        row.summary = FileMenu::tr("Cannot be read: %1").arg(fromSystem(error));
    else if (scratch.LoadFromBytes(bytes.data(), bytes.size()) != 0)
        row.summary = FileMenu::tr("Not a channel list: %1").arg(QString::fromStdString(scratch.LastError()));
    else
        row.summary = RestoreBackupDialog::Summary(open, scratch);
    return row;
}

}  // namespace

// True lets the save proceed, either because backups are turned off or because the copy was kept.
// A failed copy stops the save, so with backups on no file is replaced without one.
bool FileMenu::KeepBackup(const QString& path) {
    if (!Prefs.keepBackups) return true;
    const backups::KeepResult kept = Backups.Keep(filepath::toBytes(path).toStdString());
    if (kept.ok) return true;
    Prompt.ShowMessage(tr("Error"),
                       tr("The channel list was not saved to %1: a backup of the file it replaces could not "
                          "be kept (%2).\n\nThe file on disk is unchanged. Backups can be turned off under "
                          "Edit, Settings.")
                           .arg(filepath::readable(path), fromSystem(kept.error)));
    return false;
}

// The file as it is on disk, after asking; the history starts again as after an open. A file that is
// gone or no longer loads changes nothing.
void FileMenu::RevertToSavedClick() {
    // An edit still open becomes a step first; otherwise IsModified could answer no and the
    // command would do nothing about text the user sees in the cell.
    emit editsToEnd();
    if (!Doc.FileLoaded || Doc.Path().isEmpty() || !Doc.IsModified()) return;
    const QString path = Doc.Path();
    const QString name = filepath::readable(filepath::fileName(path));
    if (!Prompt.AskConfirm(tr("Revert to Saved"),
                           tr("Discard every unsaved change and load %1 again from disk?").arg(name)))
        return;
    fileio::Fingerprint print;
    if (Db.LoadFromFile(filepath::toBytes(path).constData(), &print) != 0) {
        Prompt.ShowMessage(tr("Revert to Saved"),
                           tr("%1 could not be loaded again:\n%2\n\nNothing was changed.")
                               .arg(filepath::readable(path), QString::fromStdString(Db.LastError())));
        return;
    }
    // The same path as after an open: the document is told of the load anew and the pages are
    // refilled.
    ShowOpenedFile(path, print);
}

void FileMenu::RestoreBackupClick() {
    emit editsToEnd();
    if (!Doc.FileLoaded || Doc.Path().isEmpty()) return;
    const QString name = filepath::readable(filepath::fileName(Doc.Path()));
    const std::vector<backups::Backup> kept = Backups.List(filepath::toBytes(Doc.Path()).toStdString());
    if (kept.empty()) {
        Prompt.ShowMessage(
            tr("Restore Backup"),
            tr("No backup of %1 has been kept yet: a save keeps one of the file it replaces.").arg(name));
        return;
    }
    auto scratch = std::make_unique<TChannelDb>();  // each backup is read beside the open database
    std::vector<RestoreBackupDialog::Row> rows;
    // Rows are added in the order of kept, which is what allows ChosenRow to index both vectors
    // below.
    for (const backups::Backup& backup : kept) rows.push_back(backupRow(backup, *scratch, Db));
    RestoreBackupDialog dialog(rows, name, &Window);
    // The negative case must leave here, as a -1 cast to size_t would index far beyond the vector.
    if (Prompt.RunRestoreBackupDialog(dialog) != QDialog::Accepted || dialog.ChosenRow() < 0) return;

    const backups::Backup& chosen = kept[static_cast<size_t>(dialog.ChosenRow())];
    std::vector<uint8_t> bytes;
    std::string error;
    // The rows hold only summaries, so the chosen file is read again, and it may have changed or
    // gone while the dialog was open. Loading into scratch proves the bytes usable before the open
    // list is touched.
    if (fileio::readLoadedBytes(chosen.path.c_str(), bytes, error) != 0 ||
        scratch->LoadFromBytes(bytes.data(), bytes.size()) != 0) {
        // An empty error means that reading went well and the parse refused the data, so the
        // reason is taken from scratch instead.
        const QString reason =
            error.empty() ? QString::fromStdString(scratch->LastError()) : fromSystem(error);
        Prompt.ShowMessage(tr("Restore Backup"),
                           tr("The backup of %1 from %2 could not be restored:\n%3\n\nNothing was changed.")
                               .arg(name, rows[static_cast<size_t>(dialog.ChosenRow())].when, reason));
        return;
    }
    scratch.reset();
    // The command receives the raw bytes, not the parsed copy, which served only as a test and is
    // already released.
    Doc.Push(new RestoreBackupCommand(Doc, tr("Restore Backup"), std::move(bytes)));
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
    // No fingerprint is requested here: this file is only read from and does not become the open
    // document.
    if (reference->LoadFromFile(filepath::toBytes(path).constData()) != 0) {
        Prompt.ShowMessage(
            tr("Apply Order"),
            tr("The order could not be taken from %1:\n%2\n\nNothing was changed.")
                .arg(filepath::readable(path), QString::fromStdString(reference->LastError())));
        return;
    }
    ApplyOrderDialog dialog(PlanOrder(Db, *reference, true), filepath::readable(filepath::fileName(path)),
                            Db.ChannelCount(), *reference, &Window);
    // Released before the dialog runs, so ApplyOrderDialog must take all it needs from the
    // reference in its constructor and keep no pointer or reference to it.
    reference.reset();
    if (Prompt.RunApplyOrderDialog(dialog) != QDialog::Accepted) return;
    // The plan is taken from the dialog after acceptance, together with the view and current row
    // as they are at that moment.
    Doc.Push(new ApplyOrderCommand(Doc, dialog.Plan(), Page.channels.ShownView(),
                                   Page.channels.CurrentRowChannel()));
}

// Channels of another database copied in after the user chose them and saw the preview, as one step.
void FileMenu::AddChannelsFromClick() {
    if (!Doc.FileLoaded) return;
    const QString path = Prompt.AskSourceFileName();
    if (path.isEmpty()) return;
    // Shared ownership, because the dialog is handed the pointer and the command needs the same
    // database after the dialog is done.
    auto source = std::make_shared<TChannelDb>();
    if (source->LoadFromFile(filepath::toBytes(path).constData()) != 0) {
        Prompt.ShowMessage(tr("Add Channels"),
                           tr("The channels could not be read from %1:\n%2\n\nNothing was changed.")
                               .arg(filepath::readable(path), QString::fromStdString(source->LastError())));
        return;
    }
    AddChannelsDialog dialog(Db, source, filepath::readable(filepath::fileName(path)), &Window);
    // An accepted dialog with no channels to add ends here too, so no empty step lands in the undo
    // history.
    if (Prompt.RunAddChannelsDialog(dialog) != QDialog::Accepted || dialog.Plan().added.empty()) return;
    Doc.Push(new AddChannelsCommand(Doc, std::move(source), dialog.Plan(), Page.channels.ShownView()));
}

// The rows the channel grid shows, in its order: the tables orbitax lists, written as CSV.
void FileMenu::ExportChannelsClick() {
    if (!Doc.FileLoaded) return;
    const ChannelView view = Page.channels.ShownView();
    // A negative favList means that the view is not a favourites list; casting it to uint8_t would
    // ask for a list that is not meant.
    const QString listName =
        view.favList >= 0 ? nameToText(Db.FavListName(static_cast<uint8_t>(view.favList))) : QString();
    const QString path = Prompt.AskExportFileName(tr("Export Channels"), viewFileName(view.kind, listName));
    if (!path.isEmpty()) WriteExport(path, csvBytes(orbitax::channelTable(Db)));
}

void FileMenu::ExportTranspondersClick() {
    const unsigned satellite = Page.satellites.SelectedSatellite();
    // 0 stands for no selection, and the upper bound is exclusive: with a SatelliteCount of 5,
    // satellites 1 to 4 are exported.
    if (!Doc.FileLoaded || satellite == 0 || satellite >= Db.SatelliteCount()) return;
    const QString name = "transponders-" + fileNamePart(nameToText(Db.SatelliteName(satellite))) + ".csv";
    const QString path = Prompt.AskExportFileName(tr("Export Transponders"), name);
    if (!path.isEmpty()) WriteExport(path, csvBytes(orbitax::transponderTable(Db, satellite)));
}

// Through a temporary file beside the target, so a failed export leaves whatever file was there.
bool FileMenu::WriteExport(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    // The order of the chain matters: commit puts the new file in place, and it is reached only if
    // the file opened and all bytes were taken. After a short write the temporary file is
    // discarded with the QSaveFile.
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        file.commit();
    if (!written)
        Prompt.ShowMessage(tr("Error"),
                           tr("The export could not be written to %1:\n%2").arg(path, file.errorString()));
    return written;
}

// --- Printing -----------------------------------------------------------------------------------------

ChannelPrintJob FileMenu::ShownViewPrintJob() const {
    const ChannelGridModel& shown = *Page.channels.ChannelModel;
    std::vector<unsigned> viewRows;
    viewRows.reserve(shown.shownCount());
    // Grid rows count from 1, so three shown rows are asked for as 1, 2 and 3, and each is
    // translated to its row in the view. The printout thus follows what the grid shows, in its
    // order.
    for (unsigned row = 1; row <= shown.shownCount(); ++row) viewRows.push_back(shown.viewRowAt(int(row)));
    return channelPrintJob(Db, Page.channels.ShownView(), viewRows,
                           filepath::readable(filepath::fileName(Doc.Path())));
}

// The preview first, as a print from a list usually offers: the user sees how many pages, and the
// dialog's own buttons reach the printer and its settings.
void FileMenu::PrintChannelsClick() {
    if (!Doc.FileLoaded) return;
    emit editsToEnd();  // what a cell's editor holds is printed too
    const ChannelPrintJob job = ShownViewPrintJob();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.fileName + " - " + job.viewName);
    printer.setPageOrientation(QPageLayout::Landscape);
    // The preview may call the painter several times. job is built once beforehand, so each pass
    // draws the same rows, and it outlives the calls because RunPrintPreview returns only when the
    // dialog is closed.
    Prompt.RunPrintPreview(printer, [&job](QPrinter& shown) { paintChannelPages(shown, job); });
}

void FileMenu::ExportPdfClick() {
    if (!Doc.FileLoaded) return;
    emit editsToEnd();
    // The rows are collected before the name is asked for, after ending edits so that typed text
    // is included.
    const ChannelPrintJob job = ShownViewPrintJob();
    const QString path =
        Prompt.AskExportFileName(tr("Export PDF"), pdfFileName(Doc.Path(), Db, Page.channels.ShownView()));
    if (path.isEmpty()) return;
    // An empty result means success; any text is the reason shown to the user.
    const QString error = writeChannelPdf(path, job);
    if (!error.isEmpty())
        Prompt.ShowMessage(
            tr("Error"), tr("The PDF could not be written to %1:\n%2").arg(filepath::readable(path), error));
}

// --- Import of an edited channel export ---------------------------------------------------------------

// Every fault of the sheet is shown and nothing applied; else a preview of the changes, then one step.
void FileMenu::ImportChannelListClick() {
    if (!Doc.FileLoaded) return;
    emit editsToEnd();
    const QString path = Prompt.AskChannelListFileName();
    if (path.isEmpty()) return;
    const QString caption = tr("Import Channel List");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompt.ShowMessage(caption,
                           tr("%1 could not be read:\n%2").arg(filepath::readable(path), file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    const QString shownName = filepath::readable(filepath::fileName(path));
    // The view borrows the buffer of bytes without copying, so bytes must stay alive and unchanged
    // during this call.
    orbitax::ChannelCsvResult result = orbitax::applyChannelCsv(
        Db, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), shownName.toStdString());
    // A null db is the sign of a refused sheet; errors then holds the lines to show.
    if (!result.db) {
        QStringList lines;
        for (const std::string& error : result.errors) lines << QString::fromStdString(error);
        // %n is filled by tr from the count and %1 by arg: three errors read "3 line(s)" followed
        // by the three texts, each on its own line.
        Prompt.ShowMessage(caption, tr("Nothing was changed: %n line(s) of the sheet are wrong.\n\n%1",
                                       nullptr, static_cast<int>(lines.size()))
                                        .arg(lines.join('\n')));
        return;
    }
    CsvImportDialog dialog(Db, *result.db, result.counts, shownName, &Window);
    if (Prompt.RunCsvImportDialog(dialog) != QDialog::Accepted) return;
    // The new database is moved out only now, because the dialog was given *result.db to preview.
    // On a cancel it is simply dropped with result and no step is made.
    Doc.Push(new CsvImportCommand(Doc, std::move(result.db), Page.channels.ShownView(),
                                  Page.channels.CurrentRowChannel()));
}
