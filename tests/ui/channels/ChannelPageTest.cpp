// The "Channels" page, driven through the grid's editors, check boxes and drags as a user drives it.
#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>
#include <cstring>

#include "tests/ui/support/EditorFixture.h"
#include "ui/channels/VELOX9_MoveTo.h"

using dbfile::DbFileBuilder;
using dbfile::Section;
using namespace channelcol;

namespace {

constexpr unsigned ChannelBytes = 72, TransponderBytes = 88;

// The texts of one column, data rows only.
QStringList column(const StringGrid* grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid->RowCount(); ++row) texts << grid->GetCellEx(col, row);
    return texts;
}

QList<bool> ticks(const StringGrid* grid) {
    QList<bool> states;
    for (int row = 1; row < grid->RowCount(); ++row) states << grid->GetCheckBoxState(Favorite, row);
    return states;
}

QList<int> numbers(const TChannelDb& db) {
    QList<int> n;
    for (unsigned c = 0; c < db.ChannelCount(); ++c) n << db.ChannelNumber(static_cast<uint16_t>(c));
    return n;
}

QList<int> favMembers(const TChannelDb& db, uint8_t list) {
    QList<int> members;
    for (unsigned slot = 0; slot < db.FavCount(list); ++slot) members << db.Fav.Slots[list][slot];
    return members;
}

QString channelName(const TChannelRec& rec) {
    return QString::fromLatin1(rec.Name, static_cast<qsizetype>(strnlen(rec.Name, sizeof rec.Name)));
}

QByteArray nameField(const TChannelDb& db, int channel) {
    TChannelRec rec{};
    db.GetChannel(channel, &rec);
    return QByteArray(rec.Name, sizeof rec.Name);
}

template <class Rec>
QByteArray bytesOf(const Rec& rec) {
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// Settings of a builder's file changed in place: the list mode and the receiver's current row.
DbFileBuilder& withSettings(DbFileBuilder& b, uint8_t listMode, uint32_t currentRow = 1) {
    auto settings = b.sectionBytes(Section::Settings);
    settings[11] = listMode;
    dbfile::writeLe(settings, 4, currentRow);
    return b.section(Section::Settings, settings);
}

DbFileBuilder& withChannelName(DbFileBuilder& b, unsigned channel, const QByteArray& field) {
    auto channels = b.sectionBytes(Section::Channels);
    std::fill_n(channels.begin() + ChannelBytes * channel + 36, 25, 0);
    std::copy(field.begin(), field.end(), channels.begin() + ChannelBytes * channel + 36);
    return b.section(Section::Channels, channels);
}

DbFileBuilder& withTpIndex(DbFileBuilder& b, unsigned channel, unsigned tp) {
    auto channels = b.sectionBytes(Section::Channels);
    const std::size_t at = ChannelBytes * channel + 61;
    dbfile::writeLe(channels, at, (dbfile::readLe(channels, at) & ~0x7FFu) | tp);
    return b.section(Section::Channels, channels);
}

DbFileBuilder& withFavListName(DbFileBuilder& b, unsigned list, const QByteArray& name) {
    auto fav = b.sectionBytes(Section::Favourites);
    std::fill_n(fav.begin() + 1 + 25 * list, 25, 0);
    std::copy(name.begin(), name.end(), fav.begin() + 1 + 25 * list);
    return b.section(Section::Favourites, fav);
}

DbFileBuilder& withPolarisationByte(DbFileBuilder& b, unsigned tp, uint8_t byte20) {
    auto transponders = b.sectionBytes(Section::Transponders);
    transponders[TransponderBytes * tp + 20] = byte20;
    return b.section(Section::Transponders, transponders);
}

}  // namespace

class ChannelPageTest : public QObject {
    Q_OBJECT

  private slots:
    // --- Choosing the view ------------------------------------------------------------------------

