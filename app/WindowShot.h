// A picture of the main window as a user sees it: an offscreen window has no title bar of its own, so a
// plain one with the window's caption and its minimise, maximise and close boxes is drawn above it.
#pragma once

#include <QImage>

class QWidget;

QImage windowShot(QWidget& window);
