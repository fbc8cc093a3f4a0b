// The window's features together, as a user mixes them: an edit still open in a cell when Undo or Redo
// comes, by its key or from the menu, or when another page's tab is clicked; the grid's menu over an
// empty view or an empty find; steps and view switches under a find; commands with nothing to act on.
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/GridDriver.h"
#include "tests/ui/support/UserActions.h"
#include "ui/channels/ChannelFindBar.h"

using dbfile::DbFileBuilder;
using namespace channelcol;

namespace {

std::vector<uint8_t> bytesOf(TChannelDb& db) {
    std::vector<uint8_t> bytes;
    db.SaveToBytes(bytes);
    return bytes;
}

// A shown window, by default on twelve TV channels over three transponders; an empty image opens none.
struct Window : EditorFixture {
    explicit Window(
        const std::vector<uint8_t>& image = DbFileBuilder().channels(12).transponders(3).build()) {
        if (!image.empty()) open(image);
        opened = bytesOf(*db);
        exposed = show();
    }
    StringGrid* g() { return form->Channels->ChannelGrid; }
    std::vector<uint8_t> opened;
    bool exposed = false;
};

// The editor's own field for keys: a spin box's line edit, else the editor.
QWidget* keysOf(QWidget* editor) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor)) return spin->findChild<QLineEdit*>();
    return editor;
}

