// "Export Channels..." and "Export Transponders...": the files are read back as CSV, with the columns
// orbitax lists and the names in UTF-8.
#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include "tests/support/CsvReader.h"
#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/GridDriver.h"

using dbfile::DbFileBuilder;

namespace {

// The first record of an export is compared with this whole, so the order of the names counts as
// much as the names. Its size, 16, is also the number of fields a data row must have.
const csv::Record ChannelHeader{
    "row", "index",     "number",    "name",    "tp",      "frequency_mhz", "symbol_rate", "polarisation",
    "ca",  "video_pid", "audio_pid", "ac3_pid", "ttx_pid", "pcr_pid",       "pmt_pid",     "service_id"};

// TV 001..003 and Radio 004, 005 on two transponders; satellites SAT 001 and SAT 002 with three entries
// each; lists "List 001" (channels 0 1 2) and "List 002" (channels 1 2 3).
std::vector<uint8_t> database() {
    // Indexes run from 0 through the TV channels and on into the radio ones, so three TV channels
    // put the first radio channel at index 3. The expected indexes and names in the tests below
    // follow from these counts.
    return DbFileBuilder().channels(3, 2).transponders(2).satellites(3).scanTps(3).favLists(2, 3).build();
}

// The bytes go to the reader undecoded, so a test can check the encoding itself. A reading problem
// comes back in the document's error text.
csv::Document readBack(const EditorFixture& f, const QString& path) {
    const std::vector<uint8_t> bytes = f.fileBytes(path);
    return csv::read(std::string(bytes.begin(), bytes.end()));
}

// Decodes the fields so that they compare with Qt string lists. A test of the encoding has to
// compare the raw fields instead.
QStringList texts(const std::vector<std::string>& fields) {
    QStringList list;
    for (const std::string& field : fields) list << QString::fromUtf8(field);
    return list;
}

// Gives false when the window is not exposed in time; callers wrap it in QVERIFY to stop before
// sending clicks and keys.
bool showWindow(EditorFixture& f) {
    f.form->show();
    return QTest::qWaitForWindowExposed(f.form.get());
}

// A click on the button's indicator, where a user clicks it.
void clickRadio(QRadioButton* button) {
    // Without a position QTest clicks the widget's centre, which on a button stretched wider than
    // its label can lie outside the part that reacts.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    QVERIFY(button->isChecked());
}

}  // namespace

