/*
 * Derives the backup folder's path; an unresolved data location gives an empty string, not
 * "/backups" at the root.
 */
#include "ui/document/BackupFolder.h"

#include <QStandardPaths>

namespace backupfolder {

QString standard() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + "/backups";
}

}  // namespace backupfolder
