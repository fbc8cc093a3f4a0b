// The window's saves and opens against other programs and a hostile system: a file another program
// changed since it was opened or saved, a target the user may not write, a FIFO, too little memory.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "model/FileIo.h"
#include "tests/support/ChildProcess.h"
#include "tests/ui/support/EditorFixture.h"
#include "ui/window/DialogPrompts.h"

using dbfile::DbFileBuilder;

namespace {

// What the file layer's reads returned while the counter was installed.
uint64_t bytesRead = 0;
ssize_t countingRead(int fd, const iovec* parts, int count) {
    const ssize_t n = ::readv(fd, parts, count);
    if (n > 0) bytesRead += static_cast<uint64_t>(n);
    return n;
}

// Every byte this process has read by any means (the kernel's count), to catch a read around the file
// layer too.
uint64_t processBytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

}  // namespace

class SaveSafetyTest : public QObject {
    Q_OBJECT

    // The fixture with the changed-file question answered by the test.
    struct Fixture : EditorFixture {
        Fixture() {
            answers.AskChangedFile = [this](const QString& path) {
                askedAbout << path;
                const ChangedFileAnswer answer = changedFileAnswers.value(0, ChangedFileAnswer::Cancel);
                if (!changedFileAnswers.isEmpty()) changedFileAnswers.removeFirst();
                return answer;
            };
        }
        QStringList askedAbout;
        QList<ChangedFileAnswer> changedFileAnswers;
    };

    static std::vector<uint8_t> ours() { return DbFileBuilder().channels(3).satellites(2).build(); }
    static std::vector<uint8_t> theirs() { return DbFileBuilder().channels(4).satellites(2).build(); }