// The fixture stands in for the file name prompt: nextExportName is its answer, exportQuestions
// keeps the caption and suggested name it was given, and messages keeps what the user was told.
class ExportCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void exportsWaitForAFile() {
        EditorFixture f;
        QVERIFY(!f.form->Files->ExportChannels->isEnabled());
        QVERIFY(!f.form->Files->ExportTransponders->isEnabled());
        QVERIFY(f.open(database()));
        QVERIFY(f.form->Files->ExportChannels->isEnabled());
        QVERIFY(f.form->Files->ExportTransponders->isEnabled());
    }

    void channelsExportTheViewShownInItsOrder_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QStringList>("indexes");
        QTest::addColumn<QStringList>("names");
        // The index column is the channel's place in the database, not in the view: the second
        // favourite list starts at index 1 and crosses from TV to radio at index 3. The space in
        // "List 002" becomes an underscore in the suggested file name.
        QTest::newRow("TV") << "tv"
                            << "tv-channels.csv" << QStringList{"0", "1", "2"}
                            << QStringList{"TV 001", "TV 002", "TV 003"};
        QTest::newRow("radio") << "radio"
                               << "radio-channels.csv" << QStringList{"3", "4"}
                               << QStringList{"Radio 004", "Radio 005"};
        QTest::newRow("second favourite list") << "fav"
                                               << "favourites-List_002.csv" << QStringList{"1", "2", "3"}
                                               << QStringList{"TV 002", "TV 003", "Radio 004"};
    }
    void channelsExportTheViewShownInItsOrder() {
        QFETCH(QString, view);
        QFETCH(QString, suggested);
        QFETCH(QStringList, indexes);
        QFETCH(QStringList, names);
        EditorFixture f;
        QVERIFY(f.open(database()));
        QVERIFY(showWindow(f));
        // The TV row needs no click, as that view is the one shown after opening.
        if (view == "radio") clickRadio(f.form->Channels->RadioButton2);
        if (view == "fav") {
            clickRadio(f.form->Channels->FavRadioBtn);
            QTest::keyClick(f.form->Channels->FavComboBox, Qt::Key_Down);
            QCOMPARE(f.form->Channels->FavComboBox->currentIndex(), 1);
        }
        // The answer must be in place before the trigger, because the name is asked for while the
        // action runs.
        f.nextExportName = f.folder.filePath("channels.csv");
        f.form->Files->ExportChannels->trigger();
        QCOMPARE(f.exportQuestions.size(), std::size_t{1});
        QCOMPARE(f.exportQuestions[0].caption, QString("Export Channels"));
        QCOMPARE(f.exportQuestions[0].text, suggested);
        const csv::Document doc = readBack(f, f.nextExportName);
        // Comparing the text with an empty string makes a failure print the reader's own message.
        QCOMPARE(QString::fromStdString(doc.error), QString());
        QVERIFY(!doc.records.empty());
        QVERIFY(doc.records[0] == ChannelHeader);
        QCOMPARE(texts(csv::column(doc, "index")), indexes);
        QCOMPARE(texts(csv::column(doc, "name")), names);
        QStringList rows;
        // Rows count from 1 in whichever view is exported: radio channels with indexes 3 and 4 are
        // rows 1 and 2.
        for (int r = 1; r <= indexes.size(); ++r) rows << QString::number(r);
        QCOMPARE(texts(csv::column(doc, "row")), rows);
        for (const csv::Record& record : doc.records) QCOMPARE(record.size(), ChannelHeader.size());
        QVERIFY(f.messages.empty());
    }

    // The name is typed as a user types it, stored as Latin-1 bytes and exported as UTF-8.
    void namesAreWrittenAsUtf8() {
        EditorFixture f;
        QVERIFY(f.open(database()));
        QVERIFY(showWindow(f));
        // Grid row 0 is the heading, so row 2 holds the second channel, which the database knows
        // as index 1.
        griddriver::clickCell(f.form->Channels->ChannelGrid, channelcol::Name, 2);
        griddriver::typeOnGrid(f.form->Channels->ChannelGrid, QString::fromUtf8("Café Zürich"));
        griddriver::pressEnter(f.form->Channels->ChannelGrid);
        TChannelRec stored{};
        f.db->GetChannel(1, &stored);
        // A hex escape runs on for as long as hex digits follow. These end where meant because a
        // space and an "r" come next; a name with a letter from a to f there would need a split
        // literal.
        QCOMPARE(QByteArray(stored.Name), QByteArray("Caf\xE9 Z\xFCrich"));
        f.nextExportName = f.folder.filePath("tv.csv");
        f.form->Files->ExportChannels->trigger();
        const csv::Document doc = readBack(f, f.nextExportName);
        QCOMPARE(QString::fromStdString(doc.error), QString());
        // Compared as bytes: E9 and FC in the database must have become the pairs C3 A9 and C3 BC.
        QVERIFY(csv::column(doc, "name") ==
                (std::vector<std::string>{"TV 001", "Caf\xC3\xA9 Z\xC3\xBCrich", "TV 003"}));
    }

    void transpondersExportTheSelectedSatellitesList() {
        EditorFixture f;
        QVERIFY(f.open(database()));
        QVERIFY(showWindow(f));
        f.form->ShowPage(1);
        // One key press takes the box from index 0 to 1, which is satellite 2, since satellites
        // are numbered from 1.
        QTest::keyClick(f.form->Satellites->SatComboBox2, Qt::Key_Down);
        QCOMPARE(f.form->Satellites->SelectedSatellite(), 2u);
        f.nextExportName = f.folder.filePath("tps.csv");
        f.form->Files->ExportTransponders->trigger();
        QCOMPARE(f.exportQuestions.size(), std::size_t{1});
        QCOMPARE(f.exportQuestions[0].caption, QString("Export Transponders"));
        QCOMPARE(f.exportQuestions[0].text, QString("transponders-SAT_002.csv"));
        const csv::Document doc = readBack(f, f.nextExportName);
        QCOMPARE(QString::fromStdString(doc.error), QString());
        // Comparing the whole document also fixes the number and order of the records. The
        // frequency and symbol rate differ from row to row, so swapped entries would show.
        QVERIFY(doc.records == (std::vector<csv::Record>{
                                   {"entry", "frequency_mhz", "symbol_rate", "polarisation", "standard",
                                    "modulation", "fec", "pilot"},
                                   {"1", "10700", "27500", "H", "DVB-S2", "QPSK", "1/2", "Off"},
                                   {"2", "10720", "27499", "V", "DVB-S2", "8PSK", "2/3", "On"},
                                   {"3", "10740", "27498", "H", "DVB-S", "QPSK", "3/4", "Off"},
                               }));
    }

    void cancelledExportWritesNothing() {
        EditorFixture f;
        QVERIFY(f.open(database()));
        // An empty name stands for a cancelled prompt.
        f.nextExportName.clear();
        f.form->Files->ExportChannels->trigger();
        f.form->Files->ExportTransponders->trigger();
        QCOMPARE(f.exportQuestions.size(), std::size_t{2});
        // The listing must hold just the opened database, so an empty export left behind would
        // fail here.
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList{"db.bin"});
        QVERIFY(f.messages.empty());
    }

    void failedExportNamesTheFileAndWhy() {
        EditorFixture f;
        QVERIFY(f.open(database()));
        // The folder "missing" is never made, so the system refuses to create the file and its
        // reason has to reach the message.
        f.nextExportName = f.folder.filePath("missing/channels.csv");
        f.form->Files->ExportChannels->trigger();
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Error"));
        QVERIFY2(f.messages[0].text.contains(f.nextExportName), qPrintable(f.messages[0].text));
        QVERIFY2(f.messages[0].text.contains("No such file or directory"), qPrintable(f.messages[0].text));
    }

    // Exporting over a file that is there replaces it whole.
    void exportReplacesAnOlderFile() {
        EditorFixture f;
        QVERIFY(f.open(database()));
        // The old content is far longer than the new export, so a write that did not cut the file
        // would leave a tail of "x" to be read as more data. The four records are the header and
        // three TV channels.
        f.nextExportName = f.writeFile("old.csv", std::vector<uint8_t>(5000, 'x'));
        f.form->Files->ExportChannels->trigger();
        QCOMPARE(readBack(f, f.nextExportName).records.size(), std::size_t{4});
    }
};

QTEST_MAIN(ExportCommandsTest)
#include "ExportCommandsTest.moc"
