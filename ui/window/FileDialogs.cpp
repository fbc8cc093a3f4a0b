/*
 * Sets up a Qt file dialog for reading or for writing, runs it, and passes the accepted name
 * through filepath::resolveChosen, while a cancel returns an empty string.
 */
#include "ui/window/FileDialogs.h"

#include <QFileDialog>

#include "ui/document/FilePath.h"

QString askFileToOpen(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted) return {};
    return filepath::resolveChosen(dialog.selectedFiles().value(0), true);
}

QString askFileToSave(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                      const QString& defaultSuffix) {
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix is completed, so "list" with "bin" becomes "list.bin".
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted) return {};
    return filepath::resolveChosen(dialog.selectedFiles().value(0), false);
}
