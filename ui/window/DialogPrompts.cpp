/*
 * Runs the window's questions, messages and file choosers as modal Qt dialogs and hands back the
 * answer; loading, saving and changing the channel list stay with the caller. A cancelled file
 * dialog comes back as an empty string. Choices that pass through Chosen update LastFolder, which
 * StartFolder falls back on for the next dialog when no open file supplies a folder. The larger
 * dialogs are built by the caller, executed here, and asked for their result by the caller
 * afterwards.
 */
#include "ui/window/DialogPrompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <memory>

#include "ui/channels/NewChannelDialog.h"
#include "ui/document/Document.h"
#include "ui/document/FilePath.h"
#include "ui/satellites/SatChoiceDialog.h"
#include "ui/satellites/ScanImportDialog.h"
#include "ui/window/AddChannelsDialog.h"
#include "ui/window/ApplyOrderDialog.h"
#include "ui/window/CsvImportDialog.h"
#include "ui/window/FileDialogs.h"
#include "ui/window/MessageParent.h"
#include "ui/window/RestoreBackupDialog.h"
#include "ui/window/SaveChecks.h"
#include "ui/window/SettingsDialog.h"
#include "ui/window/VELOX9_Editor.h"

namespace {
// Qt's filter syntax has to survive translation: ";;" parts the entries and the brackets hold the
// patterns. The first entry is the one selected when the dialog opens.
QString DatabaseFilter() {
    return QCoreApplication::translate("DialogPrompts", "Binary File(*.bin *.BIN);;All files (*)");
}

// "/a/b.bin" gives "/a". A slash at position 0, as in "/b.bin", needs its own case because left(0)
// would be empty instead of the root. A bare "b.bin" has no slash and gives an empty string.
QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : slash == 0 ? QString("/") : QString();
}
}  // namespace

// The open file's folder wins over the remembered one. Doc may be null and a document may have no
// path yet; both fall through to LastFolder, which is empty until a first choice is made.
QString DialogPrompts::StartFolder() const {
    if (Doc && !Doc->Path().isEmpty()) return folderOf(Doc->Path());
    return LastFolder;
}

// The path is made absolute before its folder is taken, so a relative name still leaves a usable
// folder behind. The caller gets the path back as it came, and a cancelled dialog (empty path)
// leaves LastFolder alone.
QString DialogPrompts::Chosen(const QString& path) {
    if (!path.isEmpty()) LastFolder = folderOf(filepath::absolute(path));
    return path;
}

QString DialogPrompts::AskOpenFileName() {
    return Chosen(askFileToOpen(Window, QCoreApplication::translate("DialogPrompts", "Open"), StartFolder(),
                                DatabaseFilter()));
}

// With "bin" as default suffix, a name typed as "list" is returned as "list.bin".
QString DialogPrompts::AskSaveFileName() {
    return Chosen(askFileToSave(Window, QCoreApplication::translate("DialogPrompts", "Save to"),
                                StartFolder(), DatabaseFilter(), "bin"));
}

void DialogPrompts::ShowMessage(const QString& caption, const QString& text) {
    // The pointer owns the box and deletes it on return. exec blocks until the user closes it, so
    // the caller continues only after the message was dismissed.
    std::unique_ptr<QMessageBox> box(NewWarningBox(Window, caption, text));
    box->exec();
}

void DialogPrompts::ShowAbout(const QString& caption, const QString& text) {
    QMessageBox::about(Window, caption, text);
}

void DialogPrompts::ShowAboutQt() { QMessageBox::aboutQt(Window); }

