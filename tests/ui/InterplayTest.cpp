// The window's features together, as a user mixes them: an edit still open in a cell when Undo or Redo
// comes, by its key or from the menu, or when another page's tab is clicked; the grid's menu over an
// empty view or an empty find.
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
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

// A shown window on twelve TV channels over three transponders.
struct Window : EditorFixture {
    Window() {
        open(DbFileBuilder().channels(12).transponders(3).build());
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
};

QTEST_MAIN(InterplayTest)
#include "InterplayTest.moc"
