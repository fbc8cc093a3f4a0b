// Where the window keeps its backups: the user's data folder for this program, as Qt resolves it.
#pragma once

#include <QString>

namespace backupfolder {

// QStandardPaths::AppDataLocation + "/backups" (the tool finds the same folder without Qt).
QString standard();

}  // namespace backupfolder
