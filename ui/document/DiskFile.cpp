#include "ui/document/DiskFile.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/document/FilePath.h"
#include "ui/window/VELOX9_Editor.h"

ChangedFileAnswer askAboutChangedFile(QWidget* parent, const QString& path) {
    QMessageBox box(QMessageBox::Warning, EditorCaption,
                    QString("%1 has been changed by another program since it was opened or saved here.\n\n"
                            "Overwrite it with this channel list and lose those changes, or save this "
                            "channel list under another name?")
                        .arg(filepath::readable(path)),
                    QMessageBox::NoButton, parent);
    QPushButton* overwrite = box.addButton("&Overwrite", QMessageBox::DestructiveRole);
    QPushButton* elsewhere = box.addButton("&Save to", QMessageBox::AcceptRole);  // as the menu says
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(elsewhere);
    box.exec();
    if (box.clickedButton() == overwrite) return ChangedFileAnswer::Overwrite;
    if (box.clickedButton() == elsewhere) return ChangedFileAnswer::SaveElsewhere;
    return ChangedFileAnswer::Cancel;
}

void DiskFileWatch::Note(const QString& path, const fileio::Fingerprint& print) {
    Path = filepath::canonical(path);
    Print = print;
}

bool DiskFileWatch::ChangedOnDisk(const QString& path) const {
    if (Path.isEmpty() || filepath::canonical(path) != Path) return false;
    return fileio::changedSince(Print, filepath::toBytes(path).constData());
}

QString TEditorForm::ConfirmTarget(const QString& path) {
    QString target = path;
    while (!target.isEmpty() && OpenedFile.ChangedOnDisk(target)) {
        switch (AskChangedFile(target)) {
            case ChangedFileAnswer::Overwrite: return target;
            case ChangedFileAnswer::SaveElsewhere: target = AskSaveFileName(); break;
            case ChangedFileAnswer::Cancel: return {};
        }
    }
    return target;
}
