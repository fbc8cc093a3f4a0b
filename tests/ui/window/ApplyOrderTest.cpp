// "Apply Order From...", driven as a user drives it: the Files menu item, the reference file chosen, the
// preview read and answered with its own buttons; what the channel page and the database show afterwards,
// and undo back to the same bytes.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/UserActions.h"
#include "ui/channels/ChannelFindBar.h"
#include "ui/window/ApplyOrderDialog.h"

using dbfile::DbFileBuilder;
using namespace channelcol;

namespace {

QStringList column(const StringGrid& grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid.RowCount(); ++row) texts << grid.GetCellEx(col, row);
    return texts;
}

QStringList comboItems(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

// TV 001-008 and radio 009-012 on five transponders, three favourite lists of three members.
DbFileBuilder builder(uint32_t version = 3) {
    return DbFileBuilder().version(version).channels(8, 4).transponders(5).satellites(4).favLists(3, 3);
}

// A database changed in code and written out: the image loaded, `change` run on it, saved again.
template <class Change>
std::vector<uint8_t> changed(const std::vector<uint8_t>& image, Change change) {
    TChannelDb db;
    db.LoadFromBytes(image.data(), image.size());
    change(db);
    return savedBytes(db);
}

// The TV channels numbered the other way round.
void reverseTv(TChannelDb& db) {
    for (uint16_t c = 0; c < 8; ++c) db.SetChannelNumber(c, static_cast<uint16_t>(8 - c));
}

void deleteChannels(TChannelDb& db, std::vector<uint16_t> channels) {
    db.DeleteChannels(channels.data(), static_cast<uint16_t>(channels.size()));
}

// What the preview showed, and how it was answered.
struct Preview {
    int shown = 0;
    QString matched, newChannels, gone, favourites;
    bool favouritesEnabled = false;
};

struct Window : EditorFixture {
    Window() {
        answers.AskReferenceFileName = [this] { return referencePath; };
        answers.RunApplyOrderDialog = [this](ApplyOrderDialog& d) {
            d.show();
            if (!QTest::qWaitForWindowExposed(&d)) return -1;
            ++preview.shown;
            preview.matched = d.MatchedLabel->text();
            preview.newChannels = d.NewLabel->text();
            preview.gone = d.GoneLabel->text();
            preview.favourites = d.FavouritesLabel->text();
            preview.favouritesEnabled = d.FavouritesBox->isEnabled();
            if (tickFavourites) user::click(d.FavouritesBox);
            QTest::mouseClick(apply ? d.ApplyBtn : d.CancelBtn, Qt::LeftButton);
            return d.result();
        };
        exposed = show();
    }
    bool exposed = false;
    void applyOrderFrom(const std::vector<uint8_t>& reference) {
        referencePath = writeFile("reference.bin", reference);
        w().Files->ApplyOrderFrom->trigger();
    }

    QString referencePath;
    bool apply = true, tickFavourites = false;
    Preview preview;
};

QStringList tvNames(std::initializer_list<int> numbers) {
    QStringList names;
    for (int n : numbers) names << QString("TV %1").arg(n, 3, 10, QChar('0'));
    return names;
}

}  // namespace

class ApplyOrderTest : public QObject {
    Q_OBJECT

