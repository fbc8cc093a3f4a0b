// The window's prompts answered by the test: each answer is a function the test sets. A prompt the test
// did not expect fails the test and is answered as a cancel, so no real dialog ever waits for a user.
#pragma once

#include <QDialog>
#include <QString>
#include <QtTest>
#include <functional>
#include <string>

#include "ui/document/Preferences.h"
#include "ui/document/Prompts.h"

// Forwards each prompt to the function of the same name in answer. Prompts with a result go
// through ask, which calls that function or returns the cancel value the override names; those
// without one check expected themselves and then do nothing. The functions are looked up when the
// prompt comes, so a test can set or replace them while the window lives, and whatever they
// capture must still exist then.
class TestPrompts : public Prompts {
  public:
    // Each member starts empty, and an empty member is what makes its prompt unexpected.
    struct Answers {
        std::function<QString()> AskOpenFileName;
        std::function<QString()> AskSaveFileName;
        std::function<void(const QString&, const QString&)> ShowMessage;
        std::function<void(const QString&, const QString&)> ShowAbout;
        std::function<void()> ShowAboutQt;
        std::function<QMessageBox::StandardButton()> AskSaveChanges;
        std::function<ChangedFileAnswer(const QString&)> AskChangedFile;
        std::function<bool(const QStringList&)> AskSaveDespiteFindings;
        std::function<bool(const QString&, const QString&)> AskConfirm;
        std::function<QString(const QString&, const QString&)> AskExportFileName;
        std::function<QString(const QString&)> AskScanTableFileName;
        // The Run functions for dialogs get the caller's own dialog, so a test can work its real
        // widgets; the int goes back to the caller as the dialog's result.
        std::function<int(SatChoiceDialog&)> RunSatChoiceDialog;
        std::function<int(ScanImportDialog&)> RunScanImportDialog;
        std::function<QString()> AskReferenceFileName;
        std::function<int(ApplyOrderDialog&)> RunApplyOrderDialog;
        std::function<std::optional<NewChannelRequest>(const TChannelDb&, const NewChannelRequest&)>
            AskNewChannel;
        std::function<QString()> AskChannelListFileName;
        std::function<int(CsvImportDialog&)> RunCsvImportDialog;
        std::function<QString()> AskSourceFileName;
        std::function<int(AddChannelsDialog&)> RunAddChannelsDialog;
        // The preferences come by non-const reference, so an answer can edit them in place before
        // it returns true.
        std::function<bool(Preferences&)> EditPreferences;
        std::function<int(RestoreBackupDialog&)> RunRestoreBackupDialog;
        // Nothing is painted here unless the answer calls the paint function it is given.
        std::function<bool(QPrinter&, const std::function<void(QPrinter&)>&)> RunPrintPreview;
    };
    // EditorFixture keeps a reference to this member after handing the object to the window, so
    // that reference is good only as long as the window keeps its prompts.
    Answers answer;

