// Opening a database file by dropping it on the window. The window opens the file after the drop has
// ended, so that a question about unsaved changes never runs inside the drag.
#pragma once

#include <QObject>
#include <functional>

class QMimeData;
class QWidget;

class FileDrop : public QObject {
    Q_OBJECT

  public:
    FileDrop(QWidget* target, std::function<void(const QString& path)> open);

    // The first local file of the data whose name ends in ".bin" (any case), or an empty text.
    static QString DroppedFile(const QMimeData* data);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* Target;
    std::function<void(const QString&)> Open;
};
