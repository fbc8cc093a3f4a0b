// The channel grid with several rows at once, the find bar and sorted titles, driven by clicks with Shift
// and Ctrl on the real cells and titles, keys on the grid, typing in the find bar and drops of picked rows.
// Every step is undone to the very bytes the file had.
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/GridDriver.h"
#include "tests/ui/support/UserActions.h"
#include "ui/channels/ChannelFindBar.h"
#include "ui/channels/VELOX9_MoveTo.h"

using dbfile::DbFileBuilder;
using dbfile::Section;
using namespace griddriver;
using namespace channelcol;

namespace {

// Row 0 of the grid holds the titles, so the texts start at row 1. A grid with nothing to show
// still has one blank row, so the tests expect one empty string then, not an empty list.
QStringList column(const StringGrid* grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid->RowCount(); ++row) texts << grid->GetCellEx(col, row);
    return texts;
}

QList<int> highlightedRows(const StringGrid* grid) { return grid->SelectedRows(); }

// Ordered by channel index, not by place in the view, so that a test can tell which channel
// received which number after a move or a renumber.
QList<int> numbers(const TChannelDb& db) {
    QList<int> n;
    for (unsigned c = 0; c < db.ChannelCount(); ++c) n << db.ChannelNumber(static_cast<uint16_t>(c));
    return n;
}

// The channel indexes come in slot order, so comparing two of these lists checks the order of the
// favourites as well as who is in the list.
QList<int> favMembers(const TChannelDb& db, uint8_t list) {
    QList<int> members;
    for (unsigned slot = 0; slot < db.FavCount(list); ++slot) members << db.Fav.Slots[list][slot];
    return members;
}

// The length is bounded by the size of the field, because a name that fills it may have no
// terminating zero.
QString channelName(const TChannelRec& rec) {
    return QString::fromLatin1(rec.Name, static_cast<qsizetype>(strnlen(rec.Name, sizeof rec.Name)));
}

// The number is padded to three digits, so names(10, 12) gives "TV 010", "TV 011" and "TV 012". A
// `from` above `to` gives an empty list.
QStringList names(int from, int to) {
    QStringList list;
    for (int n = from; n <= to; ++n) list << QString("TV %1").arg(n, 3, 10, QChar('0'));
    return list;
}

// Takes a copy of the settings section, overwrites the 32-bit value at offset 4 with the row and
// puts the whole section back, so the other settings stay as built. The result can be chained into
// build().
DbFileBuilder& withCurrentRow(DbFileBuilder& b, uint32_t row) {
    auto settings = b.sectionBytes(Section::Settings);
    dbfile::writeLe(settings, 4, row);
    return b.section(Section::Settings, settings);
}

// Qt hands a drop only to the target of a drag in progress, so the test gives it to the grid as Qt would.
struct DropInto : StringGrid {
    // dropEvent() is protected, and naming it through the derived struct is what grants access.
    // The pointer still has the type of the class that declares the method, so it can be called on
    // a plain StringGrid. An override of dropEvent() in this struct would break that.
    static void drop(StringGrid* grid, QDropEvent* event) { (grid->*(&DropInto::dropEvent))(event); }
};

// A shown window on the file, the channel page at the front.
struct Shown {
    // The reference bytes are a save of the file just loaded, not the image itself, and are taken
    // before the window shows, so later comparisons reveal only what the test's steps changed. The
    // result of show() is kept for the test to check, since a QVERIFY in here would leave just the
    // constructor.
    explicit Shown(const std::vector<uint8_t>& image) {
        f.open(image);
        opened = savedBytes(*f.db);
        exposed = f.show();
    }
    TEditorForm& w() { return *f.form; }
    StringGrid* g() { return f.form->Channels->ChannelGrid; }
    QString status() { return f.form->statusBar()->currentMessage(); }
    int steps() { return f.form->Doc->Stack->count(); }
    void undo() { f.form->Edit->UndoAction->trigger(); }
    void redo() { f.form->Edit->RedoAction->trigger(); }

