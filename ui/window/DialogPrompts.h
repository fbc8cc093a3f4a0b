// The window's prompts as real dialogs and message boxes, each above the window the user works in. The
// file dialogs start in the folder of the open file, else in the last one a dialog chose from, and list
// databases named in either case (receivers write to FAT sticks) or, when asked, every file.
#pragma once

#include "ui/document/Prompts.h"

class Document;
class QWidget;

class DialogPrompts : public Prompts {
  public:
    // window: the main window the dialogs belong to; doc: the document whose file they start beside
    // (either may be absent).
    explicit DialogPrompts(QWidget* window, const Document* doc = nullptr) : Window(window), Doc(doc) {}

    QString AskOpenFileName() override;
    QString AskSaveFileName() override;
    void ShowMessage(const QString& caption, const QString& text) override;
    void ShowAbout(const QString& caption, const QString& text) override;
    void ShowAboutQt() override;
    QMessageBox::StandardButton AskSaveChanges() override;
    ChangedFileAnswer AskChangedFile(const QString& path) override;
    bool AskSaveDespiteFindings(const QStringList& findings) override;
    bool AskConfirm(const QString& caption, const QString& text) override;
    QString AskExportFileName(const QString& caption, const QString& suggestedName) override;
    QString AskScanTableFileName(const QString& folder) override;
    int RunSatChoiceDialog(SatChoiceDialog& dialog) override;
    int RunScanImportDialog(ScanImportDialog& dialog) override;
    QString AskReferenceFileName() override;
    int RunApplyOrderDialog(ApplyOrderDialog& dialog) override;
    std::optional<NewChannelRequest> AskNewChannel(const TChannelDb& db,
                                                   const NewChannelRequest& start) override;
    QString AskChannelListFileName() override;
    int RunCsvImportDialog(CsvImportDialog& dialog) override;
    QString AskSourceFileName() override;
    int RunAddChannelsDialog(AddChannelsDialog& dialog) override;
    bool EditPreferences(Preferences& prefs) override;
    int RunRestoreBackupDialog(RestoreBackupDialog& dialog) override;
    bool RunPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;

  private:
    // Where a file dialog starts, and what it remembers of a path the user chose.
    QString StartFolder() const;
    QString Chosen(const QString& path);

    QWidget* Window;
    const Document* Doc;
    QString LastFolder;
};
