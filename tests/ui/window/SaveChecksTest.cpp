// The checks before "&Save to": asked only when there is something to say, never in the way of a save,
// and the dialog's two answers as a user gives them.
#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "tests/ui/support/EditorFixture.h"
#include "ui/window/SaveChecks.h"

using dbfile::DbFileBuilder;
using dbfile::Section;

namespace {

// Two satellites own the transponders and the scan entries: nothing to find.
std::vector<uint8_t> cleanDatabase() {
    // The satellite count includes the placeholder, so 3 gives the two satellites meant here.
    return DbFileBuilder().channels(3, 2).transponders(2).satellites(3).scanTps(2).favLists(2, 3).build();
}

// No satellite but the placeholder, so both transponders name none; channel 1 is named "Télé".
std::vector<uint8_t> databaseWithFindings() {
    DbFileBuilder b;
    b.channels(2).transponders(2);
    auto channels = b.sectionBytes(Section::Channels);
    const char name[] = "T\xE9l\xE9";
    // Offset 72 + 36 is the name field of the second channel record. All 25 bytes are cleared
    // first, so nothing of the built name remains behind the four bytes copied next, and the zeros
    // end the string.
    std::fill_n(channels.begin() + 72 + 36, 25, 0);
    std::copy(name, name + 4, channels.begin() + 72 + 36);
    return b.section(Section::Channels, channels).build();
}

// Finds a button by its visible text among all descendants of the dialog, so it does not matter
// how the buttons are nested. It returns null if there is none; the caller must check that before
// clicking.
QPushButton* button(QDialog* dialog, const char* text) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

}  // namespace

class SaveChecksTest : public QObject {
    Q_OBJECT

  private slots:
    void aCleanDatabaseSavesWithoutAQuestion() {
        EditorFixture f;
        QVERIFY(f.open(cleanDatabase()));
        f.nextSaveName = f.folder.filePath("out.bin");
        f.form->Files->SaveFile->trigger();
        // An empty record means that the question was not asked at all, not that it was asked with
        // an empty list.
        QVERIFY(f.findings.empty());
        QVERIFY(QFile::exists(f.nextSaveName));
    }

    // Two other tests reuse these rows for their own data, so a change to the column or the rows
    // reaches them too.
    void findingsAreListedBeforeTheFileIsChosen_data() {
        QTest::addColumn<bool>("saveAnyway");
        QTest::newRow("save anyway") << true;
        QTest::newRow("go back") << false;
    }
    void findingsAreListedBeforeTheFileIsChosen() {
        QFETCH(bool, saveAnyway);
        EditorFixture f;
        QVERIFY(f.open(databaseWithFindings()));
        int fileQuestions = 0;
        const QString target = f.folder.filePath("out.bin");
        // Replaces the fixture's own answer to count the file questions, which shows whether the
        // findings were asked about first.
        f.answers.AskSaveFileName = [&] {
            ++fileQuestions;
            return target;
        };
        f.saveDespiteFindings = saveAnyway;
        f.form->Files->SaveFile->trigger();
        // One entry is recorded per question, and that entry holds the lines for both
        // transponders: the findings come together, not one by one.
        QCOMPARE(f.findings.size(), std::size_t{1});
        QCOMPARE(
            f.findings[0],
            (QStringList{"transponder 0 (10700 MHz H, 22000 kS/s): its satellite index 0 names no satellite "
                         "(there are no satellites)",
                         "transponder 1 (10701 MHz V, 22001 kS/s): its satellite index 0 names no satellite "
                         "(there are no satellites)"}));
        // Going back ends the save before a file name is asked for, so the count stays 0 and no
        // file appears.
        QCOMPARE(fileQuestions, saveAnyway ? 1 : 0);
        QCOMPARE(QFile::exists(target), saveAnyway);
        QVERIFY(f.messages.empty());
    }

    // "&Save" back to the open file asks the same, and going back leaves the file as it was.
    void savingBackToTheOpenFileListsTheFindingsToo_data() { findingsAreListedBeforeTheFileIsChosen_data(); }
    void savingBackToTheOpenFileListsTheFindingsToo() {
        QFETCH(bool, saveAnyway);
        EditorFixture f;
        const std::vector<uint8_t> image = databaseWithFindings();
        QVERIFY(f.open(image));
        // A change is needed here: without it the bytes on disk would be the same whether the save
        // took place or not, and the comparison below could not tell the two apart.
        f.db->SetCurrentChannel(2);
        f.saveDespiteFindings = saveAnyway;
        f.form->Files->SaveCurrentFile->trigger();
        QCOMPARE(f.findings.size(), std::size_t{1});
        QCOMPARE(f.fileBytes(f.nextOpenName) != image, saveAnyway);
    }

