// The "Satellite Transponders" page, driven as a user drives it: the satellite box, the name and degree
// fields with their buttons, the transponder grid with its editors and its context menu.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/DbSetup.h"
#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/UserActions.h"

using dbfile::DbFileBuilder;

namespace {

// Builds small database images in memory, opens them in the editor form through EditorFixture and
// checks the satellite page against the stored data. The helpers make the images and turn grid
// rows, box entries and stored names into values that compare easily. A test picks a satellite,
// types, clicks or triggers an action, then reads both the widgets and the records; equal
// savedBytes before and after show that a refused command changed nothing. Box entries count from
// 0 but satellites from 1, because slot 0 holds the placeholder: entry n is satellite n + 1.
struct Sat {
    uint32_t id;
    std::string name;
    int16_t position = 0;
    uint16_t word34 = 0;
};

// The defaults give a plain DVB-S row: system 2, FEC code 10 (Auto), H, pilot off, 27500 kS/s. So
// entry(128, 11000) is shown as 11000, 27500, H, DVB-S, QPSK, Auto, Off, and a test names just the
// fields it is about.
TScanTpRec entry(unsigned satId, uint16_t mhz, unsigned system = 2, unsigned fecCode = 10, unsigned pol = 0,
                 unsigned pilotOn = 0, uint16_t symbolRate = 27500) {
    return dbsetup::makeTunedScanTp(satId, mhz, symbolRate, pol, system, fecCode, pilotOn);
}

// A file image holding these satellites (after the placeholder) and scan transponders.
std::vector<uint8_t> imageOf(const std::vector<Sat>& sats, const std::vector<TScanTpRec>& entries = {}) {
    // Starts from a built one-channel image, so the rest of the file is well formed, and then puts
    // in the satellites, their positions and the scan transponders. The satellites go in before
    // the positions, which are written by slot: sats[0] goes to slot 1 because slot 0 is the
    // placeholder. Positions are in tenths of a degree, east positive, so 192 is 19.2 E.
    TChannelDb db;
    const auto base = DbFileBuilder().channels(1).build();
    db.LoadFromBytes(base.data(), base.size());
    std::vector<std::pair<uint32_t, std::string>> named;
    for (const Sat& s : sats) named.emplace_back(s.id, s.name);
    dbsetup::setSatellites(db, named);
    for (unsigned i = 0; i < sats.size(); ++i) {
        const TSatPosition p{sats[i].position, sats[i].word34};
        db.SetSatellitePosition(i + 1, &p);
    }
    dbsetup::setScanTps(db, entries);
    std::vector<uint8_t> out;
    db.SaveToBytes(out);
    return out;
}

// Reads the eight columns in grid order: number, frequency, symbol rate, polarisation, standard,
// modulation, FEC, pilot. Row 0 holds the titles, so entry e of a list is in row e + 1, and the
// blank row of an empty list gives eight empty strings.
QStringList rowTexts(const StringGrid& grid, int row) {
    QStringList texts;
    for (int c = 0; c < 8; ++c) texts << grid.GetCellEx(c, row);
    return texts;
}

QStringList comboItems(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

// The name is a view that carries its own length, so the size is passed along and no terminating
// zero is relied on. Each byte becomes one character, as names are kept in Latin-1.
QString storedName(const TChannelDb& db, unsigned satellite) {
    const std::string_view name = db.SatelliteName(satellite);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The user picks a satellite from the drop-down list.
void chooseSatellite(TEditorForm& w, int entry) {
    // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user, so the signal is sent by hand. Without it the box would show the new entry while
    // the page's reaction to a user's choice was left out.
    w.Satellites->SatComboBox2->setCurrentIndex(entry);
    emit w.Satellites->SatComboBox2->activated(entry);
}

// Returns the position in tenths of a degree; a caller that also wants Word34 passes a pointer for
// it. The record starts zeroed, so no stale stack bytes can reach a comparison.
int16_t positionOf(const TChannelDb& db, unsigned satellite, uint16_t* word34 = nullptr) {
    TSatPosition p{};
    db.GetSatellitePosition(satellite, &p);
    if (word34) *word34 = p.Word34;
    return p.Position;
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, to fetch its rows; the test body then runs once per row. Each test opens its own
// EditorFixture, so no database, selection or undo step is carried from one row or test to the
// next, and the tests do not depend on their order.
class SatellitePageTest : public QObject {
    Q_OBJECT

  private slots:
    // --- The satellite box ------------------------------------------------------------------------

    void satelliteBoxShowsNameAndPosition_data() {
        // Positions are signed tenths: the sign picks E or W, and zero counts as east. The lowest
        // value, -32768, must read 3276.8 W; its magnitude 32768 does not fit into int16_t, so the
        // sign has to be dropped in a wider type. The name with percent signs must come out
        // unchanged, so it may not be taken for a format string.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("east") << QByteArray("ASTRA 1") << 192 << "ASTRA 1  (19.2 E)";
        QTest::newRow("west") << QByteArray("THOR") << -50 << "THOR  (5.0 W)";
        QTest::newRow("zero") << QByteArray("NOWHERE") << 0 << "NOWHERE  (0.0 E)";
        QTest::newRow("tenth west") << QByteArray("W") << -1 << "W  (0.1 W)";
        QTest::newRow("180 east") << QByteArray("FAR") << 1800 << "FAR  (180.0 E)";
        QTest::newRow("lowest value") << QByteArray("ODD") << -32768 << "ODD  (3276.8 W)";
        QTest::newRow("percent signs") << QByteArray("50% %s%n%d") << 130 << "50% %s%n%d  (13.0 E)";
        // The hex escapes end where they should because the letter l, the space and the closing
        // quote are no hex digits. A letter from a to f straight after such an escape would be
        // read as part of it.
        QTest::newRow("latin-1") << QByteArray("T\xE9l\xE9 \xDC") << 70
                                 << QString::fromUtf8("Télé Ü  (7.0 E)");
    }
    void satelliteBoxShowsNameAndPosition() {
        QFETCH(QByteArray, name);
        QFETCH(int, position);
        QFETCH(QString, text);
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, name.toStdString(), static_cast<int16_t>(position)}, {129, "Z"}})));
        // The placeholder is not listed; both boxes list the same.
        QCOMPARE(comboItems(*f.form->Satellites->SatComboBox2), (QStringList{text, "Z  (0.0 E)"}));
        QCOMPARE(comboItems(*f.form->Channels->SatComboBox), comboItems(*f.form->Satellites->SatComboBox2));
        // Opening a file selects the first real satellite without any action by the user. Many
        // tests below rely on this and work on satellite 1 without choosing it.
        QCOMPARE(f.form->Satellites->SatComboBox2->currentIndex(), 0);
    }

    // The box is as wide as its longest entry needs, so no entry's end is cut off, however long the name.
    void satelliteBoxShowsItsLongestEntryWhole() {
        // The window is really shown, because the widths come from a layout that has run. The
        // second entry is 24 times the letter W plus "  (180.0 W)", a wide text, and it is
        // selected so that the box has to display it; processEvents lets pending layout work
        // finish before anything is measured.
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "ABS", 750}, {129, "WWWWWWWWWWWWWWWWWWWWWWWW", -1800}})));
        f.form->resize(1331, 680);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        f.form->ShowPage(1);
        QComboBox* box = f.form->Satellites->SatComboBox2;
        chooseSatellite(*f.form, 1);
        QCoreApplication::processEvents();
        // The box is wider than the room it has for text, as frame and arrow take their share. The
        // style is therefore asked for the edit field's rectangle, and the text's width is
        // compared with that.
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(1)) <= field.width(),
                 qPrintable(QString("%1 px for \"%2\"").arg(field.width()).arg(box->itemText(1))));
        // The wide box may not take its room from the grid: that must stay more than 500 pixels
        // wide next to it.
        QVERIFY(f.form->Satellites->TransponderGrid->width() > 500);
    }

    // RowCount includes the title row: one entry gives 2, three give 4. An empty list also gives
    // 2, since a blank row stays below the titles, so the count alone cannot tell one entry from
    // none and the last check looks at the texts too.
    void choosingASatelliteShowsItsList() {
        EditorFixture f;
        QVERIFY(
            f.open(imageOf({{128, "A"}, {129, "B"}, {130, "C"}},
                           {entry(128, 10700), entry(129, 11000), entry(129, 11500), entry(129, 12000)})));
        TEditorForm& w = *f.form;
        QCOMPARE(w.Satellites->TransponderGrid->RowCount(), 2);
        QCOMPARE(w.Satellites->TransponderGrid->GetCellEx(1, 1), QString("10700"));
        chooseSatellite(w, 1);
        QCOMPARE(w.Satellites->TransponderGrid->RowCount(), 4);
        QCOMPARE(w.Satellites->TransponderGrid->GetCellEx(1, 3), QString("12000"));
        QCOMPARE(w.Satellites->TransponderGrid->GetCellEx(0, 3), QString("3"));
        chooseSatellite(w, 2);
        QCOMPARE(w.Satellites->TransponderGrid->RowCount(), 2);
        QCOMPARE(rowTexts(*w.Satellites->TransponderGrid, 1), QStringList(8, QString()));
    }

    // --- The transponder grid ---------------------------------------------------------------------

    void rowShowsTheEntry_data() {
        // The system code holds standard and modulation together: 0 is DVB-S2 with QPSK, 1 is
        // DVB-S2 with 8PSK, 2 is DVB-S. Any polarisation other than 0 reads V, as the rows with 1,
        // 2 and 3 show. Codes without a text give an empty cell and nothing more: system 5 blanks
        // standard and modulation but still shows FEC 3 as 3/5, and FEC 12 blanks just the FEC.
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("fecCode");
        QTest::addColumn<int>("pol");
        QTest::addColumn<int>("pilot");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("DVB-S2 QPSK") << 0 << 0 << 0 << 0 << QStringList{"1",      "11000", "22000", "H",
                                                                        "DVB-S2", "QPSK",  "1/2",   "Off"};
        QTest::newRow("DVB-S2 8PSK") << 1 << 9 << 1 << 1 << QStringList{"1",      "11000", "22000", "V",
                                                                        "DVB-S2", "8PSK",  "9/10",  "On"};
        QTest::newRow("DVB-S, polarisation 3")
            << 2 << 10 << 3 << 0 << QStringList{"1", "11000", "22000", "V", "DVB-S", "QPSK", "Auto", "Off"};
        QTest::newRow("system 5") << 5 << 3 << 2 << 1
                                  << QStringList{"1", "11000", "22000", "V", "", "", "3/5", "On"};
        QTest::newRow("FEC 12") << 2 << 12 << 0 << 0
                                << QStringList{"1", "11000", "22000", "H", "DVB-S", "QPSK", "", "Off"};
    }
    void rowShowsTheEntry() {
        QFETCH(int, system);
        QFETCH(int, fecCode);
        QFETCH(int, pol);
        QFETCH(int, pilot);
        QFETCH(QStringList, texts);
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}}, {entry(128, 11000, system, fecCode, pol, pilot, 22000)})));
        QCOMPARE(rowTexts(*f.form->Satellites->TransponderGrid, 1), texts);
    }

    // Row 8000 holds the entry made with i = 7999, so its frequency is 1000 + 7999 = 8999. Looking
    // at the last row as well as the count shows that the fill reaches the end of the list.
    void everyEntryOfALongListIsShown() {
        std::vector<TScanTpRec> entries;
        for (unsigned i = 0; i < 8000; ++i) entries.push_back(entry(128, static_cast<uint16_t>(1000 + i)));
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}}, entries)));
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), 8001);
        QCOMPARE(f.form->Satellites->TransponderGrid->GetCellEx(0, 8000), QString("8000"));
        QCOMPARE(f.form->Satellites->TransponderGrid->GetCellEx(1, 8000), QString("8999"));
    }

    // What a cell offers depends on its row's system code. 8PSK lacks the 1/2 and 4/5 that QPSK
    // has under DVB-S2, while 7/8 and Auto belong to DVB-S alone. A system without a known
    // standard offers QPSK as modulation and an empty FEC list. Polarisation has a list of choices
    // too, yet reports no combo box.
    void columnsHaveTheirEditors_data() {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("hasCombo");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("polarisation") << 2 << 3 << false << QStringList{"H", "V"};
        QTest::newRow("standard") << 2 << 4 << true << QStringList{"DVB-S", "DVB-S2"};
        QTest::newRow("modulation of DVB-S2") << 0 << 5 << true << QStringList{"QPSK", "8PSK"};
        QTest::newRow("modulation of DVB-S") << 2 << 5 << true << QStringList{"QPSK"};
        QTest::newRow("modulation of system 5") << 5 << 5 << true << QStringList{"QPSK"};
        QTest::newRow("FEC of DVB-S2 QPSK")
            << 0 << 6 << true << QStringList{"1/2", "2/3", "3/4", "3/5", "4/5", "5/6", "8/9", "9/10"};
        QTest::newRow("FEC of DVB-S2 8PSK")
            << 1 << 6 << true << QStringList{"2/3", "3/4", "3/5", "5/6", "8/9", "9/10"};
        QTest::newRow("FEC of DVB-S")
            << 2 << 6 << true << QStringList{"1/2", "2/3", "3/4", "5/6", "7/8", "Auto"};
        QTest::newRow("FEC of system 5") << 5 << 6 << true << QStringList{};
        QTest::newRow("pilot") << 2 << 7 << true << QStringList{"Off", "On"};
    }
    void columnsHaveTheirEditors() {
        QFETCH(int, system);
        QFETCH(int, col);
        QFETCH(bool, hasCombo);
        QFETCH(QStringList, items);
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}}, {entry(128, 11000, system, 3), entry(128, 12000, 1, 1)})));
        StringGrid& grid = *f.form->Satellites->TransponderGrid;
        // Another row's list first, so that a list left over from it would show.
        StringGrid::EditorType other = StringGrid::edNormal;
        // Row 2 is an 8PSK entry, whose FEC and modulation lists differ from those of the DVB-S
        // and system 5 rows. ComboStrings is shared by the whole grid, so the handler has to
        // replace its content on each call and not add to it.
        grid.OnGetEditorType(col, 2, other);
        StringGrid::EditorType editor = StringGrid::edNormal;
        grid.OnGetEditorType(col, 1, editor);
        QCOMPARE(editor, StringGrid::edComboList);
        QCOMPARE(grid.ComboStrings(), items);
        // Starts at the opposite of the expected answer, so the comparison passes just when the
        // handler really writes its result.
        bool combo = !hasCombo;
        grid.OnHasComboBox(col, 1, combo);
        QCOMPARE(combo, hasCombo);
    }

    void numberColumnsHaveSpinEditors_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        // The same limits hold for stored values: an edit brings the frequency into 925 to 13875
        // and the symbol rate into 1000 to 45000. Both upper limits have five digits, which is why
        // the test expects a SpinMaxLength of 5.
        QTest::newRow("frequency") << 1 << 925 << 13875;
        QTest::newRow("symbol rate") << 2 << 1000 << 45000;
    }
    void numberColumnsHaveSpinEditors() {
        QFETCH(int, col);
        QFETCH(int, min);
        QFETCH(int, max);
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}}, {entry(128, 11000)})));
        StringGrid& grid = *f.form->Satellites->TransponderGrid;
        StringGrid::EditorType editor = StringGrid::edNormal;
        grid.OnGetEditorType(col, 1, editor);
        QCOMPARE(editor, StringGrid::edSpinEdit);
        QCOMPARE(grid.MinValue, min);
        QCOMPARE(grid.MaxValue, max);
        QCOMPARE(grid.SpinMaxLength, 5);
        bool combo = true;
        grid.OnHasComboBox(col, 1, combo);
        QVERIFY(!combo);
    }

    void editStoresTheFieldAndCorrectsTheEntry_data() {
        // Each row gives the entry before the edit (mhz, rate, system, fecCode), the edited column
        // with its text, and the record and grid row expected afterwards. One edit can change
        // several fields, because the whole entry is corrected: going from DVB-S Auto to DVB-S2
        // turns system 2 into 0, and as that list has no Auto (code 10), the FEC becomes 3/4 (code
        // 2).
        QTest::addColumn<int>("mhz");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("fecCode");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("storedMhz");
        QTest::addColumn<int>("storedRate");
        QTest::addColumn<int>("storedSystem");
        QTest::addColumn<int>("storedFec");
        QTest::addColumn<QStringList>("shown");  // columns 1 to 7 of the row afterwards
        // Standard and modulation, with the FEC they force.
        QTest::newRow("DVB-S Auto to DVB-S2")
            << 11000 << 27500 << 2 << 10 << 4 << "DVB-S2" << 11000 << 27500 << 0 << 2
            << QStringList{"11000", "27500", "H", "DVB-S2", "QPSK", "3/4", "Off"};
        // The other way round the fallback is Auto: 9/10 (code 9) is not in the DVB-S list, so
        // code 10 is stored.
        QTest::newRow("DVB-S2 9/10 to DVB-S")
            << 11000 << 27500 << 0 << 9 << 4 << "DVB-S" << 11000 << 27500 << 2 << 10
            << QStringList{"11000", "27500", "H", "DVB-S", "QPSK", "Auto", "Off"};
        QTest::newRow("DVB-S2 8PSK to DVB-S")
            << 11000 << 27500 << 1 << 3 << 4 << "DVB-S" << 11000 << 27500 << 2 << 10
            << QStringList{"11000", "27500", "H", "DVB-S", "QPSK", "Auto", "Off"};
        // Codes 0 and 1 are both DVB-S2, so picking the standard that the row already has must not
        // reset the modulation to QPSK by writing 0.
        QTest::newRow("DVB-S2 on an 8PSK row keeps 8PSK")
            << 11000 << 27500 << 1 << 5 << 4 << "DVB-S2" << 11000 << 27500 << 1 << 5
            << QStringList{"11000", "27500", "H", "DVB-S2", "8PSK", "5/6", "Off"};
        // QPSK allows 1/2 but 8PSK does not, so changing the modulation alone moves the FEC from
        // code 0 to code 2, which is 3/4.
        QTest::newRow("8PSK on 1/2") << 11000 << 27500 << 0 << 0 << 5 << "8PSK" << 11000 << 27500 << 1 << 2
                                     << QStringList{"11000", "27500", "H", "DVB-S2", "8PSK", "3/4", "Off"};
        QTest::newRow("QPSK on 8PSK 2/3")
            << 11000 << 27500 << 1 << 1 << 5 << "QPSK" << 11000 << 27500 << 0 << 1
            << QStringList{"11000", "27500", "H", "DVB-S2", "QPSK", "2/3", "Off"};
        QTest::newRow("unknown modulation text")
            << 11000 << 27500 << 0 << 0 << 5 << "16APSK" << 11000 << 27500 << 0 << 0
            << QStringList{"11000", "27500", "H", "DVB-S2", "QPSK", "1/2", "Off"};
        // DVB-S has no 8PSK. The text is accepted but the code stays 2, so choosing a modulation
        // never changes a DVB-S row into a DVB-S2 one here.
        QTest::newRow("8PSK on a DVB-S row stays QPSK")
            << 11000 << 27500 << 2 << 7 << 5 << "8PSK" << 11000 << 27500 << 2 << 7
            << QStringList{"11000", "27500", "H", "DVB-S", "QPSK", "7/8", "Off"};
        // FEC texts are looked up in the whole table, then brought into the system's list.
        QTest::newRow("7/8 on DVB-S2") << 11000 << 27500 << 0 << 0 << 6 << "7/8" << 11000 << 27500 << 0 << 2
                                       << QStringList{"11000", "27500", "H", "DVB-S2", "QPSK", "3/4", "Off"};
        QTest::newRow("5/6 on DVB-S") << 11000 << 27500 << 2 << 10 << 6 << "5/6" << 11000 << 27500 << 2 << 5
                                      << QStringList{"11000", "27500", "H", "DVB-S", "QPSK", "5/6", "Off"};
        QTest::newRow("unknown FEC text")
            << 11000 << 27500 << 2 << 7 << 6 << "1/3" << 11000 << 27500 << 2 << 7
            << QStringList{"11000", "27500", "H", "DVB-S", "QPSK", "7/8", "Off"};
        // A row of an unknown system (5).
        QTest::newRow("system 5 to DVB-S2 keeps its code")
            << 11000 << 27500 << 5 << 3 << 4 << "DVB-S2" << 11000 << 27500 << 5 << 3
            << QStringList{"11000", "27500", "H", "", "", "3/5", "Off"};
        // QPSK gives an unknown system the code 0, which makes the row DVB-S2; its FEC 3/5 is in
        // that list and stays. The next case goes to DVB-S, which has no 3/5, and so ends at Auto.
        QTest::newRow("system 5 to QPSK")
            << 11000 << 27500 << 5 << 3 << 5 << "QPSK" << 11000 << 27500 << 0 << 3
            << QStringList{"11000", "27500", "H", "DVB-S2", "QPSK", "3/5", "Off"};
        QTest::newRow("system 5 to DVB-S")
            << 11000 << 27500 << 5 << 3 << 4 << "DVB-S" << 11000 << 27500 << 2 << 10
            << QStringList{"11000", "27500", "H", "DVB-S", "QPSK", "Auto", "Off"};
        // Polarisation and pilot; the stored frequency and symbol rate come into range on any edit.
        QTest::newRow("V, frequency 500") << 500 << 27500 << 2 << 10 << 3 << "V" << 925 << 27500 << 2 << 10
                                          << QStringList{"925", "27500", "V", "DVB-S", "QPSK", "Auto", "Off"};
        // The typed cell is the pilot, yet the symbol rate changes as well: 50000 fits into the
        // 16-bit field but lies above the limit, so it is stored as 45000.
        QTest::newRow("pilot on, rate 50000")
            << 11000 << 50000 << 0 << 1 << 7 << "On" << 11000 << 45000 << 0 << 1
            << QStringList{"11000", "45000", "H", "DVB-S2", "QPSK", "2/3", "On"};
        QTest::newRow("pilot on, rate 500")
            << 11000 << 500 << 0 << 1 << 7 << "On" << 11000 << 1000 << 0 << 1
            << QStringList{"11000", "1000", "H", "DVB-S2", "QPSK", "2/3", "On"};
        // Code 12 belongs to no list, and the correction leaves such codes as they are, so an edit
        // of the pilot does not lose a value that the page cannot name.
        QTest::newRow("FEC 12 left alone")
            << 11000 << 27500 << 2 << 12 << 7 << "On" << 11000 << 27500 << 2 << 12
            << QStringList{"11000", "27500", "H", "DVB-S", "QPSK", "", "On"};
        // Spin editors.
        QTest::newRow("frequency") << 11000 << 27500 << 2 << 10 << 1 << "12345" << 12345 << 27500 << 2 << 10
                                   << QStringList{"12345", "27500", "H", "DVB-S", "QPSK", "Auto", "Off"};
        QTest::newRow("frequency too high")
            << 11000 << 27500 << 2 << 10 << 1 << "20000" << 13875 << 27500 << 2 << 10
            << QStringList{"13875", "27500", "H", "DVB-S", "QPSK", "Auto", "Off"};
        QTest::newRow("frequency too low")
            << 11000 << 27500 << 2 << 10 << 1 << "100" << 925 << 27500 << 2 << 10
            << QStringList{"925", "27500", "H", "DVB-S", "QPSK", "Auto", "Off"};
        // Text that is no number ends at the lower limit, just as a number that is too low does.
        QTest::newRow("frequency no number")
            << 11000 << 27500 << 2 << 10 << 1 << "abc" << 925 << 27500 << 2 << 10
            << QStringList{"925", "27500", "H", "DVB-S", "QPSK", "Auto", "Off"};
        QTest::newRow("symbol rate") << 11000 << 27500 << 2 << 10 << 2 << "1200" << 11000 << 1200 << 2 << 10
                                     << QStringList{"11000", "1200", "H", "DVB-S", "QPSK", "Auto", "Off"};
        // The limit has to be applied before the value is narrowed to 16 bits. Cut down first,
        // 99999 would become 99999 - 65536 = 34463, which lies inside the range and would be
        // stored as if it had been typed.
        QTest::newRow("symbol rate too high")
            << 11000 << 27500 << 2 << 10 << 2 << "99999" << 11000 << 45000 << 2 << 10
            << QStringList{"11000", "45000", "H", "DVB-S", "QPSK", "Auto", "Off"};
    }
    void editStoresTheFieldAndCorrectsTheEntry() {
        QFETCH(int, mhz);
        QFETCH(int, rate);
        QFETCH(int, system);
        QFETCH(int, fecCode);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(int, storedMhz);
        QFETCH(int, storedRate);
        QFETCH(int, storedSystem);
        QFETCH(int, storedFec);
        QFETCH(QStringList, shown);
        EditorFixture f;
        // Above every frequency the rows type, so that the edited entry keeps the first row.
        const TScanTpRec second = entry(128, 13875, 1, 4, 1, 1, 30000);
        // The case "frequency too high" also ends at 13875 and so ties with the second entry. Its
        // symbol rate of 27500 is below the 30000 of that entry, and a higher rate sorts later, so
        // it still stays in row 1.
        QVERIFY(f.open(imageOf({{128, "A"}}, {entry(128, static_cast<uint16_t>(mhz), system, fecCode, 0, 0,
                                                    static_cast<uint16_t>(rate)),
                                              second})));
        TEditorForm& w = *f.form;
        const QStringList secondRow = rowTexts(*w.Satellites->TransponderGrid, 2);
        QVERIFY(w.Satellites->TransponderGrid->EditCell(col, 1, text));

        TScanTpRec stored{};
        // Satellite 1, entry 0 is what grid row 1 shows. This works just because the edit leaves
        // the entry in first place; after a move the index would name another record.
        f.db->GetScanTp(1, 0, &stored);
        QCOMPARE(int{stored.FrequencyMhz}, storedMhz);
        QCOMPARE(int{stored.SymbolRate}, storedRate);
        QCOMPARE(int(systemCode(stored)), storedSystem);
        QCOMPARE(int(fec(stored)), storedFec);
        // The satellite Id and bit2 share the record with the edited fields but have no column in
        // the grid, so damage to them would not show in the row texts and is checked here.
        QCOMPARE(satId(stored), 128u);
        QCOMPARE(bit2(stored), 1u);
        QCOMPARE(rowTexts(*w.Satellites->TransponderGrid, 1), QStringList{"1"} + shown);
        // The row shows what a fresh fill shows; the other entry is untouched.
        w.Satellites->FillTransponderGrid(1);
        // The first comparison sees the row as the edit left it, this one after a refill from the
        // database. If they differed, the user would see values change on the next choice of a
        // satellite.
        QCOMPARE(rowTexts(*w.Satellites->TransponderGrid, 1), QStringList{"1"} + shown);
        QCOMPARE(rowTexts(*w.Satellites->TransponderGrid, 2), secondRow);
        TScanTpRec other{};
        f.db->GetScanTp(1, 1, &other);
        // Compares the raw bytes, so it also covers the parts of the record that the grid does not
        // show.
        QVERIFY(std::memcmp(&other, &second, sizeof other) == 0);
    }

    void clampBringsTheFecIntoTheSystemsList_data() {
        // Position n in a list is the result for FEC code n. Under DVB-S2 a code from 0 to 10
        // outside the system's list becomes 2 (3/4), under DVB-S it becomes 10 (Auto): code 3
        // gives 3 for DVB-S2 but 10 for DVB-S. Codes 11 to 15 pass unchanged, and so does
        // everything under system 3.
        QTest::addColumn<int>("system");
        QTest::addColumn<QList<int>>("fecs");  // the result for FEC codes 0 to 15
        QTest::newRow("DVB-S2 QPSK") << 0 << QList<int>{0, 1, 2, 3, 4, 5, 2, 2, 8, 9, 2, 11, 12, 13, 14, 15};
        QTest::newRow("DVB-S2 8PSK") << 1 << QList<int>{2, 1, 2, 3, 2, 5, 2, 2, 8, 9, 2, 11, 12, 13, 14, 15};
        QTest::newRow("DVB-S") << 2 << QList<int>{0, 1, 2, 10, 10, 5, 10, 7, 10, 10, 10, 11, 12, 13, 14, 15};
        QTest::newRow("system 3") << 3 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    }
    void clampBringsTheFecIntoTheSystemsList() {
        QFETCH(int, system);
        QFETCH(QList<int>, fecs);
        for (int code = 0; code < 16; ++code) {
            // The Id 300 needs all nine bits, and with the spare bits set as well, a write that
            // strays out of the FEC field would show.
            TScanTpRec e = entry(300, 11000, system, code, 1, 1);
            e.Packed |= 0xFFE00000u;  // Spare21
            SatellitesPage::ClampScanTp(e);
            QCOMPARE(int(fec(e)), fecs[code]);
            QCOMPARE(int(systemCode(e)), system);
            // The FEC takes four bits from bit 7 on. They are masked out of the result, and the
            // expected value is built with FEC 0, so the comparison demands that every other bit
            // of Packed is unchanged.
            QCOMPARE(e.Packed & ~(0xFu << 7), entry(300, 11000, system, 0, 1, 1).Packed | 0xFFE00000u);
        }
    }

    void titlesAndNumbersCannotBeEdited_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("title") << 1 << 0;
        QTest::newRow("number") << 0 << 1;
    }
    void titlesAndNumbersCannotBeEdited() {
        QFETCH(int, col);
        QFETCH(int, row);
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}}, {entry(128, 11000)})));
        const auto before = savedBytes(*f.db);
        // EditCell reports whether the cell took the text. A title and a row number have no stored
        // field behind them, so it must refuse both, and the saved bytes must stay as they were.
        QVERIFY(!f.form->Satellites->TransponderGrid->EditCell(col, row, "5000"));
        QVERIFY(savedBytes(*f.db) == before);
    }

    // --- Satellite without transponders ---------------------------------------------------------

    void emptyListShowsOneRowThatCannotBeEdited() {
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}, {129, "B"}}, {entry(129, 11000)})));
        StringGrid& grid = *f.form->Satellites->TransponderGrid;
        QCOMPARE(grid.RowCount(), 2);
        QCOMPARE(rowTexts(grid, 1), QStringList(8, QString()));
        for (int col = 0; col < 8; ++col) {
            bool can = true;
            // This handler takes the row first and the column second, the other way round from
            // OnGetEditorType and EditCell. The flag starts as true, so the refusal has to come
            // from the handler.
            grid.OnCanEditCell(1, col, can);
            QVERIFY2(!can, qPrintable(QString::number(col)));
            QVERIFY(!grid.EditCell(col, 1, "H"));
        }
    }

    void deleteOnAnEmptyListChangesNothing() {
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}, {129, "B"}}, {entry(129, 11000)})));
        const auto before = savedBytes(*f.db);
        // The current row is the blank one, which stands for no entry. Satellite B does have one,
        // so a delete that took the row number for an entry without looking at the selected
        // satellite's count could hit the wrong list.
        f.form->Satellites->TransponderGrid->SetRow(1);
        f.form->Satellites->DeleteSatelliteTransponders1->trigger();
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), 2);
    }

    void addOnAnEmptyListShowsTheDefaults() {
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}, {129, "B"}}, {entry(129, 11000)})));
        f.form->Satellites->AddSatTransponder->trigger();
        // The new entry takes the place of the blank row, so the count stays at 2 while the texts
        // change from empty to the defaults. The row must also become editable, although
        // OnCanEditCell refused it when the list was empty.
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), 2);
        QCOMPARE(rowTexts(*f.form->Satellites->TransponderGrid, 1),
                 (QStringList{"1", "1000", "27500", "H", "DVB-S", "QPSK", "Auto", "Off"}));
        QCOMPARE(f.db->ScanTpCount(1), 1u);
        QCOMPARE(f.db->ScanTpCount(2), 1u);
        bool can = false;
        f.form->Satellites->TransponderGrid->OnCanEditCell(1, 1, can);
        QVERIFY(can);
    }

    // --- An edit that changes the order ----------------------------------------------------------

    // The list is sorted as a load sorts it after every edit: a typed frequency or symbol rate takes the
    // entry to its place at once, the current row goes with it, the saved file loads and saves to the
    // same bytes, and undo and redo put back every byte and the row.
    void typedValueTakesTheRowToItsSortedPlace_data() {
        // The expected FEC codes follow each entry, since equal frequencies could not tell which
        // one moved. In "down to the end" the first entry, FEC 0, goes from 10700 to 12500, passes
        // the other three and leaves the codes 1, 3, 5, 0.
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rowAfter");
        QTest::addColumn<QList<int>>("frequencies");  // of the list afterwards
        QTest::addColumn<QList<int>>("fecs");         // tell the entries at 11000 apart
        // The list: 10700, 11000 (FEC 1), 11000 (FEC 3), 12000 (FEC 5, 8PSK), all at 27500 kS/s, H.
        QTest::newRow("down to the end")
            << 1 << 1 << "12500" << 4 << QList<int>{11000, 11000, 12000, 12500} << QList<int>{1, 3, 5, 0};
        QTest::newRow("up to the front")
            << 1 << 4 << "10000" << 1 << QList<int>{10000, 10700, 11000, 11000} << QList<int>{5, 0, 1, 3};
        QTest::newRow("up one place")
            << 1 << 4 << "10800" << 2 << QList<int>{10700, 10800, 11000, 11000} << QList<int>{0, 5, 1, 3};
        // Entries that compare equal keep the order they had before the edit. Coming from row 4,
        // the entry stays behind the two others at 11000; in the next case it comes from row 1 and
        // stays in front of them.
        QTest::newRow("onto equals from above")
            << 1 << 4 << "11000" << 4 << QList<int>{10700, 11000, 11000, 11000} << QList<int>{0, 1, 3, 5};
        QTest::newRow("onto equals from below")
            << 1 << 1 << "11000" << 1 << QList<int>{11000, 11000, 11000, 12000} << QList<int>{0, 1, 3, 5};
        // Among equal frequencies the symbol rate decides: at 30000 the entry goes behind its
        // neighbour at 27500, from row 2 to row 3, though its frequency has not changed.
        QTest::newRow("past its equal by symbol rate")
            << 2 << 2 << "30000" << 3 << QList<int>{10700, 11000, 11000, 12000} << QList<int>{0, 3, 1, 5};
        QTest::newRow("a frequency that keeps its place")
            << 1 << 2 << "10900" << 2 << QList<int>{10700, 10900, 11000, 12000} << QList<int>{0, 1, 3, 5};
    }
    void typedValueTakesTheRowToItsSortedPlace() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(int, rowAfter);
        QFETCH(QList<int>, frequencies);
        QFETCH(QList<int>, fecs);
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}}, {entry(128, 10700, 2, 0), entry(128, 11000, 0, 1),
                                              entry(128, 11000, 0, 3), entry(128, 12000, 1, 5)})));
        TEditorForm& w = *f.form;
        w.resize(1200, 760);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ShowPage(1);
        StringGrid& grid = *w.Satellites->TransponderGrid;
        // Taken after opening and not from the image itself, so the undo is measured against what
        // this database saves.
        const auto opened = savedBytes(*f.db);
        const QStringList typedRow = rowTexts(grid, row);

        // Types through the cell's editor, unlike the tests that call EditCell, so the window has
        // to be on screen with this page in front.
        QVERIFY(user::typeIntoCell(&grid, col, row, typed));
        QList<int> shownMhz, shownFec;
        for (unsigned e = 0; e < f.db->ScanTpCount(1); ++e) {
            TScanTpRec r{};
            f.db->GetScanTp(1, e, &r);
            shownMhz << r.FrequencyMhz;
            shownFec << int(fec(r));
        }
        QCOMPARE(shownMhz, frequencies);
        QCOMPARE(shownFec, fecs);
        QCOMPARE(grid.Row(), rowAfter);
        QCOMPARE(grid.currentIndex().column(), col);
        QCOMPARE(grid.GetCellEx(col, rowAfter), typed);
        for (int r = 1; r <= 4; ++r) QCOMPARE(grid.GetCellEx(1, r), QString::number(frequencies[r - 1]));
        const auto edited = savedBytes(*f.db);
        auto reloaded = std::make_unique<TChannelDb>();
        // LoadFromBytes returns 0 on success. Saving the reloaded file must give the same bytes,
        // which holds only if the list in memory already stood in the order that a load gives it.
        QCOMPARE(reloaded->LoadFromBytes(edited.data(), edited.size()), 0);
        QVERIFY(savedBytes(*reloaded) == edited);

        w.Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == opened);
        // Undo has to bring back the current row as well as the data; otherwise the cursor would
        // stay at the place the entry moved to and point at a different entry.
        QCOMPARE(grid.Row(), row);
        QCOMPARE(rowTexts(grid, row), typedRow);
        w.Edit->RedoAction->trigger();
        QVERIFY(savedBytes(*f.db) == edited);
        QCOMPARE(grid.Row(), rowAfter);
        QCOMPARE(grid.GetCellEx(col, rowAfter), typed);
    }

    // A second value typed into the moved row is one step with the first: undone at once to the opened
    // bytes; typed back to what the row held, it leaves no step at all.
    void secondEditOfTheMovedRowMergesWithTheFirst() {
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}}, {entry(128, 10700), entry(128, 11000), entry(128, 12000)})));
        TEditorForm& w = *f.form;
        w.resize(1200, 760);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ShowPage(1);
        StringGrid& grid = *w.Satellites->TransponderGrid;
        const auto opened = savedBytes(*f.db);
        // 11500 lies between 11000 and 12000, so the entry goes from row 1 to row 2. The second
        // value is typed there, takes it on to row 3, and the stack still counts one step. Merging
        // therefore has to follow the entry and not the row number.
        QVERIFY(user::typeIntoCell(&grid, 1, 1, "11500"));
        QCOMPARE(grid.Row(), 2);
        QVERIFY(user::typeIntoCell(&grid, 1, 2, "12500"));
        QCOMPARE(grid.Row(), 3);
        QCOMPARE(w.Doc->Stack->count(), 1);
        QCOMPARE(dbsetup::listFrequencies(*f.db, 1), (std::vector<uint16_t>{11000, 12000, 12500}));
        w.Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == opened);
        QCOMPARE(grid.Row(), 1);
        w.Edit->RedoAction->trigger();
        // The step has been undone and redone by now and must still merge. 10700 is the value the
        // entry had when the file was opened, so the merged step changes nothing and is dropped
        // from the stack.
        QVERIFY(user::typeIntoCell(&grid, 1, 3, "10700"));
        QCOMPARE(grid.Row(), 1);
        QVERIFY(savedBytes(*f.db) == opened);
        QCOMPARE(w.Doc->Stack->count(), 0);
    }

    // --- Transponder commands -------------------------------------------------------------------

    void deleteRemovesTheCurrentRowOnly_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<int>("rowAfter");  // stays put, or moves up to the new last row
        QTest::newRow("first") << 1 << QList<int>{11000, 11500} << 1;
        QTest::newRow("middle") << 2 << QList<int>{10700, 11500} << 2;
        QTest::newRow("last") << 3 << QList<int>{10700, 11000} << 2;
    }
    void deleteRemovesTheCurrentRowOnly() {
        QFETCH(int, row);
        QFETCH(QList<int>, left);
        QFETCH(int, rowAfter);
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}, {129, "B"}}, {entry(128, 10700), entry(128, 11000),
                                                          entry(128, 11500), entry(129, 12000)})));
        StringGrid& grid = *f.form->Satellites->TransponderGrid;
        grid.SetRow(row);
        f.form->Satellites->DeleteSatelliteTransponders1->trigger();
        QCOMPARE(grid.RowCount(), 3);
        // The number column must be counted anew after a delete: with the first row gone, 11000
        // moves from number 2 to number 1.
        for (int r = 1; r <= 2; ++r)
            QCOMPARE(rowTexts(grid, r).mid(0, 2),
                     (QStringList{QString::number(r), QString::number(left[r - 1])}));
        QCOMPARE(grid.Row(), rowAfter);
        QCOMPARE(dbsetup::listFrequencies(*f.db, 1), (std::vector<uint16_t>(left.begin(), left.end())));
        QCOMPARE(dbsetup::listFrequencies(*f.db, 2), (std::vector<uint16_t>{12000}));
    }

    void addPutsTheNewEntryInFrequencyOrder() {
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}}, {entry(128, 10700), entry(128, 11000)})));
        f.form->Satellites->AddSatTransponder->trigger();
        StringGrid& grid = *f.form->Satellites->TransponderGrid;
        QCOMPARE(grid.RowCount(), 4);
        // The default frequency 1000 is lower than those present, so the entry belongs in row 1
        // and not at the end, and 11000 moves down to row 3.
        QCOMPARE(rowTexts(grid, 1), (QStringList{"1", "1000", "27500", "H", "DVB-S", "QPSK", "Auto", "Off"}));
        QCOMPARE(rowTexts(grid, 3).mid(0, 2), (QStringList{"3", "11000"}));
    }

    // A new entry names its satellite by 9 bits of the Id: for a wider Id it would land in the list of
    // the satellite that those bits name.
    void addDoesNothingForAnIdThatEntriesCannotName() {
        EditorFixture f;
        // 517 is 512 + 5, so its lower nine bits are 5, the Id of satellite A. An entry added for
        // B would turn up in A's list, which is why the count of satellite 1 is checked at the
        // end.
        QVERIFY(f.open(imageOf({{5, "A"}, {517, "B"}}, {entry(5, 11000)})));
        chooseSatellite(*f.form, 1);
        const auto before = savedBytes(*f.db);
        f.form->Satellites->AddSatTransponder->trigger();
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.db->ScanTpCount(1), 1u);
    }

    // --- Add  Satellite, Rename -----------------------------------------------------------------

    void addedSatelliteIsSelectedWhereverItStands_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("entry");
        QTest::newRow("first") << "Alpha" << 0;
        QTest::newRow("between") << "Bz" << 1;
        QTest::newRow("last") << "Delta" << 2;
        // Names are ordered by character code, where lower case letters come after the upper case
        // ones: "alpha" stands behind "Charlie", while "Alpha" comes before "Bravo".
        QTest::newRow("lower case after upper") << "alpha" << 2;
    }
    void addedSatelliteIsSelectedWhereverItStands() {
        QFETCH(QString, name);
        QFETCH(int, entry);
        EditorFixture f;
        // The fetched variable entry hides the helper function of the same name, so the calls here
        // need the leading ::.
        QVERIFY(f.open(imageOf({{128, "Bravo", 192}, {129, "Charlie", -50}},
                               {::entry(128, 10700), ::entry(128, 11000), ::entry(129, 12000)})));
        TEditorForm& w = *f.form;
        w.Satellites->SatNameEdit->setText(name);
        w.Satellites->AddSatBtn->click();
        QStringList expected{"Bravo  (19.2 E)", "Charlie  (5.0 W)"};
        expected.insert(entry, name + "  (0.0 E)");
        QCOMPARE(comboItems(*w.Satellites->SatComboBox2), expected);
        QCOMPARE(comboItems(*w.Channels->SatComboBox), expected);
        QCOMPARE(w.Satellites->SatComboBox2->currentIndex(), entry);
        QCOMPARE(storedName(*f.db, static_cast<unsigned>(entry) + 1), name);
        QCOMPARE(w.Satellites->TransponderGrid->RowCount(), 2);
        QCOMPARE(rowTexts(*w.Satellites->TransponderGrid, 1), QStringList(8, QString()));
        QVERIFY(w.Satellites->SatNameEdit->text().isEmpty());
        // The others keep their lists.
        QCOMPARE(dbsetup::listFrequencies(*f.db, entry == 0 ? 2 : 1), (std::vector<uint16_t>{10700, 11000}));
    }

    void addWithAnEmptyNameDoesNothing() {
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}}, {entry(128, 11000)})));
        f.form->Satellites->SatNameEdit->clear();  // it shows the selected satellite's name
        const auto before = savedBytes(*f.db);
        f.form->Satellites->AddSatBtn->click();
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.form->Satellites->SatComboBox2->count(), 1);
        QCOMPARE(f.form->Satellites->TransponderGrid->GetCellEx(1, 1), QString("11000"));
    }

    void addToAFullTableChangesNothingAndSaysWhy() {
        EditorFixture f;
        // The 256 satellites include the placeholder, so the box lists 255 and no slot is left.
        // The refusal must keep the selection and the typed name, so that the user loses neither,
        // and give exactly one message.
        QVERIFY(f.open(DbFileBuilder().channels(1).satellites(256).scanTps(1).build()));
        TEditorForm& w = *f.form;
        chooseSatellite(w, 100);
        const auto before = savedBytes(*f.db);
        w.Satellites->SatNameEdit->setText("ONE MORE");
        w.Satellites->AddSatBtn->click();
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(w.Satellites->SatComboBox2->count(), 255);
        QCOMPARE(w.Satellites->SatComboBox2->currentIndex(), 100);
        QCOMPARE(w.Satellites->SatNameEdit->text(), QString("ONE MORE"));
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Add  Satellite"));
        QVERIFY(f.messages[0].text.contains("\"ONE MORE\" cannot be added"));
        QVERIFY(f.messages[0].text.contains("255 satellites"));
    }

    void renameKeepsTheSelectionAndTheGrid() {
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "Alpha", 10}, {129, "Bravo", -20}, {130, "Charlie"}},
                               {entry(129, 11000), entry(129, 12000)})));
        TEditorForm& w = *f.form;
        chooseSatellite(w, 1);
        w.Satellites->TransponderGrid->SetRow(2);
        // The spy is made after the satellite was chosen, so the fill caused by that choice is not
        // counted. No reset during the rename means that the grid was not filled again, which
        // would cost the user the current row.
        QSignalSpy refills(w.Satellites->TransponderGrid->model(), &QAbstractItemModel::modelReset);
        w.Satellites->SatNameEdit->setText("Zulu");
        w.Satellites->RenSatBtn->click();
        // Not re-sorted: Zulu stays where Bravo stood.
        QCOMPARE(comboItems(*w.Satellites->SatComboBox2),
                 (QStringList{"Alpha  (1.0 E)", "Zulu  (2.0 W)", "Charlie  (0.0 E)"}));
        QCOMPARE(comboItems(*w.Channels->SatComboBox), comboItems(*w.Satellites->SatComboBox2));
        QCOMPARE(w.Satellites->SatComboBox2->currentIndex(), 1);
        QCOMPARE(storedName(*f.db, 2), QString("Zulu"));
        QVERIFY(w.Satellites->SatNameEdit->text().isEmpty());
        QCOMPARE(w.Satellites->TransponderGrid->RowCount(), 3);
        QCOMPARE(w.Satellites->TransponderGrid->Row(), 2);
        QCOMPARE(refills.count(), 0);
    }

    void renameWithAnEmptyNameDoesNothing() {
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "Alpha"}})));
        f.form->Satellites->SatNameEdit->clear();  // it shows the selected satellite's name
        const auto before = savedBytes(*f.db);
        f.form->Satellites->RenSatBtn->click();
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.form->Satellites->SatComboBox2->itemText(0), QString("Alpha  (0.0 E)"));
    }

    void namesAreStoredAsTyped_data() {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        for (bool rename : {false, true}) {
            // The command is an argument to addRow, which takes a printf-style format for the
            // row's name. Each name is tried with both commands, as adding and renaming must store
            // the same bytes.
            const char* command = rename ? "rename" : "add";
            QTest::addRow("%s plain", command) << rename << "HOT BIRD" << QByteArray("HOT BIRD");
            QTest::addRow("%s percent", command) << rename << "50% %s%n" << QByteArray("50% %s%n");
            // One byte is stored for each character: six bytes here, where UTF-8 would need nine.
            QTest::addRow("%s latin-1", command)
                << rename << QString::fromUtf8("Télé Ü") << QByteArray("T\xE9l\xE9 \xDC");
            QTest::addRow("%s 24 characters", command)
                << rename << "ABCDEFGHIJKLMNOPQRSTUVWX" << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWX");
        }
    }
    void namesAreStoredAsTyped() {
        QFETCH(bool, rename);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}})));
        TEditorForm& w = *f.form;
        w.Satellites->SatNameEdit->setText(typed);
        // Shows that the field itself takes the whole text, above all the 24 characters, before
        // any command reads it.
        QCOMPARE(w.Satellites->SatNameEdit->text(), typed);
        (rename ? w.Satellites->RenSatBtn : w.Satellites->AddSatBtn)->click();
        // The slot is read from the box because an added satellite goes to its sorted place: "50%
        // %s%n" comes before "A" and gets slot 1, "HOT BIRD" comes after it and gets slot 2.
        const unsigned satellite = static_cast<unsigned>(w.Satellites->SatComboBox2->currentIndex()) + 1;
        QCOMPARE(QByteArray(f.db->SatelliteName(satellite).data(),
                            static_cast<qsizetype>(f.db->SatelliteName(satellite).size())),
                 stored);
        QCOMPARE(w.Satellites->SatComboBox2->currentText(), typed + "  (0.0 E)");
    }

    // --- Change (orbital position) --------------------------------------------------------------

    void changeStoresThePosition_data() {
        // The side box alone decides between east and west, and a typed sign is ignored: -13 with
        // E stores 130. Digits after the first decimal are cut off and not rounded, so 1.25 gives
        // 12. A comma serves as decimal point, and the integer part may be missing.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("side");  // 0 E, 1 W
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("13 E") << "13" << 0 << 130 << "13.0 E";
        QTest::newRow("13 W") << "13" << 1 << -130 << "13.0 W";
        QTest::newRow("-13 E") << "-13" << 0 << 130 << "13.0 E";
        QTest::newRow("-13 W") << "-13" << 1 << -130 << "13.0 W";
        QTest::newRow("1.25 truncated") << "1.25" << 0 << 12 << "1.2 E";
        QTest::newRow("28.2") << "28.2" << 0 << 282 << "28.2 E";
        QTest::newRow("0.3") << "0.3" << 0 << 3 << "0.3 E";
        QTest::newRow("0 W") << "0" << 1 << 0 << "0.0 E";
        QTest::newRow("decimal comma") << "19,2" << 0 << 192 << "19.2 E";
        QTest::newRow("no integer part") << ".5" << 1 << -5 << "0.5 W";
        QTest::newRow("180.0 E") << "180.0" << 0 << 1800 << "180.0 E";
        QTest::newRow("180.0 W") << "180.0" << 1 << -1800 << "180.0 W";
    }
    void changeStoresThePosition() {
        QFETCH(QString, typed);
        QFETCH(int, side);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        EditorFixture f;
        // Both satellites start with a nonzero Word34, so the test can see that a change sets it
        // to zero on the chosen one. The local word34 starts at 1 for the same reason: a zero must
        // have been read.
        QVERIFY(f.open(imageOf({{128, "A", 50, 0x1234}, {129, "B", -70, 0x5678}}, {entry(129, 11000)})));
        TEditorForm& w = *f.form;
        chooseSatellite(w, 1);
        w.Satellites->DegreeEdit->setText(typed);
        w.Satellites->SatDegreeComboBox->setCurrentIndex(side);
        w.Satellites->DegreeBtn->click();
        uint16_t word34 = 1;
        QCOMPARE(int{positionOf(*f.db, 2, &word34)}, stored);
        QCOMPARE(word34, uint16_t{0});
        QCOMPARE(int{positionOf(*f.db, 1)}, 50);
        QCOMPARE(comboItems(*w.Satellites->SatComboBox2), (QStringList{"A  (5.0 E)", "B  (" + shown + ")"}));
        QCOMPARE(w.Satellites->SatComboBox2->currentIndex(), 1);
        // The typed degrees stay in their field, whereas the name field is emptied once its
        // command has succeeded.
        QCOMPARE(w.Satellites->DegreeEdit->text(), typed);
        QCOMPARE(w.Satellites->TransponderGrid->GetCellEx(1, 1), QString("11000"));
        QVERIFY(f.messages.empty());
    }

    // Ten times the typed value, exactly, for every position with one decimal.
    void changeStoresEveryTenthExactly() {
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A"}})));
        TEditorForm& w = *f.form;
        // Many tenths have no exact binary form, so multiplying by ten and cutting off could end
        // one too low. The text is put together from whole numbers, 1799 as "179" and "9", so the
        // test brings in no rounding of its own.
        for (int tenths = 0; tenths <= 1800; ++tenths) {
            w.Satellites->DegreeEdit->setText(QString::number(tenths / 10) + "." +
                                              QString::number(tenths % 10));
            w.Satellites->DegreeBtn->click();
            QCOMPARE(int{positionOf(*f.db, 1)}, tenths);
        }
    }

    void changeRefusesWhatIsNoPosition_data() {
        // The limit applies to the magnitude, so -181 is refused even though its sign is ignored.
        // 99999 would be 999990 tenths, far beyond 16 bits, and has to be refused before it is
        // narrowed. "1e2" would mean 100, a valid position, and "inf" is a value that number
        // parsers may accept; both are refused because just plain decimal notation counts.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("says");
        QTest::newRow("180.1 E") << "180.1" << 0 << "180.0";
        QTest::newRow("180.1 W") << "180.1" << 1 << "180.0";
        QTest::newRow("-181") << "-181" << 0 << "180.0";
        QTest::newRow("999.9") << "999.9" << 0 << "180.0";
        QTest::newRow("99999") << "99999" << 1 << "180.0";
        QTest::newRow("letters") << "abc" << 0 << "not a number";
        QTest::newRow("empty") << "" << 0 << "not a number";
        QTest::newRow("two points") << "1.2.3" << 0 << "not a number";
        QTest::newRow("exponent") << "1e2" << 0 << "not a number";
        QTest::newRow("infinity") << "inf" << 0 << "not a number";
        QTest::newRow("sign only") << "-" << 0 << "not a number";
    }
    void changeRefusesWhatIsNoPosition() {
        QFETCH(QString, typed);
        QFETCH(int, side);
        QFETCH(QString, says);
        EditorFixture f;
        QVERIFY(f.open(imageOf({{128, "A", 192, 0x1234}})));
        TEditorForm& w = *f.form;
        const auto before = savedBytes(*f.db);
        w.Satellites->DegreeEdit->setText(typed);
        w.Satellites->SatDegreeComboBox->setCurrentIndex(side);
        w.Satellites->DegreeBtn->click();
        QCOMPARE(f.messages.size(), std::size_t{1});
        QVERIFY(!f.messages[0].caption.isEmpty());
        QVERIFY2(f.messages[0].text.contains(says), qPrintable(f.messages[0].text));
        QVERIFY(f.messages[0].text.contains("\"" + typed + "\""));
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(w.Satellites->SatComboBox2->itemText(0), QString("A  (19.2 E)"));
        // The program goes on: the next good input is taken.
        w.Satellites->DegreeEdit->setText("13");
        w.Satellites->DegreeBtn->click();
        // The side box still stands where the refused attempt left it, so 13 gives 130 for E and
        // -130 for W.
        QCOMPARE(int{positionOf(*f.db, 1)}, side == 0 ? 130 : -130);
    }

    // --- Nothing to act on ----------------------------------------------------------------------

    void commandsDoNothingWithoutASatellite_data() {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("no file") << false;
        QTest::newRow("placeholder only") << true;
    }
    void commandsDoNothingWithoutASatellite() {
        QFETCH(bool, loaded);
        EditorFixture f;
        if (loaded) QVERIFY(f.open(DbFileBuilder().channels(1).satellites(1).build()));
        TEditorForm& w = *f.form;
        // SelectedSatellite returns 0 when nothing is selected. That is also the placeholder's
        // slot, so a command that did not check for 0 would act on the placeholder.
        QCOMPARE(w.Satellites->SelectedSatellite(), 0u);
        const auto before = savedBytes(*f.db);
        const int rows = w.Satellites->TransponderGrid->RowCount();
        w.Satellites->SatNameEdit->setText("NAME");
        w.Satellites->DegreeEdit->setText("abc");
        w.Satellites->TransponderGrid->SetRow(1);
        // The handlers are called directly, because click() on a disabled button does nothing and
        // would hide a handler without its own check. "abc" in the degree field would normally
        // bring a message; as none may appear, the missing satellite has to be noticed before the
        // text is looked at.
        w.Satellites->RenSatBtnClick();
        w.Satellites->DegreeBtnClick();
        w.Satellites->DeleteSatelliteTransponders1Click();
        w.Satellites->AddSatTransponderClick();
        w.Satellites->ImportTranspondersClick();
        w.Satellites->SatComboBox2Select(0);
        bool can = true;
        w.Satellites->TransponderGrid->OnCanEditCell(1, 1, can);
        QVERIFY(!can);
        QVERIFY(savedBytes(*f.db) == before);
        QVERIFY(f.messages.empty());
        QCOMPARE(f.scanTableQuestions, 0);
        QCOMPARE(w.Satellites->TransponderGrid->RowCount(), rows);
        QCOMPARE(w.Satellites->SatComboBox2->count(), 0);
        QCOMPARE(w.Satellites->SatNameEdit->text(), QString("NAME"));
        // Adding is tried just without a file, where not even the placeholder exists and the count
        // must stay at 0. With a placeholder it is allowed, as the next test shows.
        if (!loaded) {
            w.Satellites->AddSatBtnClick();
            QCOMPARE(f.db->SatelliteCount(), 0u);
            QCOMPARE(w.Satellites->SatComboBox2->count(), 0);
        }
    }

    // With only the placeholder the first satellite can still be added.
    void firstSatelliteCanBeAddedToAnEmptyTable() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(1).satellites(1).build()));
        TEditorForm& w = *f.form;
        w.Satellites->SatNameEdit->setText("FIRST");
        w.Satellites->AddSatBtn->click();
        QCOMPARE(comboItems(*w.Satellites->SatComboBox2), QStringList{"FIRST  (0.0 E)"});
        QCOMPARE(w.Satellites->SelectedSatellite(), 1u);
        // An entry can be added just for an Id that fits into nine bits, so the new row also shows
        // that the first satellite was given such an Id.
        w.Satellites->AddSatTransponder->trigger();
        QCOMPARE(w.Satellites->TransponderGrid->GetCellEx(1, 1), QString("1000"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below it
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(SatellitePageTest)
#include "SatellitePageTest.moc"
