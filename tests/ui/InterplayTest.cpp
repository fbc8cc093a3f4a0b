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
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "ChannelFindBar.h"
#include "EditorFixture.h"
#include "GridDriver.h"
#include "UserActions.h"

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
        form->resize(1200, 760);
        form->show();
        exposed = QTest::qWaitForWindowExposed(form.get());
    }
    StringGrid* g() { return form->ChannelGrid; }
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
    QLineEdit* edit = e.form->FindBar->FindEdit;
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
            e.form->UndoAction->trigger();

        QCOMPARE(e.g()->GetCellEx(Name, 1), QString("One"));
        QCOMPARE(e.g()->GetCellEx(col, 5), before);
        QVERIFY(bytesOf(*e.db) == afterFirst);
        QVERIFY(e.form->RedoAction->isEnabled());
        e.form->RedoAction->trigger();
        QCOMPARE(e.g()->GetCellEx(col, 5), edited);
        e.form->UndoAction->trigger();
        e.form->UndoAction->trigger();
        QVERIFY(bytesOf(*e.db) == e.opened);
    }

    // Redo with an edit open: the edit counts (a new step, which ends what could be redone) and the
    // window survives; before, the edit landed while the step was being redone and freed it.
    void redoWithAnEditOpenKeepsTheEdit() {
        Window e;
        QVERIFY(e.exposed);
        QVERIFY(user::typeIntoCell(e.g(), Name, 1, "One"));
        e.form->UndoAction->trigger();
        QWidget* editor = user::openEditor(e.g(), Name, 3);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "Typed");
        e.form->RedoAction->trigger();
        QCOMPARE(e.g()->GetCellEx(Name, 3), QString("Typed"));
        QCOMPARE(e.g()->GetCellEx(Name, 1), QString("TV 001"));
        QVERIFY(!e.form->RedoAction->isEnabled());
        e.form->UndoAction->trigger();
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
        e.form->UndoAction->trigger();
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
        if (radio) user::click(e.form->RadioButton2);
        if (!find.isEmpty()) {
            QTest::keyClick(e.g(), Qt::Key_F, Qt::ControlModifier);
            griddriver::typeText(e.form->FindBar->FindEdit, find);
        }
        user::clickCell(e.g(), Name, 1);
        const QPoint at = e.g()->visualRect(user::cell(e.g(), Name, 1)).center();
        QContextMenuEvent menuKey(QContextMenuEvent::Mouse, at, e.g()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(e.g()->viewport(), &menuKey);
        QTRY_VERIFY(e.form->AdvPopupMenu1->isVisible());
        const bool deletable = e.form->DeleteChannel1->isEnabled();
        const bool movable = e.form->MoveChannelPop->isEnabled();
        e.form->AdvPopupMenu1->close();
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
            QCOMPARE(e.form->FindBar->CountLabel->text(), QString("0 of 11"));
        } else {
            QVERIFY(user::typeIntoCell(e.g(), Name, row, "Zed"));
        }
        if (!findAfter.isEmpty()) typeFind(e, findAfter);
        const QString find = e.form->FindBar->FindEdit->text();
        user::clickCell(e.g(), Name, 1);
        QTest::keyClick(e.g(), Qt::Key_Z, Qt::ControlModifier);

        QVERIFY(bytesOf(*e.db) == e.opened);
        QCOMPARE(e.form->FindBar->isVisible(), !hidden);
        QCOMPARE(e.form->FindBar->FindEdit->text(), hidden ? QString() : find);
        QCOMPARE(e.g()->GetCellEx(Name, e.g()->Row()), QString("TV 005"));
        QCOMPARE(int(e.form->ChannelModel->shownCount()), hidden ? 12 : 1);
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
        QCOMPARE(e.form->FindBar->CountLabel->text(), QString("9 of 12"));
        QWidget* target = e.g();
        if (editing) {
            target = user::openEditor(e.g(), Name, 2);
            QVERIFY(target);
            QTest::keyClicks(target, "x");
        } else {
            user::clickCell(e.g(), Name, 2);
        }
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(e.form->FindBar->isVisible(), editing);
        QCOMPARE(int(e.form->ChannelModel->shownCount()), editing ? 9 : 12);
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
        QCOMPARE(e.form->FindBar->CountLabel->text(), QString("%1 of 12").arg(tv));
        user::click(e.form->RadioButton2);
        QCOMPARE(e.form->FindBar->CountLabel->text(), QString("%1 of 3").arg(radio));
        QCOMPARE(int(e.form->ChannelModel->shownCount()), radio);
        QCOMPARE(e.form->FindBar->FindEdit->text(), find);
        user::click(e.form->RadioButton1);
        QCOMPARE(e.form->FindBar->CountLabel->text(), QString("%1 of 12").arg(tv));
        QCOMPARE(int(e.form->ChannelModel->shownCount()), tv);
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
        QCOMPARE(e.form->FindBar->isVisible(), loaded);
        QCOMPARE(e.form->FindAction->isEnabled(), loaded);
        bool adds = e.form->AddSatTransponder->isEnabled();
        bool deletes = e.form->DeleteSatelliteTransponders1->isEnabled();
        if (loaded) {
            QTabBar* tabs = e.form->AdvOfficePager1->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            user::clickCell(e.form->TransponderGrid, 1, 1);
            openMenuOver(e.form->TransponderGrid, e.form->AdvPopupMenu2);
            adds = e.form->AddSatTransponder->isEnabled();
            deletes = e.form->DeleteSatelliteTransponders1->isEnabled();
            e.form->AdvPopupMenu2->close();
        }
        QCOMPARE(adds, add);
        QCOMPARE(deletes, del);
    }
};

QTEST_MAIN(InterplayTest)
#include "InterplayTest.moc"
