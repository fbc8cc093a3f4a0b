// The window's desktop conventions, met as a keyboard or screen-reader user meets them: what each grid,
// box and field is called, the label mnemonics that move to their fields, the tab and button mnemonics
// (each unique in its window and in each menu), and the Edit menu's page commands clicked in the menu.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <map>

#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/UserActions.h"
#include "ui/channels/ChannelFindBar.h"
#include "ui/channels/VELOX9_MoveTo.h"

using dbfile::DbFileBuilder;

namespace {

// The letter a text's mnemonic marks, lower case, or a null QChar; "&&" is an ampersand, not a mark.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// The texts that share a mnemonic, as "s: &Save, &Save to"; empty when every mnemonic is unique.
// "&Save to" is the system's own text and "&Save" the one the open file's save has had since it came:
// they keep their S, and Alt+S goes from one to the other, as Qt does with a letter two entries share.
QString clashes(const QStringList& texts) {
    std::map<QChar, QStringList> byLetter;
    for (const QString& text : texts)
        if (const QChar letter = mnemonicOf(text); !letter.isNull()) byLetter[letter] << text;
    QStringList found;
    for (const auto& [letter, owners] : byLetter)
        if (owners.size() > 1 && owners != QStringList{"&Save", "&Save to"})
            found << QString(letter) + ": " + owners.join(", ");
    return found.join("; ");
}

// A file with something on every page: channels, satellites with transponders, favourite lists.
std::vector<uint8_t> fullImage() {
    return DbFileBuilder().channels(6, 2).transponders(2).satellites(3).scanTps(3).favLists(2, 2).build();
}

// A file with nothing to delete on any page: no channel of a list, no transponder, no list.
std::vector<uint8_t> bareImage() {
    return DbFileBuilder().channels(3).transponders(1).satellites(2).scanTps(0).favLists(0, 0).build();
}

enum Page { Channels = 0, Satellites = 1, Favourites = 3 };

struct Window : EditorFixture {
    Window() {
        answers.AskConfirm = [](const QString&, const QString&) { return true; };
        exposed = show();
        form->activateWindow();
        active = QTest::qWaitForWindowActive(form.get());
    }
    bool exposed = false, active = false;

    StringGrid* grid(int page) {
        if (page == Satellites) return form->Satellites->TransponderGrid;
        if (page == Favourites) return form->Favourites->FavListGrid;
        return form->Channels->ChannelGrid;
    }
    // A click on the page's tab.
    void showPage(int page) {
        QTabBar* tabs = form->AdvOfficePager1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }
    // A click on "&Edit" in the menu bar, then on the entry.
    void chooseInEditMenu(QAction* entry) {
        QMenuBar* bar = form->menuBar();
        QMenu* menu = form->Edit->Edit1;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QTRY_VERIFY(!menu->isVisible());
    }
    // Opens "&Edit" by its click and closes it with Esc: what the entries say while the menu shows.
    void openAndCloseEditMenu() {
        QMenuBar* bar = form->menuBar();
        QMenu* menu = form->Edit->Edit1;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
    // The page's own delete command, the one the Edit menu's "Delete" stands for there.
    QAction* pageDelete(int page) {
        if (page == Satellites) return form->Satellites->DeleteSatelliteTransponders1;
        if (page == Favourites) return form->Favourites->DeleteList1;
        return form->Channels->DeleteChannel1;
    }
};

// The pages' controls by the names the layout gives them.
QWidget* control(TEditorForm& w, const QString& name) {
    const std::map<QString, QWidget*> controls{
        {"ChannelGrid", w.Channels->ChannelGrid},
        {"AdvNavBarPanel1", w.Channels->AdvNavBarPanel1},
        {"RadioButton1", w.Channels->RadioButton1},
        {"RadioButton2", w.Channels->RadioButton2},
        {"FavRadioBtn", w.Channels->FavRadioBtn},
        {"FavComboBox", w.Channels->FavComboBox},
        {"FindEdit", w.Channels->FindBar->FindEdit},
        {"TransponderGrid", w.Satellites->TransponderGrid},
        {"AdvNavBarPanel2", w.Satellites->AdvNavBarPanel2},
        {"SatComboBox2", w.Satellites->SatComboBox2},
        {"DelSatBtn", w.Satellites->DelSatBtn},
        {"SatNameEdit", w.Satellites->SatNameEdit},
        {"RenSatBtn", w.Satellites->RenSatBtn},
        {"AddSatBtn", w.Satellites->AddSatBtn},
        {"DegreeEdit", w.Satellites->DegreeEdit},
        {"SatDegreeComboBox", w.Satellites->SatDegreeComboBox},
        {"DegreeBtn", w.Satellites->DegreeBtn},
        {"FavListGrid", w.Favourites->FavListGrid},
    };
    const auto found = controls.find(name);
    return found == controls.end() ? nullptr : found->second;
}

}  // namespace

class WindowConventionsTest : public QObject {
    Q_OBJECT