// Ctrl+F on the grid, then the text typed over what the bar held.
void typeFind(Window& e, const QString& text) {
    QTest::keyClick(e.g(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit* edit = e.form->Channels->FindBar->FindEdit;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    griddriver::typeText(edit, text);
}

// Opens the grid's own menu at its first cell, as the menu key or a right click does.
void openMenuOver(StringGrid* grid, QMenu* menu) {
    const QPoint at = grid->visualRect(user::cell(grid, 1, 1)).center();
    QContextMenuEvent menuKey(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &menuKey);
    QTRY_VERIFY(menu->isVisible());
}

}  // namespace

class InterplayTest : public QObject {
    Q_OBJECT

  private slots:
    // Undo with a cell's editor open takes back what the editor holds, not the step before it; the
    // step before stays, and Redo brings the edit back. A line edit keeps Ctrl+Z for its own typing, so
    // the key counts where the editor lets it through, and the menu's Undo, which leaves the focus in
    // the editor, everywhere.
    void undoWithAnEditOpenTakesBackThatEdit_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("keys");  // typed into the editor; "other" picks the other item
        QTest::addColumn<bool>("byKey");    // Ctrl+Z in the editor, else the menu's Undo
        QTest::newRow("a drop-down, Ctrl+Z") << int(Polarisation) << "other" << true;
        QTest::newRow("a drop-down, the menu") << int(Polarisation) << "other" << false;
        QTest::newRow("a name, the menu") << int(Name) << "Typed" << false;
        QTest::newRow("a number, the menu") << int(Frequency) << "12000" << false;
    }
    void undoWithAnEditOpenTakesBackThatEdit() {
        QFETCH(int, col);
        QFETCH(QString, keys);
        QFETCH(bool, byKey);
        Window e;
        QVERIFY(e.exposed);
        QVERIFY(user::typeIntoCell(e.g(), Name, 1, "One"));
        const std::vector<uint8_t> afterFirst = bytesOf(*e.db);
        const QString before = e.g()->GetCellEx(col, 5);

        QWidget* editor = user::openEditor(e.g(), col, 5);
        QVERIFY(editor);
        QWidget* target = keysOf(editor);
        QString edited = keys;
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            QTest::keyClick(target, combo->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
            edited = combo->currentText();
            QVERIFY(edited != before);
        } else {
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(target, keys);
        }
        if (byKey)
            QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        else
            e.form->Edit->UndoAction->trigger();

        QCOMPARE(e.g()->GetCellEx(Name, 1), QString("One"));
        QCOMPARE(e.g()->GetCellEx(col, 5), before);
        QVERIFY(bytesOf(*e.db) == afterFirst);
        QVERIFY(e.form->Edit->RedoAction->isEnabled());
        e.form->Edit->RedoAction->trigger();
        QCOMPARE(e.g()->GetCellEx(col, 5), edited);
        e.form->Edit->UndoAction->trigger();
        e.form->Edit->UndoAction->trigger();
        QVERIFY(bytesOf(*e.db) == e.opened);
    }

    // Redo with an edit open, by either key or the menu: the half-typed edit is dropped, and the step
    // the user asked for is redone; before, the edit became a step of its own and cleared the redo.
    void redoWithAnEditOpenDropsTheEditAndRedoes_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("how");  // 0 Ctrl+Y, 1 Ctrl+Shift+Z, 2 the menu
        for (int how : {0, 1, 2}) {
            const char* by = how == 0 ? "Ctrl+Y" : how == 1 ? "Ctrl+Shift+Z" : "the menu";
            QTest::addRow("a name, %s", by) << int(Name) << "Typed" << how;
            QTest::addRow("a number, %s", by) << int(Frequency) << "12000" << how;
        }
    }
    void redoWithAnEditOpenDropsTheEditAndRedoes() {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(int, how);
        Window e;
        QVERIFY(e.exposed);
        QVERIFY(user::typeIntoCell(e.g(), Name, 1, "One"));
        const std::vector<uint8_t> edited = bytesOf(*e.db);
        e.form->Edit->UndoAction->trigger();
        const QString before = e.g()->GetCellEx(col, 3);
        QWidget* editor = user::openEditor(e.g(), col, 3);
        QVERIFY(editor);
        QWidget* target = keysOf(editor);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(target, typed);
        if (how == 0)
            QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
        else if (how == 1)
            QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            e.form->Edit->RedoAction->trigger();
        QVERIFY(!e.g()->indexWidget(user::cell(e.g(), col, 3)));
        QCOMPARE(e.g()->GetCellEx(Name, 1), QString("One"));
        QCOMPARE(e.g()->GetCellEx(col, 3), before);
        QVERIFY(bytesOf(*e.db) == edited);
        QVERIFY(!e.form->Edit->RedoAction->isEnabled());
        e.form->Edit->UndoAction->trigger();
        QVERIFY(bytesOf(*e.db) == e.opened);
    }

    // A click on another page's tab while a cell's edit is open keeps the edit and shows the page clicked.
    void aTabClickedWithAnEditOpenShowsThatPage_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("Satellite Transponders") << 1;
        QTest::newRow("Favorites") << 3;
    }
    void aTabClickedWithAnEditOpenShowsThatPage() {
        QFETCH(int, page);
        Window e;
        QVERIFY(e.exposed);
        QWidget* editor = user::openEditor(e.g(), Name, 3);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "Typed");
        QTabBar* tabs = e.form->AdvOfficePager1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        QCOMPARE(e.form->AdvOfficePager1->currentIndex(), page);
        QCOMPARE(e.g()->GetCellEx(Name, 3), QString("Typed"));
        e.form->Edit->UndoAction->trigger();
        QVERIFY(bytesOf(*e.db) == e.opened);
    }

    // The grid's menu offers to delete or move a channel only where a row shows one.
    void theGridsMenuOffersOnlyWhatItCanDo_data() {
        QTest::addColumn<bool>("radio");    // the radio view, which holds no channel here
        QTest::addColumn<QString>("find");  // typed into the find bar first
        QTest::addColumn<bool>("enabled");
        QTest::newRow("channels shown") << false << "" << true;
        QTest::newRow("an empty view") << true << "" << false;
        QTest::newRow("a find that finds none") << false << "nothing" << false;
    }
    void theGridsMenuOffersOnlyWhatItCanDo() {
        QFETCH(bool, radio);
        QFETCH(QString, find);
        QFETCH(bool, enabled);
        Window e;
        QVERIFY(e.exposed);
        if (radio) user::click(e.form->Channels->RadioButton2);
        if (!find.isEmpty()) {
            QTest::keyClick(e.g(), Qt::Key_F, Qt::ControlModifier);
            griddriver::typeText(e.form->Channels->FindBar->FindEdit, find);
        }
        user::clickCell(e.g(), Name, 1);
        const QPoint at = e.g()->visualRect(user::cell(e.g(), Name, 1)).center();
        QContextMenuEvent menuKey(QContextMenuEvent::Mouse, at, e.g()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(e.g()->viewport(), &menuKey);
        QTRY_VERIFY(e.form->Channels->AdvPopupMenu1->isVisible());
        const bool deletable = e.form->Channels->DeleteChannel1->isEnabled();
        const bool movable = e.form->Channels->MoveChannelPop->isEnabled();
        e.form->Channels->AdvPopupMenu1->close();
        QCOMPARE(deletable, enabled);
        QCOMPARE(movable, enabled);
    }

    // Undo of a step on a channel that the find hides shows that channel's row: the find is cleared.
    // A find that shows it stays.
    void undoOfAChannelTheFindHidesClearsTheFind_data() {
        QTest::addColumn<bool>("deleting");       // deletes the row, else renames it "Zed"
        QTest::addColumn<QString>("findBefore");  // typed before the step ("" none)
        QTest::addColumn<int>("row");             // acted on
        QTest::addColumn<QString>("findAfter");   // typed after the step ("" none)
        QTest::addColumn<bool>("hidden");
        QTest::newRow("a rename, a find that hides it") << false << "" << 5 << "TV 002" << true;
        QTest::newRow("a rename, a find that shows it") << false << "" << 5 << "Zed" << false;
        QTest::newRow("a delete, a find that hides it") << true << "TV 005" << 1 << "TV 002" << true;
        QTest::newRow("a delete, the find that showed it") << true << "TV 005" << 1 << "" << false;
    }
    void undoOfAChannelTheFindHidesClearsTheFind() {
        QFETCH(bool, deleting);
        QFETCH(QString, findBefore);
        QFETCH(int, row);
        QFETCH(QString, findAfter);
        QFETCH(bool, hidden);
        Window e;
        QVERIFY(e.exposed);
        if (!findBefore.isEmpty()) typeFind(e, findBefore);
        if (deleting) {
            user::clickCell(e.g(), Name, row);
            QTest::keyClick(e.g(), Qt::Key_Delete);
            QCOMPARE(e.form->Channels->FindBar->CountLabel->text(), QString("0 of 11"));
        } else {
            QVERIFY(user::typeIntoCell(e.g(), Name, row, "Zed"));
        }
        if (!findAfter.isEmpty()) typeFind(e, findAfter);
        const QString find = e.form->Channels->FindBar->FindEdit->text();
        user::clickCell(e.g(), Name, 1);
        QTest::keyClick(e.g(), Qt::Key_Z, Qt::ControlModifier);

        QVERIFY(bytesOf(*e.db) == e.opened);
        QCOMPARE(e.form->Channels->FindBar->isVisible(), !hidden);
        QCOMPARE(e.form->Channels->FindBar->FindEdit->text(), hidden ? QString() : find);
        QCOMPARE(e.g()->GetCellEx(Name, e.g()->Row()), QString("TV 005"));
        QCOMPARE(int(e.form->Channels->ChannelModel->shownCount()), hidden ? 12 : 1);
    }

    // Esc in the grid closes the find bar as Esc in the bar does; with a cell's editor open it ends
    // only the edit.
    void escInTheGridClosesTheFindBar_data() {
        QTest::addColumn<bool>("editing");
        QTest::newRow("no editor open") << false;
        QTest::newRow("an editor open") << true;
    }
    void escInTheGridClosesTheFindBar() {
        QFETCH(bool, editing);
        Window e;
        QVERIFY(e.exposed);
        typeFind(e, "TV 00");
        QCOMPARE(e.form->Channels->FindBar->CountLabel->text(), QString("9 of 12"));
        QWidget* target = e.g();
        if (editing) {
            target = user::openEditor(e.g(), Name, 2);
            QVERIFY(target);
            QTest::keyClicks(target, "x");
        } else {
            user::clickCell(e.g(), Name, 2);
        }
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(e.form->Channels->FindBar->isVisible(), editing);
        QCOMPARE(int(e.form->Channels->ChannelModel->shownCount()), editing ? 9 : 12);
        QVERIFY(!e.g()->indexWidget(user::cell(e.g(), Name, 2)));
        QVERIFY(bytesOf(*e.db) == e.opened);
    }

    // The find stays applied in the view a radio button shows, and the count is that view's.
    void theFindCountsTheViewSwitchedTo_data() {
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("tv");
        QTest::addColumn<int>("radio");
        QTest::newRow("some TV") << "V 01" << 3 << 0;
        QTest::newRow("every radio") << "Radio" << 0 << 3;
        QTest::newRow("one radio") << "Radio 014" << 0 << 1;
    }
    void theFindCountsTheViewSwitchedTo() {
        QFETCH(QString, find);
        QFETCH(int, tv);
        QFETCH(int, radio);
        Window e(DbFileBuilder().channels(12, 3).transponders(3).build());
        QVERIFY(e.exposed);
        typeFind(e, find);
        QCOMPARE(e.form->Channels->FindBar->CountLabel->text(), QString("%1 of 12").arg(tv));
        user::click(e.form->Channels->RadioButton2);
        QCOMPARE(e.form->Channels->FindBar->CountLabel->text(), QString("%1 of 3").arg(radio));
        QCOMPARE(int(e.form->Channels->ChannelModel->shownCount()), radio);
        QCOMPARE(e.form->Channels->FindBar->FindEdit->text(), find);
        user::click(e.form->Channels->RadioButton1);
        QCOMPARE(e.form->Channels->FindBar->CountLabel->text(), QString("%1 of 12").arg(tv));
        QCOMPARE(int(e.form->Channels->ChannelModel->shownCount()), tv);
    }

    // The transponder grid's menu and Find offer only what has something to act on; Ctrl+F without a
    // file shows no bar.
    void commandsWithNothingToActOnAreDisabled_data() {
        QTest::addColumn<int>("satellites");  // the placeholder included; 0 opens no file
        QTest::addColumn<unsigned>("entries");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("del");
        QTest::newRow("no file") << 0 << 0u << false << false;
        QTest::newRow("the placeholder only") << 1 << 0u << false << false;
        QTest::newRow("a satellite with no entry") << 2 << 0u << true << false;
        QTest::newRow("a satellite with entries") << 2 << 2u << true << true;
    }
    void commandsWithNothingToActOnAreDisabled() {
        QFETCH(int, satellites);
        QFETCH(unsigned, entries);
        QFETCH(bool, add);
        QFETCH(bool, del);
        const bool loaded = satellites > 0;
        Window e(loaded ? DbFileBuilder()
                              .channels(2)
                              .transponders(1)
                              .satellites(static_cast<unsigned>(satellites))
                              .scanTps(entries)
                              .build()
                        : std::vector<uint8_t>{});
        QVERIFY(e.exposed);
        QTest::keyClick(e.g(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(e.form->Channels->FindBar->isVisible(), loaded);
        QCOMPARE(e.form->Channels->FindAction->isEnabled(), loaded);
        bool adds = e.form->Satellites->AddSatTransponder->isEnabled();
        bool deletes = e.form->Satellites->DeleteSatelliteTransponders1->isEnabled();
        if (loaded) {
            QTabBar* tabs = e.form->AdvOfficePager1->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            user::clickCell(e.form->Satellites->TransponderGrid, 1, 1);
            openMenuOver(e.form->Satellites->TransponderGrid, e.form->Satellites->AdvPopupMenu2);
            adds = e.form->Satellites->AddSatTransponder->isEnabled();
            deletes = e.form->Satellites->DeleteSatelliteTransponders1->isEnabled();
            e.form->Satellites->AdvPopupMenu2->close();
        }
        QCOMPARE(adds, add);
        QCOMPARE(deletes, del);
    }
    // After the find bar closes, the fixed column shows the numbers of the rows beside it: the body
    // scrolls to keep the picked row in view, and "Ch" follows at once, not at the next wheel turn.
    void theFixedColumnFollowsTheScrollWhenTheFindCloses() {
        Window e(DbFileBuilder().channels(300).transponders(3).build());
        QVERIFY(e.exposed);
        typeFind(e, "TV 1");
        QCOMPARE(e.form->Channels->FindBar->CountLabel->text(), QString("100 of 300"));
        user::clickCell(e.g(), Name, 90);
        QCOMPARE(e.g()->GetCellEx(Name, 90), QString("TV 189"));
        QTest::keyClick(e.g(), Qt::Key_Escape);
        QVERIFY(!e.form->Channels->FindBar->isVisible());
        QTRY_COMPARE(e.g()->GetCellEx(Name, e.g()->Row()), QString("TV 189"));
        QTableView* fixed = e.g()->FixedColumn();
        QTRY_COMPARE(fixed->verticalScrollBar()->value(), e.g()->verticalScrollBar()->value());
        const QRect current = e.g()->visualRect(e.g()->currentIndex());
        QVERIFY(e.g()->viewport()->rect().contains(current.center()));
        const QModelIndex beside = fixed->indexAt(QPoint(2, current.center().y()));
        QCOMPARE(beside.row(), e.g()->currentIndex().row());
        QCOMPARE(beside.data().toString(), QString("189"));
    }

    // Ctrl+Tab, Ctrl+PgDown and their reverses go from page to page while a grid has the focus, an
    // edit open in a cell included (it counts first), skipping the hidden page.
    void pageKeysSwitchPagesFromAGrid_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QList<int>>("pages");  // shown after each press, from Channels
        const QList<int> forward{1, 3, 0}, back{3, 1, 0};
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << false << forward;
        QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << false << forward;
        QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << false << back;
        QTest::newRow("Ctrl+Shift+Tab")
            << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << false << back;
        QTest::newRow("Ctrl+PgDown, editing")
            << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << true << forward;
    }
    void pageKeysSwitchPagesFromAGrid() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(bool, editing);
        QFETCH(QList<int>, pages);
        Window e;
        QVERIFY(e.exposed);
        user::clickCell(e.g(), Name, 2);
        QWidget* target = e.g();
        if (editing) {
            QWidget* editor = user::openEditor(e.g(), Name, 2);
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, "Typed");
            target = editor;
        }
        for (int page : pages) {
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(mods));
            QCOMPARE(e.form->AdvOfficePager1->currentIndex(), page);
            target = QApplication::focusWidget();
            QVERIFY(target);
            QVERIFY(qobject_cast<StringGrid*>(target));
        }
        if (editing) QCOMPARE(e.g()->GetCellEx(Name, 2), QString("Typed"));
    }

    // Shift+F10 opens the grid's own menu, as the menu key and a right click do.
    void shiftF10OpensTheGridsMenu_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("Channels") << 0;
        QTest::newRow("Satellite Transponders") << 1;
        QTest::newRow("Favorites") << 3;
    }
    void shiftF10OpensTheGridsMenu() {
        QFETCH(int, page);
        Window e;
        QVERIFY(e.exposed);
        StringGrid* grids[] = {e.form->Channels->ChannelGrid, e.form->Satellites->TransponderGrid, nullptr,
                               e.form->Favourites->FavListGrid};
        QMenu* menus[] = {e.form->Channels->AdvPopupMenu1, e.form->Satellites->AdvPopupMenu2, nullptr,
                          e.form->Favourites->AdvPopupMenu3};
        e.form->ShowPage(page);
        user::clickCell(grids[page], 1, 1);
        QTest::keyClick(grids[page], Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menus[page]->isVisible());
        const QRect cell = grids[page]->visualRect(grids[page]->currentIndex());
        const QPoint cellAt = grids[page]->viewport()->mapToGlobal(cell.center());
        const bool nearCell = (menus[page]->geometry().topLeft() - cellAt).manhattanLength() < 100;
        menus[page]->close();
        QVERIFY(nearCell);
    }

    // Typing only characters a name cannot hold over a name keeps the name; nothing is stored.
    void aNameTypedOnlyOfRefusedCharactersKeepsTheName_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("Cyrillic") << QString::fromUtf8("\u041D\u043E\u0432\u043E\u0441\u0442\u0438");
        QTest::newRow("CJK") << QString::fromUtf8("\u65B0\u805E");
        QTest::newRow("emoji") << QString::fromUtf8("\U0001F4FA");
    }
    void aNameTypedOnlyOfRefusedCharactersKeepsTheName() {
        QFETCH(QString, typed);
        Window e;
        QVERIFY(e.exposed);
        user::clickCell(e.g(), Name, 4);
        griddriver::typeOnGrid(e.g(), typed);
        griddriver::pressEnter(e.g());
        QCOMPARE(e.g()->GetCellEx(Name, 4), QString("TV 004"));
        QVERIFY(bytesOf(*e.db) == e.opened);
        QVERIFY(!e.form->Edit->UndoAction->isEnabled());
    }
};

QTEST_MAIN(InterplayTest)
#include "InterplayTest.moc"
