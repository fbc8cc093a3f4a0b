// The window as a new user meets it: numbers and names typed key by key into the real editors, keys typed
// on cells that cannot be edited, clicks with Shift and Ctrl, questions before work is lost, refusals that
// say why, and texts and boxes that fit where they are drawn.
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>
#include <memory>

#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/GridDriver.h"

using dbfile::DbFileBuilder;
using dbfile::Section;
using namespace griddriver;
using namespace channelcol;

namespace {

// The stride of one record in the channel section, so channel n starts at byte 72 * n. The name of
// channel 1, for instance, starts at 72 + 36 = 108.
constexpr unsigned ChannelBytes = 72;

// Which grid a test row means. These values are not page numbers: pageOf() turns them into those,
// and Favourites (2) lies on page 3.
enum Grid { Channels, Transponders, Favourites };

// Patches the name into the raw section bytes and hands the section back to the builder. All 25
// name bytes are zeroed first, so a shorter name leaves no tail of the old one. The name must not
// exceed 25 bytes: the next byte, 36 + 25 = 61, already belongs to the value that withTpIndex
// changes.
DbFileBuilder& withChannelName(DbFileBuilder& b, unsigned channel, const QByteArray& name) {
    auto channels = b.sectionBytes(Section::Channels);
    std::fill_n(channels.begin() + ChannelBytes * channel + 36, 25, 0);
    std::copy(name.begin(), name.end(), channels.begin() + ChannelBytes * channel + 36);
    return b.section(Section::Channels, channels);
}

// The transponder index is the low 11 bits of the little-endian value at byte 61 of the record.
// The mask clears just those bits and keeps the ones above. The new index is not masked, so it
// must be at most 2047 (0x7FF) or it would spill into its neighbours.
DbFileBuilder& withTpIndex(DbFileBuilder& b, unsigned channel, unsigned tp) {
    auto channels = b.sectionBytes(Section::Channels);
    const std::size_t at = ChannelBytes * channel + 61;
    dbfile::writeLe(channels, at, (dbfile::readLe(channels, at) & ~0x7FFu) | tp);
    return b.section(Section::Channels, channels);
}

// List names follow one leading byte of the section, 25 bytes each, so list 1 starts at byte 26. A
// longer name would run into the next list's.
DbFileBuilder& withFavListName(DbFileBuilder& b, unsigned list, const QByteArray& name) {
    auto fav = b.sectionBytes(Section::Favourites);
    std::fill_n(fav.begin() + 1 + 25 * list, 25, 0);
    std::copy(name.begin(), name.end(), fav.begin() + 1 + 25 * list);
    return b.section(Section::Favourites, fav);
}

// Five channels on two transponders, three satellites with two entries each, two favourite lists.
std::vector<uint8_t> smallFile() {
    return DbFileBuilder().channels(5).transponders(2).satellites(3).scanTps(2).favLists(2, 2).build();
}

// Reads the name from the database, not from the grid, so a test can tell a stored name from one
// merely shown. The channel is a zero-based database index; callers that start from a grid row go
// through ViewChannel(). The strnlen bound covers a name that fills the whole field and has no
// terminating zero.
QString storedName(const TChannelDb& db, int channel) {
    TChannelRec rec{};
    db.GetChannel(channel, &rec);
    return QString::fromLatin1(rec.Name, static_cast<qsizetype>(strnlen(rec.Name, sizeof rec.Name)));
}

// Row 0 of the grid is the header, so the texts start at row 1.
QStringList column(const StringGrid* grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid->RowCount(); ++row) texts << grid->GetCellEx(col, row);
    return texts;
}

// The rows that show a highlight.
QList<int> highlightedRows(const StringGrid* grid) {
    // The selection lists one index per cell, so a fully selected row turns up once for each
    // column; the contains() check reduces that to one entry. Model rows count from 0 and grid
    // rows from 1, hence the + 1.
    QList<int> rows;
    for (const QModelIndex& index : grid->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row() + 1)) rows << index.row() + 1;
    return rows;
}