    // Saving on the way out asks the same; going back keeps the program running with nothing written.
    void savingBeforeExitListsTheFindingsToo_data() { findingsAreListedBeforeTheFileIsChosen_data(); }
    void savingBeforeExitListsTheFindingsToo() {
        QFETCH(bool, saveAnyway);
        EditorFixture f;
        QVERIFY(f.open(databaseWithFindings()));
        f.db->SetCurrentChannel(2);  // a change to save
        // Leaving with a change asks two questions in turn: whether to save, answered here, and
        // then what to do about the findings.
        f.answerToSaveQuestion = QMessageBox::Save;
        f.saveDespiteFindings = saveAnyway;
        f.form->Files->ExitClick();
        QCOMPARE(f.saveQuestions, 1);
        QCOMPARE(f.findings.size(), std::size_t{1});
        QCOMPARE(f.fileBytes(f.nextOpenName) != databaseWithFindings(), saveAnyway);  // saved in place
        // The placeholder counts as a satellite, so the count is not 0 as long as the database is
        // loaded.
        QCOMPARE(f.db->SatelliteCount() != 0, !saveAnyway);  // the tables are released only on the way out
    }

    void namesInTheFindingsAreShownAsStored() {
        DbFileBuilder b;
        b.channels(2);  // no transponders: both channels name one that does not exist
        auto channels = b.sectionBytes(Section::Channels);
        // Offset 36 without a record in front is the first channel's name. Five bytes are copied,
        // the fifth being the terminating zero, so the rest of the built name is cut off. The
        // message calls this record channel 1, as it counts channels from one, but transponders
        // from zero.
        std::copy_n("T\xE9l\xE9", 5, channels.begin() + 36);
        EditorFixture f;
        QVERIFY(f.open(b.section(Section::Channels, channels).build()));
        f.saveDespiteFindings = false;
        f.form->Files->SaveFile->trigger();
        QCOMPARE(f.findings.size(), std::size_t{1});
        // value(0) gives an empty string if the list has no lines, so the comparison fails instead
        // of reading past the end.
        QCOMPARE(f.findings[0].value(0),
                 QString::fromUtf8("channel 1 \"Télé\": its transponder 0 does not exist (there are 0)"));
    }

    void theDialogListsTheFindingsAndAnswersAsClicked_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("Save Anyway") << "save" << int(QDialog::Accepted);
        QTest::newRow("Go Back") << "back" << int(QDialog::Rejected);
        // Both keys must lead to the harmless answer: saving despite the findings takes a
        // deliberate click.
        QTest::newRow("Enter goes back") << "enter" << int(QDialog::Rejected);
        QTest::newRow("Escape goes back") << "escape" << int(QDialog::Rejected);
    }
    void theDialogListsTheFindingsAndAnswersAsClicked() {
        QFETCH(QString, answer);
        QFETCH(int, result);
        QWidget parent;
        const QStringList lines{
            QString::fromUtf8("channel 1 \"Télé\": its transponder 0 does not exist (there are 0)"),
            "scan transponder 3 (11000 MHz H, 27500 kS/s): no satellite has its Id 131"};
        QDialog* dialog = MakeSaveChecksDialog(&parent, lines);
        // show() returns at once, unlike exec(), so the test itself can click and type and then
        // read the result.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* list = dialog->findChild<QListWidget*>("FindingsList");
        QVERIFY(list);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), lines[0]);
        QCOMPARE(list->item(1)->text(), lines[1]);
        QPushButton* save = button(dialog, SaveAnywayText);
        QPushButton* back = button(dialog, GoBackText);
        QVERIFY(save && back);
        if (answer == "save") QTest::mouseClick(save, Qt::LeftButton);
        if (answer == "back") QTest::mouseClick(back, Qt::LeftButton);
        // The key goes to the dialog itself, which passes Return on to its default button and
        // treats Escape as a rejection.
        if (answer == "enter") QTest::keyClick(dialog, Qt::Key_Return);
        if (answer == "escape") QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(dialog->result(), result);
        // Rejected is 0, which is also the result of a dialog nobody has answered. Only the closed
        // window proves that "Go Back", Enter and Escape did something.
        QVERIFY(!dialog->isVisible());
    }
};

QTEST_MAIN(SaveChecksTest)
#include "SaveChecksTest.moc"
