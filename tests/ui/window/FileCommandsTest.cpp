// The main window's start state and its file commands, driven as a user drives them.
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>
#include <cerrno>

#include "model/FileIo.h"
#include "tests/ui/support/EditorFixture.h"
#include "ui/channels/VELOX9_MoveTo.h"

using dbfile::DbFileBuilder;
using dbfile::Section;

// The tests call the click handlers and let the fixture answer the prompts: an open name, a save
// name and a reply to the unsaved-changes question, set before the call. Messages and question
// counts are read afterwards. As a fixture is built anew in each test, no file or answer carries
// over.
class FileCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void startsWithNoFileAndTheEditingControlsDisabled() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QCOMPARE(w.windowTitle(), QString("ORBITA-X Editor 1.5"));
        QVERIFY(!w.Files->SaveFile->isEnabled());
        QVERIFY(w.Files->OpenFile->isEnabled() && w.Files->Exit->isEnabled());
        // The same twelve controls are checked for the opposite state after a file is opened, so a
        // control added to one list belongs in the other. The object name tells which one failed.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 w.Channels->RadioButton1, w.Channels->RadioButton2, w.Channels->FavRadioBtn,
                 w.Channels->ChannelGrid, w.Satellites->TransponderGrid, w.Satellites->SatComboBox2,
                 w.Satellites->SatNameEdit, w.Satellites->AddSatBtn, w.Satellites->RenSatBtn,
                 w.Satellites->DegreeEdit, w.Satellites->SatDegreeComboBox, w.Satellites->DegreeBtn})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        // The favourites box and grid are enabled even with no file; the box is merely empty.
        QVERIFY(w.Channels->FavComboBox->isEnabled());
        QCOMPARE(w.Channels->FavComboBox->count(), 0);
        QVERIFY(w.Favourites->FavListGrid->isEnabled());
        // The grid has 25 rows before a file is loaded; afterwards its row count follows the view,
        // one for the heading and one per channel.
        QCOMPARE(w.Channels->ChannelGrid->RowCount(), 25);
        QVERIFY(w.Channels->RadioButton1->isChecked());
        // QCOMPARE wants the same type on both sides, hence the uint8_t.
        QCOMPARE(w.Channels->ViewKind, uint8_t{5});
        QStringList tabs;
        // Hidden pages are skipped, so the expected list is what a user sees. The ampersands
        // belong to the stored tab text and mark the shortcut letters.
        for (int i = 0; i < w.AdvOfficePager1->count(); ++i)
            if (w.AdvOfficePager1->isTabVisible(i)) tabs << w.AdvOfficePager1->tabText(i);
        QCOMPARE(tabs, (QStringList{"&Channels", "&Satellite Transponders", "Fa&vorites"}));
        QVERIFY(!w.MoveToForm->isVisible());
    }

    void cancelledOpenChangesNothing() {
        EditorFixture f;
        // An empty name is how the fixture cancels the open prompt.
        f.nextOpenName.clear();
        f.form->Files->OpenFileClick();
        QCOMPARE(f.form->Doc->FileLoaded, 0u);
        QVERIFY(f.messages.empty());
    }

    void rejectedFileSaysIncorrectFileAndNamesTheReason() {
        EditorFixture f;
        // The builder puts 4 into the first header field, which the reader takes as the version
        // and refuses.
        QVERIFY(!f.open(DbFileBuilder().headerField(0, 4).build(), "bad.bin"));
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Error"));
        // The message is checked in pieces, its start, the file name and the reason, so the words
        // between them may change.
        QVERIFY(f.messages[0].text.startsWith("Incorrect File"));
        QVERIFY(f.messages[0].text.contains("bad.bin"));
        QVERIFY(f.messages[0].text.contains("version word 4"));
        // A refused file must leave the window in its start state, with nothing to edit or save.
        QVERIFY(!f.form->Channels->RadioButton1->isEnabled());
        QVERIFY(!f.form->Files->SaveFile->isEnabled());
    }

    void openEnablesTheControlsAndFillsTheFavouriteBox() {
        EditorFixture f;
        QVERIFY(f.open(
            DbFileBuilder().channels(4, 2).transponders(2).satellites(3).scanTps(2).favLists(3, 2).build()));
        TEditorForm& w = *f.form;
        QVERIFY(w.Files->SaveFile->isEnabled());
        for (QWidget* c : std::initializer_list<QWidget*>{
                 w.Channels->RadioButton1, w.Channels->RadioButton2, w.Channels->FavRadioBtn,
                 w.Channels->ChannelGrid, w.Satellites->TransponderGrid, w.Satellites->SatComboBox2,
                 w.Satellites->SatNameEdit, w.Satellites->AddSatBtn, w.Satellites->RenSatBtn,
                 w.Satellites->DegreeEdit, w.Satellites->SatDegreeComboBox, w.Satellites->DegreeBtn})
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
        // Opening a file does not enable this box, unlike the controls above.
        QVERIFY(!w.Channels->SatComboBox->isEnabled());
        QVERIFY(!w.Satellites->DelSatBtn->isVisible());
        QCOMPARE(w.Channels->FavComboBox->count(), 3);
        QCOMPARE(w.Channels->FavComboBox->itemText(1), QString("List 002"));
        QCOMPARE(w.Channels->FavComboBox->currentIndex(), 0);
        QCOMPARE(w.Satellites->SatComboBox2->currentIndex(), 0);
        QVERIFY(w.Favourites->AddList1->isEnabled());
        // Three lists and the heading make four rows.
        QCOMPARE(w.Favourites->FavListGrid->RowCount(), 4);
    }

    void addListIsDisabledWithTwentyLists_data() {
        QTest::addColumn<int>("lists");
        QTest::addColumn<bool>("enabled");
        // Twenty lists is the limit: with 19 one more may be added, with 20 none. The file without
        // lists checks that an empty box does not block the first one.
        QTest::newRow("none") << 0 << true;
        QTest::newRow("19") << 19 << true;
        QTest::newRow("20") << 20 << false;
    }
    void addListIsDisabledWithTwentyLists() {
        QFETCH(int, lists);
        QFETCH(bool, enabled);
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(2).favLists(static_cast<unsigned>(lists), 1).build()));
        QCOMPARE(f.form->Favourites->AddList1->isEnabled(), enabled);
        QCOMPARE(f.form->Channels->FavComboBox->count(), lists);
    }

    // The current channel is a row of the view loading selected; the grid then shows what the buttons say.
    void openTakesTheCurrentChannelFromTheStartViewAndShowsTheButtonsView() {
        EditorFixture f;
        // The stored start view is the radio one, so the current channel is the first radio
        // channel, after three TV channels. The buttons still say TV, so the grid has four rows:
        // the heading and the three TV channels.
        QVERIFY(f.open(DbFileBuilder().channels(3, 2).transponders(1).startView(2).build()));
        QCOMPARE(QString::fromLatin1(f.form->Doc->CurrentChannelRec.Name), QString("Radio 004"));
        QVERIFY(f.form->Channels->RadioButton1->isChecked());
        QCOMPARE(f.form->Channels->ChannelGrid->RowCount(), 4);
        // The column comes first and the row second: column 2 of row 1 is the name of the first
        // channel.
        QCOMPARE(f.form->Channels->ChannelGrid->GetCellEx(2, 1), QString("TV 001"));
    }

    void exitAsksOnlyWhenThereAreUnsavedChanges() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(2).satellites(3).build()));
        f.form->Files->ExitClick();  // nothing changed: ends without a question
        QCOMPARE(f.saveQuestions, 0);
        QCOMPARE(f.db->SatelliteCount(), 0u);  // the tables were released

        // The exit above released the tables, so the second half needs a file again. The question
        // counter carries on from 0 in the same fixture.
        QVERIFY(f.open(DbFileBuilder().channels(2).satellites(3).build()));
        // Choosing another current channel is enough to count as an unsaved change, since it is
        // stored in the database.
        f.db->SetCurrentChannel(2);
        f.answerToSaveQuestion = QMessageBox::Cancel;
        f.form->Files->ExitClick();
        QCOMPARE(f.saveQuestions, 1);
        QCOMPARE(f.db->SatelliteCount(), 3u);  // still running, nothing lost
    }

    void secondFileReplacesTheFavouriteNames() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(2).favLists(5, 1).build(), "first.bin"));
        // The fourth list is selected on purpose: index 3 does not exist in the second file with
        // its two lists. The box must go back to 0 and hold 2 names, not 5 and 2 together.
        f.form->Channels->FavComboBox->setCurrentIndex(3);
        QVERIFY(f.open(DbFileBuilder().channels(2).favLists(2, 1).build(), "second.bin"));
        QCOMPARE(f.form->Channels->FavComboBox->count(), 2);
        QCOMPARE(f.form->Channels->FavComboBox->currentIndex(), 0);
    }

    void favouriteNameWithAPercentSignIsShownAsStored() {
        DbFileBuilder b;
        b.channels(2).favLists(1, 1);
        auto fav = b.sectionBytes(Section::Favourites);
        const char name[] = "50% off %s%n";
        // The first list's name starts at byte 1 of the section. sizeof counts the closing zero
        // too, so the copied name ends there and nothing of the longer field is read after it.
        std::copy(name, name + sizeof name, fav.begin() + 1);
        EditorFixture f;
        QVERIFY(f.open(b.section(Section::Favourites, fav).build()));
        // Used as a printf format, "%s" and "%n" would look for arguments that do not exist. The
        // name must therefore reach the box and the grid as plain text.
        QCOMPARE(f.form->Channels->FavComboBox->itemText(0), QString("50% off %s%n"));
        QCOMPARE(f.form->Favourites->FavListGrid->GetCellEx(1, 1), QString("50% off %s%n"));
    }

    void saveWritesTheDatabaseAndClearsTheChangedState() {
        EditorFixture f;
        const auto image = DbFileBuilder().version(2).channels(3).transponders(1).satellites(2).build();
        QVERIFY(f.open(image));
        QVERIFY(!f.form->IsModified());
        f.db->SetCurrentChannel(2);
        QVERIFY(f.form->IsModified());
        f.nextSaveName = f.folder.filePath("out.bin");
        f.form->Files->SaveFileClick();
        QVERIFY(f.messages.empty());
        QVERIFY(!f.form->IsModified());
        // The saved file must equal the opened one, version 2 included, but for the current
        // channel, which is kept little-endian 4 bytes into the Settings section.
        auto expected = image;
        dbfile::writeLe(expected, dbfile::sectionOffset(image, Section::Settings) + 4, 2);
        QVERIFY(f.fileBytes(f.nextSaveName) == expected);
    }

    void failedSaveSaysSoAndNamesTheFile() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(1).build()));
        // The folder does not exist, so the save already fails at the temporary file it starts
        // with.
        f.nextSaveName = f.folder.filePath("missing/out.bin");
        f.form->Files->SaveFileClick();
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Error"));
        QVERIFY(f.messages[0].text.contains("missing/out.bin"));
        QVERIFY(f.messages[0].text.contains("cannot create a temporary file"));
    }

    // A write that fails part-way: the user is told which file and why, and the old file stays as it was.
    void saveThatFailsPartWaySaysWhatFailed() {
        EditorFixture f;
        const auto image = DbFileBuilder().channels(3).build();
        QVERIFY(f.open(image));
        f.db->SetCurrentChannel(2);
        // Saving over the opened file itself is what lets the check below show that the old
        // content survives.
        f.nextSaveName = f.nextOpenName;
        // Writes 1000 bytes of a larger request, then reports a full disk once 1000 or fewer are
        // left. If a caller keeps asking for the rest of 2500 bytes, two writes pass and the last
        // 500 fail. The stated return type is needed because the returns are of different types.
        const auto failing = [](int fd, const void* data, std::size_t size) -> ssize_t {
            if (size > 1000) return ::write(fd, data, 1000);
            errno = ENOSPC;
            return -1;
        };
        fileio::setWriteFunction(failing);
        f.form->Files->SaveFileClick();
        // Reset before the checks, since a failed check leaves the test at once and the failing
        // writer would stay in place for the tests that follow.
        fileio::setWriteFunction(nullptr);
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Error"));
        QVERIFY(f.messages[0].text.contains(f.nextSaveName));
        QVERIFY(f.messages[0].text.contains("No space left on device"));
        QVERIFY(f.fileBytes(f.nextSaveName) == image);
        // A failed save must keep the changed state, or the window could later close without
        // asking and lose the edit.
        QVERIFY(f.form->IsModified());
    }

    void saveBeforeAnyFileDoesNothing() {
        EditorFixture f;
        // A name is ready, so a cancelled prompt cannot be the reason that no file appears.
        f.nextSaveName = f.folder.filePath("out.bin");
        f.form->Files->SaveFileClick();
        QVERIFY(!QFile::exists(f.nextSaveName));
    }

    // "Save" in the question writes the open file as "&Save" does, without asking for a name.
    void closingAsksOnlyWhenThereAreUnsavedChanges_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        // The unchanged row answers Cancel, so a question asked by mistake would also keep the
        // window open. The answers travel as int and are cast back in the test.
        QTest::newRow("unchanged") << false << int(QMessageBox::Cancel) << 0 << true << false;
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << 1 << false << false;
        QTest::newRow("discard") << true << int(QMessageBox::Discard) << 1 << true << false;
        QTest::newRow("save") << true << int(QMessageBox::Save) << 1 << true << true;
    }
    void closingAsksOnlyWhenThereAreUnsavedChanges() {
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        EditorFixture f;
        const auto image = DbFileBuilder().channels(2).build();
        QVERIFY(f.open(image));
        if (change) f.db->SetCurrentChannel(2);
        f.answerToSaveQuestion = static_cast<QMessageBox::StandardButton>(answer);
        int nameQuestions = 0;
        // Replaces the fixture's prompt with one that counts. It would hand out a usable name, so
        // a save that asked would leave saved.bin behind.
        f.answers.AskSaveFileName = [&] {
            ++nameQuestions;
            return f.folder.filePath("saved.bin");
        };
        f.form->show();
        // close() returns false when the window refuses the close event, as it must after Cancel.
        QCOMPARE(f.form->close(), closes);
        QCOMPARE(f.saveQuestions, questions);
        QCOMPARE(nameQuestions, 0);
        // Whether a save took place is read from the opened file: it differs from the original
        // image after Save and equals it after Cancel or Discard.
        QCOMPARE(f.fileBytes(f.nextOpenName) != image, saved);
        QVERIFY(!QFile::exists(f.folder.filePath("saved.bin")));
    }

    // Every route to the question: its "Save" goes back to the open file; a version-1 import, which cannot
    // be written back as version 1, asks for a name and says why.
    void saveInTheUnsavedChangesQuestionWritesTheOpenFile_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("version");
        // Three routes with two versions give six rows, named like "open, version 3".
        for (const char* route : {"open", "exit", "close"})
            for (int version : {3, 1}) QTest::addRow("%s, version %d", route, version) << route << version;
    }
    void saveInTheUnsavedChangesQuestionWritesTheOpenFile() {
        QFETCH(QString, route);
        QFETCH(int, version);
        EditorFixture f;
        TEditorForm& w = *f.form;
        const auto image = DbFileBuilder()
                               .version(static_cast<uint32_t>(version))
                               .satellites(version == 1 ? 40 : 2)
                               .channels(3)
                               .transponders(1)
                               .build();
        QVERIFY(f.open(image, "edited.bin"));
        // Kept apart because the "open" route gives nextOpenName a new value before the edited
        // file is checked.
        const QString edited = f.nextOpenName;
        f.db->SetCurrentChannel(2);
        f.answerToSaveQuestion = QMessageBox::Save;
        QStringList namesAsked;  // what the status bar said as each name was asked for
        f.answers.AskSaveFileName = [&] {
            // The status bar is read inside the prompt, as the explanation has to be there while
            // the user is choosing a name, not afterwards.
            namesAsked << w.statusBar()->currentMessage();
            return f.folder.filePath("chosen.bin");
        };
        w.show();
        if (route == "open") {
            f.nextOpenName = f.writeFile("next.bin", DbFileBuilder().channels(5).build());
            w.Files->OpenFileClick();
            // The edited file has three channels and the next one five, so this shows that opening
            // went on after the save.
            QCOMPARE(f.db->ChannelCount(), 5u);
        } else if (route == "exit") {
            w.Files->ExitClick();
        } else {
            QVERIFY(w.close());
        }
        QCOMPARE(f.saveQuestions, 1);
        QVERIFY(f.messages.empty());
        // A version-3 file is written back in place: no name is asked for, the file has changed
        // and chosen.bin does not exist.
        if (version == 3) {
            QCOMPARE(namesAsked, QStringList{});
            QVERIFY(f.fileBytes(edited) != image);
            QVERIFY(!QFile::exists(f.folder.filePath("chosen.bin")));
        } else {
            QCOMPARE(namesAsked.size(), 1);
            QVERIFY2(namesAsked[0].contains("edited.bin is a version-1 file"), qPrintable(namesAsked[0]));
            // The version-1 original stays byte for byte as it was, and the edit goes to the
            // chosen file, whose first word is now version 3.
            QVERIFY(f.fileBytes(edited) == image);
            QCOMPARE(dbfile::readLe(f.fileBytes(f.folder.filePath("chosen.bin")), 0), 3u);
        }
    }
};

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
