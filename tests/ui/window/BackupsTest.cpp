// Backups through the window: every save that replaces a file keeps its bytes first, a backup that cannot
// be kept stops the save (unless backups are off), "Restore Backup..." makes one the content in a step that
// undoes exactly, and "Revert to Saved" loads the file again.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>
#include <cstdlib>

#include "backups/BackupStore.h"
#include "tests/support/SavedBytes.h"
#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/UserActions.h"
#include "ui/channels/ChannelColumns.h"
#include "ui/document/BackupFolder.h"
#include "ui/document/Preferences.h"
#include "ui/grid/StringGrid.h"
#include "ui/window/RestoreBackupDialog.h"
#include "ui/window/SettingsDialog.h"

using dbfile::DbFileBuilder;
using Bytes = std::vector<uint8_t>;

namespace {

// The same image on every call: three channels, one transponder, two satellites and one favourite
// list with one member. Most tests open it and then rename channel 1.
Bytes database() {
    return DbFileBuilder().channels(3).transponders(1).satellites(2).scanTps(1).favLists(1, 1).build();
}

// Where the pictures of this work go; made once.
QString shotPath(const QString& name) {
    // mkpath also succeeds when the folder is already there, so each call may repeat it.
    // QPixmap::save creates no folders, so without this the checks on the saved pictures would
    // fail.
    QDir().mkpath("/tmp/backups-shots");
    return "/tmp/backups-shots/" + name;
}

// The editor window as these tests drive it: shown on construction, confirm questions answered
// from `confirm`, and the backups of a file read back through the window's own store. The answer
// handler captures `this`, so a Window has to stay where it was built; each test holds it as a
// local.
struct Window : EditorFixture {
    Window() {
        exposed = show();
        // `confirm` is read when the question comes up, so a test may set it any time before the
        // action that asks.
        answers.AskConfirm = [this](const QString& caption, const QString&) {
            confirmQuestions << caption;
            return confirm;
        };
    }
    StringGrid* g() { return form->Channels->ChannelGrid; }
    // A change typed as a user types it: the first channel's name.
    bool rename(const QString& name) { return user::typeIntoCell(g(), channelcol::Name, 1, name); }
    // The store takes paths as file system bytes, hence encodeName. The list comes newest first,
    // which the comparisons in the tests rely on.
    std::vector<backups::Backup> kept(const QString& path) {
        return form->Files->Backups.List(QFile::encodeName(path).toStdString());
    }
    // The content of each backup in the order of kept(), so one comparison with a list of images
    // checks count, order and bytes together.
    std::vector<Bytes> keptBytes(const QString& path) {
        std::vector<Bytes> all;
        for (const backups::Backup& b : kept(path)) all.push_back(fileBytes(QString::fromStdString(b.path)));
        return all;
    }
    // Moves the clock that the one-minute rule is measured by, so no test has to wait for real
    // time to pass.
    void later(int seconds) { backupClock += std::chrono::seconds(seconds); }
    // The Files menu as it shows after the event that changed something.
    void settle() { QCoreApplication::processEvents(); }

    bool exposed = false;
    bool confirm = true;
    // Captions of the confirm questions in the order they were asked; a test can tell from it that
    // a question came up exactly once.
    QStringList confirmQuestions;
};

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row. Each run builds its own Window, so no edits,
// messages or backups carry over in it.
class BackupsTest : public QObject {
    Q_OBJECT

  private slots:
    // --- Saves keep what they replace ----------------------------------------------------------------

