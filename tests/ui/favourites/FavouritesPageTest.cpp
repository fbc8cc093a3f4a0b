// The "Favorites" page: lists by number and name, renamed in place, added up to 20.
#include <QAction>
#include <QComboBox>
#include <QtTest>

#include "tests/ui/support/EditorFixture.h"

using dbfile::DbFileBuilder;

// In the grid, row 0 is the title row, column 0 the number and column 1 the name. Grid row n
// therefore shows list n - 1 of the database and entry n - 1 of the channel page's box.
class FavouritesPageTest : public QObject {
    Q_OBJECT

  private slots:
    void noListsShowsTheTitleRowAndAddListMakesFavorite1() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(3).build()));
        QCOMPARE(f.form->FavListGrid->RowCount(), 1);
        f.form->AddList1Click();
        QCOMPARE(f.form->FavListGrid->RowCount(), 2);
        QCOMPARE(f.form->FavListGrid->GetCellEx(0, 1), QString("1"));
        QCOMPARE(f.form->FavListGrid->GetCellEx(1, 1), QString("Favorite 1"));
        // The channel page can use the new list at once.
        QCOMPARE(f.form->Channels->FavComboBox->count(), 1);
        QCOMPARE(f.form->Channels->FavComboBox->currentIndex(), 0);
    }

    // Starts at 18 lists: the first click makes 19 and leaves the command enabled, the second
    // makes 20 and disables it.
    void addingTheTwentiethListDisablesAddList() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(2).favLists(18, 1).build()));
        f.form->AddList1Click();
        QVERIFY(f.form->AddList1->isEnabled());
        f.form->AddList1Click();
        QVERIFY(!f.form->AddList1->isEnabled());
        QCOMPARE(f.db->FavListCount(), 20u);
        // A direct call gets past the disabled action, so the handler has to keep the limit
        // itself.
        f.form->AddList1Click();
        QCOMPARE(f.db->FavListCount(), 20u);
        // 20 lists and the title row.
        QCOMPARE(f.form->FavListGrid->RowCount(), 21);
    }

    void addListBeforeAnyFileDoesNothing() {
        EditorFixture f;
        f.form->AddList1Click();
        QCOMPARE(f.db->FavListCount(), 0u);
        QCOMPARE(f.form->FavListGrid->RowCount(), 1);
    }

    // The percent signs must come through as plain text, not be taken as a format; an empty name
    // is allowed; and accented letters must survive being stored as Latin-1.
    void renameStoresTheTypedName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "Sport"
                               << "Sport";
        QTest::newRow("percent") << "50% off %s"
                                 << "50% off %s";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("latin-1") << QString::fromUtf8("Télé Ünïcode") << QString::fromUtf8("Télé Ünïcode");
    }
    void renameStoresTheTypedName() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(2).favLists(3, 1).build()));
        // Selects the third list while the second is renamed. The box has to show the new text
        // without losing this selection.
        f.form->Channels->FavComboBox->setCurrentIndex(2);
        QVERIFY(f.form->FavListGrid->EditCell(1, 2, typed));
        QCOMPARE(f.form->FavListGrid->GetCellEx(1, 2), stored);
        // Reads the stored bytes as Latin-1 with their length given, so the whole name is compared
        // without counting on a terminating zero.
        QCOMPARE(
            QString::fromLatin1(f.db->FavListName(1).data(), static_cast<int>(f.db->FavListName(1).size())),
            stored);
        QCOMPARE(f.form->Channels->FavComboBox->itemText(1), stored);
        QCOMPARE(f.form->Channels->FavComboBox->currentIndex(), 2);  // the selection stays
    }

    void aLongerNameIsCutTo24Characters() {
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(2).favLists(1, 1).build()));
        QVERIFY(f.form->FavListGrid->EditCell(1, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        // 26 letters go in and the first 24 stay, so the name ends at X.
        QCOMPARE(std::string(f.db->FavListName(0)), std::string("ABCDEFGHIJKLMNOPQRSTUVWX"));
    }

    void titleRowAndNumberColumnCannotBeEdited_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("title") << 1 << 0;
        QTest::newRow("number") << 0 << 1;
    }
    void titleRowAndNumberColumnCannotBeEdited() {
        QFETCH(int, col);
        QFETCH(int, row);
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(2).favLists(1, 1).build()));
        // EditCell() has to report the refusal, and the stored name must still be the builder's.
        QVERIFY(!f.form->FavListGrid->EditCell(col, row, "X"));
        QCOMPARE(std::string(f.db->FavListName(0)), std::string("List 001"));
    }
};

QTEST_MAIN(FavouritesPageTest)
#include "FavouritesPageTest.moc"
