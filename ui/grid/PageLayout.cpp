/*
 * Builds the side panel, headings and context menu that surround a page's grid. A panel is made by
 * sidePanel, filled through addToPanel and closed by finishPanel, in that order. The widgets get
 * Qt parents, which delete them.
 */
#include "ui/grid/PageLayout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "ui/grid/RuleTexts.h"
#include "ui/grid/StringGrid.h"

namespace pagelayout {

QLabel* sectionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QGroupBox* sidePanel(QWidget* page, QWidget* grid) {
    auto* panel = new QGroupBox(QCoreApplication::translate("PageLayout", "Options"), page);
    panel->setFixedWidth(190);
    auto* layout = new QHBoxLayout(page);
    // Narrow margins leave the channel grid room for all its columns on a 1366-pixel screen.
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(panel);
    layout->addWidget(grid, 1);
    new QVBoxLayout(panel);
    return panel;
}

// The unchecked cast relies on the QVBoxLayout that sidePanel installs.
void addToPanel(QGroupBox* panel, QWidget* w) { static_cast<QVBoxLayout*>(panel->layout())->addWidget(w); }

// A longer language's labels and buttons widen the panel rather than being cut.
void finishPanel(QGroupBox* panel) {
    // The stretch keeps the entries at the top; a widget added later would land below it.
    static_cast<QVBoxLayout*>(panel->layout())->addStretch(1);
    const int needed = panel->sizeHint().width();
    // The fixed width set both limits to 190, so both must rise: a hint of 230 gives 230, one of
    // 150 leaves 190.
    if (panel->minimumWidth() < needed) panel->setMinimumWidth(needed);
    if (panel->maximumWidth() < needed) panel->setMaximumWidth(needed);
}

void showEntryAsToolTip(QComboBox* combo) {
    // Only a change of text sets the tooltip, so connect before filling the combo.
    QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                     [combo](const QString& text) { combo->setToolTip(text); });
}

QMenu* contextMenu(StringGrid* grid) {
    auto* menu = new QMenu(grid);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid also emits this signal for Shift+F10 and its fixed column, in viewport coordinates
    // too.
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    return menu;
}

QStringList polarisationTexts() { return {ruleText(PolarisationText(0)), ruleText(PolarisationText(1))}; }

}  // namespace pagelayout