    void everySaveThatReplacesAFileKeepsItsBytes_data() {
        // `how` selects the branch of the test that triggers the save.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("replaced");  // the file whose bytes are kept; empty: none
        QTest::newRow("save in place") << "save"
                                       << "db.bin";
        QTest::newRow("save to over another file") << "save to"
                                                   << "other.bin";
        QTest::newRow("save to a new file") << "save to new"
                                            << "";
        QTest::newRow("save offered on closing") << "close"
                                                 << "db.bin";
        QTest::newRow("save offered on opening another") << "open"
                                                         << "db.bin";
    }
    // Opens db.bin, edits it, and saves along the path the row names. The target must then hold
    // the edit, and the one backup must hold what the target held before.
    void everySaveThatReplacesAFileKeepsItsBytes() {
        QFETCH(QString, how);
        QFETCH(QString, replaced);
        Window w;
        QVERIFY(w.exposed);
        const Bytes opened = database();
        QVERIFY(w.open(opened));
        // Five channels instead of three, so the bytes differ from db.bin's and a backup of the
        // wrong file would be noticed.
        const Bytes other = DbFileBuilder().channels(5).transponders(1).build();
        const QString otherPath = w.writeFile("other.bin", other);
        QVERIFY(w.rename("Renamed"));
        // Taken before the save, because in the "open" row w.db holds the other list afterwards.
        const Bytes edited = savedBytes(*w.db);

        // Used only by the rows that close the window or open another file with unsaved changes;
        // the direct saves ask no such question.
        w.answerToSaveQuestion = QMessageBox::Save;
        if (how == "save") {
            w.w().Files->SaveCurrentFile->trigger();
        } else if (how == "save to" || how == "save to new") {
            w.nextSaveName = how == "save to" ? otherPath : w.folder.filePath("new.bin");
            w.w().Files->SaveFile->trigger();
        } else if (how == "close") {
            // close() returns true only if the window accepted the close event, so a save that
            // held the window open fails here.
            QVERIFY(w.w().close());
        } else {
            w.nextOpenName = otherPath;
            w.w().Files->OpenFile->trigger();
        }
        QVERIFY(w.messages.empty());
        const QString savedTo = how == "save to"       ? otherPath
                                : how == "save to new" ? w.folder.filePath("new.bin")
                                                       : w.folder.filePath("db.bin");
        QVERIFY(w.fileBytes(savedTo) == edited);
        if (replaced.isEmpty()) {
            // Nothing was replaced, so the folder may be missing or present but empty; both count
            // as no backup.
            QVERIFY(!QDir(w.backupFolder()).exists() || QDir(w.backupFolder()).isEmpty());
        } else {
            const Bytes before = replaced == "db.bin" ? opened : other;
            // Compared with a list of one, so a second backup fails the test as much as wrong
            // bytes do.
            QVERIFY(w.keptBytes(w.folder.filePath(replaced)) == std::vector<Bytes>{before});
        }
    }

    // Within a minute of a file's newest backup a save keeps none; after it, one more.
    void aFileKeepsAtMostOneBackupAMinute() {
        // Three saves on the test clock: at 0 s the first image is kept, at 59 s nothing is, at 60
        // s the file written at 59 s is kept. The image from the first save is therefore in no
        // backup, and the list reads third, first.
        Window w;
        QVERIFY(w.open(database()));
        const QString path = w.folder.filePath("db.bin");
        const Bytes first = w.fileBytes(path);
        QVERIFY(w.rename("One"));
        w.w().Files->SaveCurrentFile->trigger();
        const Bytes second = w.fileBytes(path);
        w.later(59);
        QVERIFY(w.rename("Two"));
        w.w().Files->SaveCurrentFile->trigger();
        QCOMPARE(w.kept(path).size(), size_t{1});
        // 59 + 1 = 60 seconds after the newest backup: the minute counts as over at exactly 60.
        // The skipped save at 59 s does not start it again.
        w.later(1);
        const Bytes third = w.fileBytes(path);
        QVERIFY(w.rename("Three"));
        w.w().Files->SaveCurrentFile->trigger();
        QVERIFY(w.keptBytes(path) == (std::vector<Bytes>{third, first}));
        // Shows that the save at 59 s did write the file and only left out the backup.
        QVERIFY(second != third);
    }