  private slots:
    // --- What a screen reader says ------------------------------------------------------------------

    void everyControlSaysWhatItIs_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("channel grid") << "ChannelGrid"
                                      << "Channels";
        QTest::newRow("channel view panel") << "AdvNavBarPanel1"
                                            << "Channel view";
        QTest::newRow("TV button") << "RadioButton1"
                                   << "TV";
        QTest::newRow("radio button") << "RadioButton2"
                                      << "Radio";
        QTest::newRow("favourite button") << "FavRadioBtn"
                                          << "Favorite";
        QTest::newRow("favourite box") << "FavComboBox"
                                       << "Favourite list";
        QTest::newRow("find field") << "FindEdit"
                                    << "Find channels";
        QTest::newRow("transponder grid") << "TransponderGrid"
                                          << "Transponders";
        QTest::newRow("satellite panel") << "AdvNavBarPanel2"
                                         << "Satellite";
        QTest::newRow("satellite box") << "SatComboBox2"
                                       << "Satellite";
        QTest::newRow("delete satellite") << "DelSatBtn"
                                          << "Delete satellite";
        QTest::newRow("satellite name") << "SatNameEdit"
                                        << "Satellite name";
        QTest::newRow("rename") << "RenSatBtn"
                                << "Rename satellite";
        QTest::newRow("add satellite") << "AddSatBtn"
                                       << "Add satellite";
        QTest::newRow("degree") << "DegreeEdit"
                                << "Degree";
        QTest::newRow("east or west") << "SatDegreeComboBox"
                                      << "East or west";
        QTest::newRow("change position") << "DegreeBtn"
                                         << "Change position";
        QTest::newRow("favourite lists") << "FavListGrid"
                                         << "Favourite lists";
    }
    void everyControlSaysWhatItIs() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(fullImage()));
        QWidget* widget = ::control(f.w(), control);
        QVERIFY(widget);
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(said);
        // A box's name is its entry on this platform, what it is goes by the widget's own name; a control
        // with a text is named by it, without its mnemonic mark.
        const QString given = widget->accessibleName();
        QCOMPARE(given.isEmpty() ? said->text(QAccessible::Name) : given, name);
        QVERIFY2(said->text(QAccessible::Description).size() > 10, qPrintable(control));
    }

    // --- Mnemonics ------------------------------------------------------------------------------------

    // Alt and the marked letter, typed into the grid of the page the test starts on.
    void altLetterReachesItsControl_data() {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("page");         // shown afterwards
        QTest::addColumn<QString>("control");  // has the focus or is checked afterwards
        QTest::newRow("Satellite &Name :")
            << int(Satellites) << int(Qt::Key_N) << int(Satellites) << "SatNameEdit";
        QTest::newRow("&Degree :") << int(Satellites) << int(Qt::Key_D) << int(Satellites) << "DegreeEdit";
        QTest::newRow("&Satellite Transponders") << int(Channels) << int(Qt::Key_S) << int(Satellites) << "";
        QTest::newRow("Fa&vorites") << int(Channels) << int(Qt::Key_V) << int(Favourites) << "";
        QTest::newRow("&Channels") << int(Favourites) << int(Qt::Key_C) << int(Channels) << "";
        QTest::newRow("&Radio") << int(Channels) << int(Qt::Key_R) << int(Channels) << "RadioButton2";
        QTest::newRow("Fav&orite") << int(Channels) << int(Qt::Key_O) << int(Channels) << "FavRadioBtn";
    }
    void altLetterReachesItsControl() {
        QFETCH(int, startPage);
        QFETCH(int, key);
        QFETCH(int, page);
        QFETCH(QString, control);
        Window f;
        QVERIFY(f.exposed && f.active);
        QVERIFY(f.open(fullImage()));
        f.showPage(startPage);
        user::clickCell(f.grid(startPage), 1, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(f.w().AdvOfficePager1->currentIndex(), page);
        if (control.isEmpty()) return;
        QWidget* target = ::control(f.w(), control);
        if (auto* button = qobject_cast<QRadioButton*>(target))
            QTRY_VERIFY(button->isChecked());  // a mnemonic clicks as the mouse does, a moment later
        else
            QCOMPARE(QApplication::focusWidget(), target);
    }

    // Every tab, page button and menu of the bar has a mnemonic, and no two share one, so each Alt key
    // goes where its letter says.
    void mnemonicsAreUniqueInTheWindow() {
        Window f;
        TEditorForm& w = f.w();
        QStringList texts;
        for (const QAction* menu : w.menuBar()->actions()) texts << menu->text();
        for (int i = 0; i < w.AdvOfficePager1->count(); ++i)
            if (w.AdvOfficePager1->isTabVisible(i)) {
                texts << w.AdvOfficePager1->tabText(i);
                QVERIFY2(!mnemonicOf(texts.last()).isNull(), qPrintable(texts.last()));
            }
        for (const QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty() || button->window() != &w) continue;
            texts << button->text();
            if (qobject_cast<const QPushButton*>(button) || qobject_cast<const QRadioButton*>(button))
                QVERIFY2(!mnemonicOf(button->text()).isNull(), qPrintable(button->text()));
        }
        for (const QLabel* label : w.findChildren<QLabel*>())
            if (label->buddy()) texts << label->text();
        QVERIFY(texts.contains("Satellite &Name :") && texts.contains("&Degree :"));
        QVERIFY2(clashes(texts).isEmpty(), qPrintable(clashes(texts)));
    }

    void mnemonicsAreUniqueInEachMenu() {
        Window f;
        QVERIFY(f.open(fullImage()));
        const QList<QMenu*> menus = f.w().findChildren<QMenu*>();
        QVERIFY(menus.size() >= 6);  // the bar's three, Open Recent and the pages' own
        for (const QMenu* menu : menus) {
            QStringList texts;
            for (const QAction* a : menu->actions()) texts << a->text();
            QVERIFY2(clashes(texts).isEmpty(), qPrintable(menu->title() + ": " + clashes(texts)));
        }
    }

    // --- The Edit menu's page commands -----------------------------------------------------------------

    // "Delete" in the Edit menu deletes the current row of the page shown, by that page's own command.
    void editDeleteActsOnThePageShown_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("Delete Channel") << int(Channels);
        QTest::newRow("Delete Transponder") << int(Satellites);
        QTest::newRow("Delete List") << int(Favourites);
    }
    void editDeleteActsOnThePageShown() {
        QFETCH(int, page);
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(fullImage()));
        f.showPage(page);
        StringGrid* grid = f.grid(page);
        std::map<int, int> rowsBefore;
        for (int p : {int(Channels), int(Satellites), int(Favourites)}) rowsBefore[p] = f.grid(p)->RowCount();
        user::clickCell(grid, 1, 1);
        f.chooseInEditMenu(f.w().Edit->DeleteAction);
        for (int p : {int(Channels), int(Satellites), int(Favourites)})
            QCOMPARE(f.grid(p)->RowCount(), rowsBefore[p] - (p == page ? 1 : 0));
    }

    // Where a page has nothing to delete, its command and the Edit menu's "Delete" are both disabled;
    // where it has, both are enabled.
    void editDeleteIsEnabledExactlyWhenThePageCommandIs_data() {
        QTest::addColumn<bool>("full");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("radioView");  // the channel page shows the radio channels: none here
        QTest::newRow("channels") << true << int(Channels) << false;
        QTest::newRow("transponders") << true << int(Satellites) << false;
        QTest::newRow("lists") << true << int(Favourites) << false;
        QTest::newRow("no radio channel") << false << int(Channels) << true;
        QTest::newRow("no transponder") << false << int(Satellites) << false;
        QTest::newRow("no list") << false << int(Favourites) << false;
    }
    void editDeleteIsEnabledExactlyWhenThePageCommandIs() {
        QFETCH(bool, full);
        QFETCH(int, page);
        QFETCH(bool, radioView);
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(full ? fullImage() : bareImage()));
        f.showPage(page);
        if (radioView) user::click(f.w().Channels->RadioButton2);
        if (f.grid(page)->RowCount() > 1) user::clickCell(f.grid(page), 1, 1);
        f.openAndCloseEditMenu();
        QCOMPARE(f.w().Edit->DeleteAction->isEnabled(), full);
        QCOMPARE(f.pageDelete(page)->isEnabled(), full);
    }

    void editMenuEntriesAreDisabledWithoutAFile() {
        Window f;
        QVERIFY(f.exposed);
        f.openAndCloseEditMenu();
        for (const QAction* entry : {f.w().Edit->FindAction, f.w().Edit->DeleteAction,
                                     f.w().Edit->SelectAllAction, f.w().Edit->MoveToAction})
            QVERIFY2(!entry->isEnabled(), qPrintable(entry->text()));
    }

    // Ctrl+A in the channel grid highlights every row; in a field it selects the field's text and leaves
    // the rows alone. The other grids act on one row at a time, so there the entry is disabled.
    void selectAllHighlightsEveryChannelRow() {
        Window f;
        QVERIFY(f.exposed && f.active);
        QVERIFY(f.open(fullImage()));
        StringGrid* grid = f.w().Channels->ChannelGrid;
        user::clickCell(grid, 1, 2);
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(grid->SelectedRows().size(), grid->RowCount() - 1);

        f.showPage(Satellites);
        QLineEdit* name = f.w().Satellites->SatNameEdit;
        user::typeInto(name, "Astra");
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(name->selectedText(), QString("Astra"));
        f.openAndCloseEditMenu();
        QVERIFY(!f.w().Edit->SelectAllAction->isEnabled());
    }

    // Ctrl+A in a cell's open editor, a text field or a list of choices, leaves the file as it was and
    // the edit open for its Esc.
    void selectAllInAnOpenCellEditorChangesNothing_data() {
        QTest::addColumn<int>("col");
        QTest::newRow("name field") << int(channelcol::Name);
        QTest::newRow("polarisation list") << int(channelcol::Polarisation);
    }
    void selectAllInAnOpenCellEditorChangesNothing() {
        QFETCH(int, col);
        Window f;
        QVERIFY(f.exposed && f.active);
        QVERIFY(f.open(fullImage()));
        const auto opened = savedBytes(*f.db);
        QWidget* editor = user::openEditor(f.w().Channels->ChannelGrid, col, 2);
        QVERIFY(editor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(savedBytes(*f.db) == opened);
        QVERIFY(!f.w().IsModified());
    }

    void selectAllInTheMenuHighlightsEveryChannelRow() {
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(fullImage()));
        StringGrid* grid = f.w().Channels->ChannelGrid;
        user::clickCell(grid, 1, 3);
        f.chooseInEditMenu(f.w().Edit->SelectAllAction);
        QCOMPARE(grid->SelectedRows().size(), grid->RowCount() - 1);
    }

    void findInTheMenuOpensTheFindBar() {
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(fullImage()));
        f.showPage(Favourites);
        f.chooseInEditMenu(f.w().Edit->FindAction);
        QCOMPARE(f.w().AdvOfficePager1->currentIndex(), int(Channels));
        QTRY_VERIFY(f.w().Channels->FindBar->isVisible());
        QCOMPARE(f.w().Edit->FindAction->shortcut(), QKeySequence(QKeySequence::Find));
    }

    void moveToInTheMenuOpensTheDialogForTheRow() {
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(fullImage()));
        user::clickCell(f.w().Channels->ChannelGrid, 1, 2);
        f.chooseInEditMenu(f.w().Edit->MoveToAction);
        QTRY_VERIFY(f.w().MoveToForm->isVisible());
    }
};

QTEST_MAIN(WindowConventionsTest)
#include "WindowConventionsTest.moc"