// A shown window on the file, its page at the front.
struct ShownEditor {
    // Owns the form and the database, so references from w() and pointers from grid() are good
    // only as long as this object lives.
    EditorFixture f;
    // The file is loaded and the page and size are set before the window is shown. The wait
    // matters because the tests click at pixel positions and measure widths, which needs a window
    // that is laid out and on screen.
    explicit ShownEditor(const std::vector<uint8_t>& image, int page = 0, QSize size = {969, 680}) {
        f.open(image);
        f.form->ShowPage(page);
        f.form->resize(size);
        f.form->show();
        exposed = QTest::qWaitForWindowExposed(f.form.get());
    }
    bool exposed = false;
    TEditorForm& w() { return *f.form; }
    StringGrid* grid(int which) {
        return which == Channels       ? w().Channels->ChannelGrid
               : which == Transponders ? w().Satellites->TransponderGrid
                                       : w().Favourites->FavListGrid;
    }
    // Empty when the status bar shows no message, which is how the tests check that nothing was
    // said.
    QString status() { return w().statusBar()->currentMessage(); }
};

// Page 2 holds none of these grids, so the favourites are on page 3. A grid must be on the front
// page before it can be clicked.
int pageOf(int grid) { return grid == Channels ? 0 : grid == Transponders ? 1 : 3; }

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with "_data" first
// to fill its table. Every test builds its own fixture, so no edit, answer or selection carries
// over to the next. The usual path is to act through the widgets and then compare what the grid
// shows with what the database holds, since either could be right while the other is wrong.
// Questions and message boxes are answered and recorded by the fixture, which lets a test count
// them.
class UserInputTest : public QObject {
    Q_OBJECT

  private slots:
    // --- Numbers --------------------------------------------------------------------------------------