    void tvAndRadioUseTheKindsOfTheListMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("tvKind");
        QTest::addColumn<int>("radioKind");
        QTest::newRow("mode 0") << 0 << 1 << 2;
        QTest::newRow("mode 1") << 1 << 3 << 4;
        QTest::newRow("mode 2") << 2 << 5 << 6;
        QTest::newRow("unknown mode 7") << 7 << 1 << 2;
    }
    void tvAndRadioUseTheKindsOfTheListMode() {
        QFETCH(int, mode);
        QFETCH(int, tvKind);
        QFETCH(int, radioKind);
        DbFileBuilder b;
        b.channels(3, 2).transponders(1);
        EditorFixture f;
        QVERIFY(f.open(withSettings(b, static_cast<uint8_t>(mode)).build()));
        TEditorForm& w = *f.form;

        w.Channels->RadioButton2->click();
        QCOMPARE(int(w.Channels->ViewKind), radioKind);
        QVERIFY(w.Channels->RadioButton2->isChecked() && !w.Channels->RadioButton1->isChecked() &&
                !w.Channels->FavRadioBtn->isChecked());
        QCOMPARE(column(w.Channels->ChannelGrid, Name), (QStringList{"Radio 004", "Radio 005"}));
        QCOMPARE(column(w.Channels->ChannelGrid, Ch),
                 (QStringList{"1", "2"}));  // the place in the view, not the number
        QVERIFY(!w.Channels->ChannelGrid->IsColumnHidden(Favorite));

        w.Channels->RadioButton1->click();
        QCOMPARE(int(w.Channels->ViewKind), tvKind);
        QVERIFY(w.Channels->RadioButton1->isChecked() && !w.Channels->RadioButton2->isChecked());
        QCOMPARE(column(w.Channels->ChannelGrid, Name), (QStringList{"TV 001", "TV 002", "TV 003"}));
    }

    void favoriteShowsTheSelectedListWithItsColumnHidden_data() {
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("list 2 of 3") << 3 << 1 << QStringList{"TV 002", "TV 003"};
        QTest::newRow("list 1 of 3") << 3 << 0 << QStringList{"TV 001", "TV 002"};
        QTest::newRow("no lists: one blank row") << 0 << -1 << QStringList{""};
    }
    void favoriteShowsTheSelectedListWithItsColumnHidden() {
        QFETCH(int, lists);
        QFETCH(int, selected);
        QFETCH(QStringList, names);
        EditorFixture f;
        QVERIFY(f.open(
            DbFileBuilder().channels(5).transponders(1).favLists(static_cast<unsigned>(lists), 2).build()));
        TEditorForm& w = *f.form;
        w.Channels->FavComboBox->setCurrentIndex(selected);

        w.Channels->FavRadioBtn->click();
        QCOMPARE(int(w.Channels->ViewKind), int(ViewFavourite));
        QVERIFY(w.Channels->FavRadioBtn->isChecked() && !w.Channels->RadioButton1->isChecked() &&
                !w.Channels->RadioButton2->isChecked());
        QVERIFY(w.Channels->ChannelGrid->IsColumnHidden(Favorite));
        QCOMPARE(column(w.Channels->ChannelGrid, Name), names);  // the other columns keep their places
        QCOMPARE(w.Channels->ChannelGrid->GetCellEx(Ch, 1), names[0].isEmpty() ? QString() : QString("1"));

        w.Channels->RadioButton1->click();
        QVERIFY(!w.Channels->ChannelGrid->IsColumnHidden(Favorite));
        QCOMPARE(w.Channels->ChannelGrid->RowCount(), 6);
    }

    void changingTheListRefillsEveryView_data() {
        QTest::addColumn<bool>("favouriteView");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<bool>>("ticked");
        QTest::newRow("TV view: the boxes follow")
            << false << QStringList{"TV 001", "TV 002", "TV 003", "TV 004", "TV 005"}
            << QList<bool>{false, false, true, true, false};
        QTest::newRow("favourite view: the list is shown")
            << true << QStringList{"TV 003", "TV 004"} << QList<bool>{};
    }
    void changingTheListRefillsEveryView() {
        QFETCH(bool, favouriteView);
        QFETCH(QStringList, names);
        QFETCH(QList<bool>, ticked);
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(5).transponders(1).favLists(3, 2).build()));
        TEditorForm& w = *f.form;
        QCOMPARE(ticks(w.Channels->ChannelGrid),
                 (QList<bool>{true, true, false, false, false}));  // list 1 from the start
        if (favouriteView) w.Channels->FavRadioBtn->click();

        w.Channels->FavComboBox->setCurrentIndex(2);
        QCOMPARE(column(w.Channels->ChannelGrid, Name), names);
        QCOMPARE(w.Channels->ChannelGrid->RowCount(), names.size() + 1);
        if (!favouriteView) QCOMPARE(ticks(w.Channels->ChannelGrid), ticked);
    }

    // --- What the cells show ----------------------------------------------------------------------

    void aRowShowsTheChannelAndItsTransponder() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(3).transponders(2).build()));
        // Channel 1 of the builder on transponder 1: odd transponders are vertical.
        QCOMPARE(f.form->Channels->ChannelGrid->RowCount(), 4);
        QStringList row;
        for (int col = Ch; col < Count; ++col) row << f.form->Channels->ChannelGrid->GetCellEx(col, 2);
        const QString none;
        QCOMPARE(row,
                 (QStringList{"2", none, "TV 002", "1", "10701", "22001", "V", "0", QString::number(0x101),
                              QString::number(0x201), "0", QString::number(0x501), QString::number(0x101),
                              QString::number(0x601), "1001"}));
        QCOMPARE(f.form->Channels->ChannelGrid->GetCellEx(Polarisation, 1), QString("H"));
        QCOMPARE(f.form->Channels->ChannelGrid->GetCellEx(Ca, 1), QString::number(0x0B00));
    }

    void namesAreShownAsStored_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("percent signs") << QByteArray("50% off %s%n") << QString("50% off %s%n");
        QTest::newRow("latin-1") << QByteArray("T\xE9l\xE9 \xDC") << QString::fromUtf8("Télé Ü");
        QTest::newRow("25 characters, no NUL") << QByteArray(25, 'N') << QString(25, 'N');
    }
    void namesAreShownAsStored() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        DbFileBuilder b;
        b.channels(2).transponders(1);
        EditorFixture f;
        QVERIFY(f.open(withChannelName(b, 0, stored).build()));
        QCOMPARE(f.form->Channels->ChannelGrid->GetCellEx(Name, 1), shown);
        QCOMPARE(f.form->Channels->ChannelGrid->GetCellEx(Name, 2), QString("TV 002"));
    }

    void aChannelOnNoTransponderShowsAndEditsNoTuningData_data() {
        QTest::addColumn<int>("tp");
        QTest::newRow("just past the table") << 2;
        QTest::newRow("largest index") << 2047;
    }
    void aChannelOnNoTransponderShowsAndEditsNoTuningData() {
        QFETCH(int, tp);
        DbFileBuilder b;
        b.channels(2).transponders(2);
        EditorFixture f;
        QVERIFY(f.open(withTpIndex(b, 1, static_cast<unsigned>(tp)).build()));
        StringGrid* grid = f.form->Channels->ChannelGrid;
        const QByteArray transponders = bytesOf(f.db->Transponders);
        QCOMPARE(grid->GetCellEx(Tp, 2), QString::number(tp));
        for (int col : {Frequency, SymbolRate, Polarisation}) {
            QCOMPARE(grid->GetCellEx(col, 2), QString());
            QVERIFY(!grid->EditCell(col, 2, col == Polarisation ? "V" : "12000"));
        }
        QCOMPARE(bytesOf(f.db->Transponders), transponders);
        QCOMPARE(grid->GetCellEx(Frequency, 1), QString("10700"));
        QVERIFY(grid->EditCell(VideoPid, 2, "77"));  // its own fields still edit
        TChannelRec rec{};
        f.db->GetChannel(1, &rec);
        QCOMPARE(rec.VideoPid, uint16_t{77});
    }

    void aFullTableFillsEveryRow() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(MaxChannels).transponders(MaxTransponders).build()));
        StringGrid* grid = f.form->Channels->ChannelGrid;
        QCOMPARE(grid->RowCount(), int(MaxChannels) + 1);
        QCOMPARE(grid->GetCellEx(Ch, 4000), QString("4000"));
        QCOMPARE(grid->GetCellEx(Name, 4000), QString("TV 4000"));
        QCOMPARE(grid->GetCellEx(Tp, 4000), QString::number(3999 % MaxTransponders));
    }

    // --- Editing cells ----------------------------------------------------------------------------

    void titleNumberAndTransponderColumnsCannotBeEdited_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("title row") << int(Name) << 0;
        QTest::newRow("Ch") << int(Ch) << 1;
        QTest::newRow("TP") << int(Tp) << 1;
        QTest::newRow("below the view") << int(Name) << 3;
    }
    void titleNumberAndTransponderColumnsCannotBeEdited() {
        QFETCH(int, col);
        QFETCH(int, row);
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(2).transponders(1).build()));
        const QByteArray before = bytesOf(f.db->Channels);
        QVERIFY(!f.form->Channels->ChannelGrid->EditCell(col, row, "9"));
        QCOMPARE(bytesOf(f.db->Channels), before);
    }

    void anEditedNameIsStoredInAClearedField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("24 characters are cut to 23") << QString(24, 'B') << QByteArray(23, 'B');
        QTest::newRow("short name") << QString("News") << QByteArray("News");
        QTest::newRow("percent signs") << QString("50% off %s") << QByteArray("50% off %s");
        QTest::newRow("latin-1") << QString::fromUtf8("Télé") << QByteArray("T\xE9l\xE9");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void anEditedNameIsStoredInAClearedField() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        DbFileBuilder b;
        b.channels(2).transponders(1);
        EditorFixture f;
        QVERIFY(f.open(withChannelName(b, 1, QByteArray(24, 'Z')).build()));
        QVERIFY(f.form->Channels->ChannelGrid->EditCell(Name, 2, typed));
        QCOMPARE(nameField(*f.db, 1), stored + QByteArray(25 - stored.size(), '\0'));
        QCOMPARE(f.form->Channels->ChannelGrid->GetCellEx(Name, 2), QString::fromLatin1(stored));
        QCOMPARE(nameField(*f.db, 0).left(7), QByteArray("TV 001\0", 7));
    }

    void spinEditsStoreTheClampedValueInTheOneField_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("transponder");  // the field is in the transponder record, else the channel's
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<uint>("stored");
        QTest::newRow("frequency") << int(Frequency) << "11954"
                                   << "11954" << true << 0 << 4 << 11954000u;
        QTest::newRow("frequency below") << int(Frequency) << "100"
                                         << "925" << true << 0 << 4 << 925000u;
        QTest::newRow("frequency above") << int(Frequency) << "99999"
                                         << "13875" << true << 0 << 4 << 13875000u;
        QTest::newRow("symbol rate") << int(SymbolRate) << "27500"
                                     << "27500" << true << 10 << 2 << 27500u;
        QTest::newRow("symbol rate below") << int(SymbolRate) << "999"
                                           << "1000" << true << 10 << 2 << 1000u;
        QTest::newRow("symbol rate above") << int(SymbolRate) << "45001"
                                           << "45000" << true << 10 << 2 << 45000u;
        QTest::newRow("CA") << int(Ca) << "2816"
                            << "2816" << false << 20 << 2 << 2816u;
        QTest::newRow("video PID") << int(VideoPid) << "65535"
                                   << "65535" << false << 4 << 2 << 65535u;
        QTest::newRow("video PID above") << int(VideoPid) << "70000"
                                         << "65535" << false << 4 << 2 << 65535u;
        QTest::newRow("audio PID") << int(AudioPid) << "0"
                                   << "0" << false << 6 << 2 << 0u;
        QTest::newRow("AC-3 PID") << int(Ac3Pid) << "1234"
                                  << "1234" << false << 8 << 2 << 1234u;
        QTest::newRow("TTX PID") << int(TtxPid) << "4097"
                                 << "4097" << false << 12 << 2 << 4097u;
        QTest::newRow("PCR PID") << int(PcrPid) << "33"
                                 << "33" << false << 10 << 2 << 33u;
        QTest::newRow("PMT PID") << int(PmtPid) << "4096"
                                 << "4096" << false << 16 << 2 << 4096u;
        QTest::newRow("service id") << int(ServiceId) << "60000"
                                    << "60000" << false << 2 << 2 << 60000u;
    }
    void spinEditsStoreTheClampedValueInTheOneField() {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, transponder);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(uint, stored);
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(3).transponders(3).build()));
        TChannelRec channel{};
        TTransponderRec tp{};
        f.db->GetChannel(1, &channel);
        f.db->GetTransponder(1, &tp);
        QByteArray expected = transponder ? bytesOf(tp) : bytesOf(channel);
        for (int k = 0; k < width; ++k) expected[offset + k] = static_cast<char>(stored >> (8 * k));

        QVERIFY(f.form->Channels->ChannelGrid->EditCell(col, 2, typed));
        QCOMPARE(f.form->Channels->ChannelGrid->GetCellEx(col, 2), shown);
        f.db->GetChannel(1, &channel);
        f.db->GetTransponder(1, &tp);
        QCOMPARE(transponder ? bytesOf(tp) : bytesOf(channel), expected);
        QVERIFY(f.messages.empty());
    }

    // No editor of the page leaves such text; a plain editor put in the spin editor's place does, and
    // nothing is stored then.
    void textThatIsNoNumberIsRefusedWithAMessage_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("frequency, letters") << int(Frequency) << "abc"
                                            << "10701";
        QTest::newRow("symbol rate, empty") << int(SymbolRate) << ""
                                            << "22001";
        QTest::newRow("video PID, trailing junk") << int(VideoPid) << "12x" << QString::number(0x101);
        QTest::newRow("service id, placeholder") << int(ServiceId) << "%1"
                                                 << "1001";
    }
    void textThatIsNoNumberIsRefusedWithAMessage() {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(3).transponders(3).build()));
        StringGrid* grid = f.form->Channels->ChannelGrid;
        const QByteArray channels = bytesOf(f.db->Channels), transponders = bytesOf(f.db->Transponders);
        grid->OnGetEditorType = [](int, int, StringGrid::EditorType& editor) {
            editor = StringGrid::edNormal;
        };
        QVERIFY(grid->EditCell(col, 2, text));

        QCOMPARE(bytesOf(f.db->Channels), channels);
        QCOMPARE(bytesOf(f.db->Transponders), transponders);
        QCOMPARE(grid->GetCellEx(col, 2), shown);
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Channels"));
        QVERIFY(f.messages[0].text.startsWith("\"" + text + "\" is not a number"));
    }

    void aTransponderEditShowsOnEveryRowOfThatTransponder_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("before");
        QTest::newRow("frequency") << int(Frequency) << "12188"
                                   << "10700";
        QTest::newRow("symbol rate") << int(SymbolRate) << "30000"
                                     << "22000";
        QTest::newRow("polarisation") << int(Polarisation) << "V"
                                      << "H";
    }
    void aTransponderEditShowsOnEveryRowOfThatTransponder() {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, before);
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(6).transponders(2).build()));
        // Rows 1, 3 and 5 show transponder 0, the others transponder 1.
        const QString other = f.form->Channels->ChannelGrid->GetCellEx(col, 2);
        QCOMPARE(f.form->Channels->ChannelGrid->GetCellEx(col, 3), before);
        QVERIFY(f.form->Channels->ChannelGrid->EditCell(col, 3, typed));
        QCOMPARE(column(f.form->Channels->ChannelGrid, col),
                 (QStringList{typed, other, typed, other, typed, other}));
    }

    void polarisationKeepsTheOtherBitsOfItsByte_data() {
        QTest::addColumn<int>("byteBefore");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("byteAfter");
        QTest::newRow("H to V") << 0x3F << "V" << 0x7F;
        QTest::newRow("V (both bits) to H") << 0xFF << "H" << 0x3F;
        QTest::newRow("V (high bit) to V") << 0x95 << "V" << 0x55;
        QTest::newRow("H stays H") << 0x15 << "H" << 0x15;
    }
    void polarisationKeepsTheOtherBitsOfItsByte() {
        QFETCH(int, byteBefore);
        QFETCH(QString, chosen);
        QFETCH(int, byteAfter);
        DbFileBuilder b;
        b.channels(2).transponders(2);
        EditorFixture f;
        QVERIFY(f.open(withPolarisationByte(b, 0, static_cast<uint8_t>(byteBefore)).build()));
        TTransponderRec tp{};
        f.db->GetTransponder(0, &tp);
        QByteArray expected = bytesOf(tp);
        expected[20] = static_cast<char>(byteAfter);

        QVERIFY(f.form->Channels->ChannelGrid->EditCell(Polarisation, 1, chosen));
        f.db->GetTransponder(0, &tp);
        QCOMPARE(bytesOf(tp), expected);
        QCOMPARE(f.form->Channels->ChannelGrid->GetCellEx(Polarisation, 1), chosen);
        QCOMPARE(f.form->Channels->ChannelGrid->ComboStrings(), (QStringList{"H", "V"}));
    }

    // --- Favourite check boxes ----------------------------------------------------------------------

    void tickingAndUntickingChangeTheSelectedList() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(5).transponders(1).favLists(2, 2).build()));
        TEditorForm& w = *f.form;
        w.Channels->FavComboBox->setCurrentIndex(1);  // list 2: channels 1 and 2
        QCOMPARE(ticks(w.Channels->ChannelGrid), (QList<bool>{false, true, true, false, false}));

        QVERIFY(w.Channels->ChannelGrid->ClickCheckBox(Favorite, 5));
        QVERIFY(w.Channels->ChannelGrid->ClickCheckBox(Favorite, 2));
        QCOMPARE(favMembers(*f.db, 1), (QList<int>{2, 4}));
        QCOMPARE(favMembers(*f.db, 0), (QList<int>{0, 1}));  // the other list is left alone
        QCOMPARE(ticks(w.Channels->ChannelGrid), (QList<bool>{false, false, true, false, true}));

        w.Channels->FavRadioBtn->click();
        QCOMPARE(column(w.Channels->ChannelGrid, Name), (QStringList{"TV 003", "TV 005"}));
    }

    void aBoxShowsWhatTheListHoldsAfterTheClick_data() {
        QTest::addColumn<unsigned>("channels");
        QTest::addColumn<unsigned>("lists");
        QTest::addColumn<unsigned>("members");
        QTest::addColumn<int>("messages");
        QTest::newRow("full list") << 101u << 1u << 100u << 1;
        QTest::newRow("no list selected") << 3u << 0u << 0u << 0;
    }
    void aBoxShowsWhatTheListHoldsAfterTheClick() {
        QFETCH(unsigned, channels);
        QFETCH(unsigned, lists);
        QFETCH(unsigned, members);
        QFETCH(int, messages);
        DbFileBuilder b;
        b.channels(channels).transponders(1).favLists(lists, members);
        if (lists) withFavListName(b, 0, "50% %1 %2");
        EditorFixture f;
        QVERIFY(f.open(b.build()));
        const TFavBlock before = f.db->Fav;
        const int row = static_cast<int>(channels);  // the last channel, in no list
        QVERIFY(!f.form->Channels->ChannelGrid->GetCheckBoxState(Favorite, row));
        QVERIFY(f.form->Channels->ChannelGrid->ClickCheckBox(Favorite, row));
        QVERIFY(!f.form->Channels->ChannelGrid->GetCheckBoxState(Favorite, row));
        QCOMPARE(bytesOf(f.db->Fav), bytesOf(before));
        QCOMPARE(int(f.messages.size()), messages);
        if (messages) QVERIFY(f.messages[0].text.contains("\"50% %1 %2\" already holds 100 channels"));
    }

    // --- Deleting -----------------------------------------------------------------------------------

    void deleteRemovesTheChannelAndFindsTheCurrentOneAgain_data() {
        QTest::addColumn<unsigned>("transponders");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<int>("deleteRow");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("newCurrentRow");
        QTest::addColumn<QString>("currentName");
        const QStringList withoutFirst{"TV 002", "TV 003", "TV 004", "TV 005"};
        QTest::newRow("above the current one") << 1u << 3 << 1 << withoutFirst << 2 << "TV 003";
        QTest::newRow("below the current one")
            << 1u << 2 << 4 << QStringList{"TV 001", "TV 002", "TV 003", "TV 005"} << 2 << "TV 002";
        QTest::newRow("the current one")
            << 1u << 2 << 2 << QStringList{"TV 001", "TV 003", "TV 004", "TV 005"} << 1 << "TV 001";
        // The deleted channel's transponder goes and the current channel's transponder moves down.
        QTest::newRow("whose transponder goes") << 5u << 3 << 1 << withoutFirst << 2 << "TV 003";
        // The current channel is the last record, which fills the hole, and its transponder moves down.
        QTest::newRow("the current one is moved") << 5u << 5 << 1 << withoutFirst << 4 << "TV 005";
    }
    void deleteRemovesTheChannelAndFindsTheCurrentOneAgain() {
        QFETCH(unsigned, transponders);
        QFETCH(int, currentRow);
        QFETCH(int, deleteRow);
        QFETCH(QStringList, names);
        QFETCH(int, newCurrentRow);
        QFETCH(QString, currentName);
        DbFileBuilder b;
        b.channels(5).transponders(transponders);
        EditorFixture f;
        QVERIFY(f.open(withSettings(b, 0, static_cast<uint32_t>(currentRow)).build()));
        TEditorForm& w = *f.form;
        w.Channels->ChannelGrid->SetRow(deleteRow);
        w.Channels->DeleteChannel1->trigger();

        QCOMPARE(f.db->ChannelCount(), 4u);
        QCOMPARE(column(w.Channels->ChannelGrid, Name), names);
        QCOMPARE(column(w.Channels->ChannelGrid, Ch), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(numbers(*f.db).size(), 4);
        QCOMPARE(f.db->CurrentChannel(), uint32_t(newCurrentRow));
        QCOMPARE(channelName(w.Doc->CurrentChannelRec), currentName);
        TChannelRec shown{};
        f.db->GetChannel(f.db->ViewChannel(f.db->CurrentChannel()), &shown);
        QCOMPARE(bytesOf(w.Doc->CurrentChannelRec), bytesOf(shown));
    }

    void deletingTheLastChannelLeavesOneBlankRow() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(1).transponders(1).favLists(1, 1).build()));
        TEditorForm& w = *f.form;
        w.Channels->ChannelGrid->SetRow(1);
        w.Channels->DeleteChannel1->trigger();
        QCOMPARE(f.db->ChannelCount(), 0u);
        QCOMPARE(w.Channels->ChannelGrid->RowCount(), 2);
        for (int col = Ch; col < Count; ++col)
            QCOMPARE(w.Channels->ChannelGrid->GetCellEx(col, 1), QString());
        QVERIFY(!w.Channels->ChannelGrid->HasCheckBox(Favorite, 1));
        QCOMPARE(bytesOf(w.Doc->CurrentChannelRec), QByteArray(sizeof(TChannelRec), '\0'));

        // The blank row is nothing to act on.
        w.Channels->DeleteChannel1->trigger();
        QVERIFY(!w.Channels->ChannelGrid->EditCell(Name, 1, "X"));
        w.Channels->ChannelGridCheckBoxClick(Favorite, 1, true);
        w.Channels->ChannelGridRowMoved(1, 1);
        QCOMPARE(f.db->FavCount(0), 0u);
        QCOMPARE(w.Channels->ChannelGrid->RowCount(), 2);
    }

    void deletingInTheFavouriteViewKeepsThatListShown() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(5).transponders(1).favLists(3, 2).build()));
        TEditorForm& w = *f.form;
        w.Channels->FavComboBox->setCurrentIndex(1);
        w.Channels->FavRadioBtn->click();
        QCOMPARE(column(w.Channels->ChannelGrid, Name), (QStringList{"TV 002", "TV 003"}));
        w.Channels->ChannelGrid->SetRow(1);
        w.Channels->DeleteChannel1->trigger();

        QCOMPARE(f.db->ChannelCount(), 4u);
        QCOMPARE(int(w.Channels->ViewKind), int(ViewFavourite));
        QVERIFY(w.Channels->FavRadioBtn->isChecked());
        QCOMPARE(w.Channels->FavComboBox->currentIndex(), 1);
        QVERIFY(w.Channels->ChannelGrid->IsColumnHidden(Favorite));
        QCOMPARE(column(w.Channels->ChannelGrid, Name), (QStringList{"TV 003"}));
    }

    void theDeleteKeyDeletesThroughTheModel() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(3).transponders(1).build()));
        TEditorForm& w = *f.form;
        w.Channels->ChannelGrid->SetRow(2);
        QTest::keyClick(w.Channels->ChannelGrid, Qt::Key_Delete);
        QCOMPARE(f.db->ChannelCount(), 2u);
        QCOMPARE(column(w.Channels->ChannelGrid, Name), (QStringList{"TV 001", "TV 003"}));
        QCOMPARE(numbers(*f.db), (QList<int>{1, 2}));
    }

    // --- Moving -------------------------------------------------------------------------------------

    void draggingARowMovesItsChannel_data() {
        QTest::addColumn<bool>("favouriteView");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("down") << false << 2 << 5
                              << QStringList{"TV 001", "TV 003", "TV 004", "TV 005", "TV 002"}
                              << QList<int>{1, 5, 2, 3, 4};
        QTest::newRow("up") << false << 5 << 2
                            << QStringList{"TV 001", "TV 005", "TV 002", "TV 003", "TV 004"}
                            << QList<int>{1, 3, 4, 5, 2};
        QTest::newRow("own row") << false << 3 << 3
                                 << QStringList{"TV 001", "TV 002", "TV 003", "TV 004", "TV 005"}
                                 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("favourite list order")
            << true << 1 << 3 << QStringList{"TV 002", "TV 003", "TV 001", "TV 004"}
            << QList<int>{1, 2, 3, 4, 5};
    }
    void draggingARowMovesItsChannel() {
        QFETCH(bool, favouriteView);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, numbers);
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(5).transponders(1).favLists(1, 4).build()));
        TEditorForm& w = *f.form;
        if (favouriteView) w.Channels->FavRadioBtn->click();
        w.Channels->ChannelGrid->DragRow(from, to);
        QCOMPARE(column(w.Channels->ChannelGrid, Name), names);
        QCOMPARE(::numbers(*f.db), numbers);
        QCOMPARE(w.Channels->ChannelGrid->Row(), to);
        QCOMPARE(f.db->CurrentChannel(), 1u);
    }

    void movesOutsideTheViewChangeNothing_data() {
        QTest::addColumn<unsigned>("channels");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("to row 0") << 3u << 2 << 0;
        QTest::newRow("from row 0") << 3u << 0 << 2;
        QTest::newRow("past the view") << 3u << 1 << 4;
        QTest::newRow("negative") << 3u << 2 << -1;
        QTest::newRow("one channel") << 1u << 1 << 1;
    }
    void movesOutsideTheViewChangeNothing() {
        QFETCH(unsigned, channels);
        QFETCH(int, from);
        QFETCH(int, to);
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(channels).transponders(1).build()));
        const QStringList names = column(f.form->Channels->ChannelGrid, Name);
        const QByteArray before = bytesOf(f.db->Channels);
        f.form->Channels->ChannelGridRowMoved(from, to);
        QCOMPARE(bytesOf(f.db->Channels), before);
        QCOMPARE(column(f.form->Channels->ChannelGrid, Name), names);
    }

    // --- Before a file ------------------------------------------------------------------------------

    void nothingActsBeforeAFileIsLoaded() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        w.Channels->RadioButton2Click();
        w.Channels->FavRadioBtnClick();
        w.Channels->FavComboBoxChange();
        w.Channels->ChannelGrid->SetRow(1);
        w.Channels->DeleteChannel1Click();
        w.Channels->MoveChannelPopClick();
        w.Channels->ChannelGridRowMoved(1, 2);
        w.Channels->ChannelGridCheckBoxClick(Favorite, 1, true);
        QVERIFY(!w.Channels->ChannelGrid->EditCell(Name, 1, "X"));
        w.Channels->ChannelGridEditingDone();
        QCOMPARE(int(w.Channels->ViewKind), 5);
        QVERIFY(w.Channels->RadioButton1->isChecked());
        QCOMPARE(w.Channels->ChannelGrid->RowCount(), 25);
        QVERIFY(column(w.Channels->ChannelGrid, Name).join("").isEmpty());
        QVERIFY(!w.MoveToForm->isVisible());
        QVERIFY(f.messages.empty());
    }
};

QTEST_MAIN(ChannelPageTest)
#include "ChannelPageTest.moc"
