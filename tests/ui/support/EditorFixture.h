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
#include "ui/satellites/ScanImportDialog.h"
#include "ui/window/VELOX9_Editor.h"

struct Message {
    QString caption, text;
};

class EditorFixture {
  public:
    EditorFixture() : db(std::make_unique<TChannelDb>()), form(std::make_unique<TEditorForm>(*db)) {
        form->AskOpenFileName = [this] { return nextOpenName; };
        form->AskSaveFileName = [this] { return nextSaveName; };
        form->ShowMessage = [this](const QString& caption, const QString& text) {
            messages.push_back({caption, text});
        };
        form->AskSaveChanges = [this] {
            ++saveQuestions;
            return answerToSaveQuestion;
        };
        form->AskExportFileName = [this](const QString& caption, const QString& suggested) {
            exportQuestions.push_back({caption, suggested});
            return nextExportName;
        };
        form->AskSaveDespiteFindings = [this](const QStringList& found) {
            findings.push_back(found);
            return saveDespiteFindings;
        };
        // No tuning file, and no preview answered, unless a test says otherwise.
        form->AskScanTableFileName = [this](const QString&) {
            ++scanTableQuestions;
            return QString();
        };
        form->RunScanImportDialog = [](ScanImportDialog&) { return int{QDialog::Rejected}; };
    }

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
        form->OpenFileClick();
        return form->FileLoaded != 0;
    }

    std::vector<uint8_t> fileBytes(const QString& path) const {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        return {all.begin(), all.end()};
    }

    QTemporaryDir folder;
    std::unique_ptr<TChannelDb> db;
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
