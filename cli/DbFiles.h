// Loading and saving a database for a command, with the reason told on err when the model refuses.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "model/ChannelDb.h"

namespace orbitax {

// A fresh database on the heap (it is far too big for the stack).
std::unique_ptr<TChannelDb> newDatabase();

// The database of the file, or null after one line on err naming the file and the reason.
std::unique_ptr<TChannelDb> loadDatabase(const std::string& file, std::ostream& err);

// True when the file was written; otherwise one line on err, and the target is as it was. With backup,
// the bytes of a file that the save replaces are kept first in the editor's backups folder; when they
// cannot be, nothing is written.
bool saveDatabase(TChannelDb& db, const std::string& file, std::ostream& err, bool backup = false);

}  // namespace orbitax