    void numbersAreTakenAsTypedAndBroughtIntoRangeWithAWord_data() {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("note");  // part of the status bar's word; empty: none
        // Columns declared as int accept only int values, so the enumerators are converted here
        // and with int(...) in the rows.
        const int ch = Channels, tp = Transponders;
        // The number is moved to the nearest limit, not rejected: the frequency range is 925 to
        // 13875, so 99999 becomes 13875 and -5 becomes 925.
        QTest::newRow("channels Frequency 99999") << ch << int(Frequency) << "99999"
                                                  << "13875"
                                                  << "Frequency: 99999 is above 13875";
        QTest::newRow("channels Frequency in range") << ch << int(Frequency) << "11954"
                                                     << "11954"
                                                     << "";
        QTest::newRow("channels Frequency -5") << ch << int(Frequency) << "-5"
                                               << "925"
                                               << "Frequency: -5 is below 925";
        QTest::newRow("channels Symbol Rate 50000") << ch << int(SymbolRate) << "50000"
                                                    << "45000"
                                                    << "Symbol Rate: 50000 is above 45000";
        QTest::newRow("channels Symbol Rate 5") << ch << int(SymbolRate) << "5"
                                                << "1000"
                                                << "Symbol Rate: 5 is below 1000";
        // Hexadecimal is not understood: the cell must end up as 0, not 31, and the note quotes
        // the text as typed.
        QTest::newRow("channels CA 0x1F") << ch << int(Ca) << "0x1F"
                                          << "0"
                                          << "CA: \"0x1F\" is not a whole number";
        QTest::newRow("channels Video PID 70000") << ch << int(VideoPid) << "70000"
                                                  << "65535"
                                                  << "Video PID: 70000 is above 65535";
        QTest::newRow("channels Audio PID -5") << ch << int(AudioPid) << "-5"
                                               << "0"
                                               << "Audio PID: -5 is below 0";
        // The upper limit itself is in range and earns no note; 65536 in the Service ID row is the
        // first value that does.
        QTest::newRow("channels AC-3 PID 65535") << ch << int(Ac3Pid) << "65535"
                                                 << "65535"
                                                 << "";
        QTest::newRow("channels TTX PID 99999") << ch << int(TtxPid) << "99999"
                                                << "65535"
                                                << "TTX PID: 99999 is above 65535";
        QTest::newRow("channels PCR PID 8191") << ch << int(PcrPid) << "8191"
                                               << "8191"
                                               << "";
        QTest::newRow("channels PMT PID x") << ch << int(PmtPid) << "x"
                                            << "0"
                                            << "PMT PID: \"x\" is not a whole number";
        QTest::newRow("channels Service ID 65536") << ch << int(ServiceId) << "65536"
                                                   << "65535"
                                                   << "Service ID: 65536 is above 65535";
        // In the transponder grid column 1 is the frequency and column 2 the symbol rate.
        QTest::newRow("transponders Frequency 99999") << tp << 1 << "99999"
                                                      << "13875"
                                                      << "Frequency: 99999 is above 13875";
        QTest::newRow("transponders Frequency -5") << tp << 1 << "-5"
                                                   << "925"
                                                   << "Frequency: -5 is below 925";
        QTest::newRow("transponders Frequency in range") << tp << 1 << "12188"
                                                         << "12188"
                                                         << "";
        QTest::newRow("transponders Symbol Rate 50000") << tp << 2 << "50000"
                                                        << "45000"
                                                        << "Symbol Rate: 50000 is above 45000";
        // Text that is no number ends at 1000 here, the same floor that a symbol rate of 5 is
        // raised to in the channel grid.
        QTest::newRow("transponders Symbol Rate 0x1F") << tp << 2 << "0x1F"
                                                       << "1000"
                                                       << "Symbol Rate: \"0x1F\" is not a whole number";
    }
    void numbersAreTakenAsTypedAndBroughtIntoRangeWithAWord() {
        QFETCH(int, grid);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, note);
        ShownEditor e(smallFile(), pageOf(grid));
        StringGrid* g = e.grid(grid);
        // The click makes the cell current, typing opens its editor and Enter commits it. Row 2 is
        // used so that a transponder sorted to the front visibly changes its row.
        clickCell(g, col, 2);
        typeOnGrid(g, typed);
        pressEnter(g);
        // The list stays sorted: a frequency below the first entry's (10700) takes the entry to row 1.
        const int rowAfter = grid == Transponders && col == 1 && stored.toInt() < 10700 ? 1 : 2;
        QCOMPARE(g->GetCellEx(col, rowAfter), stored);
        // The current row must follow the entry when sorting moves it. With 925 stored it goes
        // from row 2 to row 1; with 12188 it stays.
        QCOMPARE(g->Row(), rowAfter);
        if (grid == Channels) {
            TChannelRec rec{};
            // A channel record holds no frequency or symbol rate of its own. They are read from
            // the transponder it points to, so the check follows the index from the channel to
            // that record.
            e.f.db->GetChannel(e.f.db->ViewChannel(2), &rec);
            TTransponderRec t{};
            e.f.db->GetTransponder(static_cast<int>(tpIndex(rec)), &t);
            // The transponder stores kHz while the grid shows MHz: 11954000 / 1000 = 11954. Any
            // column not named in this chain is compared with the service ID, so a new column in
            // the table needs its own branch here.
            const uint32_t value = col == Frequency    ? t.FrequencyKhz / 1000
                                   : col == SymbolRate ? t.SymbolRate
                                   : col == Ca         ? rec.Ca
                                   : col == VideoPid   ? rec.VideoPid
                                   : col == AudioPid   ? rec.AudioPid
                                   : col == Ac3Pid     ? rec.Ac3Pid
                                   : col == TtxPid     ? rec.TtxPid
                                   : col == PcrPid     ? rec.PcrPid
                                   : col == PmtPid     ? rec.PmtPid
                                                       : rec.ServiceId;
            QCOMPARE(QString::number(value), stored);
        } else {
            TScanTpRec entry{};
            // Satellites count from 1 but their entries from 0, so grid row 2 is entry 1. This
            // frequency is already in MHz and needs no division.
            e.f.db->GetScanTp(1, static_cast<unsigned>(rowAfter) - 1, &entry);
            QCOMPARE(QString::number(col == 1 ? entry.FrequencyMhz : entry.SymbolRate), stored);
        }
        // An accepted number must leave the status bar empty. A corrected one is checked by its
        // beginning only, so the message may go on after the note.
        if (note.isEmpty())
            QCOMPARE(e.status(), QString());
        else
            QVERIFY2(e.status().startsWith(note), qPrintable(e.status()));
        QVERIFY(e.f.messages.empty());  // a word in the status bar, never a box
    }

    void aNumberEndedByClickingElsewhereIsTakenAsTyped() {
        ShownEditor e(smallFile());
        StringGrid* g = e.w().Channels->ChannelGrid;
        clickCell(g, Frequency, 2);
        typeOnGrid(g, "99999");
        // No Enter is pressed: leaving the editor for a cell in another row has to commit the
        // number with the same range check and the same message.
        clickCell(g, Name, 4);
        QCOMPARE(g->GetCellEx(Frequency, 2), QString("13875"));
        QVERIFY(e.status().startsWith("Frequency: 99999 is above 13875"));
    }

    // --- Names ----------------------------------------------------------------------------------------

    void nameEditorsRefuseWhatTheFileCannotHoldAndSayWhy_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("stored");  // else nothing storable was typed and the old name stays
        // Three editors with three texts each give nine rows, so all editors are held to the same
        // rule.
        for (const char* editor : {"channel name", "list name", "satellite name"}) {
            // Every Cyrillic letter is dropped and just the space between the two words remains. A
            // lone space is not storable as a name, so the old name stays.
            QTest::addRow("%s, Cyrillic", editor)
                << editor << QString::fromUtf8("Первый канал") << QString(" ") << false;
            // Only the emoji is dropped. The spaces on both sides of it remain, which is why the
            // expected text has two in a row.
            QTest::addRow("%s, emoji", editor)
                << editor << QString::fromUtf8("Sport 😀 HD") << "Sport  HD" << true;
            QTest::addRow("%s, Latin-1", editor)
                << editor << QString::fromUtf8("Télé Ü") << QString::fromUtf8("Télé Ü") << true;
        }
    }
    void nameEditorsRefuseWhatTheFileCannotHoldAndSayWhy() {
        QFETCH(QString, editor);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, stored);
        // A text that comes through unchanged must cause no message, so the expectation follows
        // from comparing the two.
        const bool refused = kept != typed;
        const int page = editor == "channel name" ? 0 : editor == "list name" ? 3 : 1;
        ShownEditor e(smallFile(), page);
        TEditorForm& w = e.w();
        QLineEdit* edit = nullptr;
        StringGrid* grid = nullptr;
        if (editor == "satellite name") {
            edit = w.Satellites->SatNameEdit;
            QTest::mouseClick(edit, Qt::LeftButton);
            // Selecting everything makes the typed text replace the old name; otherwise the two
            // would be mixed and the comparison with the expected text would fail.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // it shows the satellite's name
            typeText(edit, typed);
        } else {
            grid = editor == "channel name" ? w.Channels->ChannelGrid : w.Favourites->FavListGrid;
            const int col = editor == "channel name" ? int(Name) : 1;
            clickCell(grid, col, 1);
            typeOnGrid(grid, typed);
            // The keys must now be going to a line edit, the editor open in the cell. It is
            // inspected before Enter, because committing closes it.
            edit = qobject_cast<QLineEdit*>(keyTarget(grid));
            QVERIFY(edit);
        }
        QCOMPARE(edit->text(), kept);  // what the user sees while typing
        QCOMPARE(e.status().contains("cannot be stored"), refused);
        if (refused) QVERIFY(e.status().contains("Latin-1"));

        if (grid) {
            const int col = editor == "channel name" ? int(Name) : 1;
            // Taken before Enter, so it is the name that must survive when nothing storable was
            // typed.
            const QString before = grid->GetCellEx(col, 1);
            pressEnter(grid);
            // Grid row 1 is list 0 in the database, while a channel row is translated by
            // ViewChannel().
            const QString name = editor == "channel name" ? storedName(*e.f.db, e.f.db->ViewChannel(1))
                                                          : QString::fromLatin1(e.f.db->FavListName(0));
            QCOMPARE(name, stored ? kept : before);
            QCOMPARE(grid->GetCellEx(col, 1), stored ? kept : before);
        } else {
            // This editor is committed by the add button, not by Enter. A usable name raises the
            // count from 3 to 4 and the new satellite becomes the selected entry, shown as name,
            // two spaces and position, such as "Sport  HD  (0.0 E)". A lone space must change
            // neither the count nor the selection.
            const unsigned satellites = e.f.db->SatelliteCount();
            const QString shown = w.Satellites->SatComboBox2->currentText();
            w.Satellites->AddSatBtn->click();
            QCOMPARE(e.f.db->SatelliteCount(), stored ? satellites + 1 : satellites);
            QCOMPARE(w.Satellites->SatComboBox2->currentText(), stored ? kept + "  (0.0 E)" : shown);
        }
    }

    // --- Keys typed where nothing can be edited ------------------------------------------------------

    void typingOnACellThatCannotBeEditedNeverMovesTheRow_data() {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        // Digits are typed on purpose: a grid that used keys to search for a matching row would
        // jump to another one.
        QTest::newRow("channels: blank transponder cells") << int(Channels) << int(Frequency) << "12000";
        QTest::newRow("channels: Ch") << int(Channels) << int(Ch) << "3";
        QTest::newRow("transponders: TP#") << int(Transponders) << 0 << "2";
        QTest::newRow("favourites: No.") << int(Favourites) << 0 << "2";
    }
    void typingOnACellThatCannotBeEditedNeverMovesTheRow() {
        QFETCH(int, grid);
        QFETCH(int, col);
        QFETCH(QString, typed);
        // Channel 1 names no transponder, so its tuning cells are blank and cannot be edited.
        DbFileBuilder b;
        b.channels(4).transponders(2).satellites(2).scanTps(3).favLists(3, 1);
        // 2047 sets all eleven index bits, far beyond the two transponders in the file. Channel 0
        // is row 1 of the grid.
        ShownEditor e(withTpIndex(b, 0, 2047).build(), pageOf(grid));
        StringGrid* g = e.grid(grid);
        // Comparing the complete saved image catches a change anywhere in the data, not just in
        // the clicked cell.
        const auto before = savedBytes(*e.f.db);
        clickCell(g, col, 1);
        typeOnGrid(g, typed);
        pressEnter(g);
        QCOMPARE(g->Row(), 1);
        QVERIFY(savedBytes(*e.f.db) == before);
        // The blank cell stays blank, and the typed 12000 has not reached the transponders that
        // the other three channels use.
        if (grid == Channels) QCOMPARE(column(g, Frequency), (QStringList{"", "10701", "10700", "10701"}));
    }

    // --- One row at a time (the channel grid picks several: ChannelRowsTest) ---------------------------

    void shiftClickHighlightsOneRow_data() {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("col");
        for (int grid : {int(Transponders), int(Favourites)}) {
            QTest::addRow("grid %d, fixed column", grid) << grid << 0;
            QTest::addRow("grid %d, a data column", grid) << grid << (grid == Channels ? int(Name) : 1);
        }
    }
    void shiftClickHighlightsOneRow() {
        QFETCH(int, grid);
        QFETCH(int, col);
        // Eight entries in each grid, so that rows 2 and 5 both exist with others between them.
        ShownEditor e(
            DbFileBuilder().channels(8).transponders(2).satellites(2).scanTps(8).favLists(8, 1).build(),
            pageOf(grid));
        StringGrid* g = e.grid(grid);
        clickCell(g, col, 2);
        clickCell(g, col, 5, Qt::ShiftModifier);
        // A range selection would give rows 2 to 5 here; only the last clicked row may be
        // highlighted.
        QCOMPARE(highlightedRows(g), (QList<int>{5}));
        QCOMPARE(g->Row(), 5);
    }

    void deleteRemovesExactlyTheHighlightedChannels() {
        ShownEditor e(smallFile());
        StringGrid* g = e.w().Channels->ChannelGrid;
        clickCell(g, Ch, 2);
        // The Shift click extends the highlight from row 2 to row 4, so Delete removes three of
        // the five channels. TV 005 closes up to row 2, and the highlight goes there.
        clickCell(g, Ch, 4, Qt::ShiftModifier);
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(column(g, Name), (QStringList{"TV 001", "TV 005"}));
        QCOMPARE(highlightedRows(g), (QList<int>{2}));

        // A row the user took the highlight off is not acted on.
        clickCell(g, Ch, 2, Qt::ControlModifier);
        // Delete goes by the highlight, not by the current cell: with nothing highlighted both
        // remaining channels must survive.
        QVERIFY(highlightedRows(g).isEmpty());
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(e.f.db->ChannelCount(), 2u);
    }

    // --- Nothing lost without a question -------------------------------------------------------------

    void openAsksAboutUnsavedChangesFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("saved");
        // Cancel keeps the edited file open, Discard opens the other one and leaves the old file
        // as it was on disk, and Save writes the old file before opening the other.
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true << false;
        QTest::newRow("save") << int(QMessageBox::Save) << true << true;
    }
    void openAsksAboutUnsavedChangesFirst() {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        QFETCH(bool, saved);
        ShownEditor e(smallFile());
        clickCell(e.w().Channels->ChannelGrid, Name, 1);
        typeOnGrid(e.w().Channels->ChannelGrid, "News");
        // Enter commits the name, so the database has an unsaved change when Open is chosen.
        pressEnter(e.w().Channels->ChannelGrid);
        e.f.answerToSaveQuestion = static_cast<QMessageBox::StandardButton>(answer);
        e.f.nextSaveName = e.f.folder.filePath("saved.bin");
        // The path of the file now open must be kept before the next line replaces it, because the
        // end of the test reads that file back from disk.
        const QString edited = e.f.nextOpenName;
        e.f.nextOpenName = e.f.writeFile("other.bin", DbFileBuilder().channels(2).build());
        e.w().Files->OpenFile->trigger();
        QCOMPARE(e.f.saveQuestions, 1);
        // The other file has two channels and the first one five, so the count tells which is
        // loaded.
        QCOMPARE(e.f.db->ChannelCount(), opened ? 2u : 5u);
        QVERIFY(!QFile::exists(e.f.nextSaveName));  // "Save" writes the open file, as "&Save" does
        if (!opened) QCOMPARE(storedName(*e.f.db, 0), QString("News"));
        // A second database reads the first file from disk, independent of what the window holds.
        // The new name may be there only if the answer was Save.
        TChannelDb back;
        QVERIFY(back.LoadFromFile(QFile::encodeName(edited).constData()) == 0);
        QCOMPARE(storedName(back, 0), saved ? QString("News") : QString("TV 001"));
    }

    void exitAndTheCloseBoxCountAnEditStillOpen_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }
    void exitAndTheCloseBoxCountAnEditStillOpen() {
        QFETCH(bool, closeBox);
        ShownEditor e(smallFile());
        StringGrid* g = e.w().Channels->ChannelGrid;
        clickCell(g, Name, 3);
        typeOnGrid(g, "News");  // no Enter: the editor still holds it
        // Makes sure the editor is really still open; otherwise the test would only show that a
        // committed edit is counted.
        QVERIFY(g->indexWidget(g->currentIndex()));
        // With Cancel the window must stay, so close() has to return false and the database can
        // still be examined.
        e.f.answerToSaveQuestion = QMessageBox::Cancel;
        if (closeBox)
            QVERIFY(!e.w().close());
        else
            e.w().Files->Exit->trigger();
        QCOMPARE(e.f.saveQuestions, 1);
        // The open editor has to be committed before the question is put. Otherwise the program
        // would see no change, ask nothing and lose the name.
        QCOMPARE(storedName(*e.f.db, e.f.db->ViewChannel(3)), QString("News"));
        QCOMPARE(e.f.db->SatelliteCount(), 3u);  // still running, nothing released
    }

    // --- Refusals with a word -------------------------------------------------------------------------

    void addListSaysWhyItCannotBeUsed() {
        // No file is opened at first, so the action must be disabled and its tooltip must give the
        // reason.
        EditorFixture f;
        QVERIFY(!f.form->Favourites->AddList1->isEnabled());
        QVERIFY(f.form->Favourites->AddList1->toolTip().contains("Open a channel list first"));
        // A QMenu does not show the tooltips of its actions unless this is switched on, so without
        // it the reason would never be seen.
        QVERIFY(f.form->Favourites->AdvPopupMenu3->toolTipsVisible());
        // 19 lists are one short of the limit: the action works once more, adds the twentieth and
        // must then disable itself with the other reason.
        QVERIFY(f.open(DbFileBuilder().channels(1).favLists(19, 0).build()));
        QVERIFY(f.form->Favourites->AddList1->isEnabled());
        f.form->Favourites->AddList1->trigger();
        QVERIFY(!f.form->Favourites->AddList1->isEnabled());
        QVERIFY(f.form->Favourites->AddList1->toolTip().contains("at most 20 favourite lists"));
    }

    // --- Texts and boxes that fit ---------------------------------------------------------------------

    void dropDownCellsShowTheirTextBesideTheHintAndTheirEditorWhole() {
        DbFileBuilder b;
        ShownEditor e(b.channels(1).satellites(2).scanTps(1).build(), 1);
        StringGrid* g = e.w().Satellites->TransponderGrid;
        const QFontMetrics metrics(g->font());
        // Column 4 reads "DVB-S" or "DVB-S2"; the hint takes 16 pixels at the right.
        QVERIFY(g->columnWidth(4) >= metrics.horizontalAdvance("DVB-S2") + 16 + 6);
        // Columns 3 to 7 are the ones edited with a drop-down, and F2 opens the editor in the
        // current cell.
        for (int col = 3; col <= 7; ++col) {
            clickCell(g, col, 1);
            QTest::keyClick(g, Qt::Key_F2);
            auto* combo = qobject_cast<QComboBox*>(g->indexWidget(g->currentIndex()));
            QVERIFY(combo);
            // Measured over all choices, not just the selected one, because the user may pick the
            // longest.
            int widest = 0;
            for (int i = 0; i < combo->count(); ++i)
                widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
            QVERIFY2(combo->width() >= combo->minimumSizeHint().width(), qPrintable(QString::number(col)));
            QVERIFY(combo->width() >= widest + 20);
            // Closes the editor without a change, so the next column starts with none open.
            QTest::keyClick(combo, Qt::Key_Escape);
        }
    }

    void longNamesShowWhole() {
        // W is among the widest letters, so a column that holds 23 of them has room for ordinary
        // names of that length.
        const QByteArray wide(23, 'W');
        DbFileBuilder b;
        b.channels(2).transponders(1).favLists(1, 1);
        withChannelName(b, 1, wide);
        withFavListName(b, 0, QByteArray(24, 'W'));
        ShownEditor e(b.build());
        TEditorForm& w = e.w();
        const QFontMetrics metrics(w.Channels->ChannelGrid->font());
        QVERIFY(w.Channels->ChannelGrid->columnWidth(Name) > metrics.horizontalAdvance(QString(wide)));
        // The favourites page is brought to the front before its column is measured.
        w.ShowPage(3);
        QVERIFY(w.Favourites->FavListGrid->columnWidth(1) > metrics.horizontalAdvance(QString(24, 'W')));
    }

    void satelliteEntriesShowWholeInTheOpenList() {
        EditorFixture f;
        DbFileBuilder b;
        b.channels(1).satellites(3);
        QVERIFY(f.open(b.build()));
        // The rename goes straight to the database, past the window, so the boxes must be refilled
        // to show the new name.
        f.db->RenameSatellite(1, "WWWWWWWWWWWWWWWWWWWWWWWW");
        f.form->FillSatelliteCombos();
        f.form->ShowPage(1);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        const QString entry = f.form->Satellites->SatComboBox2->itemText(0);
        // The list is measured while it is open, since its own width counts here and not that of
        // the closed box.
        f.form->Satellites->SatComboBox2->showPopup();
        QAbstractItemView* list = f.form->Satellites->SatComboBox2->view();
        QVERIFY(list->isVisible());
        QVERIFY(list->viewport()->width() > QFontMetrics(list->font()).horizontalAdvance(entry));
        f.form->Satellites->SatComboBox2->hidePopup();
        // The closed box may still be too narrow for the entry, so the tooltip has to carry the
        // full text.
        QCOMPARE(f.form->Satellites->SatComboBox2->toolTip(),
                 f.form->Satellites->SatComboBox2->currentText());
    }

    void theFavoriteBoxIsCentredUnderItsTitle() {
        ShownEditor e(smallFile());
        StringGrid* g = e.w().Channels->ChannelGrid;
        const QRect cellRect = g->visualRect(cell(g, Favorite, 5));
        // The click is centred across the cell, but its height is counted from the bottom edge: 7
        // pixels above it.
        const QPoint centre(cellRect.center().x(), cellRect.bottom() - 7);
        clickAt(g, QPoint(cellRect.left() + 6, centre.y()));  // where a box at the left would be
        QVERIFY(!g->GetCheckBoxState(Favorite, 5));
        clickAt(g, centre);
        QVERIFY(g->GetCheckBoxState(Favorite, 5));
        // List 0 starts with two channels, and ticking channel 5 makes it three. The count proves
        // that the box changes the list and not just the drawing.
        QCOMPARE(e.f.db->FavCount(0), 3u);
        QTest::keyClick(g, Qt::Key_Space);  // the keyboard toggles it where it is drawn, too
        QVERIFY(!g->GetCheckBoxState(Favorite, 5));
        QCOMPARE(e.f.db->FavCount(0), 2u);
    }

    void theFavoritesGridUsesThePage() {
        ShownEditor e(smallFile(), 3);
        TEditorForm& w = e.w();
        QVERIFY(w.Favourites->FavListGrid->width() > w.Favourites->width() * 8 / 10);
        // The two columns together must fill the visible width; one pixel is allowed for rounding.
        const int columns =
            w.Favourites->FavListGrid->columnWidth(0) + w.Favourites->FavListGrid->columnWidth(1);
        QVERIFY(columns >= w.Favourites->FavListGrid->viewport()->width() - 1);
    }

    void theChColumnStaysInViewWhenTheGridScrollsRight() {
        // Narrower than the default 969 pixels, so that the columns do not fit and there is
        // something to scroll.
        ShownEditor e(smallFile(), 0, {700, 500});
        StringGrid* g = e.w().Channels->ChannelGrid;
        QScrollBar* bar = g->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        // The height comes from the Name cell of row 3, and 6 pixels from the left is where the Ch
        // column must still be once the rest has scrolled away.
        const QPoint leftEdge(6, g->visualRect(cell(g, Name, 3)).center().y());
        QPoint at;
        // Gives the widget at that point and puts the position in that widget's own coordinates
        // into "at". The widget is a viewport, so its parent is the item view that draws the
        // column.
        QWidget* under = widgetAt(g, leftEdge, at);
        auto* view = qobject_cast<QAbstractItemView*>(under->parentWidget());
        QVERIFY(view);
        // Equal indexes also mean the same model, so the column shows the grid's own data and not
        // a copy. Model row 2 is grid row 3.
        QCOMPARE(view->indexAt(at), g->model()->index(2, 0));
        QCOMPARE(view->indexAt(at).data().toString(), QString("3"));

        // It picks whole rows, and its context menu is the grid's, for the row under it.
        clickAt(g, leftEdge);
        QVERIFY(g->selectionModel()->isRowSelected(2, {}));
        QCOMPARE(g->Row(), 3);
        QSignalSpy menu(g, &QWidget::customContextMenuRequested);
        // The event is sent to the view that draws the column, while the signal is expected from
        // the grid. The column therefore has to pass the request on, exactly once.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view->viewport(), &rightClick);
        QCOMPARE(menu.count(), 1);
        // The position passed on must be in the grid's coordinates; looked up there, it has to
        // give the same row.
        QCOMPARE(g->indexAt(menu[0][0].toPoint()).row(), 2);
        // Closes the menu that the request opened, so it does not stay up after the test.
        e.w().Channels->AdvPopupMenu1->hide();
        // Neither the click nor the menu may have scrolled the grid back to the left.
        QCOMPARE(bar->value(), bar->maximum());
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(UserInputTest)
#include "UserInputTest.moc"