    // Clicks the first row, then Ctrl+clicks the others, on the fixed column.
    void pick(const QList<int>& rows) {
        // The plain click on the first row drops any earlier pick, and the last row clicked
        // becomes the current one. Rows must not repeat, as a second Ctrl+click on a row takes it
        // off again.
        for (int i = 0; i < rows.size(); ++i)
            clickCell(g(), Ch, rows[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
    // Ctrl+F, then the text typed key by key.
    void find(const QString& text) {
        // The shortcut goes to the grid, so the find bar has to open by itself before the text is
        // typed into its edit.
        QTest::keyClick(g(), Qt::Key_F, Qt::ControlModifier);
        typeText(w().Channels->FindBar->FindEdit, text);
    }
    void clickTitle(int col) {
        QHeaderView* titles = g()->horizontalHeader();
        // The position is relative to the viewport, so it allows for sideways scrolling. Aiming at
        // the middle of the title keeps the click away from the edges, where it could start a
        // column resize.
        const QPoint at(titles->sectionViewportPosition(col) + titles->sectionSize(col) / 2,
                        titles->height() / 2);
        // A header view is a scroll area and gets its mouse events through its viewport, so the
        // click has to be sent there.
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, at);
    }
    // The picked rows, packed as a drag of them packs them, dropped on the upper half of `beforeRow` (or
    // the lower half of the last row for the end).
    void dropPickedBefore(int beforeRow) {
        QModelIndexList picked;
        // Model rows count from 0 without the title row, hence grid row 2 is model row 1. One
        // index per row is enough to name the row.
        for (int row : g()->SelectedRows()) picked << g()->model()->index(row - 1, 0);
        // mimeData() hands ownership to the caller, while the drop event merely points at the
        // data. The data is declared first so that it outlives the event.
        std::unique_ptr<QMimeData> data(g()->model()->mimeData(picked));
        // With 12 channels RowCount() is 13, so a `beforeRow` of 13 means the end and is turned
        // into a drop on the lower half of row 12.
        const bool end = beforeRow >= g()->RowCount();
        const QRect r = g()->visualRect(cell(g(), Name, end ? g()->RowCount() - 1 : beforeRow));
        const QPoint at(r.center().x(), end ? r.bottom() - 1 : r.top() + 1);
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        DropInto::drop(g(), &drop);
    }

    EditorFixture f;
    std::vector<uint8_t> opened;
    bool exposed = false;
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus _data fills its
// table first. The test slot then runs once per table row and builds its own window and file each
// time, so no case depends on an earlier one.
class ChannelRowsTest : public QObject {
    Q_OBJECT

  private slots:
    // --- Picking rows -------------------------------------------------------------------------------

    void clicksAndKeysPickSeveralRows_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("steps");  // "row", "+row" (Shift), "^row" (Ctrl), "+down" (Shift+Down)
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("current");
        // Every case is run on the fixed column and on a data column, as both must pick whole rows
        // in the same way.
        for (int col : {int(Ch), int(Name)}) {
            const char* where = col == Ch ? "fixed column" : "data column";
            QTest::addRow("%s: Shift+click a range", where)
                << col << QStringList{"2", "+5"} << QList<int>{2, 3, 4, 5} << 5;
            // The rows are expected in ascending order whichever way the range was made, while the
            // current row is the end that was clicked last, here 3.
            QTest::addRow("%s: Shift+click upwards", where)
                << col << QStringList{"5", "+3"} << QList<int>{3, 4, 5} << 3;
            QTest::addRow("%s: Ctrl+click adds", where)
                << col << QStringList{"2", "^5", "^7"} << QList<int>{2, 5, 7} << 7;
            // The current row need not be a picked one: row 2 is picked, 4 is added and 2 is taken
            // off, which leaves {4} picked with 2 still current.
            QTest::addRow("%s: Ctrl+click takes off", where)
                << col << QStringList{"2", "^4", "^2"} << QList<int>{4} << 2;
            QTest::addRow("%s: Shift+Down", where)
                << col << QStringList{"3", "+down", "+down"} << QList<int>{3, 4, 5} << 5;
            QTest::addRow("%s: a plain click starts again", where)
                << col << QStringList{"2", "+4", "6"} << QList<int>{6} << 6;
        }
    }
    void clicksAndKeysPickSeveralRows() {
        // QFETCH finds a column by the variable's name and checks its type, so both must match the
        // addColumn() calls of the _data slot.
        QFETCH(int, col);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, rows);
        QFETCH(int, current);
        Shown e(DbFileBuilder().channels(8).transponders(2).build());
        QVERIFY(e.exposed);
        for (const QString& step : steps) {
            if (step == "+down") {
                QTest::keyClick(e.g(), Qt::Key_Down, Qt::ShiftModifier);
                continue;
            }
            const Qt::KeyboardModifiers mods = step.startsWith('+')   ? Qt::ShiftModifier
                                               : step.startsWith('^') ? Qt::ControlModifier
                                                                      : Qt::NoModifier;
            // Removing the prefix changes the string, so it works on a copy: "+5" and "^5" both
            // become row 5.
            clickCell(e.g(), col, QString(step).remove('+').remove('^').toInt(), mods);
        }
        QCOMPARE(highlightedRows(e.g()), rows);
        QCOMPARE(e.g()->Row(), current);
    }

    // --- Deleting -----------------------------------------------------------------------------------

    void deleteTakesEveryPickedRowInOneStep_data() {
        QTest::addColumn<bool>("menu");  // "Delete Channel" rather than the Delete key
        QTest::addColumn<QString>("found");
        QTest::addColumn<QList<int>>("picked");
        QTest::addColumn<int>("currentRow");  // the receiver's, in the file
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("currentName");
        QTest::addColumn<int>("row");  // the grid's current row after
        QTest::newRow("two rows above the current one")
            << false << "" << QList<int>{1, 3} << 4 << (QStringList{"TV 002"} + names(4, 12)) << "TV 004"
            << 1;
        // The receiver's current channel and the grid's current row are separate. The deleted
        // channel TV 003 is replaced by TV 001 as the receiver's channel, while the grid stands at
        // row 2, the place of the first deleted row, which now shows TV 005.
        QTest::newRow("the current one among them")
            << true << "" << QList<int>{2, 3, 4} << 3 << (QStringList{"TV 001"} + names(5, 12)) << "TV 001"
            << 2;
        QTest::newRow("the last record, which fills a hole, stays current")
            << false << "" << QList<int>{1, 2} << 12 << names(3, 12) << "TV 012" << 1;
        // With no channel left the grid shows its blank row, which is also where its cursor ends
        // up, and the current record has an empty name.
        QTest::newRow("every row") << true << "" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 2
                                   << QStringList{""} << "" << 1;
        // The find shows view rows 10 to 12; the next found row takes the place of the first deleted.
        QTest::newRow("found rows") << false << "tv 01" << QList<int>{1, 2} << 11 << QStringList{"TV 012"}
                                    << "TV 001" << 1;
    }
    void deleteTakesEveryPickedRowInOneStep() {
        QFETCH(bool, menu);
        QFETCH(QString, found);
        QFETCH(QList<int>, picked);
        QFETCH(int, currentRow);
        QFETCH(QStringList, left);
        QFETCH(QString, currentName);
        QFETCH(int, row);
        DbFileBuilder b;
        // The favourite lists are filled so that the byte comparisons after undo and redo cover
        // them too, not just the channel records.
        b.channels(12).transponders(12).favLists(2, 4);
        Shown e(withCurrentRow(b, static_cast<uint32_t>(currentRow)).build());
        QVERIFY(e.exposed);
        // The find has to come before the pick, because the picked rows are counted among the rows
        // it leaves: row 1 is then TV 010.
        if (!found.isEmpty()) e.find(found);
        e.pick(picked);
        if (menu)
            e.w().Channels->DeleteChannel1->trigger();
        else
            QTest::keyClick(e.g(), Qt::Key_Delete);

        QCOMPARE(e.steps(), 1);
        QCOMPARE(e.f.db->ChannelCount(), 12u - static_cast<unsigned>(picked.size()));
        QCOMPARE(column(e.g(), Name), left);
        // The current channel is compared by name because its index may change: with the first two
        // deleted, TV 012 can no longer be at index 11.
        QCOMPARE(channelName(e.w().Doc->CurrentChannelRec), currentName);
        // An empty view has no current channel to look up. Otherwise the current view row is
        // turned into a channel index and then a record, which must agree with the copy the
        // document holds.
        if (e.f.db->ViewCount() > 0) {
            TChannelRec shown{};
            e.f.db->GetChannel(e.f.db->ViewChannel(e.f.db->CurrentChannel()), &shown);
            QCOMPARE(channelName(shown), currentName);
        }
        QCOMPARE(e.g()->Row(), row);
        // Kept from before the undo, so that the redo can be held to exactly the same bytes and
        // not just to the same rows on screen.
        const std::vector<uint8_t> deleted = savedBytes(*e.f.db);
        e.undo();
        QVERIFY(savedBytes(*e.f.db) == e.opened);
        e.redo();
        QVERIFY(savedBytes(*e.f.db) == deleted);
    }

    // --- Favourite boxes ----------------------------------------------------------------------------

    void aBoxOfAPickedRowActsOnEveryPickedRow_data() {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QList<int>>("picked");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QList<int>>("members");  // list 1 holds channels 0 and 1 at first
        // The clicked box decides for all picked rows. Row 3 is channel 2, not yet a member, so
        // rows 2 to 5 (channels 1 to 4) all end up ticked, and channel 1, a member already, is not
        // added twice.
        QTest::newRow("ticks the unticked ones")
            << "" << QList<int>{2, 3, 4, 5} << 3 << QList<int>{0, 1, 2, 3, 4};
        // Here the clicked row 1 is a member, so the pick is cleared: channels 0 and 1 leave the
        // list, and channel 2, which was not in it, stays out.
        QTest::newRow("clears the ticked ones") << "" << QList<int>{1, 2, 3} << 1 << QList<int>{};
        // With the find on, rows 1 and 3 are TV 010 and TV 012, which are channels 9 and 11.
        QTest::newRow("found rows") << "tv 01" << QList<int>{1, 3} << 3 << QList<int>{0, 1, 9, 11};
        QTest::newRow("a row not picked acts alone") << "" << QList<int>{4, 5} << 7 << QList<int>{0, 1, 6};
    }
    void aBoxOfAPickedRowActsOnEveryPickedRow() {
        QFETCH(QString, found);
        QFETCH(QList<int>, picked);
        QFETCH(int, clicked);
        QFETCH(QList<int>, members);
        Shown e(DbFileBuilder().channels(12).transponders(2).favLists(2, 2).build());
        QVERIFY(e.exposed);
        if (!found.isEmpty()) e.find(found);
        e.pick(picked);
        user::clickCheckBox(e.g(), Favorite, clicked);

        QCOMPARE(favMembers(*e.f.db, 0), members);
        // The second list starts with channels 1 and 2 and must keep them, as the boxes act on the
        // first list here.
        QCOMPARE(favMembers(*e.f.db, 1), (QList<int>{1, 2}));
        QCOMPARE(e.steps(), 1);
        if (picked.contains(clicked)) QCOMPARE(highlightedRows(e.g()), picked);  // the highlight stays
        // The boxes shown must agree with the list in the file. channelAt() gives the channel
        // behind a row, which a find makes differ from row - 1.
        for (int row = 1; row < e.g()->RowCount(); ++row)
            QCOMPARE(e.g()->GetCheckBoxState(Favorite, row),
                     members.contains(e.w().Channels->ChannelModel->channelAt(row)));
        e.undo();
        QVERIFY(savedBytes(*e.f.db) == e.opened);
    }

    void spaceOnAPickedRowsBoxActsOnEveryPickedRow() {
        Shown e(DbFileBuilder().channels(8).transponders(2).favLists(1, 2).build());
        QVERIFY(e.exposed);
        // Beside the box, so that the click picks the row and leaves the box alone.
        const QRect box = e.g()->visualRect(cell(e.g(), Favorite, 3));
        clickAt(e.g(), QPoint(box.left() + 3, box.center().y()));
        QTest::keyClick(e.g(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(e.g(), Qt::Key_Down, Qt::ShiftModifier);
        // Picking the rows must not have ticked anything, so that the change seen after the space
        // key is its work alone.
        QCOMPARE(favMembers(*e.f.db, 0), (QList<int>{0, 1}));
        QTest::keyClick(e.g(), Qt::Key_Space);
        QCOMPARE(favMembers(*e.f.db, 0), (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(highlightedRows(e.g()), (QList<int>{3, 4, 5}));
        QCOMPARE(e.steps(), 1);
    }

    void aFullListTakesWhatFitsAndSaysHowManyDidNot() {
        // The list starts with 98 members and holds at most 100, which leaves two places for the
        // five channels picked below.
        Shown e(DbFileBuilder().channels(110).transponders(2).favLists(1, 98).build());
        QVERIFY(e.exposed);
        clickCell(e.g(), Ch, 100);
        clickCell(e.g(), Ch, 104, Qt::ShiftModifier);  // channels 99 to 103, in no list
        // Row 102 is clicked, yet the two free places go to channels 99 and 100: the list is
        // filled from the top of the pick, not from the clicked row.
        user::clickCheckBox(e.g(), Favorite, 102);
        QCOMPARE(e.f.db->FavCount(0), 100u);
        QCOMPARE(favMembers(*e.f.db, 0).mid(98), (QList<int>{99, 100}));
        QVERIFY2(e.status().contains("2 of the 5 channels were added, 3 were not"), qPrintable(e.status()));
        // A partial success is told in the status bar and opens no message box. The message box
        // comes further down, when nothing could be added.
        QVERIFY(e.f.messages.empty());

        // Nothing fits any more: nothing changes, and the message says why.
        clickCell(e.g(), Ch, 106);
        clickCell(e.g(), Ch, 107, Qt::ShiftModifier);
        user::clickCheckBox(e.g(), Favorite, 106);
        // The count is still that of the first click, so a refused change leaves no empty undo
        // step behind.
        QCOMPARE(e.steps(), 1);
        QCOMPARE(e.f.messages.size(), std::size_t{1});
        QVERIFY(e.f.messages[0].text.contains("already holds 100 channels"));
        e.undo();
        QVERIFY(savedBytes(*e.f.db) == e.opened);
    }

    // --- Dragging a block ---------------------------------------------------------------------------

    void draggingPickedRowsMovesTheBlockInOneStep_data() {
        QTest::addColumn<bool>("favouriteView");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QList<int>>("picked");
        QTest::addColumn<int>("before");  // grid row the block is dropped before; past the last: the end
        QTest::addColumn<QList<int>>("order");  // the view's channels afterwards, by index
        const QList<int> rest{6, 7, 8, 9, 10, 11};
        // The target row is counted before the move. Rows 2 and 3 are channels 1 and 2, and row 6
        // is channel 5, so the block lands between channels 4 and 5.
        QTest::newRow("down") << false << "" << QList<int>{2, 3} << 6 << QList<int>{0, 3, 4, 1, 2, 5} + rest;
        // Rows that are apart are gathered into one block in their old order: channels 0 and 3
        // land together before channel 2, and channel 1, which was already above the target, moves
        // up to the front.
        QTest::newRow("rows apart, up")
            << false << "" << QList<int>{1, 4} << 3 << QList<int>{1, 0, 3, 2, 4, 5} + rest;
        QTest::newRow("after the last")
            << false << "" << QList<int>{1, 2} << 13 << QList<int>{2, 3, 4, 5} + rest + QList<int>{0, 1};
        QTest::newRow("onto itself") << false << "" << QList<int>{2, 3} << 3
                                     << QList<int>{0, 1, 2, 3, 4, 5} + rest;
        // The list has five members, so row 6 is past its last row and the block goes to the end.
        QTest::newRow("favourite list") << true << "" << QList<int>{1, 2} << 6 << QList<int>{2, 3, 4, 0, 1};
        QTest::newRow("one row") << false << "" << QList<int>{2} << 5 << QList<int>{0, 2, 3, 1, 4, 5} + rest;
        // The find shows view rows 10 to 12; the rows it hides keep their places.
        QTest::newRow("one found row")
            << false << "tv 01" << QList<int>{3} << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 10};
        // Channels 10 and 11 go before channel 9, the first found row, and not to the top of the
        // whole view, so the hidden channels 0 to 8 stay ahead.
        QTest::newRow("found rows") << false << "tv 01" << QList<int>{2, 3} << 1
                                    << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9};
    }
    void draggingPickedRowsMovesTheBlockInOneStep() {
        QFETCH(bool, favouriteView);
        QFETCH(QString, found);
        QFETCH(QList<int>, picked);
        QFETCH(int, before);
        QFETCH(QList<int>, order);
        Shown e(DbFileBuilder().channels(12).transponders(2).favLists(1, 5).build());
        QVERIFY(e.exposed);
        if (favouriteView) user::click(e.w().Channels->FavRadioBtn);
        if (!found.isEmpty()) e.find(found);
        // Reads the order from the database, whose view rows count from 1, and not from the grid,
        // so that channels hidden by the find are checked as well.
        const auto view = [&] {
            QList<int> channels;
            for (unsigned row = 1; row <= e.f.db->ViewCount(); ++row) channels << e.f.db->ViewChannel(row);
            return channels;
        };
        const QList<int> unmoved = view();
        e.pick(picked);
        e.dropPickedBefore(before);

        // Dropping a block onto itself leaves the order as it was, and then no undo step may
        // appear.
        const bool moved = order != unmoved;
        QCOMPARE(e.steps(), moved ? 1 : 0);
        QCOMPARE(view(), order);
        if (moved) QCOMPARE(highlightedRows(e.g()).size(), picked.size());  // the block stays picked
        // For the block dropped onto itself there is no step to take back, and the undo must leave
        // the bytes alone.
        e.undo();
        QVERIFY(savedBytes(*e.f.db) == e.opened);
    }

    void rowsKeepTheirPlacesWhileSorted() {
        Shown e(DbFileBuilder().channels(6).transponders(3).build());
        QVERIFY(e.exposed);
        // Six channels on three transponders are shown as 1, 4, 2, 5, 3, 6, an order that differs
        // from the view's. A place between two shown rows then has no matching place in the view.
        e.clickTitle(Tp);
        e.pick({1, 2});
        e.dropPickedBefore(5);
        e.pick({3});
        // The first attempt was a drop of two rows; this one moves a single row through DragRow().
        // Both ways must be refused.
        e.g()->DragRow(3, 6);
        QCOMPARE(e.steps(), 0);
        QVERIFY(savedBytes(*e.f.db) == e.opened);
        QVERIFY(e.status().contains("sorted"));
    }

    // --- Find ---------------------------------------------------------------------------------------

    void typingInTheFindBarShowsWhatItFinds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("chs");
        QTest::newRow("part of names, other case")
            << "tv 01" << names(10, 12) << QStringList{"10", "11", "12"};
        // Numbers are searched as well as names: 1003 appears in no name but is the service ID of
        // TV 004.
        QTest::newRow("service id") << "1003" << names(4, 4) << QStringList{"4"};
        QTest::newRow("PMT PID") << "1541" << names(6, 6) << QStringList{"6"};
        QTest::newRow("nothing") << "zdf" << QStringList{""} << QStringList{""};
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("\u20AC") << QStringList{""} << QStringList{""};
    }
    void typingInTheFindBarShowsWhatItFinds() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, chs);
        Shown e(DbFileBuilder().channels(12).transponders(2).build());
        QVERIFY(e.exposed);
        QVERIFY(!e.w().Channels->FindBar->isVisible());
        e.w().ShowPage(1);
        e.find(typed);  // Ctrl+F on another page brings the channels back
        QCOMPARE(e.w().AdvOfficePager1->currentIndex(), 0);
        QVERIFY(e.w().Channels->FindBar->isVisible());
        QCOMPARE(column(e.g(), Name), shown);
        QCOMPARE(column(e.g(), Ch), chs);  // the places in the view
        // The blank row that stands for an empty result must count as 0 found, not as 1.
        const int found = shown == QStringList{""} ? 0 : int(shown.size());
        QCOMPARE(e.w().Channels->FindBar->CountLabel->text(), QString("%1 of 12").arg(found));

        QTest::keyClick(e.w().Channels->FindBar->FindEdit, Qt::Key_Escape);
        QVERIFY(!e.w().Channels->FindBar->isVisible());
        QVERIFY(e.w().Channels->FindBar->FindEdit->text().isEmpty());
        QCOMPARE(column(e.g(), Name), names(1, 12));
    }

