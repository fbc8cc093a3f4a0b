// "Delete List" on the Favorites page and "Delete" on the satellite page, driven as a user drives them:
// the row or satellite chosen with the mouse or the keyboard, the menu item or the button, the question
// answered; what the boxes, the grids and the database show afterwards, and undo back to the same bytes.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/UserActions.h"

using dbfile::DbFileBuilder;
using namespace channelcol;

namespace {

QStringList comboItems(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

QStringList column(const StringGrid& grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid.RowCount(); ++row) texts << grid.GetCellEx(col, row);
    return texts;
}

// A window shown offscreen, so that cells and buttons have places to click; questions are answered with
// `confirm` and kept.
struct Window : EditorFixture {
    Window() {
        answers.AskConfirm = [this](const QString& caption, const QString& text) {
            questions.push_back({caption, text});
            return confirm;
        };
        exposed = show();
    }
    bool exposed = false;

    // The list chosen in the Channels page's box, with the keyboard.
    void chooseFavList(int index) {
        w().ShowPage(0);
        chooseWithKeys(w().Channels->FavComboBox, index);
    }
    // The favourite list's row clicked on the Favorites page, then "Delete List".
    void deleteListAtRow(int row) {
        w().ShowPage(3);
        user::clickCell(w().Favourites->FavListGrid, 1, row);
        w().Favourites->DeleteList1->trigger();
    }
    // The satellite picked from the box with the keyboard, then "Delete" clicked.
    void deleteSatellite(int entry) {
        w().ShowPage(1);
        chooseWithKeys(w().Satellites->SatComboBox2, entry);
        QTest::mouseClick(w().Satellites->DelSatBtn, Qt::LeftButton);
    }
    static void chooseWithKeys(QComboBox* box, int index) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
    }

    std::vector<Message> questions;
    bool confirm = true;
};

// Eight TV channels, four lists: list n holds the channels n+1 to n+3 ("TV 00x").
std::vector<uint8_t> listsImage(unsigned lists) {
    return DbFileBuilder().channels(8).transponders(2).satellites(3).favLists(lists, 3).build();
}

QStringList membersShown(unsigned list) {
    QStringList names;
    for (unsigned k = 1; k <= 3; ++k) names << QString("TV %1").arg(list + k, 3, 10, QChar('0'));
    return names;
}

// Six satellites; the three transponders lie on SAT 001 to SAT 003 and carry the channels, so SAT 004 and
// SAT 005 are free. Each satellite has three scan transponders.
std::vector<uint8_t> satellitesImage(unsigned satellites = 6, unsigned transponders = 3,
                                     unsigned channels = 6) {
    return DbFileBuilder()
        .channels(channels)
        .transponders(transponders)
        .satellites(satellites)
        .scanTps(3)
        .build();
}

}  // namespace

class DeletingTest : public QObject {
    Q_OBJECT

  private slots:
    // --- Delete List --------------------------------------------------------------------------------

