/*
 * Turns a nonzero status from the model's load or save into one line on err and a null pointer or
 * false, so a command has only its exit status left to choose.
 */
#include "cli/DbFiles.h"

#include <ostream>

#include "backups/BackupStore.h"
#include "cli/Commands.h"

namespace orbitax {

namespace {
std::string reasonOf(const TChannelDb& db) {
    return db.LastError().empty() ? "the model gave no reason" : db.LastError();
}
}  // namespace

std::unique_ptr<TChannelDb> newDatabase() { return std::make_unique<TChannelDb>(); }

std::unique_ptr<TChannelDb> loadDatabase(const std::string& file, std::ostream& err) {
    auto db = newDatabase();
    if (db->LoadFromFile(file.c_str()) == 0) return db;
    report(err, ExitFileError, "cannot load " + file + ": " + reasonOf(*db));
    return nullptr;
}

bool saveDatabase(TChannelDb& db, const std::string& file, std::ostream& err, bool backup) {
    if (backup) {
        // The backup must come before SaveToFile, which replaces the bytes to be kept. If it
        // fails, the function returns with the target untouched.
        backups::Store store(backups::defaultFolder());
        const backups::KeepResult kept = store.Keep(file);
        if (!kept.ok) {
            report(err, ExitFileError,
                   "cannot keep a backup of " + file + ": " + kept.error + "; it was not written");
            return false;
        }
    }
    if (db.SaveToFile(file.c_str()) == 0) return true;
    report(err, ExitFileError, "cannot save " + file + ": " + reasonOf(db));
    return false;
}

}  // namespace orbitax