// Enter saves, as Save is the default button. Escape or closing the box counts as Cancel, which
// FileMenu::ConfirmDiscard takes as a refusal to go on.
QMessageBox::StandardButton DialogPrompts::AskSaveChanges() {
    return QMessageBox::question(
        Window, EditorCaption,
        QCoreApplication::translate("DialogPrompts",
                                    "The channel list has changes that are not saved.\nSave them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
}

// The answer is found by comparing the clicked button's pointer with the two kept here; whatever
// matches neither, Escape included, ends as Cancel and writes nothing.
ChangedFileAnswer DialogPrompts::AskChangedFile(const QString& path) {
    QMessageBox box(QMessageBox::Warning, EditorCaption,
                    QCoreApplication::translate(
                        "DialogPrompts",
                        "%1 has been changed by another program since it was opened or saved here.\n\n"
                        "Overwrite it with this channel list and lose those changes, or save this "
                        "channel list under another name?")
                        .arg(filepath::readable(path)),
                    QMessageBox::NoButton, Window);
    QPushButton* overwrite = box.addButton(QCoreApplication::translate("DialogPrompts", "&Overwrite"),
                                           QMessageBox::DestructiveRole);
    QPushButton* elsewhere = box.addButton(QCoreApplication::translate("DialogPrompts", "&Save to"),
                                           QMessageBox::AcceptRole);  // as the menu says
    box.addButton(QMessageBox::Cancel);
    // Enter must not destroy the other program's changes, so the default is the button that leads
    // to another name.
    box.setDefaultButton(elsewhere);
    box.exec();
    if (box.clickedButton() == overwrite) return ChangedFileAnswer::Overwrite;
    if (box.clickedButton() == elsewhere) return ChangedFileAnswer::SaveElsewhere;
    return ChangedFileAnswer::Cancel;
}

bool DialogPrompts::AskSaveDespiteFindings(const QStringList& findings) {
    return RunSaveChecksDialog(Window, findings);
}

// True only for a click on the destructive button. Cancel is both the default and the Escape
// button, so neither Enter nor Escape confirms by accident.
bool DialogPrompts::AskConfirm(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, Window);
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("DialogPrompts", "Delete"), QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    return box.clickedButton() == yes;
}

QString DialogPrompts::AskExportFileName(const QString& caption, const QString& suggestedName) {
    const QString folder = StartFolder();
    // The suggested name's kind of file first: CSV for the tables, PDF for the printed list.
    const bool pdf = suggestedName.endsWith(".pdf", Qt::CaseInsensitive);
    // Qt splits this argument into start folder and preselected name: "/a" and "tv-channels.csv"
    // are joined to "/a/tv-channels.csv". Without a folder the bare name is passed, since a
    // leading slash would point at the root.
    QFileDialog dialog(Window, caption, folder.isEmpty() ? suggestedName : folder + '/' + suggestedName,
                       pdf ? QCoreApplication::translate("DialogPrompts", "PDF File(*.pdf);;All files (*)")
                           : QCoreApplication::translate("DialogPrompts", "CSV File(*.csv);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(pdf ? "pdf" : "csv");
    // Cancelling becomes an empty string before Chosen sees it, so LastFolder keeps its value.
    return Chosen(dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString());
}

// Starts in the caller's folder and bypasses Chosen, so picking a tuning file does not move where
// the database dialogs start.
QString DialogPrompts::AskScanTableFileName(const QString& folder) {
    return askFileToOpen(Window, QCoreApplication::translate("DialogPrompts", "Import Transponders"), folder,
                         QCoreApplication::translate("DialogPrompts", "DVB-S tuning files (*)"));
}

int DialogPrompts::RunSatChoiceDialog(SatChoiceDialog& dialog) { return dialog.exec(); }

int DialogPrompts::RunScanImportDialog(ScanImportDialog& dialog) { return dialog.exec(); }

QString DialogPrompts::AskReferenceFileName() {
    return Chosen(askFileToOpen(Window, QCoreApplication::translate("DialogPrompts", "Apply Order From"),
                                StartFolder(), DatabaseFilter()));
}

int DialogPrompts::RunApplyOrderDialog(ApplyOrderDialog& dialog) { return dialog.exec(); }

int DialogPrompts::RunRestoreBackupDialog(RestoreBackupDialog& dialog) { return dialog.exec(); }
std::optional<NewChannelRequest> DialogPrompts::AskNewChannel(const TChannelDb& db,
                                                              const NewChannelRequest& start) {
    NewChannelDialog dialog(db, start, MessageParent(Window));
    // A cancelled dialog gives nullopt, which keeps it distinct from a request left at its
    // starting values.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Request();
}

QString DialogPrompts::AskChannelListFileName() {
    return Chosen(askFileToOpen(
        Window, QCoreApplication::translate("DialogPrompts", "Import Channel List"), StartFolder(),
        QCoreApplication::translate("DialogPrompts", "CSV files (*.csv *.CSV);;All files (*)")));
}

int DialogPrompts::RunCsvImportDialog(CsvImportDialog& dialog) { return dialog.exec(); }

QString DialogPrompts::AskSourceFileName() {
    return Chosen(askFileToOpen(Window, QCoreApplication::translate("DialogPrompts", "Add Channels From"),
                                StartFolder(), DatabaseFilter()));
}

int DialogPrompts::RunAddChannelsDialog(AddChannelsDialog& dialog) { return dialog.exec(); }

// The dialog works from prefs, which is overwritten only on acceptance; after a cancel the
// caller's settings are as before and the result is false.
bool DialogPrompts::EditPreferences(Preferences& prefs) {
    SettingsDialog dialog(prefs, Window);
    if (dialog.exec() != QDialog::Accepted) return false;
    prefs = dialog.Chosen();
    return true;
}

bool DialogPrompts::RunPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, Window);
    // The preview emits paintRequested whenever it needs its pages, again after a change of page
    // settings for example, so paint must be able to run more than once. Capturing it by reference
    // holds because exec returns before paint goes out of scope.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* shown) { paint(*shown); });
    return dialog.exec() == QDialog::Accepted;
}
