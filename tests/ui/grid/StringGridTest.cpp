// The grid as the pages use it: coordinates and titles, clearing, hidden columns, check boxes, the three
// editors and how an edit ends, dragging rows, the Delete key and filling thousands of rows at once.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <memory>
#include <utility>
#include <vector>

#include "tests/ui/support/GridDriver.h"
#include "ui/grid/StringGrid.h"

using Cells = std::vector<std::pair<int, int>>;  // (column, row) pairs

namespace {

// The text fill() gives a data cell, column first: text(2, 3) is "2,3". As every cell names the
// place it started from, a test can tell after a move or a clear which cell it is looking at.
QString text(int col, int row) { return QStringLiteral("%1,%2").arg(col).arg(row); }

// The texts of one column's data rows.
QStringList columnTexts(const StringGrid& grid, int col) {
    // Starts at row 1, because row 0 holds the titles. List position i therefore belongs to grid
    // row i + 1, and dragRowShowsTheMoveThenReports looks up row `to` as [to - 1].
    QStringList texts;
    for (int row = 1; row < grid.RowCount(); ++row) texts << grid.GetCellEx(col, row);
    return texts;
}

// Puts expected row numbers in the form columnTexts() returns: numbers({2, 3, 1, 4}) is the list
// "2", "3", "1", "4".
QStringList numbers(std::initializer_list<int> values) {
    QStringList texts;
    for (int v : values) texts << QString::number(v);
    return texts;
}

// Qt hands a drop only to the target of a drag in progress, so the tests give it to the grid directly.
struct TestGrid : StringGrid {
    using StringGrid::dropEvent;
    using StringGrid::StringGrid;
};

}  // namespace

// Qt Test runs each private slot as a test, and one with a "_data" partner once per data row, with
// init() and cleanup() around every run. QVERIFY and QCOMPARE only return from the function they
// stand in. Inside a handler or another lambda they mark the test as failed, but the test body
// carries on.
class StringGridTest : public QObject {
    Q_OBJECT

    static constexpr int Cols = 4;
    static constexpr int Rows = 5;  // the title row and four data rows
    std::unique_ptr<TestGrid> grid;

    // Every title reads "T<col>", every other cell "<col>,<row>".
    void fill() {
        for (int col = 0; col < Cols; ++col) {
            grid->SetCellEx(col, 0, QStringLiteral("T%1").arg(col));
            for (int row = 1; row < grid->RowCount(); ++row) grid->SetCellEx(col, row, text(col, row));
        }
    }
    // The model leaves out the title row, so grid row r is model row r - 1, and its index() takes
    // the row first: modelIndex(2, 3) is index(2, 2). Row 0 has no model row and would give an
    // invalid index.
    QModelIndex modelIndex(int col, int row) const { return grid->model()->index(row - 1, col); }
    // In viewport coordinates, so mouse events at this point must go to grid->viewport() and not
    // to the grid itself.
    QPoint cellCentre(int col, int row) const { return grid->visualRect(modelIndex(col, row)).center(); }
    void allowEditing() {
        grid->OnCanEditCell = [](int, int, bool& canEdit) { canEdit = true; };
    }
    // Needed before a test works with positions on screen, since the view must be laid out first.
    // It returns false if the window does not appear in time, so callers wrap it in QVERIFY.
    bool showGrid() {
        grid->resize(400, 300);
        grid->show();
        return QTest::qWaitForWindowExposed(grid.get());
    }
    // Opens the editor of (col, row) with F2, as a user would.
    QWidget* openEditor(int col, int row) {
        // F2 acts on the current cell, so that is set first. The result is null if no editor
        // opened, which some tests expect. The key goes straight to the widget, so the grid need
        // not be shown.
        grid->setCurrentIndex(modelIndex(col, row));
        QTest::keyClick(grid.get(), Qt::Key_F2);
        return grid->indexWidget(modelIndex(col, row));
    }

  private slots:
    void init() {
        // A new grid for every run keeps handlers, MaxEditLength, combo strings and the like from
        // reaching the next test.
        grid = std::make_unique<TestGrid>(Cols);
        // Must come before fill(), which loops up to RowCount(), and cells outside the grid ignore
        // what is written to them.
        grid->SetRowCount(Rows);
        fill();
    }
    // Runs after the test function has returned, when the locals its handlers captured by
    // reference are gone. Destroying the grid must therefore call no handler, which
    // destroyingTheGridCommitsNoOpenEditor checks for an open editor.
    void cleanup() { grid.reset(); }

