// The parts every page is laid out from: an "Options" side panel beside the page's grid, bold section
// headings in it, and the grid's context menu.
#pragma once

#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QWidget;
class StringGrid;

namespace pagelayout {

// A section heading of a side panel.
QLabel* sectionLabel(const QString& text, QWidget* parent);
// The "Options" side panel of a page; the page's grid (or the area holding it) fills the rest.
QGroupBox* sidePanel(QWidget* page, QWidget* grid);
void addToPanel(QGroupBox* panel, QWidget* w);
void finishPanel(QGroupBox* panel);
// A side panel's box is narrower than its longest entries; its tooltip shows the chosen entry whole.
void showEntryAsToolTip(QComboBox* combo);
// The grid's context menu, shown where the user right-clicks.
QMenu* contextMenu(StringGrid* grid);
QStringList polarisationTexts();

}  // namespace pagelayout