    // A backups folder that cannot be written: the save stops with the file and the reason named, and the
    // file is as it was; with backups turned off the save goes on.
    void aBackupThatCannotBeKeptStopsTheSave_data() {
        QTest::addColumn<bool>("keepBackups");
        QTest::newRow("backups on") << true;
        QTest::newRow("backups off") << false;
    }
    // Both rows meet the same blocked folder; only the preference differs. With backups on, the
    // old file and the unsaved edit must both survive; with them off, the edit must reach the
    // file.
    void aBackupThatCannotBeKeptStopsTheSave() {
        QFETCH(bool, keepBackups);
        Window w;
        const Bytes opened = database();
        QVERIFY(w.open(opened));
        w.writeFile("backups", {'x'});  // a file where the folder should be
        // Set directly in the window's preferences, after opening and before the save that reads
        // it.
        w.w().Prefs.keepBackups = keepBackups;
        QVERIFY(w.rename("Renamed"));
        const Bytes edited = savedBytes(*w.db);
        w.w().Files->SaveCurrentFile->trigger();
        const QString path = w.folder.filePath("db.bin");
        if (keepBackups) {
            QCOMPARE(w.messages.size(), size_t{1});
            QVERIFY2(w.messages[0].text.contains(path), qPrintable(w.messages[0].text));
            QVERIFY2(w.messages[0].text.contains(w.backupFolder()), qPrintable(w.messages[0].text));
            QVERIFY(w.fileBytes(path) == opened);
            // The edit must still count as unsaved, or the user could close the window and lose it
            // without being asked.
            QVERIFY(w.w().IsModified());
        } else {
            QVERIFY(w.messages.empty());
            QVERIFY(w.fileBytes(path) == edited);
            QVERIFY(!w.w().IsModified());
        }
    }

    // --- Restore Backup... ---------------------------------------------------------------------------

    // The restored backup is one step: undo gives back the bytes before it exactly, redo the backup's,
    // and a save writes the backup's bytes to the file.
    void restoringABackupIsOneStepThatUndoesExactly() {
        // The list goes through four states: opened, saved, unsaved, then opened again by the
        // restore. The save keeps the opened bytes as the only backup, and undo and redo then walk
        // back and forth over these states.
        Window w;
        const Bytes opened = database();
        QVERIFY(w.open(opened));
        QVERIFY(w.rename("Saved"));
        w.w().Files->SaveCurrentFile->trigger();
        const QString path = w.folder.filePath("db.bin");
        const Bytes saved = w.fileBytes(path);
        QVERIFY(w.rename("Unsaved"));
        const Bytes unsaved = savedBytes(*w.db);
        // Counted after both renames, so that steps + 1 below proves the restore adds a single
        // step and leaves the earlier ones in place.
        const int steps = w.w().Doc->Stack->count();

        int shown = 0;
        w.answers.RunRestoreBackupDialog = [&](RestoreBackupDialog& dialog) {
            ++shown;
            // QCOMPARE leaves with a plain `return;` when it fails, which a lambda returning int
            // cannot contain. The inner lambda returns void; a failure is still recorded, and the
            // dialog is answered all the same.
            [&] { QCOMPARE(dialog.Table->rowCount(), 1); }();
            user::click(dialog.RestoreBtn);
            return dialog.result();
        };
        QVERIFY(w.w().Files->RestoreBackup->isEnabled());
        w.w().Files->RestoreBackup->trigger();
        QCOMPARE(shown, 1);
        QVERIFY(w.messages.empty());
        QVERIFY(savedBytes(*w.db) == opened);
        QCOMPARE(w.w().Doc->Stack->count(), steps + 1);
        QCOMPARE(w.w().Edit->UndoAction->text(), QString("Undo Restore Backup"));
        w.w().Doc->Stack->undo();
        QVERIFY(savedBytes(*w.db) == unsaved);
        w.w().Doc->Stack->undo();
        QVERIFY(savedBytes(*w.db) == saved);  // undone to the saved file: unmodified
        QVERIFY(!w.w().IsModified());
        // Two redos, as two steps were undone: the first brings back the "Unsaved" rename, the
        // second the restore.
        w.w().Doc->Stack->redo();
        w.w().Doc->Stack->redo();
        QVERIFY(savedBytes(*w.db) == opened);
        // Two minutes on, past the one-minute limit, so this save keeps a backup too. Without it
        // the list below would hold only the opened bytes.
        w.later(120);
        w.w().Files->SaveCurrentFile->trigger();
        QVERIFY(w.fileBytes(path) == opened);
        QVERIFY(w.keptBytes(path) == (std::vector<Bytes>{saved, opened}));
    }

