#include "app/WindowShot.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int TitleHeight = 28;
constexpr int BoxWidth = 40;

void drawBoxes(QPainter& p, int width, bool maximisable) {
    p.setPen(QPen(Qt::white, 1.5));
    const int mid = TitleHeight / 2;
    const int close = width - BoxWidth / 2, max = close - BoxWidth, min = max - BoxWidth;
    p.drawLine(close - 5, mid - 5, close + 5, mid + 5);
    p.drawLine(close - 5, mid + 5, close + 5, mid - 5);
    if (maximisable) p.drawRect(max - 5, mid - 5, 10, 10);
    p.drawLine(min - 5, mid, min + 5, mid);
}

}  // namespace

// Drawn at the window's device pixel ratio: the image has as many pixels as the screen shows, and the
// painter works in the window's own units, so title bar and body keep their proportions at any scale.
QImage windowShot(QWidget& window) {
    const QPixmap body = window.grab();
    const qreal ratio = body.devicePixelRatio();
    const QSize size = body.deviceIndependentSize().toSize();
    QImage shot(QSize(body.width(), qRound((size.height() + TitleHeight) * ratio)), QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    shot.fill(QColor(0x2b, 0x57, 0x9a));
    QPainter p(&shot);
    p.drawPixmap(0, TitleHeight, body);
    // The caption with the modified mark as the platform shows it.
    const QString caption = window.windowHandle() ? window.windowHandle()->title() : window.windowTitle();
    QFont font = window.font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(10, 0, size.width() - 3 * BoxWidth - 20, TitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
               caption);
    drawBoxes(p, size.width(), window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    return shot;
}