    void theCloseButtonClearsTheFind() {
        Shown e(DbFileBuilder().channels(12).transponders(2).build());
        QVERIFY(e.exposed);
        e.find("tv 01");
        QTest::mouseClick(e.w().Channels->FindBar->CloseBtn, Qt::LeftButton);
        QVERIFY(!e.w().Channels->FindBar->isVisible());
        QCOMPARE(column(e.g(), Name), names(1, 12));
    }

    void editsAndMovesActOnTheFoundRows() {
        Shown e(DbFileBuilder().channels(12).transponders(2).build());
        QVERIFY(e.exposed);
        e.find("tv 01");
        // Found row 2 is channel 10. Its new name still contains "tv 01", so the row stays in the
        // list after the edit.
        QVERIFY(user::typeIntoCell(e.g(), Name, 2, "TV 011 HD"));
        TChannelRec rec{};
        e.f.db->GetChannel(10, &rec);
        QCOMPARE(channelName(rec), QString("TV 011 HD"));
        QCOMPARE(column(e.g(), Name), (QStringList{"TV 010", "TV 011 HD", "TV 012"}));

        // "Move to" takes the place in the view, which the "Ch" column shows.
        clickCell(e.g(), Name, 3);
        e.w().Channels->MoveChannelPop->trigger();
        QTest::keyClicks(e.w().MoveToForm->MoveChEdit, "2");
        QTest::mouseClick(e.w().MoveToForm->MoveBtn, Qt::LeftButton);
        QCOMPARE(e.f.db->ChannelNumber(11), uint16_t{2});
        // TV 012 takes place 2, which pushes TV 010 from 10 to 11 and TV 011 from 11 to 12. The
        // moved channel is now the first found row, and the cursor goes with it.
        QCOMPARE(column(e.g(), Ch), (QStringList{"2", "11", "12"}));
        QCOMPARE(e.g()->Row(), 1);
        QCOMPARE(e.w().Channels->ChannelModel->channelAt(e.g()->Row()), 11);
    }

