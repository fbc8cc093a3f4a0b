// "Import Transponders..." on the satellite page: the file chooser, the preview with its counts and lists,
// and the import or nothing, driven as a user drives them.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/DbSetup.h"
#include "tests/ui/support/EditorFixture.h"
#include "ui/satellites/SatChoiceDialog.h"

using dbfile::DbFileBuilder;

namespace {

// Satellite 1 "A" (Id 128) at 19.2 E lists 10714 H 22000 and 11836 V 27500; 2 "B" (Id 129) lists 12000;
// 3 "C" has the Id 600, which no entry can name.
std::vector<uint8_t> image() {
    // Ends as the bytes of a saved database, so that the window under test opens it as it would
    // open a file. The fixture asks for these bytes afresh, and no test can change the database of
    // another.
    TChannelDb db;
    const auto base = DbFileBuilder().channels(1).build();
    db.LoadFromBytes(base.data(), base.size());
    dbsetup::setSatellites(db, {{128, "A"}, {129, "B"}, {600, "C"}});
    const TSatPosition position{192, 0};
    // Satellites are counted from 1 here, and the position is in tenths of a degree: 192 is 19.2
    // E. B and C are given no position and so show as 0.0 E, which the tests of the sat choice and
    // of the Id 600 rely on.
    db.SetSatellitePosition(1, &position);
    // The fourth argument is the polarization, 0 for H and 1 for V. These entries decide what
    // counts as present: a tuning line for 11836 V 27500 is found in A as TP# 2, while 12000 H
    // 27500 is found in B alone.
    dbsetup::setScanTps(db, {dbsetup::makeTunedScanTp(128, 10714, 22000, 0, SystemDvbS, FecCode56, 0),
                             dbsetup::makeTunedScanTp(128, 11836, 27500, 1, SystemDvbS, FecCode34, 0),
                             dbsetup::makeTunedScanTp(129, 12000, 27500, 0, SystemDvbS, FecCode34, 0)});
    std::vector<uint8_t> out;
    db.SaveToBytes(out);
    return out;
}

// The number behind a string is the line of the file on which that part begins, and the preview
// must show it in its first column. Into A, 1 is already there, 6 and 16 are new, 14 is 16APSK and
// cannot be held, and 15 repeats 6 although one is DVB-S and the other DVB-S2. A line added or
// taken out here moves the numbers the tests expect.
const char* const HandMadeFile =
    "[present]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 11836000\nPOLARIZATION = V\nSYMBOL_RATE = 27500000\n"  // 1
    "[new]\nDELIVERY_SYSTEM = DVBS2\nFREQUENCY = 12100000\nPOLARIZATION = H\nSYMBOL_RATE = 27500000\n"  // 6
    "MODULATION = PSK/8\nINNER_FEC = 1/2\nPILOT = ON\n"
    "S2 11000000 V 30000000 3/4 AUTO 16APSK\n"  // 14
    "S 12100000 H 27500000\n"                   // 15
    "S 10700000 V 22000000 7/8\n";              // 16

// Sats at 13.0 E, 19.2 E (A's position, holding one entry A has and two new ones) and 5.0 W.
const char* const SatellitesXmlFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"                                             // 1
    "<satellites>\n"                                                                           // 2
    "  <sat name=\"Hotbird 13.0E\" flags=\"0\" position=\"130\">\n"                            // 3
    "    <transponder frequency=\"10719000\" symbol_rate=\"27500000\" polarization=\"1\"/>\n"  // 4
    "  </sat>\n"                                                                               // 5
    "  <sat name=\"Astra 1KR &amp; 1L (19.2E)\" flags=\"1\" position=\"192\">\n"               // 6
    "    <transponder frequency=\"11836000\" symbol_rate=\"27500000\" polarization=\"1\"/>\n"  // 7
    "    <transponder frequency=\"12100000\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"1\" "
    "system=\"1\" modulation=\"2\" pilot=\"1\"/>\n"                                                    // 8
    "    <transponder frequency='10700000' symbol_rate='22000000' polarization='3' fec_inner='5'/>\n"  // 9
    "    <transponder frequency=\"11000000\" symbol_rate=\"30000000\" polarization=\"1\" system=\"1\" "
    "modulation=\"4\"/>\n"                                                                     // 10
    "  </sat>\n"                                                                               // 11
    "  <sat name=\"Eutelsat 5 West B\" flags=\"0\" position=\"-50\">\n"                        // 12
    "    <transponder frequency=\"11096000\" symbol_rate=\"29950000\" polarization=\"0\"/>\n"  // 13
    "    <transponder frequency=\"11179000\" symbol_rate=\"29950000\" polarization=\"2\"/>\n"  // 14
    "  </sat>\n"                                                                               // 15
    "</satellites>\n";

// A cell without an item gives an empty text instead of being left out, so that the texts keep
// their columns and a row compares at its full width.
QStringList rowTexts(const QTableWidget& table, int row) {
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c)
        texts << (table.item(row, c) ? table.item(row, c)->text() : QString());
    return texts;
}