    // A backup of another version (a version-2 list saved over a version-3 file): the restore loads it as
    // it is, and its undo gives back the version-2 bytes exactly.
    void aRestoreAcrossVersionsUndoesExactly() {
        // Saving the version-2 list over new.bin puts that file's version-3 bytes into a backup.
        // The restore then swaps the whole database for one of the other version, and undo has to
        // swap it back.
        Window w;
        const Bytes version2 = DbFileBuilder()
                                   .version(2)
                                   .channels(3)
                                   .transponders(1)
                                   .satellites(2)
                                   .scanTps(1)
                                   .favLists(1, 1)
                                   .build();
        const Bytes version3 = DbFileBuilder().channels(4).transponders(1).build();
        QVERIFY(w.open(version2, "old.bin"));
        // The database as it is written out after loading; the saved file and the undone state are
        // compared with this rather than with the built image.
        const Bytes opened = savedBytes(*w.db);
        w.nextSaveName = w.writeFile("new.bin", version3);
        w.w().Files->SaveFile->trigger();
        QVERIFY(w.fileBytes(w.nextSaveName) == opened);
        // Accepts without touching the table, so the row the dialog has chosen by itself is
        // restored; there is only one backup here.
        w.answers.RunRestoreBackupDialog = [](RestoreBackupDialog&) { return int{QDialog::Accepted}; };
        w.w().Files->RestoreBackup->trigger();
        QVERIFY(savedBytes(*w.db) == version3);
        w.w().Doc->Stack->undo();
        QVERIFY(savedBytes(*w.db) == opened);
        QVERIFY(!w.w().IsModified());
    }

    // The grid shows the restored list, not the one before it.
    void theRestoredListIsShown() {
        // Reads the grid instead of the database, so a restore or undo that changed the data
        // without refreshing the view would fail here.
        Window w;
        QVERIFY(w.open(database()));
        const QString before = w.g()->GetCellEx(channelcol::Name, 1);
        QVERIFY(w.rename("Saved"));
        w.w().Files->SaveCurrentFile->trigger();
        w.answers.RunRestoreBackupDialog = [](RestoreBackupDialog&) { return int{QDialog::Accepted}; };
        w.w().Files->RestoreBackup->trigger();
        QCOMPARE(w.g()->GetCellEx(channelcol::Name, 1), before);
        w.w().Doc->Stack->undo();
        QCOMPARE(w.g()->GetCellEx(channelcol::Name, 1), QString("Saved"));
    }

    // The file was opened but never saved over, so it has no backup. The user gets one message
    // naming the file, and the undo stack stays empty.
    void restoringTellsWhenThereIsNoBackup() {
        Window w;
        QVERIFY(w.open(database()));
        w.w().Files->RestoreBackup->trigger();
        QCOMPARE(w.messages.size(), size_t{1});
        QVERIFY2(w.messages[0].text.contains("db.bin"), qPrintable(w.messages[0].text));
        QCOMPARE(w.w().Doc->Stack->count(), 0);
    }

