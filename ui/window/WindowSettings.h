// What the main window remembers between runs besides its recent files: its size, place and maximised
// state, and the column widths of its grids.
#pragma once

#include <QSize>
#include <QString>
#include <vector>

class QSettings;
class QTableView;
class QWidget;

struct NamedGrid {
    QString name;
    QTableView* grid;
};

namespace windowsettings {

void Save(QSettings& store, const QWidget& window, const std::vector<NamedGrid>& grids);
// False when the store holds no window geometry; column widths are taken either way, where the store has
// one for every column of a grid.
bool Restore(QSettings& store, QWidget& window, const std::vector<NamedGrid>& grids);

// Window width that shows every column of the grid without a horizontal scroll bar, a vertical one
// included; the height stays as it was.
int WidthToShowAllColumns(QWidget& window, QTableView& grid);
// The window at a size that shows every column of the grid, within the available part of its screen,
// in the middle of it.
void PlaceToShowAllColumns(QWidget& window, QTableView& grid, int height);

}  // namespace windowsettings