// GetCellEx takes the column first and the row second. Row 0 is the heading, so the first
// transponder is row 1.
QStringList gridRow(const StringGrid& grid, int row) {
    QStringList texts;
    for (int c = 0; c < 8; ++c) texts << grid.GetCellEx(c, row);
    return texts;
}

// setCurrentIndex alone does not emit activated, which Qt sends when a user picks an entry;
// emitting it by hand completes the pick. Entries count from 0, so entry 1 is satellite 2 "B".
void chooseSatellite(TEditorForm& w, int entry) {
    w.Satellites->SatComboBox2->setCurrentIndex(entry);
    emit w.Satellites->SatComboBox2->activated(entry);
}

// The window over image(), with the tuning file the chooser gives and a preview answered by clicking one of
// its buttons.
struct ImportFixture : EditorFixture {
    // The answers capture this and read tuningFile, clickImport and look when they are called, so
    // a test may set these after the fixture is built, as long as it does so before it triggers
    // the import. A copy of the fixture would still answer from the original.
    ImportFixture() {
        // qFail records the failure but does not leave the constructor; the rest of the setup
        // still runs.
        if (!open(image())) QTest::qFail("the database did not open", __FILE__, __LINE__);
        // Stands in for the file chooser. An empty tuningFile, the state until a test writes or
        // names one, counts as a chooser that was cancelled.
        answers.AskScanTableFileName = [this](const QString& folder) {
            askedFolder = folder;
            ++scanTableQuestions;
            return tuningFile;
        };
        answers.RunScanImportDialog = [this](ScanImportDialog& dialog) {
            ++previews;
            // Runs before the click, so look sees the preview as it was first filled and before a
            // button has closed it.
            look(dialog);
            QPushButton* button = clickImport ? dialog.ImportButton : dialog.CancelButton;
            // With nothing to add the Import button is disabled and is not clicked. The result
            // then keeps the initial value of a QDialog, 0, which equals Rejected, and the import
            // ends as if cancelled.
            if (button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
            return dialog.result();
        };
    }
    void writeTuningFile(const std::string& text) {
        // The name of the file matters: the status bar text and the fault lines such as
        // "Test-19.2E:2:" are expected to carry it.
        tuningFile = folder.filePath("Test-19.2E");
        QFile file(tuningFile);
        // Opened without QIODevice::Text, so line ends reach the disk as given. The file is
        // flushed and closed when the QFile goes out of scope, before the import or a rename
        // touches it.
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    void writeSatellitesXml(const std::string& text) {
        writeTuningFile(text);
        const QString xml = folder.filePath("satellites.xml");
        // QFile::rename does not overwrite, so a second call in the same fixture would leave the
        // first satellites.xml in place. One call for a fixture is what this supports.
        QFile::rename(tuningFile, xml);
        tuningFile = xml;
    }
    // Answers the sat choice by clicking the row in the shown list, then Import (or Cancel for -1).
    void chooseSatRow(int row) {
        // The row is captured by value because the answer runs later, when the import is
        // triggered. Call this before the trigger.
        answers.RunSatChoiceDialog = [this, row](SatChoiceDialog& dialog) {
            ++satChoices;
            for (int i = 0; i < dialog.Sats->count(); ++i) offeredSats << dialog.Sats->item(i)->text();
            // Read before the click below, so this is the row the dialog itself highlighted and
            // not the user's choice.
            highlightedSat = dialog.Sats->currentRow();
            satQuestion = dialog.Question->text();
            // The dialog has to be on screen before a row can be clicked: the click is aimed at
            // the middle of visualItemRect, which needs a list that has been laid out.
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                QTest::qFail("the choice never showed", __FILE__, __LINE__);
            if (row >= 0) {
                QListWidget& list = *dialog.Sats;
                // The mouse events go to the viewport, because visualItemRect gives its rectangle
                // in the viewport's coordinates and the items are drawn there.
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                                  list.visualItemRect(list.item(row)).center());
            }
            QTest::mouseClick(row >= 0 ? dialog.ImportButton : dialog.CancelButton, Qt::LeftButton);
            return dialog.result();
        };
    }

    int satChoices = 0;
    QStringList offeredSats;
    // -1 is also what currentRow gives when no row is current, so an expected 0 proves that the
    // dialog highlighted its first row.
    int highlightedSat = -1;
    QString satQuestion;
    // The path the chooser answers with; empty means that no file was chosen.
    QString tuningFile;
    QString askedFolder;
    // True clicks Import in the preview, false clicks Cancel.
    bool clickImport = true;
    int previews = 0;
    // Does nothing by default, but must not be left empty: calling an empty std::function throws.
    std::function<void(ScanImportDialog&)> look = [](ScanImportDialog&) {};
};

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table from which
// the slot of the same name is run once per row. The tests that import build their own
// ImportFixture, so the database, the undo history and the recorded messages start afresh in them.
class ScanImportTest : public QObject {
    Q_OBJECT

