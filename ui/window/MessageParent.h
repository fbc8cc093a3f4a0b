// Where a message box goes: above the window the user is working in, so that a dialog kept on top never
// hides the answer to what was just done in it.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// The editor's own dialog that is active (the "Move to" dialog, a preview), else the editor itself.
QWidget* MessageParent(QWidget* editor);
// A warning with one OK button over MessageParent(editor), kept on top where that window is; the caller
// shows it (exec) and owns it.
QMessageBox* NewWarningBox(QWidget* editor, const QString& caption, const QString& text);