    void titlesAreRowZeroAndDataRowsFollow() {
        QCOMPARE(grid->RowCount(), Rows);
        // The five grid rows are four model rows plus the horizontal header, which supplies the
        // titles.
        QCOMPARE(grid->model()->rowCount(), Rows - 1);
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), "T2");
        QCOMPARE(grid->GetCellEx(2, 0), "T2");
        QCOMPARE(grid->model()->index(0, 2).data().toString(), text(2, 1));
        // Model row 3 is grid row 4. Note the swapped arguments: index() takes (row, column),
        // GetCellEx (column, row).
        QCOMPARE(grid->model()->index(3, 0).data().toString(), text(0, 4));
        QVERIFY(grid->verticalHeader()->isHidden());
    }

    void cellsOutsideTheGridAreIgnored_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        // Valid columns are 0 to 3 and valid rows 0 to 4, so Cols and Rows are themselves the
        // first numbers past the end.
        QTest::newRow("column past the last") << Cols << 1;
        QTest::newRow("negative column") << -1 << 1;
        QTest::newRow("row past the last") << 1 << Rows;
        QTest::newRow("negative row") << 1 << -1;
    }
    void cellsOutsideTheGridAreIgnored() {
        QFETCH(int, col);
        QFETCH(int, row);
        grid->SetCellEx(col, row, "x");
        QCOMPARE(grid->GetCellEx(col, row), QString());
        // Both row cases write to column 1, so this column would show a write that was moved to
        // the nearest valid row instead of being dropped.
        QCOMPARE(columnTexts(*grid, 1), QStringList({text(1, 1), text(1, 2), text(1, 3), text(1, 4)}));
    }

    void setRowCountKeepsUpperRowsAndAddsEmptyOnes_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("rowCount");
        QTest::newRow("grow") << 8 << 8;
        QTest::newRow("shrink") << 3 << 3;
        QTest::newRow("titles only") << 1 << 1;
        // The title row cannot be removed: a count below 1 is taken as 1.
        QTest::newRow("zero keeps the titles") << 0 << 1;
        QTest::newRow("negative keeps the titles") << -4 << 1;
    }
    void setRowCountKeepsUpperRowsAndAddsEmptyOnes() {
        QFETCH(int, n);
        QFETCH(int, rowCount);
        // Boxes are put on the rows that exist now, so that the loop at the end can tell whether
        // rows added later wrongly come with one.
        grid->AddCheckBoxColumn(1);
        grid->SetRowCount(n);
        QCOMPARE(grid->RowCount(), rowCount);
        QCOMPARE(grid->GetCellEx(2, 0), "T2");
        // The rows that survived: with 8 rows these are the old data rows 1 to 4, after shrinking
        // to 3 only rows 1 and 2.
        for (int row = 1; row < std::min(rowCount, Rows); ++row)
            QCOMPARE(grid->GetCellEx(2, row), text(2, row));
        // Rows that come back after a shrink, like rows never there, are empty.
        grid->SetRowCount(rowCount + 3);
        // For "shrink" the grid goes from 5 rows to 3 and then to 6, so rows 3 to 5 are checked,
        // and the old texts of 3 and 4 must not come back. For "grow" it ends at 11 rows and the
        // new ones are 5 to 10.
        for (int row = std::min(rowCount, Rows); row < grid->RowCount(); ++row) {
            QCOMPARE(grid->GetCellEx(2, row), QString());
            QVERIFY(!grid->HasCheckBox(1, row));
        }
    }

    void clearNormalCellsKeepsTitlesAndTheFixedColumn() {
        grid->AddCheckBoxColumn(1);
        grid->ClearNormalCells();
        for (int col = 0; col < Cols; ++col)
            QCOMPARE(grid->GetCellEx(col, 0), QStringLiteral("T%1").arg(col));
        QCOMPARE(columnTexts(*grid, 0), QStringList({text(0, 1), text(0, 2), text(0, 3), text(0, 4)}));
        for (int col = 1; col < Cols; ++col) QCOMPARE(columnTexts(*grid, col), QStringList(4, QString()));
        // Clearing takes away the boxes themselves, not just their ticks, so boxes have to be
        // added again after a clear.
        for (int row = 1; row < Rows; ++row) QVERIFY(!grid->HasCheckBox(1, row));
    }

    void clearNormalRowsClearsOnlyDataRowsInRange_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("cleared");
        QTest::newRow("two in the middle") << 2 << 2 << QList<int>{2, 3};
        // The title row uses up one of the count without being cleared: rows 0 and 1 are meant,
        // and only row 1 is emptied. The range is cut at the title row, not shifted below it.
        QTest::newRow("from the title row") << 0 << 2 << QList<int>{1};
        QTest::newRow("past the end") << 3 << 10 << QList<int>{3, 4};
        QTest::newRow("none") << 2 << 0 << QList<int>{};
        QTest::newRow("beyond the last row") << Rows << 1 << QList<int>{};
    }
    void clearNormalRowsClearsOnlyDataRowsInRange() {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(QList<int>, cleared);
        grid->AddCheckBoxColumn(1);
        grid->ClearNormalRows(row, count);
        QCOMPARE(grid->GetCellEx(2, 0), "T2");
        for (int r = 1; r < Rows; ++r) {
            const bool isCleared = cleared.contains(r);
            // Column 0 keeps its text even in a cleared row, as it does in ClearNormalCells. The
            // other columns lose their texts and boxes together.
            QCOMPARE(grid->GetCellEx(0, r), text(0, r));
            QCOMPARE(grid->GetCellEx(3, r), isCleared ? QString() : text(3, r));
            QCOMPARE(grid->HasCheckBox(1, r), !isCleared);
        }
    }

    void hiddenColumnsKeepTheirNumbers() {
        grid->HideColumn(1);
        QVERIFY(grid->IsColumnHidden(1));
        QVERIFY(!grid->IsColumnHidden(2));
        // Hiding column 1 must not renumber those after it: column 2 still writes to model column
        // 2. The hidden column itself can still be written and read, and its text is there when it
        // is shown again.
        grid->SetCellEx(2, 3, "after");
        grid->SetCellEx(1, 3, "hidden");
        QCOMPARE(grid->model()->index(2, 2).data().toString(), "after");
        QCOMPARE(grid->GetCellEx(1, 3), "hidden");
        QCOMPARE(grid->GetCellEx(2, 0), "T2");
        grid->UnHideColumn(1);
        QVERIFY(!grid->IsColumnHidden(1));
        QCOMPARE(grid->GetCellEx(1, 3), "hidden");
    }

    void checkBoxColumnBoxesEveryDataRowUnchecked() {
        grid->AddCheckBoxColumn(1, false, false);
        // The column gets boxes in data rows only. The title cell stays without one, and so do the
        // neighbouring columns.
        QVERIFY(!grid->HasCheckBox(1, 0));
        for (int row = 1; row < Rows; ++row) {
            QVERIFY(grid->HasCheckBox(1, row));
            QVERIFY(!grid->GetCheckBoxState(1, row));
            QVERIFY(!grid->HasCheckBox(2, row));
        }
    }

    void userToggleReportsTheNewState_data() {
        QTest::addColumn<QString>("by");
        QTest::newRow("helper") << "helper";
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("space") << "space";
    }
    void userToggleReportsTheNewState() {
        QFETCH(QString, by);
        QVERIFY(showGrid());
        grid->AddCheckBoxColumn(1);
        // The space key toggles the box of the current cell, so (1, 3) must be current before the
        // key is sent.
        grid->setCurrentIndex(modelIndex(1, 3));
        Cells clicked;
        std::vector<bool> states;
        grid->OnCheckBoxClick = [&](int col, int row, bool state) {
            clicked.emplace_back(col, row);
            states.push_back(state);
            // The box has already changed when the handler runs, so a handler may read it from the
            // grid instead of using its argument.
            QCOMPARE(grid->GetCheckBoxState(col, row), state);
        };
        // Three ways to the same toggle: the ClickCheckBox call, a real mouse click and a real
        // key. All must report through OnCheckBoxClick in the same way, so the checks below do not
        // depend on `by`.
        auto toggle = [&] {
            if (by == "helper") {
                QVERIFY(grid->ClickCheckBox(1, 3));
            } else if (by == "space") {
                QTest::keyClick(grid.get(), Qt::Key_Space);
            } else {
                // The style decides where in the cell the box is drawn, so the test asks it for
                // the rectangle and clicks in the middle of that. The option needs the cell's
                // rectangle and the check feature for the style to place the box.
                QStyleOptionViewItem option;
                option.initFrom(grid.get());
                option.rect = grid->visualRect(modelIndex(1, 3));
                option.features = QStyleOptionViewItem::HasCheckIndicator;
                option.widget = grid.get();
                const QRect box =
                    grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
            }
        };
        // Twice, to see both directions: the unchecked box reports true, then false, and ends
        // unchecked.
        toggle();
        toggle();
        QCOMPARE(clicked, (Cells{{1, 3}, {1, 3}}));
        QCOMPARE(states, (std::vector<bool>{true, false}));
        QVERIFY(!grid->GetCheckBoxState(1, 3));
        QCOMPARE(grid->Row(), 3);
    }

    void setCheckBoxStateIsSilentAndOnlyTicksBoxes() {
        grid->AddCheckBoxColumn(1);
        int clicks = 0;
        grid->OnCheckBoxClick = [&](int, int, bool) { ++clicks; };
        grid->SetCheckBoxState(1, 2, true);
        // Column 3 has no boxes. Setting a state there must not create one, and ClickCheckBox
        // answers false for such a cell without calling the handler.
        grid->SetCheckBoxState(3, 2, true);
        QVERIFY(grid->GetCheckBoxState(1, 2));
        QVERIFY(!grid->GetCheckBoxState(1, 3));
        QVERIFY(!grid->HasCheckBox(3, 2));
        QVERIFY(!grid->ClickCheckBox(3, 2));
        QCOMPARE(clicks, 0);
    }

    void checkBoxIsTheOnlyEditorOfItsCell() {
        grid->AddCheckBoxColumn(1);
        // A box ignores OnCanEditCell: it toggles although editing is refused. The second half is
        // the reverse: with editing allowed, neither EditCell nor F2 gets a text editor in a box
        // cell.
        grid->OnCanEditCell = [](int, int, bool& canEdit) { canEdit = false; };
        QVERIFY(grid->ClickCheckBox(1, 2));
        QVERIFY(grid->GetCheckBoxState(1, 2));
        allowEditing();
        QVERIFY(!grid->EditCell(1, 2, "text"));
        QVERIFY(!openEditor(1, 2));
        // A box cell still has its own text. Adding the box and toggling it leave that text alone.
        QCOMPARE(grid->GetCellEx(1, 2), text(1, 2));
    }

    void editorIsMadeAsThePageAsks_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("plain") << int(StringGrid::edNormal);
        QTest::newRow("spin") << int(StringGrid::edSpinEdit);
        QTest::newRow("combo") << int(StringGrid::edComboList);
    }
    void editorIsMadeAsThePageAsks() {
        QFETCH(int, type);
        allowEditing();
        // Values that the settings below leave as they are: 12000 lies within 925 to 13875 and has
        // five digits, and "V" is the second combo item, hence currentIndex 1.
        grid->SetCellEx(2, 3, type == StringGrid::edComboList ? "V" : "12000");
        Cells asked;
        // The page sets the editor up in this handler, so the grid must read the settings after it.
        grid->OnGetEditorType = [&](int col, int row, StringGrid::EditorType& editor) {
            asked.emplace_back(col, row);
            // The argument comes in as edNormal, so a handler that leaves it alone gets the plain
            // editor.
            QCOMPARE(editor, StringGrid::edNormal);
            editor = StringGrid::EditorType(type);
            // All settings are made whatever the type is. The checks below then show that each
            // editor takes its own: 23 limits the line edit, while the spin box is limited to 5
            // characters by SpinMaxLength.
            grid->MaxEditLength = 23;
            grid->MinValue = 925;
            grid->MaxValue = 13875;
            grid->SpinMaxLength = 5;
            grid->ClearComboString();
            grid->AddComboString("H");
            grid->AddComboString("V");
        };
        int done = 0;
        grid->OnEditingDone = [&] { ++done; };
        QWidget* editor = openEditor(2, 3);
        QVERIFY(editor);
        QCOMPARE(asked, (Cells{{2, 3}}));
        if (type == StringGrid::edSpinEdit) {
            auto* spin = qobject_cast<QSpinBox*>(editor);
            QVERIFY(spin);
            QCOMPARE(spin->minimum(), 925);
            QCOMPARE(spin->maximum(), 13875);
            QCOMPARE(spin->value(), 12000);
            // QSpinBox has no length limit of its own, so the limit is looked for on the line edit
            // inside it.
            QCOMPARE(spin->findChild<QLineEdit*>()->maxLength(), 5);
        } else if (type == StringGrid::edComboList) {
            auto* combo = qobject_cast<QComboBox*>(editor);
            QVERIFY(combo);
            QCOMPARE(combo->count(), 2);
            QCOMPARE(combo->itemText(0), "H");
            QCOMPARE(combo->itemText(1), "V");
            QCOMPARE(combo->currentIndex(), 1);
        } else {
            auto* edit = qobject_cast<QLineEdit*>(editor);
            QVERIFY(edit);
            QCOMPARE(edit->maxLength(), 23);
            QCOMPARE(edit->text(), "12000");
        }
        // Escape closes the editor at once, leaves the cell as it was and does not call
        // OnEditingDone.
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!grid->indexWidget(modelIndex(2, 3)));
        QCOMPARE(done, 0);
        QCOMPARE(grid->GetCellEx(2, 3), type == StringGrid::edComboList ? "V" : "12000");
    }

    void keysEndAnEditAsTyped_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("doneCalls");
        QTest::newRow("return commits") << int(Qt::Key_Return) << "abc" << 1;
        QTest::newRow("enter commits") << int(Qt::Key_Enter) << "abc" << 1;
        QTest::newRow("tab commits") << int(Qt::Key_Tab) << "abc" << 1;
        QTest::newRow("escape cancels") << int(Qt::Key_Escape) << "" << 0;
    }
    void keysEndAnEditAsTyped() {
        QFETCH(int, key);
        QFETCH(QString, cell);
        QFETCH(int, doneCalls);
        allowEditing();
        // The cell starts empty, so the typed "abc" is the whole text after a commit, and after
        // Escape the cell must be empty again.
        grid->SetCellEx(2, 3, "");
        int done = 0;
        grid->OnEditingDone = [&] {
            ++done;
            // The order the pages rely on: by the time OnEditingDone runs, the editor has left the
            // cell, the cell holds the new text and EditorText() still gives what was entered.
            QVERIFY(!grid->indexWidget(modelIndex(2, 3)));
            QCOMPARE(grid->GetCellEx(2, 3), "abc");
            QCOMPARE(grid->EditorText(), "abc");
        };
        QWidget* editor = openEditor(2, 3);
        QVERIFY(editor);
        QTest::keyClicks(editor, "abc");
        QTest::keyClick(editor, Qt::Key(key));
        QCOMPARE(done, doneCalls);
        QCOMPARE(grid->GetCellEx(2, 3), cell);
        QVERIFY(!grid->indexWidget(modelIndex(2, 3)));
    }

    void editKeysOpenAnEditorOnlyWherePermitted_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("permitted");
        // A double click has no key, so Key_unknown marks it in the table and the test branches on
        // that value.
        for (const auto& [name, key] : {std::pair{"F2", Qt::Key_F2},
                                        {"Return", Qt::Key_Return},
                                        {"Enter", Qt::Key_Enter},
                                        {"double click", Qt::Key_unknown}}) {
            QTest::addRow("%s, permitted", name) << int(key) << true;
            QTest::addRow("%s, refused", name) << int(key) << false;
        }
    }
    void editKeysOpenAnEditorOnlyWherePermitted() {
        QFETCH(int, key);
        QFETCH(bool, permitted);
        QVERIFY(showGrid());
        Cells asked;
        // This handler gets the row first, unlike OnGetEditorType, OnCheckBoxClick and
        // OnHasComboBox, which get the column first. Swapping the two would go unnoticed by the
        // compiler, since both are int.
        grid->OnCanEditCell = [&](int row, int col, bool& canEdit) {
            asked.emplace_back(col, row);
            canEdit = permitted;
        };
        grid->setCurrentIndex(modelIndex(2, 3));
        if (key == Qt::Key_unknown) {
            // QTest sends the double click alone; a user's first click comes before it.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(2, 3));
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(2, 3));
        } else
            QTest::keyClick(grid.get(), Qt::Key(key));
        // Permission is asked exactly once per attempt, also for the double click with its extra
        // single click before it.
        QCOMPARE(asked, (Cells{{2, 3}}));
        QCOMPARE(grid->indexWidget(modelIndex(2, 3)) != nullptr, permitted);
    }

    void editCellNeedsPermission_data() {
        QTest::addColumn<bool>("handler");
        QTest::newRow("no handler") << false;
        QTest::newRow("handler refuses") << true;
    }
    void editCellNeedsPermission() {
        QFETCH(bool, handler);
        // Without a handler the cells are read-only, the same as when a handler refuses.
        if (handler) grid->OnCanEditCell = [](int, int, bool& canEdit) { canEdit = false; };
        int made = 0, done = 0;
        grid->OnGetEditorType = [&](int, int, StringGrid::EditorType&) { ++made; };
        grid->OnEditingDone = [&] { ++done; };
        QVERIFY(!grid->EditCell(2, 3, "x"));
        QCOMPARE(grid->GetCellEx(2, 3), text(2, 3));
        // Permission comes first: a refused edit does not even ask for the editor type, and it
        // reports no end of editing.
        QCOMPARE(made, 0);
        QCOMPARE(done, 0);
    }

    void spinEditEndsAsAnIntegerInRange_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("in range") << 925 << 13875 << 5 << "12000" << 12000;
        QTest::newRow("above the range") << 925 << 13875 << 5 << "13876" << 13875;
        QTest::newRow("below the range") << 925 << 13875 << 5 << "100" << 925;
        // "-1" fits the length limit and is a valid integer, so it is clamped to the minimum 0.
        QTest::newRow("negative") << 0 << 65535 << 5 << "-1" << 0;
        // Text that is not wholly an integer gives the minimum. The leading 12 is not used, and
        // neither is the cell's old text.
        QTest::newRow("no integer") << 925 << 13875 << 5 << "12a" << 925;
        QTest::newRow("empty") << 1000 << 45000 << 5 << "" << 1000;
        // The cut comes before the clamp: "987654" becomes "98765", which is above 65535 and ends
        // as 65535. In the next row "123456" becomes "12345", which is in range and stays.
        QTest::newRow("cut to its length, then clamped") << 0 << 65535 << 5 << "987654" << 65535;
        QTest::newRow("cut to its length") << 0 << 65535 << 5 << "123456" << 12345;
        QTest::newRow("no length limit") << 0 << 9999999 << 0 << "123456" << 123456;
        // A number too large for 64 bits must go to the end of the range its sign points to, and
        // not be treated as text that is no integer, which would give the minimum 0 here.
        QTest::newRow("beyond 64 bits") << 0 << 65535 << 0 << "99999999999999999999999" << 65535;
        QTest::newRow("beyond 64 bits, negative") << 5 << 65535 << 0 << "-99999999999999999999999" << 5;
    }
    void spinEditEndsAsAnIntegerInRange() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, maxLength);
        QFETCH(QString, typed);
        QFETCH(int, value);
        allowEditing();
        grid->OnGetEditorType = [&](int, int, StringGrid::EditorType& editor) {
            editor = StringGrid::edSpinEdit;
            grid->MinValue = min;
            grid->MaxValue = max;
            grid->SpinMaxLength = maxLength;
        };
        QString cellInHandler;
        // No row of the table expects -1, so it shows up if the handler never ran.
        int valueInHandler = -1;
        grid->OnEditingDone = [&] {
            // GetRealCol() and GetRealRow() name the edited cell while the handler runs, and the
            // cell already holds the clamped number.
            cellInHandler = grid->GetCellEx(grid->GetRealCol(), grid->GetRealRow());
            valueInHandler = grid->GetValue();
        };
        // EditCell does the whole edit before it returns, OnEditingDone included, so the values
        // the handler stored can be compared straight away.
        QVERIFY(grid->EditCell(2, 3, typed));
        QCOMPARE(valueInHandler, value);
        QCOMPARE(cellInHandler, QString::number(value));
        QCOMPARE(grid->GetCellEx(2, 3), QString::number(value));
        // EditorText() stays readable after the edit and gives the clamped number, not what was
        // typed.
        QCOMPARE(grid->EditorText(), QString::number(value));
    }

    void plainEditKeepsAtMostMaxEditLength_data() {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        const QString name = "A channel name of 30 letters.";
        QTest::newRow("no limit") << 0 << name << name;
        // The text is cut from the end: the first 23 characters stay, "A channel name of 30 le".
        QTest::newRow("23") << 23 << name << name.left(23);
        QTest::newRow("longer than the text") << 40 << name << name;
        QTest::newRow("empty") << 24 << ""
                               << "";
    }
    void plainEditKeepsAtMostMaxEditLength() {
        QFETCH(int, maxLength);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        allowEditing();
        // Set on the grid directly, with no OnGetEditorType handler: the plain editor is the
        // default and honours the limit then too. Zero means no limit.
        grid->MaxEditLength = maxLength;
        QString textInHandler;
        grid->OnEditingDone = [&] { textInHandler = grid->EditorText(); };
        QVERIFY(grid->EditCell(2, 3, typed));
        QCOMPARE(grid->GetCellEx(2, 3), cell);
        QCOMPARE(textInHandler, cell);
    }

    void comboEditWritesTheChosenText_data() {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("first item") << "DVB-S";
        QTest::newRow("second item") << "DVB-S2";
        // EditCell writes a text that is not among the items all the same, and the list does not
        // gain it, as the ComboStrings() check shows.
        QTest::newRow("no such item") << "DVB-T";
    }
    void comboEditWritesTheChosenText() {
        QFETCH(QString, chosen);
        allowEditing();
        grid->SetCellEx(2, 3, "DVB-S2");
        grid->OnGetEditorType = [&](int, int, StringGrid::EditorType& editor) {
            editor = StringGrid::edComboList;
            // The strings are kept by the grid, not by one editor, so the handler empties the list
            // first. Otherwise items from an earlier edit would be offered again.
            grid->ClearComboString();
            grid->AddComboString("DVB-S");
            grid->AddComboString("DVB-S2");
        };
        QString textInHandler;
        grid->OnEditingDone = [&] { textInHandler = grid->EditorText(); };
        QVERIFY(grid->EditCell(2, 3, chosen));
        QCOMPARE(grid->ComboStrings(), QStringList({"DVB-S", "DVB-S2"}));
        QCOMPARE(grid->GetCellEx(2, 3), chosen);
        QCOMPARE(textInHandler, chosen);
    }

    void comboWithoutAChoiceLeavesTheCell() {
        allowEditing();
        // "Auto" is not among the items, so the combo box opens with nothing chosen. Return must
        // then leave the cell's text and not overwrite it with an empty choice.
        grid->SetCellEx(2, 3, "Auto");
        grid->OnGetEditorType = [&](int, int, StringGrid::EditorType& editor) {
            editor = StringGrid::edComboList;
            grid->ClearComboString();
            grid->AddComboString("1/2");
        };
        QWidget* editor = openEditor(2, 3);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(grid->GetCellEx(2, 3), "Auto");
    }

    void editingDoneMayRebuildTheGrid_data() {
        QTest::addColumn<int>("rows");
        QTest::newRow("titles only") << 1;
        QTest::newRow("one data row") << 2;
        QTest::newRow("many rows") << 300;
    }
    void editingDoneMayRebuildTheGrid() {
        QFETCH(int, rows);
        QVERIFY(showGrid());
        allowEditing();
        Cells edited;
        // The handler does what a page may do on reload: it resizes and clears the grid while the
        // edit is still ending. With 1 or 2 rows, the edited row 4 itself disappears before
        // EditCell has returned.
        grid->OnEditingDone = [&] {
            edited.emplace_back(grid->GetRealCol(), grid->GetRealRow());
            QCOMPARE(grid->GetCellEx(2, 4), "new");
            grid->SetRowCount(rows);
            grid->ClearNormalCells();
            // With one row this write is outside the grid and is ignored. The handler need not
            // check the count first.
            grid->SetCellEx(0, 1, "1");
        };
        QVERIFY(grid->EditCell(2, 4, "new"));
        QCOMPARE(edited, (Cells{{2, 4}}));
        QCOMPARE(grid->RowCount(), rows);
        QCoreApplication::processEvents();  // let the closed editor be deleted and the view lay out again
        if (rows > 1) {
            // The old handler has to go before the second edit: it expects "new" in (2, 4) and
            // would clear the grid again, wiping "again" from the cell.
            grid->OnEditingDone = nullptr;
            QVERIFY(grid->EditCell(1, 1, "again"));
            QCOMPARE(grid->GetCellEx(1, 1), "again");
        }
    }

    void destroyingTheGridCommitsNoOpenEditor() {
        auto window = std::make_unique<QWidget>();
        // The window owns the grid as its parent, hence the plain pointer. Deleting the grid below
        // also takes it out of the window, so the window does not delete it a second time.
        auto* inner = new StringGrid(Cols, window.get());
        inner->SetRowCount(Rows);
        inner->OnCanEditCell = [](int, int, bool& canEdit) { canEdit = true; };
        int done = 0;
        inner->OnEditingDone = [&] { ++done; };
        window->resize(400, 300);
        window->show();
        window->activateWindow();
        // A widget has keyboard focus only in the active window. The editor must really have it,
        // because the loss of focus during destruction is what could end the edit as a commit.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const QModelIndex cell = inner->model()->index(2, 2);
        inner->setCurrentIndex(cell);
        QTest::keyClick(inner, Qt::Key_F2);
        QWidget* editor = inner->indexWidget(cell);
        QVERIFY(editor);
        QVERIFY(editor->hasFocus());
        delete inner;
        QCOMPARE(done, 0);
    }

    void dragRowShowsTheMoveThenReports_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");  // the original row of each data row afterwards
        // `to` is the row's number after the move, not a gap between rows: moving 1 to 3 takes row
        // 1 out, leaving 2, 3, 4, and puts it back third, giving 2, 3, 1, 4.
        QTest::newRow("down") << 1 << 3 << numbers({2, 3, 1, 4});
        QTest::newRow("up to the top") << 4 << 1 << numbers({4, 1, 2, 3});
        QTest::newRow("to the neighbour below") << 2 << 3 << numbers({1, 3, 2, 4});
        QTest::newRow("to the neighbour above") << 3 << 2 << numbers({1, 3, 2, 4});
        // Dropping a row onto itself changes nothing but is still reported, as (2, 2).
        QTest::newRow("onto itself") << 2 << 2 << numbers({1, 2, 3, 4});
    }
    void dragRowShowsTheMoveThenReports() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        // Column 2 now holds bare row numbers so that the order can be read off. Column 3 keeps
        // its "3,<row>" texts and shows that the whole row moved, not one column.
        for (int row = 1; row < Rows; ++row) grid->SetCellEx(2, row, QString::number(row));
        grid->AddCheckBoxColumn(1);
        grid->SetCheckBoxState(1, from, true);
        Cells moves;
        QStringList orderInHandler;
        grid->OnRowMoved = [&](int fromIndex, int toIndex) {
            moves.emplace_back(fromIndex, toIndex);
            // Read inside the handler to prove that the rows have already moved when OnRowMoved is
            // called.
            orderInHandler = columnTexts(*grid, 2);
        };
        grid->DragRow(from, to);
        QCOMPARE(moves, (Cells{{from, to}}));
        QCOMPARE(orderInHandler, order);
        QCOMPARE(columnTexts(*grid, 3)[to - 1], text(3, from));
        // The tick travels with its row, so afterwards only row `to` has it. The moved row also
        // becomes the current one.
        for (int row = 1; row < Rows; ++row) QCOMPARE(grid->GetCheckBoxState(1, row), row == to);
        QCOMPARE(grid->Row(), to);
    }

    void dragRowIgnoresRowsOutsideTheData_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("from the title row") << 0 << 2;
        QTest::newRow("to the title row") << 2 << 0;
        // Rows is 5, one past the last data row. Such a move is dropped as a whole: it is not
        // shortened to end at row 4, and nothing is reported.
        QTest::newRow("to past the end") << 2 << Rows;
        QTest::newRow("from past the end") << Rows << 2;
        QTest::newRow("negative") << -1 << 1;
    }
    void dragRowIgnoresRowsOutsideTheData() {
        QFETCH(int, from);
        QFETCH(int, to);
        int moves = 0;
        grid->OnRowMoved = [&](int, int) { ++moves; };
        grid->DragRow(from, to);
        QCOMPARE(moves, 0);
        QCOMPARE(columnTexts(*grid, 2), QStringList({text(2, 1), text(2, 2), text(2, 3), text(2, 4)}));
    }

    void dropLandsWhereTheIndicatorLineIs_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("over");  // the row under the cursor; Rows for the empty space below the rows
        QTest::addColumn<bool>("upperHalf");
        QTest::addColumn<int>("to");
        // The line marks a gap, and taking the row out closes up the rows below it. Row 1 dropped
        // in the gap above row 3 therefore ends as row 2, and below row 3 as row 3. Moving up
        // shifts nothing above the gap: row 4 dropped below row 2 ends as row 3.
        QTest::newRow("down, above a row") << 1 << 3 << true << 2;
        QTest::newRow("down, below a row") << 1 << 3 << false << 3;
        QTest::newRow("up, above a row") << 4 << 2 << true << 2;
        QTest::newRow("up, below a row") << 4 << 2 << false << 3;
        QTest::newRow("below every row") << 2 << Rows << true << 4;
    }
    void dropLandsWhereTheIndicatorLineIs() {
        QFETCH(int, from);
        QFETCH(int, over);
        QFETCH(bool, upperHalf);
        QFETCH(int, to);
        QVERIFY(showGrid());
        Cells moves;
        grid->OnRowMoved = [&](int fromIndex, int toIndex) { moves.emplace_back(fromIndex, toIndex); };
        const QRect last = grid->visualRect(modelIndex(2, Rows - 1));
        // For the empty space there is no cell to ask, so the last row's rectangle is moved down
        // by three row heights.
        const QRect cell =
            over < Rows ? grid->visualRect(modelIndex(2, over)) : last.translated(0, 3 * last.height());
        // Two pixels inside the edge: clearly in the upper or lower half, yet still over this row
        // and not its neighbour.
        const QPoint pos(cell.center().x(), upperHalf ? cell.top() + 2 : cell.bottom() - 2);
        // mimeData() returns a new object that belongs to the caller, and the event only points to
        // it, so it must outlive the drop.
        std::unique_ptr<QMimeData> data(grid->model()->mimeData({modelIndex(0, from)}));
        QDropEvent drop(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        grid->dropEvent(&drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(moves, (Cells{{from, to}}));
        QCOMPARE(grid->GetCellEx(2, to), text(2, from));
    }

    void dropFromAnotherGridIsRefused() {
        QVERIFY(showGrid());
        StringGrid other(Cols);
        other.SetRowCount(Rows);
        int moves = 0;
        grid->OnRowMoved = [&](int, int) { ++moves; };
        // The other grid has the same shape, so its first data row would also be a valid row here.
        // A grid that looked only at the row number would move its own row 1, which the last check
        // rules out.
        std::unique_ptr<QMimeData> data(other.model()->mimeData({other.model()->index(0, 0)}));
        QDropEvent drop(cellCentre(2, 3), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        grid->dropEvent(&drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(moves, 0);
        QCOMPARE(grid->GetCellEx(2, 1), text(2, 1));
    }

    // A drag over the fixed column is taken as over the rest of the grid: Qt's view would refuse it as a
    // drag that did not start in the fixed column itself. Rows of another grid are refused there too.
    void aDragOverTheFixedColumnDropsTheRow_data() {
        QTest::addColumn<bool>("ownRows");
        QTest::newRow("this grid's row") << true;
        QTest::newRow("another grid's row") << false;
    }
    void aDragOverTheFixedColumnDropsTheRow() {
        QFETCH(bool, ownRows);
        QVERIFY(showGrid());
        Cells moves;
        grid->OnRowMoved = [&](int fromIndex, int toIndex) { moves.emplace_back(fromIndex, toIndex); };
        StringGrid other(Cols);
        other.SetRowCount(Rows);
        QAbstractItemModel* from = ownRows ? grid->model() : other.model();
        // Model row 3 is grid row 4, the `from` in the expected move.
        std::unique_ptr<QMimeData> data(from->mimeData({from->index(3, 0)}));
        QTableView* fixed = grid->FixedColumn();
        // Model row 1 is grid row 2, and two pixels below its top is its upper half. The row lands
        // above it, so row 4 ends as row 2.
        const QPoint at = fixed->visualRect(fixed->model()->index(1, 0)).topLeft() + QPoint(4, 2);
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // The events go to the viewport of the fixed column, which is a table view of its own, and
        // so take the path a real drag would, unlike the direct dropEvent calls above.
        QApplication::sendEvent(fixed->viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fixed->viewport(), &move);
        QVERIFY(enter.isAccepted());  // a row of some grid: whether it may land is the move's to say
        QCOMPARE(move.isAccepted(), ownRows);
        // The move was refused, so no drop would follow it.
        if (!ownRows) return;
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fixed->viewport(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(moves, (Cells{{4, 2}}));
        QCOMPARE(grid->GetCellEx(2, 2), text(2, 4));
    }

    void pressOnTheFixedColumnPicksTheWholeRow() {
        QVERIFY(showGrid());
        griddriver::clickCell(grid.get(), 0, 3);
        // Selection is asked in model rows: the click on grid row 3 selects model row 2. The
        // second click, on (2, 2), must select that cell without its whole row.
        QVERIFY(grid->selectionModel()->isRowSelected(2, {}));
        griddriver::clickCell(grid.get(), 2, 2);
        QVERIFY(!grid->selectionModel()->isRowSelected(1, {}));
        QVERIFY(grid->selectionModel()->isSelected(modelIndex(2, 2)));
    }

    void deleteKeyReportsAndRemovesNothing_data() {
        QTest::addColumn<bool>("editing");
        QTest::newRow("no editor open") << false;
        QTest::newRow("in an editor") << true;
    }
    void deleteKeyReportsAndRemovesNothing() {
        QFETCH(bool, editing);
        allowEditing();
        int deletes = 0;
        grid->OnDeleteKey = [&] { ++deletes; };
        grid->setCurrentIndex(modelIndex(2, 3));
        QWidget* target = grid.get();
        // The assignment inside QVERIFY is meant: it makes the editor the target of the key and
        // fails the test if none opened.
        if (editing) QVERIFY(target = openEditor(2, 3));
        QTest::keyClick(target, Qt::Key_Delete);
        // In an editor, Delete belongs to the text being edited and must not reach the page.
        // Without one it is reported once, and removing anything is left to the handler.
        QCOMPARE(deletes, editing ? 0 : 1);
        QCOMPARE(grid->RowCount(), Rows);
        QCOMPARE(columnTexts(*grid, 2), QStringList({text(2, 1), text(2, 2), text(2, 3), text(2, 4)}));
    }

    void currentCellNamesTheDataRow() {
        // Zero means that no data row is current, which cannot be confused with a data row since
        // those start at 1.
        QCOMPARE(grid->Row(), 0);
        QCOMPARE(grid->GetRealRow(), 0);
        grid->SetRow(3);
        QCOMPARE(grid->Row(), 3);
        QCOMPARE(grid->GetRealRow(), 3);
        // Neither the title row nor a row past the end can become current. Both calls are ignored
        // and row 3 stays.
        grid->SetRow(0);
        grid->SetRow(Rows);
        QCOMPARE(grid->Row(), 3);
        allowEditing();
        QVERIFY(grid->EditCell(2, 4, "x"));
        QCOMPARE(grid->GetRealCol(), 2);
        QCOMPARE(grid->GetRealRow(), 4);
    }

    void alignmentComesFromTheHandler() {
        // Takes the row first to match OnGetAlignment. Titles are not model cells, so row 0 is
        // read from the header.
        const auto alignment = [&](int row, int col) {
            return row == 0 ? grid->model()->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole).toInt()
                            : modelIndex(col, row).data(Qt::TextAlignmentRole).toInt();
        };
        const int centreBottom = Qt::AlignHCenter | Qt::AlignBottom;
        QCOMPARE(alignment(0, 2), centreBottom);
        QCOMPARE(alignment(3, 2), centreBottom);
        grid->OnGetAlignment = [](int row, int col, Qt::Alignment& align) {
            // The default is already in `align` when the handler is called, so cells the handler
            // leaves alone keep it, as (row 2, column 3) does below.
            QCOMPARE(align, Qt::AlignHCenter | Qt::AlignBottom);
            if (row == 0) align = Qt::AlignLeft | Qt::AlignTop;
            if (row == 3 && col == 2) align = Qt::AlignRight | Qt::AlignVCenter;
        };
        QCOMPARE(alignment(0, 2), int(Qt::AlignLeft | Qt::AlignTop));
        QCOMPARE(alignment(3, 2), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(alignment(2, 3), centreBottom);
    }

    void comboHintIsAskedForDataCellsOnly() {
        Cells asked;
        grid->OnHasComboBox = [&](int col, int row, bool& hasCombo) {
            asked.emplace_back(col, row);
            hasCombo = col == 3;
        };
        grid->resize(400, 300);
        // grab() paints the grid into a pixmap without showing it, and painting is what asks for
        // the hint. The size set before must leave room for the last cell, (3, 4), which is looked
        // for at the end.
        grid->grab();
        QVERIFY(!asked.empty());
        for (const auto& [col, row] : asked) {
            QVERIFY(col >= 0 && col < Cols);
            QVERIFY(row >= 1 && row < Rows);
        }
        QVERIFY(std::find(asked.begin(), asked.end(), std::pair{3, 4}) != asked.end());
    }

    void batchedFillUpdatesTheViewOnce() {
        StringGrid big(15);
        QSignalSpy changed(big.model(), &QAbstractItemModel::dataChanged);
        // Updates nest: the spy must still count nothing after the first EndUpdate(), and only the
        // outermost one announces the change.
        big.BeginUpdate();
        big.BeginUpdate();
        big.SetRowCount(4001);
        big.AddCheckBoxColumn(1);
        // 4000 rows of 15 columns are 60,000 writes, which would each announce a change if they
        // were not batched.
        for (int row = 1; row <= 4000; ++row)
            for (int col = 0; col < 15; ++col) big.SetCellEx(col, row, text(col, row));
        big.EndUpdate();
        QCOMPARE(changed.count(), 0);
        big.EndUpdate();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(big.GetCellEx(14, 4000), text(14, 4000));
        QCOMPARE(big.GetCellEx(0, 1), text(0, 1));
        QVERIFY(big.HasCheckBox(1, 4000));
        // Outside a batch a single write is announced at once, bringing the count to 2, so the
        // batch has not left updates switched off.
        big.SetCellEx(2, 3, "one more");
        QCOMPARE(changed.count(), 2);
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in a .cpp file, and its generated code needs to see the
// class.
QTEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