  private slots:
    // Compares the whole menu, so an entry added, renamed or moved fails here too.
    void contextMenuOffersTheImportLast() {
        EditorFixture f;
        QStringList texts;
        for (QAction* a : f.form->Satellites->AdvPopupMenu2->actions()) texts << a->text();
        QCOMPARE(texts, (QStringList{"Delete Transponder", "Add Transponder", "Import Transponders..."}));
    }

    void chooserStartsInThePackagesFolder() {
        ImportFixture f;
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(f.scanTableQuestions, 1);
        // The expected folder depends on the machine: the package's folder where it is installed,
        // otherwise an empty one, which leaves the starting folder to the chooser.
        const bool installed = std::filesystem::is_directory("/usr/share/dvb/dvb-s");
        QCOMPARE(f.askedFolder, installed ? QString("/usr/share/dvb/dvb-s") : QString());
        QCOMPARE(f.previews, 0);  // no file chosen, no preview
    }

    void previewCountsAndListsEveryPart() {
        ImportFixture f;
        f.writeTuningFile(HandMadeFile);
        f.clickImport = false;
        QString summary;
        QStringList tabs;
        QList<QStringList> added, present, notHeld;
        bool importEnabled = false;
        // The texts are copied out and compared after the trigger has returned. A QCOMPARE that
        // failed in here would leave the lambda and not the test, and the import would go on.
        f.look = [&](ScanImportDialog& d) {
            summary = d.Summary->text();
            for (int i = 0; i < d.Parts->count(); ++i) tabs << d.Parts->tabText(i);
            for (int r = 0; r < d.ToAdd->rowCount(); ++r) added << rowTexts(*d.ToAdd, r);
            for (int r = 0; r < d.Present->rowCount(); ++r) present << rowTexts(*d.Present, r);
            for (int r = 0; r < d.CannotHold->rowCount(); ++r) notHeld << rowTexts(*d.CannotHold, r);
            importEnabled = d.ImportButton->isEnabled();
        };
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(f.previews, 1);
        QCOMPARE(summary, QString("To add: 2\nAlready present: 2\nCannot hold: 1"));
        QCOMPARE(tabs, (QStringList{"To add (2)", "Already present (2)", "Cannot hold (1)"}));
        QCOMPARE(added, (QList<QStringList>{{"6", "12100", "27500", "H", "DVB-S2", "8PSK", "3/4", "On"},
                                            {"16", "10700", "22000", "V", "DVB-S", "QPSK", "7/8", "Off"}}));
        QCOMPARE(present, (QList<QStringList>{{"1", "11836", "27500", "V", "DVB-S", "QPSK", "Auto", "Off",
                                               "already in the list as TP# 2"},
                                              {"15", "12100", "27500", "H", "DVB-S", "QPSK", "Auto", "Off",
                                               "repeats the transponder of line 6"}}));
        // The columns from the system to the pilot stay empty for an entry that cannot be held;
        // the reason names the modulation instead.
        QCOMPARE(
            notHeld,
            (QList<QStringList>{{"14", "11000", "30000", "V", "", "", "", "",
                                 "16APSK: the receiver knows DVB-S and DVB-S2 with QPSK or 8PSK only"}}));
        QVERIFY(importEnabled);
    }

