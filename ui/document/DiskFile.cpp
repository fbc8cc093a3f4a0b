/*
 * Ties a file to the fingerprint noted at its last load or save, and settles with the user where
 * to save when its content has changed since.
 */
#include "ui/document/DiskFile.h"

#include "ui/document/FilePath.h"
#include "ui/window/VELOX9_Editor.h"

void DiskFileWatch::Note(const QString& path, const fileio::Fingerprint& print) {
    Path = filepath::canonical(path);
    Print = print;
}

bool DiskFileWatch::ChangedOnDisk(const QString& path) const {
    // Canonical paths let a symlink or relative spelling match; a path that no longer resolves
    // counts as unchanged.
    if (Path.isEmpty() || filepath::canonical(path) != Path) return false;
    return fileio::changedSince(Print, filepath::toBytes(path).constData());
}

QString TEditorForm::ConfirmTarget(const QString& path) {
    QString target = path;
    // A newly picked name is checked again, as it may be the same file; an empty one ends the
    // loop.
    while (!target.isEmpty() && Doc->ChangedOnDisk(target)) {
        switch (Prompt->AskChangedFile(target)) {
            case ChangedFileAnswer::Overwrite: return target;
            case ChangedFileAnswer::SaveElsewhere: target = Prompt->AskSaveFileName(); break;
            case ChangedFileAnswer::Cancel: return {};
        }
    }
    return target;
}
