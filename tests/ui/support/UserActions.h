// What a user does to the window, done through the real widgets: a click on the cell, keystrokes into the
// editor that opens, Return to end the edit; a click on a check box; a button's click.
#pragma once

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "tests/ui/support/GridDriver.h"
#include "ui/grid/GridDelegate.h"
#include "ui/grid/StringGrid.h"

namespace user {

inline QModelIndex cell(const StringGrid* grid, int col, int row) {
    return grid->model()->index(row - 1, col);
}

// Brings the cell into view and clicks its centre, on whatever widget lies there.
inline void clickCell(StringGrid* grid, int col, int row) { griddriver::clickCell(grid, col, row); }

// Clicks the cell and opens its editor with F2; nullptr when the page refuses one.
inline QWidget* openEditor(StringGrid* grid, int col, int row) {
    clickCell(grid, col, row);
    QTest::keyClick(grid, Qt::Key_F2);
    return grid->indexWidget(cell(grid, col, row));
}

// Types `text` over the cell's text and ends with Return. False when no editor opened.
inline bool typeIntoCell(StringGrid* grid, int col, int row, const QString& text) {
    QWidget* editor = openEditor(grid, col, row);
    if (!editor) return false;
    QWidget* target = editor;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor)) target = spin->findChild<QLineEdit*>();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Backspace);
    QTest::keyClicks(target, text);
    QTest::keyClick(target, Qt::Key_Return);
    return true;
}

// Chooses the item of the cell's drop-down list with the keyboard and ends with Return.
inline bool chooseInCell(StringGrid* grid, int col, int row, const QString& item) {
    auto* combo = qobject_cast<QComboBox*>(openEditor(grid, col, row));
    if (!combo) return false;
    const int at = combo->findText(item);
    if (at < 0) {
        QTest::keyClick(combo, Qt::Key_Escape);
        return false;
    }
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < at; ++i) QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
    return true;
}

// Clicks the check box of the cell, where the grid draws it.
inline void clickCheckBox(StringGrid* grid, int col, int row) {
    const QModelIndex index = cell(grid, col, row);
    grid->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.rect = grid->visualRect(index);
    option.widget = grid;
    griddriver::clickAt(grid, GridDelegate::checkBoxRect(option, index).center());
}

// A radio button takes a click on its circle or its text only, so the click goes near its left edge.
inline void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(std::min(8, button->width() / 2), button->height() / 2));
}

// Replaces the text of a line edit by typing.
inline void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

}  // namespace user