    QString AskOpenFileName() override { return ask(answer.AskOpenFileName, "AskOpenFileName", QString()); }
    QString AskSaveFileName() override { return ask(answer.AskSaveFileName, "AskSaveFileName", QString()); }
    void ShowMessage(const QString& caption, const QString& text) override {
        // The caption and text go into the failure, so an unexpected "Open" box saying "Bad file"
        // is reported as "ShowMessage: Open: Bad file".
        if (expected(bool(answer.ShowMessage), "ShowMessage: " + caption + ": " + text))
            answer.ShowMessage(caption, text);
    }
    void ShowAbout(const QString& caption, const QString& text) override {
        if (expected(bool(answer.ShowAbout), "ShowAbout")) answer.ShowAbout(caption, text);
    }
    void ShowAboutQt() override {
        if (expected(bool(answer.ShowAboutQt), "ShowAboutQt")) answer.ShowAboutQt();
    }
    QMessageBox::StandardButton AskSaveChanges() override {
        return ask(answer.AskSaveChanges, "AskSaveChanges", QMessageBox::Cancel);
    }
    ChangedFileAnswer AskChangedFile(const QString& path) override {
        // The cancel value stands before the path because ask passes on whatever follows it as the
        // prompt's arguments.
        return ask(answer.AskChangedFile, "AskChangedFile", ChangedFileAnswer::Cancel, path);
    }
    bool AskSaveDespiteFindings(const QStringList& findings) override {
        return ask(answer.AskSaveDespiteFindings, "AskSaveDespiteFindings", false, findings);
    }
    bool AskConfirm(const QString& caption, const QString& text) override {
        return ask(answer.AskConfirm, "AskConfirm", false, caption, text);
    }
    QString AskExportFileName(const QString& caption, const QString& suggestedName) override {
        return ask(answer.AskExportFileName, "AskExportFileName", QString(), caption, suggestedName);
    }
    QString AskScanTableFileName(const QString& folder) override {
        return ask(answer.AskScanTableFileName, "AskScanTableFileName", QString(), folder);
    }
    int RunSatChoiceDialog(SatChoiceDialog& dialog) override {
        // The braces make the cancel value an int. ask takes its return type from it, and with the
        // bare enumerator the int from the answer would not convert back.
        return ask(answer.RunSatChoiceDialog, "RunSatChoiceDialog", int{QDialog::Rejected}, dialog);
    }
    int RunScanImportDialog(ScanImportDialog& dialog) override {
        return ask(answer.RunScanImportDialog, "RunScanImportDialog", int{QDialog::Rejected}, dialog);
    }
    QString AskReferenceFileName() override {
        return ask(answer.AskReferenceFileName, "AskReferenceFileName", QString());
    }
    int RunApplyOrderDialog(ApplyOrderDialog& dialog) override {
        return ask(answer.RunApplyOrderDialog, "RunApplyOrderDialog", int{QDialog::Rejected}, dialog);
    }
    int RunRestoreBackupDialog(RestoreBackupDialog& dialog) override {
        return ask(answer.RunRestoreBackupDialog, "RunRestoreBackupDialog", int{QDialog::Rejected}, dialog);
    }
    QString AskChannelListFileName() override {
        return ask(answer.AskChannelListFileName, "AskChannelListFileName", QString());
    }
    int RunCsvImportDialog(CsvImportDialog& dialog) override {
        return ask(answer.RunCsvImportDialog, "RunCsvImportDialog", int{QDialog::Rejected}, dialog);
    }
    QString AskSourceFileName() override {
        return ask(answer.AskSourceFileName, "AskSourceFileName", QString());
    }
    int RunAddChannelsDialog(AddChannelsDialog& dialog) override {
        return ask(answer.RunAddChannelsDialog, "RunAddChannelsDialog", int{QDialog::Rejected}, dialog);
    }
    bool EditPreferences(Preferences& prefs) override {
        return ask(answer.EditPreferences, "EditPreferences", false, prefs);
    }
    bool RunPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
        return ask(answer.RunPrintPreview, "RunPrintPreview", false, printer, paint);
    }

    std::optional<NewChannelRequest> AskNewChannel(const TChannelDb& db,
                                                   const NewChannelRequest& start) override {
        // A typed empty optional is needed, as std::nullopt would become the return type of ask.
        return ask(answer.AskNewChannel, "AskNewChannel", std::optional<NewChannelRequest>(), db, start);
    }

  private:
    // Hands back its first argument, so callers can branch on it. By default qFail only records
    // the failure and returns, so the caller must still take its cancel path. The reported place
    // is this header, which leaves the prompt's name as the clue to what was asked.
    static bool expected(bool answered, const QString& prompt) {
        if (!answered) {
            const std::string text = ("a prompt the test did not expect: " + prompt).toStdString();
            QTest::qFail(text.c_str(), __FILE__, __LINE__);
        }
        return answered;
    }
    // R comes from cancel alone. The arguments are forwarded as references, so dialogs and
    // printers, which cannot be copied, reach the answer as the caller's own objects.
    template <class F, class R, class... A>
    static R ask(F& f, const char* prompt, R cancel, A&&... args) {
        // The check must come before the call, since calling an empty std::function throws
        // std::bad_function_call into the window's code.
        if (!expected(bool(f), prompt)) return cancel;
        return f(std::forward<A>(args)...);
    }
};
