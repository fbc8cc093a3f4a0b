/*
 * Picks the window a message box belongs to by following parent links up from the active window,
 * and builds warnings over it.
 */
#include "ui/window/MessageParent.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// QWidget::isAncestorOf stops at window borders; a dialog is a window of its own.
bool ownedBy(const QWidget* window, const QWidget* editor) {
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == editor) return true;
    return false;
}
}  // namespace

QWidget* MessageParent(QWidget* editor) {
    QWidget* active = QApplication::activeWindow();
    if (active && active != editor && active->isVisible() && ownedBy(active, editor)) return active;
    return editor;
}

QMessageBox* NewWarningBox(QWidget* editor, const QString& caption, const QString& text) {
    QWidget* parent = MessageParent(editor);
    auto* box = new QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    // The editor must not be null, as parent may be the editor itself. Flags change before the box
    // is shown, because setWindowFlags hides a visible widget.
    if (parent->windowFlags() & Qt::WindowStaysOnTopHint)
        box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    return box;
}