    // A backup that is no database (or no longer reads) is listed as such; restoring it changes nothing.
    void aBackupThatIsNoDatabaseChangesNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a database") << QByteArray("not a channel list");
        QTest::newRow("empty") << QByteArray();
    }
    // Puts an unreadable backup into the store by hand and accepts it in the dialog. The unsaved
    // rename has to survive, both in the bytes and as the only step on the stack.
    void aBackupThatIsNoDatabaseChangesNothing() {
        QFETCH(QByteArray, content);
        Window w;
        QVERIFY(w.open(database()));
        QVERIFY(w.rename("Unsaved"));
        const Bytes unsaved = savedBytes(*w.db);
        const QString path = w.folder.filePath("db.bin");
        // Asks the store for this file's folder, so the planted backup lies where the store will
        // look for it. No save has run yet, so the folder is created here.
        const QString folder =
            QString::fromStdString(w.w().Files->Backups.FolderOf(QFile::encodeName(path).toStdString()));
        QDir().mkpath(folder);
        // Named by the store's own function from the test clock, so that it is listed like a
        // backup the store made.
        QFile bad(folder + "/" + QString::fromStdString(backups::backupName(w.backupClock)));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(content);
        // Closed before the restore, because written bytes may still sit in QFile's buffer until
        // then.
        bad.close();
        QString summary;
        w.answers.RunRestoreBackupDialog = [&](RestoreBackupDialog& dialog) {
            summary = dialog.Table->item(0, 2)->text();
            return int{QDialog::Accepted};
        };
        w.w().Files->RestoreBackup->trigger();
        QVERIFY2(summary.startsWith("Not a channel list"), qPrintable(summary));
        QCOMPARE(w.messages.size(), size_t{1});
        QVERIFY2(w.messages[0].text.contains("Nothing was changed"), qPrintable(w.messages[0].text));
        QVERIFY(savedBytes(*w.db) == unsaved);
        QCOMPARE(w.w().Doc->Stack->count(), 1);
    }

    // The real dialog: three backups with their times, sizes and differences; a click on the second row
    // and on "Restore" takes that one.
    void theRestoreDialogListsTheBackupsAndTakesTheClickedOne() {
        // The saves keep what each one replaced: the opened list, then "First", then "Second".
        // Newest first that gives kept[0] = "Second", kept[1] = "First", kept[2] = the opened
        // list, so the second row restores "First".
        Window w;
        QVERIFY(w.open(database()));
        const QString path = w.folder.filePath("db.bin");
        for (const char* name : {"First", "Second", "Third"}) {
            QVERIFY(w.rename(name));
            w.w().Files->SaveCurrentFile->trigger();
            // An hour between saves clears the one-minute limit, so each of the three keeps a
            // backup.
            w.later(3600);
        }
        QVERIFY(w.rename("Unsaved"));
        const std::vector<Bytes> kept = w.keptBytes(path);
        QCOMPARE(kept.size(), size_t{3});
        w.answers.RunRestoreBackupDialog = [&](RestoreBackupDialog& dialog) {
            dialog.show();
            // A void lambda for the check macros, as they return from the function they stand in.
            // The click on "Restore" after it runs even when a check failed, so the dialog is
            // still answered.
            [&] {
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                QCOMPARE(dialog.Table->rowCount(), 3);
                QCOMPARE(dialog.Table->item(0, 1)->text(),
                         QLocale().formattedDataSize(qint64(kept[0].size())));
                QVERIFY(dialog.Table->item(0, 0)->text().contains("24"));  // the day of the test's clock
                // Row 0 is "Second" against the open "Unsaved": the two lists differ only in the
                // name of channel 1.
                QCOMPARE(dialog.Table->item(0, 2)->text(), QString("1 channel changed"));
                // visualRect gives viewport coordinates, so the click goes to the viewport and not
                // to the table itself, whose origin lies above the header.
                const QRect second = dialog.Table->visualRect(dialog.Table->model()->index(1, 2));
                QTest::mouseClick(dialog.Table->viewport(), Qt::LeftButton, {}, second.center());
                QCOMPARE(dialog.ChosenRow(), 1);
                QVERIFY(dialog.grab().save(shotPath("restore-backup.png")));
            }();
            user::click(dialog.RestoreBtn);
            return dialog.result();
        };
        w.w().Files->RestoreBackup->trigger();
        QVERIFY(savedBytes(*w.db) == kept[1]);
    }

