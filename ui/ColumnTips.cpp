/*
 * Shows a separate tooltip for each column header by filtering the events of the header's
 * viewport, the widget that receives them.
 */
#include "ColumnTips.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>

ColumnTips::ColumnTips(QTableView* grid, QStringList tips)
    : QObject(grid), Header(grid->horizontalHeader()), Tips(std::move(tips)) {
    Header->viewport()->installEventFilter(this);
}

bool ColumnTips::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Header->viewport() || event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = Tip(Header->logicalIndexAt(help->pos()));
    if (tip.isEmpty()) {
        // Clears a tip still showing from a neighbouring column.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, Header->viewport());
    }
    // Handled either way, so the header's own tooltip code does not run.
    return true;
}
