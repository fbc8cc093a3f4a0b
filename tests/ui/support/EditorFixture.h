// A real main window over its own database, with the dialogs and message boxes answered by the test.
#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "model/ChannelDb.h"
#include "tests/support/DbFileBuilder.h"
#include "tests/support/SavedBytes.h"
#include "tests/ui/support/TestPrompts.h"
#include "ui/favourites/FavouritesPage.h"
#include "ui/satellites/SatellitesPage.h"
#include "ui/satellites/ScanImportDialog.h"
#include "ui/window/VELOX9_Editor.h"

struct Message {
    QString caption, text;
};

class EditorFixture {
  public:
    EditorFixture()
        : db(std::make_unique<TChannelDb>()),
          prompts(new TestPrompts),
          answers(prompts->answer),
          form(std::make_unique<TEditorForm>(*db, std::unique_ptr<Prompts>(prompts))) {
        answers.AskOpenFileName = [this] { return nextOpenName; };
        answers.AskSaveFileName = [this] { return nextSaveName; };
        answers.ShowMessage = [this](const QString& caption, const QString& text) {
            messages.push_back({caption, text});
        };
        answers.AskSaveChanges = [this] {
            ++saveQuestions;
            return answerToSaveQuestion;
        };
        answers.AskExportFileName = [this](const QString& caption, const QString& suggested) {
            exportQuestions.push_back({caption, suggested});
            return nextExportName;
        };
        answers.AskSaveDespiteFindings = [this](const QStringList& found) {
            findings.push_back(found);
            return saveDespiteFindings;
        };
        // No tuning file, and no preview answered, unless a test says otherwise.
        answers.AskScanTableFileName = [this](const QString&) {
            ++scanTableQuestions;
            return QString();
        };
        answers.RunScanImportDialog = [](ScanImportDialog&) { return int{QDialog::Rejected}; };
        // Backups go into the test's folder, at the time the test sets.
        form->Files->Backups = backups::Store(backupFolder().toStdString(), [this] { return backupClock; });
    }

    QString backupFolder() const { return folder.filePath("backups"); }

    // Shows the window offscreen at the size a user starts with, so that cells and buttons have places
    // to click. False when it never showed.
    bool show() {
        form->resize(1200, 760);
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    TEditorForm& w() { return *form; }

    // Writes the image as a file in the test's folder and returns its path.
    QString writeFile(const QString& name, const std::vector<uint8_t>& image) {
        const QString path = folder.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
        return path;
    }

    // Opens the image through "&Open" as a user would.
    bool open(const std::vector<uint8_t>& image, const QString& name = "db.bin") {
        nextOpenName = writeFile(name, image);
        form->Files->OpenFileClick();
        return form->Doc->FileLoaded != 0;
    }

    std::vector<uint8_t> fileBytes(const QString& path) const {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        return {all.begin(), all.end()};
    }

    QTemporaryDir folder;
    backups::TimePoint backupClock =
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours{9};
    std::unique_ptr<TChannelDb> db;
    TestPrompts* prompts;  // owned by the window
    TestPrompts::Answers& answers;
    std::unique_ptr<TEditorForm> form;
    QString nextOpenName, nextSaveName;
    std::vector<Message> messages;
    int saveQuestions = 0;
    int scanTableQuestions = 0;
    QMessageBox::StandardButton answerToSaveQuestion = QMessageBox::Cancel;
    QString nextExportName;
    std::vector<Message> exportQuestions;  // caption and suggested file name of each
    std::vector<QStringList> findings;     // what each check before a save listed
    bool saveDespiteFindings = true;
};