    // --- Sorting and renumbering --------------------------------------------------------------------

    void clickingATitleSortsTheRowsShown_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QList<int>>("chs");  // the places in the view, top to bottom
        QTest::addColumn<int>("indicator");   // -1: none
        // Channel n is on transponder (n - 1) % 3, and equal keys keep the view's order.
        QTest::newRow("TP") << int(Tp) << 1 << QList<int>{1, 4, 7, 2, 5, 3, 6} << int(Tp);
        // Descending turns round the groups, not the rows within them: transponder 2 gives 3, 6,
        // then 2, 5, then 1, 4, 7. Reversing the ascending list would give 6, 3 and fail.
        QTest::newRow("TP descending") << int(Tp) << 2 << QList<int>{3, 6, 2, 5, 1, 4, 7} << int(Tp);
        // The third click ends the sort, so the view's own order returns and no title carries an
        // indicator.
        QTest::newRow("TP a third time") << int(Tp) << 3 << QList<int>{1, 2, 3, 4, 5, 6, 7} << -1;
        QTest::newRow("Ch descending") << int(Ch) << 2 << QList<int>{7, 6, 5, 4, 3, 2, 1} << int(Ch);
        QTest::newRow("Service ID descending")
            << int(ServiceId) << 2 << QList<int>{7, 6, 5, 4, 3, 2, 1} << int(ServiceId);
        // Channels 1 to 3 are the members and already come first, so the order looks unsorted and
        // the indicator is what proves the sort.
        QTest::newRow("Favorite: members first")
            << int(Favorite) << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7} << int(Favorite);
        QTest::newRow("Favorite: members last")
            << int(Favorite) << 2 << QList<int>{4, 5, 6, 7, 1, 2, 3} << int(Favorite);
    }
    void clickingATitleSortsTheRowsShown() {
        QFETCH(int, col);
        QFETCH(int, clicks);
        QFETCH(QList<int>, chs);
        QFETCH(int, indicator);
        Shown e(DbFileBuilder().channels(7).transponders(3).favLists(1, 3).build());
        QVERIFY(e.exposed);
        clickCell(e.g(), Name, 4);  // TV 004 stays current wherever its row goes
        for (int i = 0; i < clicks; ++i) e.clickTitle(col);
        QList<int> shown;
        for (const QString& ch : column(e.g(), Ch)) shown << ch.toInt();
        QCOMPARE(shown, chs);
        QCOMPARE(e.g()->horizontalHeader()->sortIndicatorSection(), indicator);
        QCOMPARE(e.g()->GetCellEx(Name, e.g()->Row()), QString("TV 004"));
        QVERIFY(savedBytes(*e.f.db) == e.opened);  // for display only
        QCOMPARE(e.steps(), 0);
    }

    void anotherViewOrFileShowsTheViewsOrder() {
        // Five TV channels and three radio channels, numbered on through both kinds, so the radio
        // names start at 006.
        Shown e(DbFileBuilder().channels(5, 3).transponders(3).build());
        QVERIFY(e.exposed);
        e.clickTitle(Name);
        e.clickTitle(Name);
        QCOMPARE(column(e.g(), Name), (QStringList{"TV 005", "TV 004", "TV 003", "TV 002", "TV 001"}));
        user::click(e.w().Channels->RadioButton2);
        QCOMPARE(e.g()->horizontalHeader()->sortIndicatorSection(), -1);
        QCOMPARE(column(e.g(), Name), (QStringList{"Radio 006", "Radio 007", "Radio 008"}));
        // Sorts and searches again, so that opening a file has both a sort and a find to clear.
        e.clickTitle(Name);
        e.clickTitle(Name);
        e.find("radio");
        // The same bytes are opened under another name. The radio view is still the one shown
        // afterwards, in its own order.
        QVERIFY(e.f.open(e.opened, "again.bin"));
        QCOMPARE(e.g()->horizontalHeader()->sortIndicatorSection(), -1);
        QVERIFY(!e.w().Channels->FindBar->isVisible());
        QCOMPARE(column(e.g(), Name), (QStringList{"Radio 006", "Radio 007", "Radio 008"}));
    }

    void renumberGivesTheViewTheShownOrder_data() {
        QTest::addColumn<bool>("favouriteView");
        QTest::addColumn<QString>("found");
        QTest::addColumn<int>("clicks");
        // By TP the channel indexes run 0, 3, 6, 9, 1, 4, 7, 10, 2, 5, 8, 11 and get the numbers 1
        // to 12 in turn. Read by index, channel 0 has 1, channel 1 has 5 and channel 2 has 9.
        QTest::addColumn<QList<int>>(
            "numbers");  // by channel index; the list's members in the favourite view
        // Channel index i is on transponder i % 3.
        QTest::newRow("TV view by TP")
            << false << "" << 1 << QList<int>{1, 5, 9, 2, 6, 10, 3, 7, 11, 4, 8, 12};
        // Members 0 to 3 are on transponders 0, 1, 2 and 0, so channel 3 moves up behind channel
        // 0.
        QTest::newRow("favourite list by TP") << true << "" << 1 << QList<int>{0, 3, 1, 2};
        // Only the found channels (indexes 9 to 11) trade numbers, among themselves.
        QTest::newRow("found rows by TP descending")
            << false << "tv 01" << 2 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 11, 10};
    }
    void renumberGivesTheViewTheShownOrder() {
        QFETCH(bool, favouriteView);
        QFETCH(QString, found);
        QFETCH(int, clicks);
        // This variable hides the helper function of the same name, which is why the call further
        // down is written ::numbers.
        QFETCH(QList<int>, numbers);
        Shown e(DbFileBuilder().channels(12).transponders(3).favLists(1, 4).build());
        QVERIFY(e.exposed);
        if (favouriteView) user::click(e.w().Channels->FavRadioBtn);
        if (!found.isEmpty()) e.find(found);
        // Without a sort there is no new order to give, even when a find is on, so the command
        // stays disabled until a title is clicked.
        QVERIFY(!e.w().Channels->RenumberPop->isEnabled());
        for (int i = 0; i < clicks; ++i) e.clickTitle(Tp);
        // Read before the renumber. The rows must look the same afterwards although the sort is
        // gone, which shows that the view itself has taken over the order.
        const QStringList sorted = column(e.g(), Name);
        QVERIFY(e.w().Channels->RenumberPop->isEnabled());
        e.w().Channels->RenumberPop->trigger();

        QCOMPARE(e.steps(), 1);
        QCOMPARE(column(e.g(), Name), sorted);
        QCOMPARE(e.g()->horizontalHeader()->sortIndicatorSection(), -1);
        // In the favourite view the list's slots are put in the new order; in the TV view it is
        // the channel numbers that change.
        if (favouriteView)
            QCOMPARE(favMembers(*e.f.db, 0), numbers);
        else
            QCOMPARE(::numbers(*e.f.db), numbers);
        const std::vector<uint8_t> renumbered = savedBytes(*e.f.db);
        e.undo();
        QVERIFY(savedBytes(*e.f.db) == e.opened);
        e.redo();
        QVERIFY(savedBytes(*e.f.db) == renumbered);
    }
};

// QTEST_MAIN supplies a main() with the application object that widgets need. The .moc include
// after it is required because a Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(ChannelRowsTest)
#include "ChannelRowsTest.moc"