    void importAddsTheNewEntriesToTheList() {
        ImportFixture f;
        f.writeTuningFile(HandMadeFile);
        f.form->Satellites->ImportTransponders->trigger();
        const StringGrid& grid = *f.form->Satellites->TransponderGrid;
        // The heading, the two entries A had and the two new ones.
        QCOMPARE(grid.RowCount(), 5);
        QCOMPARE(gridRow(grid, 1), (QStringList{"1", "10700", "22000", "V", "DVB-S", "QPSK", "7/8", "Off"}));
        QCOMPARE(gridRow(grid, 4), (QStringList{"4", "12100", "27500", "H", "DVB-S2", "8PSK", "3/4", "On"}));
        QCOMPARE(dbsetup::listFrequencies(*f.db, 1), (std::vector<uint16_t>{10700, 10714, 11836, 12100}));
        // B must keep its list, although the entries of both satellites are in one table.
        QCOMPARE(dbsetup::listFrequencies(*f.db, 2), (std::vector<uint16_t>{12000}));
        QVERIFY(f.messages.empty());
        QCOMPARE(f.form->statusBar()->currentMessage(), QString("Imported 2 transponders from Test-19.2E"));
    }

    void importIsOneStepThatUndoesToTheSameBytes() {
        ImportFixture f;
        f.writeTuningFile(HandMadeFile);
        const auto opened = savedBytes(*f.db);
        f.form->Satellites->ImportTransponders->trigger();
        const auto imported = savedBytes(*f.db);
        // Without this check an import that did nothing would pass the comparison after the undo
        // as well.
        QVERIFY(imported != opened);
        QCOMPARE(f.form->Edit->UndoAction->text(), QString("Undo Import Transponders"));
        f.form->Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == opened);
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), 3);
        // Two entries were added, yet one undo has to empty the history; a step for each entry
        // would leave Undo enabled here.
        QVERIFY(!f.form->Edit->UndoAction->isEnabled());
        f.form->Edit->RedoAction->trigger();
        // Redo must give the very bytes of the import, not just a list that looks the same.
        QVERIFY(savedBytes(*f.db) == imported);
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), 5);
    }

    void cancelChangesNothing() {
        ImportFixture f;
        f.writeTuningFile(HandMadeFile);
        f.clickImport = false;
        const auto before = savedBytes(*f.db);
        f.form->Satellites->ImportTransponders->trigger();
        // Shows that the preview was reached, so the unchanged bytes are due to Cancel and not to
        // an import that stopped earlier.
        QCOMPARE(f.previews, 1);
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), 3);
    }

    void nothingNewLeavesOnlyCancel() {
        ImportFixture f;
        f.writeTuningFile("S 10714000 H 22000000\n");
        // Starts as true, so that the test cannot pass on a preview that never set it.
        bool importEnabled = true;
        f.look = [&](ScanImportDialog& d) { importEnabled = d.ImportButton->isEnabled(); };
        const auto before = savedBytes(*f.db);
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(f.previews, 1);
        QVERIFY(!importEnabled);
        QVERIFY(savedBytes(*f.db) == before);
    }

    void importGoesIntoTheSelectedSatellite() {
        ImportFixture f;
        // B already has 12000 H 27500 and so gains one entry. In A both lines would be new, so an
        // import into the wrong satellite shows in both lists.
        f.writeTuningFile("S 12000000 H 27500000\nS 12100000 H 27500000\n");
        chooseSatellite(*f.form, 1);
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(dbsetup::listFrequencies(*f.db, 2), (std::vector<uint16_t>{12000, 12100}));
        QCOMPARE(dbsetup::listFrequencies(*f.db, 1), (std::vector<uint16_t>{10714, 11836}));
        // Column 1 is the frequency, and row 2 is the second transponder below the heading.
        QCOMPARE(f.form->Satellites->TransponderGrid->GetCellEx(1, 2), QString("12100"));
    }

    void refusalsSayWhyAndImportNothing_data() {
        QTest::addColumn<QString>("file");  // MISSING and FOLDER name no file to read
        QTest::addColumn<int>("satelliteEntry");
        QTest::addColumn<QString>("message");  // FILE stands for the tuning file's path
        QTest::newRow("missing")
            << "MISSING" << 0
            << "Cannot read the tuning file \"FILE\": No such file or directory.\nNothing "
               "was imported.";
        QTest::newRow("folder")
            << "FOLDER" << 0
            << "Cannot read the tuning file \"FILE\": it is a folder.\nNothing was imported.";
        QTest::newRow("bad line") << "S 12100000 H 27500000\n[x]\nFREQUENCY = 12.1 GHz\n"
                                  << 0
                                  << "\"FILE\" has lines that are no part of a tuning file:\n"
                                     "Test-19.2E:2: the section has no POLARIZATION\n"
                                     "Test-19.2E:2: the section has no SYMBOL_RATE\n"
                                     "Test-19.2E:3: FREQUENCY \"12.1 GHz\" is no number of kHz\n"
                                     "Nothing was imported.";
        // The file is fine here and the satellite is the obstacle. Nine bits reach up to 511, so
        // 600 does not fit.
        QTest::newRow("Id of 600")
            << "S 12100000 H 27500000\n"
            << 2
            << "No transponders can be imported into C  (0.0 E): satellite 3 has the Id 600, "
               "which is wider than the 9 bits by which a transponder entry names its "
               "satellite.";
    }
    void refusalsSayWhyAndImportNothing() {
        QFETCH(QString, file);
        QFETCH(int, satelliteEntry);
        QFETCH(QString, message);
        ImportFixture f;
        if (file == "MISSING")
            f.tuningFile = f.folder.filePath("missing");
        else if (file == "FOLDER")
            f.tuningFile = f.folder.path();
        else
            f.writeTuningFile(file.toStdString());
        // Selected before the bytes are taken, so the comparison covers what the import does and
        // not the change of satellite.
        chooseSatellite(*f.form, satelliteEntry);
        const auto before = savedBytes(*f.db);
        f.form->Satellites->ImportTransponders->trigger();
        // A refusal comes before the preview and appears as a single message.
        QCOMPARE(f.previews, 0);
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Import Transponders"));
        // The path is known only at run time, so the table holds FILE in its place. The
        // replacement works on a copy because replace changes the string it is called on.
        QCOMPARE(f.messages[0].text, QString(message).replace("FILE", f.tuningFile));
    }

    void satellitesXmlTakesTheSatAtTheSatellitesPosition() {
        ImportFixture f;
        f.writeSatellitesXml(SatellitesXmlFile);
        f.clickImport = false;
        QString heading, summary;
        QList<QStringList> added, present, notHeld;
        f.look = [&](ScanImportDialog& d) {
            // findChild gives the first label it meets, so the heading has to stay the first
            // QLabel of the dialog.
            heading = d.findChild<QLabel*>()->text();
            summary = d.Summary->text();
            for (int r = 0; r < d.ToAdd->rowCount(); ++r) added << rowTexts(*d.ToAdd, r);
            for (int r = 0; r < d.Present->rowCount(); ++r) present << rowTexts(*d.Present, r);
            for (int r = 0; r < d.CannotHold->rowCount(); ++r) notHeld << rowTexts(*d.CannotHold, r);
        };
        f.form->Satellites->ImportTransponders->trigger();  // no sat choice: the test would fail on one
        QCOMPARE(f.previews, 1);
        // The position 192 of the second sat equals that of A, and no other sat has it, so it is
        // taken without a question. The &amp; of the file must arrive as a plain &.
        QCOMPARE(heading, QString("From satellites.xml, sat \"Astra 1KR & 1L (19.2E)\" into A  (19.2 E)"));
        QCOMPARE(summary, QString("To add: 2\nAlready present: 1\nCannot hold: 1"));
        QCOMPARE(added, (QList<QStringList>{{"8", "12100", "27500", "H", "DVB-S2", "8PSK", "3/4", "On"},
                                            {"9", "10700", "22000", "V", "DVB-S", "QPSK", "7/8", "Off"}}));
        QCOMPARE(present, (QList<QStringList>{{"7", "11836", "27500", "V", "DVB-S", "QPSK", "Auto", "Off",
                                               "already in the list as TP# 2"}}));
        QCOMPARE(
            notHeld,
            (QList<QStringList>{{"10", "11000", "30000", "V", "", "", "", "",
                                 "16APSK: the receiver knows DVB-S and DVB-S2 with QPSK or 8PSK only"}}));
    }

    void satellitesXmlImportIsOneStepThatUndoesToTheSavedBytes() {
        ImportFixture f;
        f.writeSatellitesXml(SatellitesXmlFile);
        // The bytes come from the opened file itself, through fileBytes, where the earlier undo
        // test takes a save of the database; the undo has to lead back to the file.
        const auto opened = f.fileBytes(f.nextOpenName);
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(dbsetup::listFrequencies(*f.db, 1), (std::vector<uint16_t>{10700, 10714, 11836, 12100}));
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), 5);
        QCOMPARE(f.form->statusBar()->currentMessage(),
                 QString("Imported 2 transponders from satellites.xml, sat \"Astra 1KR & 1L (19.2E)\""));
        const auto imported = savedBytes(*f.db);
        QCOMPARE(f.form->Edit->UndoAction->text(), QString("Undo Import Transponders"));
        f.form->Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == opened);
        QVERIFY(!f.form->Edit->UndoAction->isEnabled());
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), 3);
        f.form->Edit->RedoAction->trigger();
        QVERIFY(savedBytes(*f.db) == imported);
    }

    void satellitesXmlAsksForTheSatWhenNoneAloneStandsThere_data() {
        // The question comes up unless exactly one sat stands at the satellite's position. The
        // rows cover no match, two matches and a file whose only sat stands elsewhere.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("satelliteEntry");
        QTest::addColumn<int>("row");  // the row the user clicks; -1 cancels
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<QList<uint16_t>>("list");  // the satellite's list afterwards
        // The offered text gives the position in degrees, -50 as 5.0 W, and the line of the sat
        // tag. The count takes in every transponder of the sat, so Astra has 4, including the one
        // that is present and the one that cannot be held.
        const QStringList three{"Hotbird 13.0E  at 13.0 E  (line 3, transponders: 1)",
                                "Astra 1KR & 1L (19.2E)  at 19.2 E  (line 6, transponders: 4)",
                                "Eutelsat 5 West B  at 5.0 W  (line 12, transponders: 2)"};
        // Entry 1 is B, which has no position and so matches none of the three sats. Row 2 brings
        // in 11096 and 11179 beside its own 12000.
        QTest::newRow("none at 0.0 E, the user takes 5.0 W")
            << SatellitesXmlFile << 1 << 2 << three << 0 << QList<uint16_t>{11096, 11179, 12000};
        QTest::newRow("none at 0.0 E, cancelled")
            << SatellitesXmlFile << 1 << -1 << three << 0 << QList<uint16_t>{12000};
        // Both sats match A at 19.2 E. Their frequencies differ so that the list afterwards tells
        // which was taken: 12600 for New, 12500 for Old.
        const char* two =
            "<satellites>\n<sat name=\"Old\" position=\"192\">\n"
            "<transponder frequency=\"12500000\" symbol_rate=\"27500000\" polarization=\"0\"/></sat>\n"
            "<sat name=\"New\" position=\"192\">\n"
            "<transponder frequency=\"12600000\" symbol_rate=\"27500000\" "
            "polarization=\"0\"/></sat>\n</satellites>";
        QTest::newRow("two at 19.2 E, the first is highlighted, the user takes the second")
            << two << 0 << 1
            << QStringList{"Old  at 19.2 E  (line 2, transponders: 1)",
                           "New  at 19.2 E  (line 4, transponders: 1)"}
            << 0 << QList<uint16_t>{10714, 11836, 12600};
        const char* elsewhere =
            "<satellites><sat name=\"Thor\" position=\"-8\">\n"
            "<transponder frequency=\"10778000\" symbol_rate=\"24500000\" "
            "polarization=\"0\"/></sat></satellites>";
        // A single sat is still not taken unasked when its position, 0.8 W, is not that of the
        // satellite, 19.2 E.
        QTest::newRow("the only sat stands elsewhere")
            << elsewhere << 0 << 0 << QStringList{"Thor  at 0.8 W  (line 1, transponders: 1)"} << 0
            << QList<uint16_t>{10714, 10778, 11836};
    }
    void satellitesXmlAsksForTheSatWhenNoneAloneStandsThere() {
        QFETCH(QString, file);
        QFETCH(int, satelliteEntry);
        QFETCH(int, row);
        QFETCH(QStringList, offered);
        QFETCH(int, highlighted);
        QFETCH(QList<uint16_t>, list);
        ImportFixture f;
        f.writeSatellitesXml(file.toStdString());
        // Has to be in place before the trigger, since the import asks for the sat while it runs.
        f.chooseSatRow(row);
        chooseSatellite(*f.form, satelliteEntry);
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(f.satChoices, 1);
        QCOMPARE(f.offeredSats, offered);
        QCOMPARE(f.highlightedSat, highlighted);
        QVERIFY2(f.satQuestion.startsWith("No sat of satellites.xml stands alone at the position of "),
                 qPrintable(f.satQuestion));
        // Cancelling the choice ends the import before the preview; a row taken leads on to
        // exactly one.
        QCOMPARE(f.previews, row >= 0 ? 1 : 0);
        // Entries of the box count from 0, satellites from 1.
        const std::vector<uint16_t> frequencies =
            dbsetup::listFrequencies(*f.db, unsigned(satelliteEntry) + 1);
        QCOMPARE(QList<uint16_t>(frequencies.begin(), frequencies.end()), list);
        QVERIFY(f.messages.empty());
    }

    void satellitesXmlFaultsSayWhyAndImportNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");  // FILE stands for the file's path
        QTest::newRow("an unclosed tag")
            << "<?xml version=\"1.0\"?>\n<satellites>\n<sat name=\"A\" position=\"192\">\n<transponder "
               "frequency=\"1\"\n"
            << "\"FILE\" cannot be read as satellites.xml:\nsatellites.xml:4: the tag <transponder> is never "
               "closed\nNothing was imported.";
        QTest::newRow("a bad attribute") << "<satellites>\n<sat name=A position=\"192\"/>\n</satellites>\n"
                                         << "\"FILE\" cannot be read as satellites.xml:\nsatellites.xml:2: "
                                            "the attribute name of <sat> has a "
                                            "value without quotes\nNothing was imported.";
        // This sat stands at 19.2 E like A, the satellite selected on opening, so it is taken
        // without a choice and its values are reached. Both faults are listed in one message
        // instead of stopping at the first.
        QTest::newRow("unknown values in the sat")
            << "<satellites>\n<sat name=\"Astra\" position=\"192\">\n"
               "<transponder frequency=\"12100000\" symbol_rate=\"27500000\" polarization=\"5\"/>\n"
               "<transponder frequency=\"12200000\" symbol_rate=\"27500000\" polarization=\"0\" "
               "modulation=\"9\"/>\n</sat>\n</satellites>\n"
            << "The sat \"Astra\" of \"FILE\" has values this import does not know:\n"
               "satellites.xml:3: polarization \"5\" is none of 0 (horizontal), 1 (vertical), 2 (circular "
               "left), "
               "3 (circular right)\n"
               "satellites.xml:4: modulation \"9\" is none of 0 (auto), 1 (QPSK), 2 (8PSK), 3 (16QAM), 4 "
               "(16APSK), 5 (32APSK)\nNothing was imported.";
        // Well formed but without a sat: this gets a message of its own and no empty choice.
        QTest::newRow("no sat") << "<satellites>\n</satellites>\n"
                                << "\"FILE\" holds no sat.\nNothing was imported.";
    }
    void satellitesXmlFaultsSayWhyAndImportNothing() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        ImportFixture f;
        f.writeSatellitesXml(file.toStdString());
        const auto before = savedBytes(*f.db);
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(f.previews, 0);
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Import Transponders"));
        QCOMPARE(f.messages[0].text, QString(message).replace("FILE", f.tuningFile));
    }

    // With ORBITAX_SHOTS=FOLDER, the choice and the preview of a satellites.xml as a user sees them.
    void satellitesXmlScreenshots() {
        const QString shots = qEnvironmentVariable("ORBITAX_SHOTS");
        // QSKIP leaves the test here, so an ordinary run writes no pictures.
        if (shots.isEmpty()) QSKIP("ORBITAX_SHOTS names no folder for the pictures");
        ImportFixture f;
        f.writeSatellitesXml(SatellitesXmlFile);
        // B has no position that a sat of the file shares, so the choice dialog comes up and can
        // be pictured.
        chooseSatellite(*f.form, 1);
        f.answers.RunSatChoiceDialog = [&](SatChoiceDialog& d) {
            d.show();
            if (!QTest::qWaitForWindowExposed(&d))
                QTest::qFail("the dialog never showed", __FILE__, __LINE__);
            d.grab().save(shots + "/sat-choice.png");
            // Set after the picture, which therefore shows the row the dialog highlighted. Row 1
            // is Astra, whose entries fill the preview, among them one that cannot be held.
            d.Sats->setCurrentRow(1);
            // The dialog is answered without a click; the braces turn the enum value into the int
            // the answer returns.
            return int{QDialog::Accepted};
        };
        f.clickImport = false;
        f.look = [&](ScanImportDialog& d) {
            d.show();
            if (!QTest::qWaitForWindowExposed(&d))
                QTest::qFail("the dialog never showed", __FILE__, __LINE__);
            d.grab().save(shots + "/preview.png");
            // Tab 2 is "Cannot hold", the last of the three.
            d.Parts->setCurrentIndex(2);
            d.grab().save(shots + "/preview-cannot-hold.png");
        };
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(f.previews, 1);
    }

    // A real file of the package: its APSK entry and its repeats are named, the rest goes in.
    void importsThePackagesFile() {
        const QString path = "/usr/share/dvb/dvb-s/Eutelsat5_5.0W";
        // Skips instead of failing where the package is not installed.
        if (!QFile::exists(path)) QSKIP("/usr/share/dvb/dvb-s is missing: install Debian's dtv-scan-tables");
        ImportFixture f;
        f.tuningFile = path;
        int added = 0;
        QString summary;
        f.look = [&](ScanImportDialog& d) {
            added = d.ToAdd->rowCount();
            summary = d.Summary->text();
        };
        chooseSatellite(*f.form, 1);
        f.form->Satellites->ImportTransponders->trigger();
        QVERIFY2(summary.contains("Cannot hold: 2"), qPrintable(summary));
        // A lower bound and not an exact number, so that the package may gain or lose some entries
        // without breaking the test.
        QVERIFY(added > 40);
        // B held one entry, 12000, before the import, hence one more than were added.
        QCOMPARE(f.db->ScanTpCount(2), unsigned(added) + 1);
        // One row more than the entries of B, for the heading.
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), added + 2);
    }
};

// Supplies main with the application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ScanImportTest)
#include "ScanImportTest.moc"