  private slots:
    // The reference has the TV channels the other way round and lacks or has channels the open list does
    // not; the preview counts them, the TV view shows the new order, undo puts back every byte.
    void applyOrderTakesTheReferenceOrder_data() {
        QTest::addColumn<uint32_t>("referenceVersion");
        QTest::addColumn<QList<int>>("deletedFromReference");
        QTest::addColumn<QList<int>>("deletedFromOpen");
        QTest::addColumn<QString>("matched");
        QTest::addColumn<QString>("newChannels");
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QStringList>("tvView");
        QTest::newRow("the same channels") << 3u << QList<int>{} << QList<int>{} << "12"
                                           << "0"
                                           << "0" << tvNames({8, 7, 6, 5, 4, 3, 2, 1});
        QTest::newRow("two of them not in the reference") << 3u << QList<int>{1, 9} << QList<int>{} << "10"
                                                          << "2"
                                                          << "0" << tvNames({8, 7, 6, 5, 4, 3, 1, 2});
        QTest::newRow("one of the reference's gone") << 3u << QList<int>{} << QList<int>{3} << "11"
                                                     << "0"
                                                     << "1" << tvNames({8, 7, 6, 5, 3, 2, 1});
        QTest::newRow("a version-2 reference") << 2u << QList<int>{} << QList<int>{} << "12"
                                               << "0"
                                               << "0" << tvNames({8, 7, 6, 5, 4, 3, 2, 1});
    }
    void applyOrderTakesTheReferenceOrder() {
        QFETCH(uint32_t, referenceVersion);
        QFETCH(QList<int>, deletedFromReference);
        QFETCH(QList<int>, deletedFromOpen);
        QFETCH(QString, matched);
        QFETCH(QString, newChannels);
        QFETCH(QString, gone);
        QFETCH(QStringList, tvView);
        Window f;
        QVERIFY(f.open(changed(builder().build(), [&](TChannelDb& db) {
            deleteChannels(db, {deletedFromOpen.begin(), deletedFromOpen.end()});
        })));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        const QStringList tvBefore = column(*f.w().Channels->ChannelGrid, Name);
        f.applyOrderFrom(changed(builder(referenceVersion).build(), [&](TChannelDb& db) {
            reverseTv(db);
            deleteChannels(db, {deletedFromReference.begin(), deletedFromReference.end()});
        }));
        QCOMPARE(f.preview.shown, 1);
        QCOMPARE(f.preview.matched, matched);
        QCOMPARE(f.preview.newChannels, newChannels);
        QCOMPARE(f.preview.gone, gone);
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Name), tvView);
        // The view keeps the numbers it held.
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Ch).first(), QString("1"));
        QCOMPARE(f.w().Edit->UndoAction->text(), QString("Undo Apply Order"));
        const std::vector<uint8_t> applied = savedBytes(*f.db);

        f.w().Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Name), tvBefore);
        f.w().Edit->RedoAction->trigger();
        QVERIFY(savedBytes(*f.db) == applied);
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Name), tvView);
    }

    // With the box ticked the reference's lists come along: names in the box, members in their order.
    void theFavouriteListsComeAlongWhenTicked_data() {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QStringList>("lists");
        QTest::newRow("ticked") << true << QStringList{"Sport", "News", "Films"};
        QTest::newRow("not ticked") << false << QStringList{"List 001", "List 002", "List 003"};
    }
    void theFavouriteListsComeAlongWhenTicked() {
        QFETCH(bool, tick);
        QFETCH(QStringList, lists);
        Window f;
        QVERIFY(f.open(builder().build()));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        f.tickFavourites = tick;
        f.applyOrderFrom(changed(builder().build(), [](TChannelDb& db) {
            reverseTv(db);
            db.RenameFavList(0, "Sport");
            db.RenameFavList(1, "News");
            db.RenameFavList(2, "Films");
            db.MoveInFav(0, 3, 1);  // TV 003, TV 001, TV 002
        }));
        QVERIFY(f.preview.favouritesEnabled);
        QCOMPARE(f.preview.favourites,
                 QString("Taken over: lists 1 \"Sport\", 2 \"News\", 3 \"Films\"; each replaces the open "
                         "list of its number, or is added after the last."));
        QCOMPARE(comboItems(*f.w().Channels->FavComboBox), lists);
        QCOMPARE(column(*f.w().Favourites->FavListGrid, 1), lists);
        f.w().ShowPage(0);
        user::click(f.w().Channels->FavRadioBtn);
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Name), tick ? tvNames({3, 1, 2}) : tvNames({1, 2, 3}));
        f.w().Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(comboItems(*f.w().Channels->FavComboBox), (QStringList{"List 001", "List 002", "List 003"}));
    }

    // Lists with a member the open list lacks stay; when none can come, the box cannot be ticked.
    void listsWithAMemberWithoutPartnerStay() {
        Window f;
        QVERIFY(f.open(changed(builder().build(), [](TChannelDb& db) { deleteChannels(db, {2}); })));
        f.tickFavourites = true;
        f.applyOrderFrom(builder().build());  // every list of the reference holds TV 003
        QVERIFY(!f.preview.favouritesEnabled);
        QCOMPARE(f.preview.favourites, QString("No list of the reference has partners for all its members."));
        QCOMPARE(comboItems(*f.w().Channels->FavComboBox), (QStringList{"List 001", "List 002", "List 003"}));
    }

    void cancelChangesNothing() {
        Window f;
        QVERIFY(f.open(builder().build()));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        f.apply = false;
        f.applyOrderFrom(changed(builder().build(), reverseTv));
        QCOMPARE(f.preview.shown, 1);
        QVERIFY(savedBytes(*f.db) == before);
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Name), tvNames({1, 2, 3, 4, 5, 6, 7, 8}));
        // No file chosen: no preview either.
        f.referencePath.clear();
        f.w().Files->ApplyOrderFrom->trigger();
        QCOMPARE(f.preview.shown, 1);
        QVERIFY(f.messages.empty());
    }

    // The row shown after the step is the one the user was on, also while the find shows only some of the
    // view's rows: a grid row is no row of the view then.
    void theCurrentChannelStaysCurrentWhileFound() {
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(builder().build()));
        StringGrid* grid = f.w().Channels->ChannelGrid;
        QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
        griddriver::typeText(f.w().Channels->FindBar->FindEdit, "TV 007");
        QCOMPARE(column(*grid, Name), tvNames({7}));
        user::clickCell(grid, Name, 1);
        f.applyOrderFrom(changed(builder().build(), reverseTv));
        QCOMPARE(f.w().Edit->UndoAction->text(), QString("Undo Apply Order"));
        QCOMPARE(column(*grid, Name), tvNames({7}));
        QCOMPARE(grid->GetCellEx(Name, grid->Row()), tvNames({7}).first());
    }

    // The order the channels already have leaves nothing to undo, so no step.
    void theSameOrderMakesNoStep() {
        Window f;
        QVERIFY(f.open(builder().build()));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        f.applyOrderFrom(builder().build());
        QCOMPARE(f.preview.matched, QString("12"));
        QVERIFY(savedBytes(*f.db) == before);
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
    }

    // A reference that cannot be read is named with the reason; no preview, nothing changes.
    void aRefusedReferenceIsNamedWithItsReason_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a database") << QByteArray("hello, receiver");
        const std::vector<uint8_t> cut = builder().build();
        QTest::newRow("cut short") << QByteArray(reinterpret_cast<const char*>(cut.data()), 300);
    }
    void aRefusedReferenceIsNamedWithItsReason() {
        QFETCH(QByteArray, bytes);
        Window f;
        QVERIFY(f.open(builder().build()));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        f.applyOrderFrom({bytes.begin(), bytes.end()});
        QCOMPARE(f.preview.shown, 0);
        QCOMPARE(f.messages.size(), std::size_t(1));
        TChannelDb reader;
        reader.LoadFromFile(QFile::encodeName(f.referencePath).constData());
        QVERIFY(!reader.LastError().empty());
        QVERIFY(f.messages[0].text.contains(f.referencePath));
        QVERIFY(f.messages[0].text.contains(QString::fromStdString(reader.LastError())));
        QVERIFY(savedBytes(*f.db) == before);
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
    }

    void applyOrderFromNeedsAnOpenFile() {
        Window f;
        QVERIFY(f.w().Files->Files1->actions().contains(f.w().Files->ApplyOrderFrom));
        QVERIFY(!f.w().Files->ApplyOrderFrom->isEnabled());
        f.w().Files->ApplyOrderFromClick();
        QCOMPARE(f.preview.shown, 0);
        QVERIFY(f.open(builder().build()));
        QVERIFY(f.w().Files->ApplyOrderFrom->isEnabled());
    }
};

QTEST_MAIN(ApplyOrderTest)
#include "ApplyOrderTest.moc"
