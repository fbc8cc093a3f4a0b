// The favourites grid's columns: each one's title, width, tip and editing in one row of one table, which
// the grid's titles, widths and tips, its model and its page's editing all follow.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <iterator>

#include "model/ReceiverRules.h"

namespace favlistcol {
enum : int { Number = 0, Name, Count };
}

struct FavListColumn {
    int col;
    const char* title;
    int width;
    // "%1" in the tip stands for maxLength.
    const char* tip;
    // The plain text editor's most characters; 0 for a column that is not edited.
    int maxLength = 0;
    // The column widens to its widest text.
    bool fitToContents = false;
};

inline constexpr FavListColumn FavListColumns[] = {
    {.col = favlistcol::Number,
     .title = QT_TRANSLATE_NOOP("FavListColumns", "No."),
     .width = 64,
     .tip = QT_TRANSLATE_NOOP("FavListColumns", "The list's number")},
    {.col = favlistcol::Name,
     .title = QT_TRANSLATE_NOOP("FavListColumns", "List Name"),
     .width = 219,
     .tip = QT_TRANSLATE_NOOP("FavListColumns", "The list's name, at most %1 characters"),
     .maxLength = FavListNameLength,
     .fitToContents = true},
};

static_assert(std::size(FavListColumns) == favlistcol::Count, "one row per column");
static_assert(
    [] {
        for (int c = 0; c < favlistcol::Count; ++c)
            if (FavListColumns[c].col != c) return false;
        return true;
    }(),
    "the rows in the order of the columns");

inline QString favListColumnTip(const FavListColumn& column) {
    const QString tip = QCoreApplication::translate("FavListColumns", column.tip);
    return column.maxLength > 0 ? tip.arg(column.maxLength) : tip;
}
