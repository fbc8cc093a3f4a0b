// Everything the window asks or tells the user in a dialog of its own: file names, questions, messages and
// the previews. The window holds one Prompts; DialogPrompts shows the real dialogs, a test answers in their
// place, so no handler opens a dialog that nobody answers.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "model/NewChannel.h"

class AddChannelsDialog;
class ApplyOrderDialog;
class RestoreBackupDialog;
class CsvImportDialog;
struct Preferences;
class SatChoiceDialog;
class QPrinter;
class ScanImportDialog;

enum class ChangedFileAnswer { Overwrite, SaveElsewhere, Cancel };

class Prompts {
  public:
    virtual ~Prompts() = default;

    // "&Open": the database to open; empty to cancel.
    virtual QString AskOpenFileName() = 0;
    // "&Save to": where to save the database; empty to cancel.
    virtual QString AskSaveFileName() = 0;
    // A message the user acknowledges: an error, a refusal, what was not done.
    virtual void ShowMessage(const QString& caption, const QString& text) = 0;
    // "&About": the program's and Qt's versions.
    virtual void ShowAbout(const QString& caption, const QString& text) = 0;
    // "About &Qt": Qt's own box with its version and licence.
    virtual void ShowAboutQt() = 0;
    // Save, Discard or Cancel for unsaved changes.
    virtual QMessageBox::StandardButton AskSaveChanges() = 0;
    // Before saving over the opened or last saved file that another program has changed since.
    virtual ChangedFileAnswer AskChangedFile(const QString& path) = 0;
    // The checks' findings before a save: true to save anyway, false to go back.
    virtual bool AskSaveDespiteFindings(const QStringList& findings) = 0;
    // True when the user goes ahead with what the text asks about (a deletion).
    virtual bool AskConfirm(const QString& caption, const QString& text) = 0;
    // Where an export goes (empty: cancelled), offered the suggested file name first.
    virtual QString AskExportFileName(const QString& caption, const QString& suggestedName) = 0;
    // The tuning file for "Import Transponders...", chosen starting in the folder; empty to cancel.
    virtual QString AskScanTableFileName(const QString& folder) = 0;
    // Asks which sat of a satellites.xml to import; QDialog::Accepted for "Import" with one highlighted.
    virtual int RunSatChoiceDialog(SatChoiceDialog& dialog) = 0;
    // Shows the import preview; QDialog::Accepted for "Import".
    virtual int RunScanImportDialog(ScanImportDialog& dialog) = 0;
    // The reference database of "Apply Order From..."; empty to cancel.
    virtual QString AskReferenceFileName() = 0;
    // Shows the preview of "Apply Order From..."; QDialog::Accepted to apply.
    virtual int RunApplyOrderDialog(ApplyOrderDialog& dialog) = 0;
    // Shows the backups of "Restore Backup..."; QDialog::Accepted to restore the chosen one.
    virtual int RunRestoreBackupDialog(RestoreBackupDialog& dialog) = 0;
    // "New Channel...": the channel to add to db, the fields filled from start first; nothing to cancel.
    virtual std::optional<NewChannelRequest> AskNewChannel(const TChannelDb& db,
                                                           const NewChannelRequest& start) = 0;
    // The edited channel export for "Import Channel List..."; empty to cancel.
    virtual QString AskChannelListFileName() = 0;
    // Shows the preview of "Import Channel List..."; QDialog::Accepted to apply.
    virtual int RunCsvImportDialog(CsvImportDialog& dialog) = 0;
    // The database of "Add Channels From..."; empty to cancel.
    virtual QString AskSourceFileName() = 0;
    // Shows the choice and preview of "Add Channels From..."; QDialog::Accepted to add.
    virtual int RunAddChannelsDialog(AddChannelsDialog& dialog) = 0;
    // "Settings...": true when the user took what the dialog shows, which is then in prefs.
    virtual bool EditPreferences(Preferences& prefs) = 0;
    // "Print...": the preview of what `paint` puts on the printer's pages, whose print button prints
    // them; true when they were printed.
    virtual bool RunPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};
