// Driving a grid as a person does: the mouse lands on whatever widget is under the cell (the fixed column
// lies over the grid's left edge), keys go to the editor the first key opened.
#pragma once

#include <QApplication>
#include <QModelIndex>
#include <QtTest>

#include "ui/grid/StringGrid.h"

namespace griddriver {

inline QModelIndex cell(const StringGrid* grid, int col, int row) {
    return grid->model()->index(row - 1, col);
}

// The widget under a point of the grid's viewport, and the point in that widget.
inline QWidget* widgetAt(StringGrid* grid, const QPoint& inViewport, QPoint& inWidget) {
    const QPoint inGrid = grid->viewport()->mapTo(grid, inViewport);
    QWidget* target = grid->childAt(inGrid);
    if (!target) target = grid->viewport();
    inWidget = target->mapFrom(grid, inGrid);
    return target;
}

inline void clickAt(StringGrid* grid, const QPoint& inViewport, Qt::KeyboardModifiers mods = {}) {
    QPoint at;
    QWidget* target = widgetAt(grid, inViewport, at);
    QTest::mouseClick(target, Qt::LeftButton, mods, at);
}

// A click on the centre of the cell as it is on screen.
inline void clickCell(StringGrid* grid, int col, int row, Qt::KeyboardModifiers mods = {}) {
    grid->scrollTo(cell(grid, col, row));
    clickAt(grid, grid->visualRect(cell(grid, col, row)).center(), mods);
}

// Where keys go: the open editor of the current cell, else the grid.
inline QWidget* keyTarget(StringGrid* grid) {
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    return editor ? editor : grid;
}

// One key event per character, with the character as its text, as a keyboard or input method sends it.
inline void typeText(QWidget* target, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, n);
        i += n - 1;
        const char16_t u = ch[0].unicode();
        const Qt::Key key = u >= 0x20 && u < 0x7F ? Qt::Key(QChar(u).toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, key, ch, Qt::NoModifier);
    }
}

// Types on the grid's current cell: the first key opens its editor, the rest go into it.
inline void typeOnGrid(StringGrid* grid, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        typeText(keyTarget(grid), text.mid(i, n));
        i += n - 1;
    }
}

inline void pressEnter(StringGrid* grid) { QTest::keyClick(keyTarget(grid), Qt::Key_Return); }

}  // namespace griddriver
