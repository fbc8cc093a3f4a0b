#include "cli/DbFiles.h"

#include <ostream>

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

bool saveDatabase(TChannelDb& db, const std::string& file, std::ostream& err) {
    if (db.SaveToFile(file.c_str()) == 0) return true;
    report(err, ExitFileError, "cannot save " + file + ": " + reasonOf(db));
    return false;
}

}  // namespace orbitax
