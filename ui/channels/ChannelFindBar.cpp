/*
 * Turns typing and Esc into signals for whoever owns the bar. It does no searching itself: the
 * text goes out through TextChanged, and the numbers to show come back through ShowCount. The bar
 * starts hidden, Open shows it with its field focused, and the close button and Esc both end in
 * Close.
 */
#include "ui/channels/ChannelFindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

ChannelFindBar::ChannelFindBar(QWidget* parent)
    : QWidget(parent),
      FindEdit(new QLineEdit(this)),
      CountLabel(new QLabel(this)),
      CloseBtn(new QToolButton(this)) {
    auto* label = new QLabel(tr("Find:"), this);
    label->setBuddy(FindEdit);
    FindEdit->setAccessibleName(tr("Find channels"));
    FindEdit->setAccessibleDescription(tr("Name, service id or PID of the channels to show"));
    CountLabel->setAccessibleName(tr("Channels found"));
    CloseBtn->setAccessibleName(tr("Close the find bar"));
    FindEdit->setPlaceholderText(tr("Name, service id or PID"));
    FindEdit->setToolTip(
        tr("Shows the channels whose name holds this text (in either case), or whose service "
           "id or a PID is this number. Esc closes the bar."));
    FindEdit->setClearButtonEnabled(true);
    CloseBtn->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    CloseBtn->setToolTip(tr("Close the find bar and show every channel (Esc)"));
    CloseBtn->setAutoRaise(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->addWidget(label);
    layout->addWidget(FindEdit, 1);
    layout->addWidget(CountLabel);
    layout->addWidget(CloseBtn);
    // The filter sees the field's key presses before the field does, so Esc can close the bar from
    // there.
    FindEdit->installEventFilter(this);
    connect(FindEdit, &QLineEdit::textChanged, this, &ChannelFindBar::TextChanged);
    connect(CloseBtn, &QToolButton::clicked, this, &ChannelFindBar::Close);
    hide();
}

void ChannelFindBar::Open() {
    show();
    FindEdit->setFocus(Qt::ShortcutFocusReason);
    FindEdit->selectAll();
}

void ChannelFindBar::Close() {
    // Clearing a field that held text sends TextChanged before Closed; a field already empty sends
    // Closed alone.
    FindEdit->clear();
    hide();
    emit Closed();
}

void ChannelFindBar::ShowCount(unsigned found, unsigned of) {
    CountLabel->setText(tr("%1 of %2").arg(found).arg(of));
}

void ChannelFindBar::CloseOnEscapeIn(QWidget* widget) {
    EscapeWidget = widget;
    widget->installEventFilter(this);
}

bool ChannelFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QWidget::eventFilter(watched, event);
    // Until CloseOnEscapeIn has run, EscapeWidget is null and equals no watched object, so
    // hasFocus is not reached. With the bar hidden, Esc stays with the widget.
    const bool inGrid = watched == EscapeWidget && EscapeWidget->hasFocus() && isVisible();
    if (watched == FindEdit || inGrid) {
        Close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