    // The summary reads from the open list to the backup: what restoring brings back, takes away, changes.
    void theSummarySaysWhatRestoringChanges_data() {
        // The open list has one favourite list in every row. From open to backup: 3 to 5 channels
        // is 2 back, 3 to 2 is 1 gone, and a second list counts as one that differs.
        QTest::addColumn<int>("openChannels");
        QTest::addColumn<int>("backupChannels");
        QTest::addColumn<int>("backupLists");
        QTest::addColumn<QString>("summary");
        QTest::newRow("same") << 3 << 3 << 1 << "Nothing: the same as the open list";
        QTest::newRow("more in the backup") << 3 << 5 << 1 << "2 channels back";
        QTest::newRow("fewer in the backup") << 3 << 2 << 1 << "1 channel gone";
        QTest::newRow("a list more") << 3 << 3 << 2 << "1 favourite list differs";
    }
    // Summary is called on two loaded databases without a dialog or window. The open list comes
    // first and the backup second; swapped, "back" and "gone" would change places.
    void theSummarySaysWhatRestoringChanges() {
        QFETCH(int, openChannels);
        QFETCH(int, backupChannels);
        QFETCH(int, backupLists);
        QFETCH(QString, summary);
        const auto load = [](unsigned channels, unsigned lists) {
            auto db = std::make_unique<TChannelDb>();
            const Bytes image = DbFileBuilder().channels(channels).transponders(1).favLists(lists, 1).build();
            db->LoadFromBytes(image.data(), image.size());
            return db;
        };
        const auto open = load(unsigned(openChannels), 1);
        const auto backup = load(unsigned(backupChannels), unsigned(backupLists));
        QCOMPARE(RestoreBackupDialog::Summary(*open, *backup), summary);
    }

    // --- Revert to Saved -----------------------------------------------------------------------------