  private slots:
    void fileChangedOnDiskAsksBeforeItIsOverwritten_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("oursOnDisk");  // db.bin holds ours afterwards, not the other program's
        QTest::newRow("overwrite") << int(ChangedFileAnswer::Overwrite) << true;
        QTest::newRow("cancel") << int(ChangedFileAnswer::Cancel) << false;
    }
    void fileChangedOnDiskAsksBeforeItIsOverwritten() {
        QFETCH(int, answer);
        QFETCH(bool, oursOnDisk);
        Fixture f;
        QVERIFY(f.open(ours()));
        const QString opened = f.nextOpenName;
        f.writeFile("db.bin", theirs());  // another program saves its own version
        f.changedFileAnswers << static_cast<ChangedFileAnswer>(answer);
        f.nextSaveName = opened;
        f.form->Files->SaveFile->trigger();
        QCOMPARE(f.askedAbout, QStringList{opened});
        QCOMPARE(f.fileBytes(opened) == ours(), oursOnDisk);
        QCOMPARE(f.fileBytes(opened) == theirs(), !oursOnDisk);
        QVERIFY(f.messages.empty());
    }

    // "&Save" goes back to the open file without a dialog, and asks the same question.
    void saveBackToTheOpenFileAsksToo() {
        Fixture f;
        QVERIFY(f.open(ours()));
        f.writeFile("db.bin", theirs());
        f.changedFileAnswers << ChangedFileAnswer::Cancel;
        f.form->Files->SaveCurrentFile->trigger();
        QCOMPARE(f.askedAbout, QStringList{f.nextOpenName});
        QVERIFY(f.fileBytes(f.nextOpenName) == theirs());
        f.changedFileAnswers << ChangedFileAnswer::Overwrite;
        f.form->Files->SaveCurrentFile->trigger();
        QCOMPARE(f.askedAbout.size(), 2);
        QVERIFY(f.fileBytes(f.nextOpenName) == ours());
    }

    // The real question, answered by a click: its way to another name says what the menu's command says.
    void changedFileQuestionNamesTheOtherNameAsTheMenuDoes() {
        EditorFixture f;
        f.answers.AskChangedFile = [&f](const QString& path) {  // the window's own question
            return DialogPrompts(f.form.get()).AskChangedFile(path);
        };
        QVERIFY(f.open(ours()));
        f.writeFile("db.bin", theirs());
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                for (QAbstractButton* b : box->buttons()) buttons << b->text();
                box->button(QMessageBox::Cancel)->click();
            }
        });
        f.form->Files->SaveCurrentFile->trigger();
        QCOMPARE(buttons.size(), 3);
        QVERIFY2(buttons.contains(f.form->Files->SaveFile->text()), qPrintable(buttons.join(", ")));
        QVERIFY(f.fileBytes(f.nextOpenName) == theirs());
    }

    void saveElsewhereWritesTheOtherFileAndLeavesTheChangedOne() {
        Fixture f;
        QVERIFY(f.open(ours()));
        const QString opened = f.nextOpenName;
        f.writeFile("db.bin", theirs());
        f.changedFileAnswers << ChangedFileAnswer::SaveElsewhere;
        f.nextSaveName = opened;
        // The second save dialog gives another name.
        f.answers.AskSaveFileName = [&f, n = 0]() mutable {
            return n++ == 0 ? f.folder.filePath("db.bin") : f.folder.filePath("other.bin");
        };
        f.form->Files->SaveFile->trigger();
        QCOMPARE(f.askedAbout.size(), 1);
        QVERIFY(f.fileBytes(opened) == theirs());
        QVERIFY(f.fileBytes(f.folder.filePath("other.bin")) == ours());
        // other.bin is now the file the window saved: saving over db.bin asks again.
        f.answers.AskSaveFileName = [&f] { return f.folder.filePath("db.bin"); };
        f.changedFileAnswers << ChangedFileAnswer::Cancel;
        f.form->Files->SaveFile->trigger();
        QCOMPARE(f.askedAbout.size(), 1);  // db.bin is no longer the file the window knows
        QVERIFY(f.fileBytes(opened) == ours());
    }

    void noQuestionUnlessTheFileChanged_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("untouched") << "";
        QTest::newRow("same bytes written again") << "same";
        QTest::newRow("removed") << "remove";
    }
    void noQuestionUnlessTheFileChanged() {
        QFETCH(QString, change);
        Fixture f;
        QVERIFY(f.open(ours()));
        if (change == "same") f.writeFile("db.bin", ours());
        if (change == "remove") QFile::remove(f.nextOpenName);
        f.nextSaveName = f.nextOpenName;
        f.form->Files->SaveFile->trigger();
        QVERIFY(f.askedAbout.isEmpty());
        QVERIFY(f.fileBytes(f.nextOpenName) == ours());
    }

    // The file counts from the last save, not only from the open.
    void aChangeAfterTheLastSaveAsksToo() {
        Fixture f;
        QVERIFY(f.open(ours()));
        f.nextSaveName = f.nextOpenName;
        f.form->Files->SaveFile->trigger();
        f.form->Files->SaveFile->trigger();
        QVERIFY(f.askedAbout.isEmpty());
        f.writeFile("db.bin", theirs());
        f.form->Files->SaveFile->trigger();
        QCOMPARE(f.askedAbout.size(), 1);
        QVERIFY(f.fileBytes(f.nextOpenName) == theirs());  // cancelled
    }

    // Mode 444, owned by root, in a folder anyone may write: the rename would succeed, the save must not.
    void aTargetTheUserMayNotWriteIsRefused() {
        if (::geteuid() != 0) QSKIP("needs root to own the target as another user");
        Fixture f;
        QVERIFY(f.open(ours()));
        const QString target = f.writeFile("readonly.bin", theirs());
        QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        std::filesystem::permissions(f.folder.path().toStdString(), std::filesystem::perms::all);
        f.nextSaveName = target;
        const int answer = runAsOrdinaryUser([&] {
            f.form->Files->SaveFile->trigger();
            return f.messages.size() == 1 && f.messages[0].caption == "Error" &&
                   f.messages[0].text.contains(target) && f.messages[0].text.contains("Permission denied");
        });
        QCOMPARE(answer, 0);
        QVERIFY(f.fileBytes(target) == theirs());
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // A file of gigabytes (a hole but for the database at its start): opening it reads the database alone,
    // and the save in place after it reads the database once more for its backup, which holds just that;
    // touched since, it is asked about, not read.
    void aHugeFileIsOpenedAndSavedReadingOnlyItsDatabase_data() {
        QTest::addColumn<bool>("touched");
        QTest::newRow("untouched") << false;
        QTest::newRow("touched since") << true;
    }
    void aHugeFileIsOpenedAndSavedReadingOnlyItsDatabase() {
        QFETCH(bool, touched);
        constexpr off_t huge = off_t{8} << 30;
        Fixture f;
        const auto image = ours();
        const QString path = f.writeFile("huge.bin", image);
        QCOMPARE(::truncate(QFile::encodeName(path).constData(), huge), 0);
        fileio::setReadFunction(countingRead);
        bytesRead = 0;
        const uint64_t before = processBytesRead();
        f.nextOpenName = path;
        f.form->Files->OpenFile->trigger();
        const uint64_t openRead = bytesRead;
        QCOMPARE(f.form->Doc->FileLoaded, 1u);
        if (touched)
            std::filesystem::last_write_time(
                path.toStdString(),
                std::filesystem::last_write_time(path.toStdString()) + std::chrono::seconds(5));
        f.db->SetCurrentChannel(2);
        bytesRead = 0;
        f.changedFileAnswers << ChangedFileAnswer::Cancel;
        f.form->Files->SaveCurrentFile->trigger();
        const uint64_t saveRead = bytesRead;
        fileio::setReadFunction(nullptr);
        QCOMPARE(openRead, uint64_t{image.size()});
        QCOMPARE(saveRead, touched ? uint64_t{0} : uint64_t{image.size()});
        QVERIFY(processBytesRead() - before < (uint64_t{64} << 20));
        QCOMPARE(f.askedAbout, touched ? QStringList{path} : QStringList{});
        QCOMPARE(QFileInfo(path).size() == huge, touched);  // cancelled, or saved over
        const auto kept = f.form->Files->Backups.List(QFile::encodeName(path).toStdString());
        QCOMPARE(kept.size(), touched ? size_t{0} : size_t{1});
        if (!touched) QVERIFY(f.fileBytes(QString::fromStdString(kept[0].path)) == image);
    }

    void openingAFifoIsRefusedAtOnce() {
        Fixture f;
        QVERIFY(f.open(ours()));
        const QString fifo = f.folder.filePath("fifo.bin");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        f.nextOpenName = fifo;
        f.form->Files->OpenFile->trigger();
        QCOMPARE(f.messages.size(), std::size_t{1});
        QVERIFY(f.messages[0].text.startsWith("Incorrect File"));
        QVERIFY(f.messages[0].text.contains("it is not a regular file"));
        QCOMPARE(f.db->ChannelCount(), 3u);
    }

    // Without the memory a load needs, the window says so and keeps the database it has.
    void openWithoutTheMemoryItNeedsKeepsTheDatabase() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("address space limits do not work under AddressSanitizer");
#else
        Fixture f;
        QVERIFY(f.open(ours()));
        f.nextOpenName = f.writeFile(
            "full.bin",
            DbFileBuilder().channels(4000).transponders(600).satellites(256).scanTps(8191).build());
        std::vector<uint8_t> before;
        QCOMPARE(f.db->SaveToBytes(before), 0);
        const int answer = runInChild([&] {
            if (!starveMemory()) return false;
            f.form->Files->OpenFile->trigger();
            std::vector<uint8_t> now;
            return f.messages.size() == 1 && f.messages[0].text.contains("not enough memory") &&
                   f.db->SaveToBytes(now) == 0 && now == before;
        });
        QCOMPARE(answer, 0);
#endif
    }
};

QTEST_MAIN(SaveSafetyTest)
#include "SaveSafetyTest.moc"
