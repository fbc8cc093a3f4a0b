/*
 * Makes a widget accept dropped database files by filtering its events. While dragging and again
 * on the drop, DroppedFile picks the path out of the data, and the Open callback gets it once
 * control is back in the event loop.
 */
#include "ui/window/FileDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "ui/document/FilePath.h"

FileDrop::FileDrop(QWidget* target, std::function<void(const QString& path)> open)
    : QObject(target), Target(target), Open(std::move(open)) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

namespace {

// The name's bytes as the URL encodes them: QUrl::toLocalFile would decode them as UTF-8, turning each
// byte that is not into U+FFFD.
QString localPath(const QUrl& url) {
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing, and "%FF" turns into the
    // single byte 0xFF.
    QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (!url.host().isEmpty()) bytes.prepend("//" + url.host(QUrl::FullyEncoded).toLatin1());
    return filepath::fromBytes(bytes);
}

}  // namespace

QString FileDrop::DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = localPath(url);
        if (path.endsWith(".bin", Qt::CaseInsensitive)) return path;
    }
    return {};
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Target) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Returning false leaves unsuitable data to the widget's own handling.
            if (DroppedFile(drag->mimeData()).isEmpty()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedFile(drop->mimeData());
            if (path.isEmpty()) return false;
            drop->acceptProposedAction();
            // The path is captured by value because the event's data does not outlive the drop.
            // With this as context, the call is dropped if the filter is destroyed first.
            QTimer::singleShot(0, this, [this, path] { Open(path); });
            return true;
        }
        default: return false;
    }
}
