#include "ui/window/WindowSettings.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QWidget>
#include <algorithm>

namespace windowsettings {

namespace {

constexpr const char* GeometryKey = "Window/Geometry";
constexpr int MinColumnWidth = 8;
constexpr int MaxColumnWidth = 2000;
// Room for the window frame, which the platform draws around the widget's own size.
constexpr int FrameAllowance = 16;
constexpr int TitleAllowance = 40;

QString widthsKey(const QString& grid) { return "Columns/" + grid; }

// Qt gives a hidden column no width but keeps the one it had for when it is shown again.
int widthOf(QTableView& grid, int col) {
    if (!grid.isColumnHidden(col)) return grid.columnWidth(col);
    grid.setColumnHidden(col, false);
    const int width = grid.columnWidth(col);
    grid.setColumnHidden(col, true);
    return width;
}

QStringList widthsOf(QTableView& grid) {
    QStringList widths;
    for (int c = 0; c < grid.horizontalHeader()->count(); ++c) widths << QString::number(widthOf(grid, c));
    return widths;
}

void applyWidths(QTableView& grid, const QStringList& widths) {
    const int n = grid.horizontalHeader()->count();
    if (widths.size() != n) return;  // the grid's columns changed since
    std::vector<int> px;
    for (const QString& w : widths) {
        bool ok = false;
        const int v = w.toInt(&ok);
        if (!ok || v < MinColumnWidth || v > MaxColumnWidth) return;
        px.push_back(v);
    }
    // A hidden column takes its width for when it is shown again.
    for (int c = 0; c < n; ++c) grid.setColumnWidth(c, px[static_cast<std::size_t>(c)]);
}

// Also before the window is first shown, when a widget does not pass the news on to its parent.
void invalidateLayouts(QWidget& from) {
    for (QWidget* w = &from; w; w = w->parentWidget()) {
        w->updateGeometry();
        if (w->layout()) w->layout()->invalidate();
        if (w->isWindow()) break;
    }
}

}  // namespace

void Save(QSettings& store, const QWidget& window, const std::vector<NamedGrid>& grids) {
    store.setValue(GeometryKey, window.saveGeometry());
    for (const NamedGrid& g : grids) store.setValue(widthsKey(g.name), widthsOf(*g.grid));
}

bool Restore(QSettings& store, QWidget& window, const std::vector<NamedGrid>& grids) {
    for (const NamedGrid& g : grids) applyWidths(*g.grid, store.value(widthsKey(g.name)).toStringList());
    const QByteArray geometry = store.value(GeometryKey).toByteArray();
    return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

int WidthToShowAllColumns(QWidget& window, QTableView& grid) {
    window.ensurePolished();
    grid.ensurePolished();
    const QHeaderView* header = grid.horizontalHeader();
    int columns = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!grid.isColumnHidden(c)) columns += grid.columnWidth(c);
    const int needed = columns + (grid.verticalHeader()->isVisible() ? grid.verticalHeader()->width() : 0) +
                       2 * grid.frameWidth() +
                       grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    // The layouts then say how wide the window must be for the grid to get that width; they keep what they
    // measured until told otherwise.
    const int oldMinimum = grid.minimumWidth();
    grid.setMinimumWidth(needed);
    invalidateLayouts(grid);
    const int width = window.minimumSizeHint().width();
    grid.setMinimumWidth(oldMinimum);
    invalidateLayouts(grid);
    return width;
}

void PlaceToShowAllColumns(QWidget& window, QTableView& grid, int height) {
    const QRect screen = window.screen()->availableGeometry();
    const QSize size(std::min(WidthToShowAllColumns(window, grid), screen.width() - FrameAllowance),
                     std::min(height, screen.height() - TitleAllowance));
    window.resize(size);
    window.move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace windowsettings
