/*
 * Reads the rows and texts straight from the database at each call; until a file is loaded there
 * are no rows.
 */
#include "ui/favourites/FavListGridModel.h"

#include "ui/favourites/FavListColumns.h"
#include "ui/grid/Latin1.h"

FavListGridModel::FavListGridModel(const TChannelDb& db, QObject* parent)
    : GridModel(favlistcol::Count, parent), db_(db) {}

void FavListGridModel::setFileLoaded(bool loaded) {
    loaded_ = loaded;
    rebuild();
}

int FavListGridModel::dataRows() const { return loaded_ ? static_cast<int>(db_.FavListCount()) : 0; }

QString FavListGridModel::text(int row, int col) const {
    // Cast to unsigned, a negative row becomes huge, so one comparison refuses both ends.
    if (!loaded_ || static_cast<unsigned>(row) >= db_.FavListCount()) return {};
    if (col == favlistcol::Number) return QString::number(row + 1);
    return nameToText(db_.FavListName(static_cast<uint8_t>(row)));
}