    void revertIsOfferedOnlyWithUnsavedChanges() {
        // Follows the menu item through no file, a fresh file, an edit and the undo of that edit;
        // it is enabled only after the edit.
        Window w;
        QVERIFY(!w.w().Files->RevertToSaved->isEnabled());
        QVERIFY(w.open(database()));
        // The item's state is brought up to date from the event loop, so pending events have to
        // run before it is checked.
        w.settle();
        QVERIFY(!w.w().Files->RevertToSaved->isEnabled());
        QVERIFY(w.rename("Changed"));
        w.settle();
        QVERIFY(w.w().Files->RevertToSaved->isEnabled());
        QMenu* menu = w.w().Files->Files1;
        // popup() returns at once, unlike exec(), so the test can go on to take the picture and
        // hide the menu itself.
        menu->popup(w.w().mapToGlobal(QPoint(10, 30)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QVERIFY(menu->grab().save(shotPath("files-menu.png")));
        menu->hide();
        w.w().Doc->Stack->undo();
        w.settle();
        QVERIFY(!w.w().Files->RevertToSaved->isEnabled());
    }

    void revertLoadsTheFileAgainAfterAsking_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("declined") << false;
    }
    // Both rows ask exactly once. Confirmed, the list is as loaded and unmodified; declined, the
    // edit is still in the database and in the grid.
    void revertLoadsTheFileAgainAfterAsking() {
        QFETCH(bool, confirm);
        Window w;
        const Bytes opened = database();
        QVERIFY(w.open(opened));
        const Bytes asLoaded = savedBytes(*w.db);
        QVERIFY(w.rename("Changed"));
        const Bytes changed = savedBytes(*w.db);
        w.confirm = confirm;
        w.settle();
        w.w().Files->RevertToSaved->trigger();
        QCOMPARE(w.confirmQuestions, QStringList{"Revert to Saved"});
        QVERIFY(savedBytes(*w.db) == (confirm ? asLoaded : changed));
        QCOMPARE(w.w().IsModified(), !confirm);
        // Compares two truth values: the grid shows "Changed" exactly when the question was
        // declined.
        QCOMPARE(w.g()->GetCellEx(channelcol::Name, 1) == "Changed", !confirm);
    }

    void revertOfAFileGoneOrBrokenChangesNothing_data() {
        QTest::addColumn<bool>("remove");
        QTest::newRow("gone") << true;
        QTest::newRow("no longer a database") << false;
    }
    // The file is removed or overwritten with two bytes behind the window's back. The question is
    // answered yes, so the revert really tries to load; it must fail with a message and keep the
    // edit.
    void revertOfAFileGoneOrBrokenChangesNothing() {
        QFETCH(bool, remove);
        Window w;
        QVERIFY(w.open(database()));
        QVERIFY(w.rename("Changed"));
        const Bytes changed = savedBytes(*w.db);
        const QString path = w.folder.filePath("db.bin");
        if (remove)
            QVERIFY(QFile::remove(path));
        else
            w.writeFile("db.bin", {'n', 'o'});
        w.settle();
        w.w().Files->RevertToSaved->trigger();
        QCOMPARE(w.messages.size(), size_t{1});
        QVERIFY2(w.messages[0].text.contains("Nothing was changed"), qPrintable(w.messages[0].text));
        QVERIFY(savedBytes(*w.db) == changed);
        // The rename is still the only step, so it can still be undone after the failed revert.
        QCOMPARE(w.w().Doc->Stack->count(), 1);
    }

    // --- Settings and the folder ---------------------------------------------------------------------

    // The row in the real dialog: clicking the box turns backups off, and the store keeps the choice.
    void backupsAreTurnedOffInSettings() {
        Preferences prefs;
        QVERIFY(prefs.keepBackups);
        SettingsDialog dialog(prefs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.KeepBackups->isChecked());
        QVERIFY(dialog.grab().save(shotPath("settings.png")));
        // Clicked near the left edge, on the indicator. A check box stretched by its layout reacts
        // only on indicator and label, so a click at its centre could miss.
        QTest::mouseClick(dialog.KeepBackups, Qt::LeftButton, {},
                          QPoint(8, dialog.KeepBackups->height() / 2));
        const Preferences chosen = dialog.Chosen();
        QVERIFY(!chosen.keepBackups);

        QTemporaryDir dir;
        {
            // The inner block ends this store's life before the next one opens the same file; the
            // QSettings destructor writes pending changes out.
            QSettings store(dir.filePath("editor.ini"), QSettings::IniFormat);
            QVERIFY(preferences::Load(store).keepBackups);  // on when nothing is stored
            preferences::Save(store, chosen);
        }
        QSettings store(dir.filePath("editor.ini"), QSettings::IniFormat);
        QVERIFY(preferences::Load(store) == chosen);
    }

    // The window's folder (Qt's AppDataLocation for the program's names) is the one orbitax uses.
    void theWindowAndTheToolKeepBackupsInOneFolder_data() {
        QTest::addColumn<bool>("xdgDataHome");  // else HOME alone, in a folder of the test's
        QTest::newRow("XDG_DATA_HOME") << true;
        QTest::newRow("HOME only") << false;
    }
    // Asks the window's function and the tool's function for the folder under the same environment
    // and program names, then compares. HOME points to a temporary folder in both rows, so in the
    // first row a path under HOME would be wrong.
    void theWindowAndTheToolKeepBackupsInOneFolder() {
        QFETCH(bool, xdgDataHome);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
        QVERIFY(!oldData.isEmpty());  // the test's own, never the user's
        qputenv("HOME", QFile::encodeName(home.path()));
        // Without this variable Qt falls back to .local/share under HOME, and the tool has to do
        // the same.
        if (!xdgDataHome) qunsetenv("XDG_DATA_HOME");
        const QString organisation = QCoreApplication::organizationName();
        const QString application = QCoreApplication::applicationName();
        // Qt appends the organisation and application names to the data folder, so the test
        // program has to carry the editor's names while the path is asked for.
        QCoreApplication::setOrganizationName("ORBITA-X");
        QCoreApplication::setApplicationName("ORBITA-X Editor");
        const QString window = backupfolder::standard();
        const QString tool = QString::fromStdString(backups::defaultFolder());
        // Names and environment go back before the comparisons, since a failing QCOMPARE returns
        // at once and would leave the changed values to whatever runs next.
        QCoreApplication::setOrganizationName(organisation);
        QCoreApplication::setApplicationName(application);
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
        QCOMPARE(window, tool);
        QVERIFY(window.startsWith((xdgDataHome ? QString::fromLocal8Bit(oldData) : home.path()) + "/"));
    }
};

// Supplies main() and runs the slots. The moc output is included below because the Q_OBJECT class
// is defined in this .cpp and not in a header.
QTEST_MAIN(BackupsTest)
#include "BackupsTest.moc"
