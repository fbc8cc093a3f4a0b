// The window's prompts as real dialogs and message boxes, each above the window the user works in.
#pragma once

#include "ui/document/Prompts.h"

class QWidget;

class DialogPrompts : public Prompts {
  public:
    // window: the main window the dialogs belong to (none in a program without one).
    explicit DialogPrompts(QWidget* window) : Window(window) {}

    QString AskOpenFileName() override;
    QString AskSaveFileName() override;
    void ShowMessage(const QString& caption, const QString& text) override;
    void ShowAbout(const QString& caption, const QString& text) override;
    QMessageBox::StandardButton AskSaveChanges() override;
    ChangedFileAnswer AskChangedFile(const QString& path) override;
    bool AskSaveDespiteFindings(const QStringList& findings) override;
    bool AskConfirm(const QString& caption, const QString& text) override;
    QString AskExportFileName(const QString& caption, const QString& suggestedName) override;
    QString AskScanTableFileName(const QString& folder) override;
    int RunScanImportDialog(ScanImportDialog& dialog) override;
    QString AskReferenceFileName() override;
    int RunApplyOrderDialog(ApplyOrderDialog& dialog) override;

  private:
    QWidget* Window;
};