    void deleteListAsksRemovesTheListAndUndoRestoresTheBytes() {
        Window f;
        QVERIFY(f.open(listsImage(4)));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        f.chooseFavList(2);
        user::click(f.w().Channels->FavRadioBtn);
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Name), membersShown(2));

        f.deleteListAtRow(3);
        QCOMPARE(f.questions.size(), std::size_t(1));
        QVERIFY(f.questions[0].text.contains("\"List 003\""));
        QVERIFY(f.questions[0].text.contains("3 channels stay"));
        QCOMPARE(f.db->FavListCount(), 3u);
        QCOMPARE(column(*f.w().Favourites->FavListGrid, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(*f.w().Favourites->FavListGrid, 1),
                 (QStringList{"List 001", "List 002", "List 004"}));
        // The list that took its index is selected, and the favourite view shows it.
        QCOMPARE(comboItems(*f.w().Channels->FavComboBox), (QStringList{"List 001", "List 002", "List 004"}));
        QCOMPARE(f.w().Channels->FavComboBox->currentIndex(), 2);
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Name), membersShown(3));
        const std::vector<uint8_t> deleted = savedBytes(*f.db);

        f.w().Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.w().Channels->FavComboBox->currentText(), QString("List 003"));
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Name), membersShown(2));
        f.w().Edit->RedoAction->trigger();
        QVERIFY(savedBytes(*f.db) == deleted);
        QCOMPARE(f.w().Edit->UndoAction->text(), QString("Undo Delete List"));
    }

    void theDeleteKeyOnAListAsksToo() {
        Window f;
        QVERIFY(f.open(listsImage(4)));
        f.w().ShowPage(3);
        user::clickCell(f.w().Favourites->FavListGrid, 1, 4);
        QTest::keyClick(f.w().Favourites->FavListGrid, Qt::Key_Delete);
        QCOMPARE(f.questions.size(), std::size_t(1));
        QVERIFY(f.questions[0].text.contains("\"List 004\""));
        QCOMPARE(column(*f.w().Favourites->FavListGrid, 1),
                 (QStringList{"List 001", "List 002", "List 003"}));
    }

    void deleteListAnsweredNoChangesNothing() {
        Window f;
        QVERIFY(f.open(listsImage(4)));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        f.confirm = false;
        f.deleteListAtRow(1);
        QCOMPARE(f.questions.size(), std::size_t(1));
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.w().Favourites->FavListGrid->RowCount(), 5);
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
    }

    // The box keeps the list it showed where that list still exists; when it showed the deleted one, the
    // list that took its index, else the one before, else none. The favourite view follows the box.
    void deleteListKeepsASensibleSelection_data() {
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("deletedRow");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("the shown list, in the middle") << 4 << 1 << 2 << 1 << "List 003";
        QTest::newRow("the shown list, the last") << 4 << 3 << 4 << 2 << "List 003";
        QTest::newRow("a list after the shown one") << 4 << 0 << 3 << 0 << "List 001";
        QTest::newRow("a list before the shown one") << 4 << 3 << 1 << 2 << "List 004";
        QTest::newRow("the only list") << 1 << 0 << 1 << -1 << "";
    }
    void deleteListKeepsASensibleSelection() {
        QFETCH(int, lists);
        QFETCH(int, selected);
        QFETCH(int, deletedRow);
        QFETCH(int, selectedAfter);
        QFETCH(QString, textAfter);
        Window f;
        QVERIFY(f.open(listsImage(static_cast<unsigned>(lists))));
        f.chooseFavList(selected);
        user::click(f.w().Channels->FavRadioBtn);
        f.deleteListAtRow(deletedRow);
        QCOMPARE(f.w().Channels->FavComboBox->currentIndex(), selectedAfter);
        QCOMPARE(f.w().Channels->FavComboBox->currentText(), textAfter);
        QCOMPARE(f.w().Channels->FavComboBox->isEnabled(), selectedAfter >= 0);
        if (selectedAfter >= 0) {
            const int shown = textAfter.right(1).toInt() - 1;  // "List 00n" holds the channels of list n-1
            QCOMPARE(column(*f.w().Channels->ChannelGrid, Name), membersShown(static_cast<unsigned>(shown)));
        } else {
            QCOMPARE(f.db->ViewCount(), 0u);
        }
        // Undo shows the list that was shown before.
        f.w().Edit->UndoAction->trigger();
        QCOMPARE(f.w().Channels->FavComboBox->currentIndex(), selected);
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Name), membersShown(static_cast<unsigned>(selected)));
    }

    // Outside the favourite view the boxes of the channel grid follow the selected list.
    void deleteListUpdatesTheBoxesOfTheTvView() {
        Window f;
        QVERIFY(f.open(listsImage(3)));
        f.chooseFavList(0);
        QVERIFY(f.w().Channels->ChannelGrid->GetCheckBoxState(Favorite, 1));  // TV 001 is in list 1 only
        f.deleteListAtRow(1);
        QCOMPARE(f.w().Channels->FavComboBox->currentText(), QString("List 002"));
        f.w().ShowPage(0);
        QVERIFY(!f.w().Channels->ChannelGrid->GetCheckBoxState(Favorite, 1));
        QVERIFY(f.w().Channels->ChannelGrid->GetCheckBoxState(Favorite, 2));
    }

    void deleteListIsEnabledOnlyOnAList() {
        Window f;
        QVERIFY(!f.w().Favourites->DeleteList1->isEnabled());
        QVERIFY(f.open(listsImage(2)));
        QVERIFY(!f.w().Favourites->DeleteList1->isEnabled());  // no row chosen yet
        // A right click on a list, as for its context menu, chooses it.
        f.w().ShowPage(3);
        const QModelIndex second = user::cell(f.w().Favourites->FavListGrid, 1, 2);
        QTest::mouseClick(f.w().Favourites->FavListGrid->viewport(), Qt::RightButton, {},
                          f.w().Favourites->FavListGrid->visualRect(second).center());
        QVERIFY(f.w().Favourites->DeleteList1->isEnabled());
        QCOMPARE(f.w().Favourites->FavListGrid->Row(), 2);
        f.w().Favourites->DeleteList1->trigger();
        QVERIFY(f.w().Favourites->DeleteList1->isEnabled());  // the row moved to the list that is left
        f.w().Favourites->DeleteList1->trigger();
        QCOMPARE(f.db->FavListCount(), 0u);
        QVERIFY(!f.w().Favourites->DeleteList1->isEnabled());
        f.w().Favourites->DeleteList1->trigger();
        QCOMPARE(f.questions.size(), std::size_t(2));
        // An emptied table lets a list be added again.
        QVERIFY(f.w().Favourites->AddList1->isEnabled());
    }

    // --- Delete (satellite) -------------------------------------------------------------------------

    void deleteSatelliteRemovesItAndUndoRestoresTheBytes() {
        Window f;
        QVERIFY(f.open(satellitesImage()));
        f.w().ShowPage(1);
        QVERIFY(f.w().Satellites->DelSatBtn->isVisible());
        const std::vector<uint8_t> before = savedBytes(*f.db);
        f.deleteSatellite(3);  // SAT 004
        QCOMPARE(f.db->SatelliteCount(), 5u);
        QCOMPARE(comboItems(*f.w().Satellites->SatComboBox2).size(), 4);
        QVERIFY(f.w().Satellites->SatComboBox2->itemText(3).startsWith("SAT 005"));
        QCOMPARE(comboItems(*f.w().Channels->SatComboBox), comboItems(*f.w().Satellites->SatComboBox2));
        // The satellite that took its place is shown with its list.
        QCOMPARE(f.w().Satellites->SatComboBox2->currentIndex(), 3);
        QCOMPARE(f.w().Satellites->TransponderGrid->RowCount(), 4);
        QCOMPARE(f.db->ScanTpCount(4), 3u);
        const std::vector<uint8_t> deleted = savedBytes(*f.db);
        QVERIFY(deleted.size() < before.size());  // three scan transponders and a satellite fewer

        f.w().Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.w().Satellites->SatComboBox2->currentIndex(), 3);
        QVERIFY(f.w().Satellites->SatComboBox2->currentText().startsWith("SAT 004"));
        f.w().Edit->RedoAction->trigger();
        QVERIFY(savedBytes(*f.db) == deleted);
        QCOMPARE(f.w().Edit->UndoAction->text(), QString("Undo Delete Satellite"));
    }

    // A satellite that the channel list still names stays, with a word that says why.
    void deleteSatelliteInUseIsRefused_data() {
        QTest::addColumn<int>("transponders");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("said");
        QTest::newRow("three channels") << 3 << 8 << 0 << "\"SAT 001\" cannot be deleted: 3 channels use it.";
        QTest::newRow("one channel") << 3 << 3 << 2 << "\"SAT 003\" cannot be deleted: 1 channel uses it.";
        QTest::newRow("a transponder without channels")
            << 4 << 3 << 3 << "\"SAT 004\" cannot be deleted: 1 transponder of the channel list names it.";
    }
    void deleteSatelliteInUseIsRefused() {
        QFETCH(int, transponders);
        QFETCH(int, channels);
        QFETCH(int, entry);
        QFETCH(QString, said);
        Window f;
        QVERIFY(
            f.open(satellitesImage(6, static_cast<unsigned>(transponders), static_cast<unsigned>(channels))));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        f.deleteSatellite(entry);
        QCOMPARE(f.messages.size(), std::size_t(1));
        QVERIFY2(f.messages[0].text.startsWith(said), qPrintable(f.messages[0].text));
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.w().Satellites->SatComboBox2->count(), 5);
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
    }

    // After a delete the satellite that took the index is shown, else the one before, else none.
    void deleteSatelliteSelectsTheNextOrPrevious_data() {
        QTest::addColumn<int>("satellites");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("entryAfter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first") << 4 << 0 << 0 << "SAT 002";
        QTest::newRow("last") << 4 << 2 << 1 << "SAT 002";
        QTest::newRow("the only one") << 2 << 0 << -1 << "";
    }
    void deleteSatelliteSelectsTheNextOrPrevious() {
        QFETCH(int, satellites);
        QFETCH(int, entry);
        QFETCH(int, entryAfter);
        QFETCH(QString, shown);
        Window f;
        QVERIFY(f.open(satellitesImage(static_cast<unsigned>(satellites), 0, 2)));
        f.deleteSatellite(entry);
        QCOMPARE(f.w().Satellites->SatComboBox2->currentIndex(), entryAfter);
        QCOMPARE(f.w().Satellites->SatComboBox2->currentText().left(shown.size()), shown);
        QCOMPARE(f.w().Satellites->TransponderGrid->RowCount(), entryAfter >= 0 ? 4 : 2);
        QCOMPARE(f.w().Satellites->DelSatBtn->isEnabled(), entryAfter >= 0);
        // With none left to choose, the button does nothing.
        if (entryAfter < 0) {
            const std::vector<uint8_t> none = savedBytes(*f.db);
            QTest::mouseClick(f.w().Satellites->DelSatBtn, Qt::LeftButton);
            QVERIFY(savedBytes(*f.db) == none);
            QCOMPARE(f.db->SatelliteCount(), 1u);  // the placeholder stays
        }
    }

    void deleteSatelliteIsDisabledWithoutAFile() {
        Window f;
        QVERIFY(!f.w().Satellites->DelSatBtn->isEnabled());
        QVERIFY(f.open(satellitesImage()));
        QVERIFY(f.w().Satellites->DelSatBtn->isEnabled());
    }
};

QTEST_MAIN(DeletingTest)
#include "DeletingTest.moc"
