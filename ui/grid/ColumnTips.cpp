#include "ui/grid/ColumnTips.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>

ColumnTips::ColumnTips(QTableView* grid, QStringList tips)
    : QObject(grid), Header(grid->horizontalHeader()), TitleBar(Header->viewport()), Tips(std::move(tips)) {
    TitleBar->installEventFilter(this);
}

// Events also come while the grid is being taken apart; only a tooltip request touches the header.
bool ColumnTips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || watched != TitleBar) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = Tip(Header->logicalIndexAt(help->pos()));
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, TitleBar);
    }
    return true;
}
