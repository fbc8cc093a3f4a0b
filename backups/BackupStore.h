// The bytes a save replaces, kept before it replaces them: one folder per file path under the backups
// folder, at most one backup a minute per file, the newest PerFile per file and at most TotalBytes in
// all, the oldest going first across every file. The folder and the clock are handed in, so that a test
// decides both; the editor and the tool hand in the same folder (defaultFolder).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backups/BackupNames.h"

namespace backups {

using Clock = std::function<TimePoint()>;

struct Limits {
    std::chrono::seconds minInterval{60};
    std::size_t perFile = 20;
    uint64_t totalBytes = 200ull * 1024 * 1024;
};

struct Backup {
    std::string path;
    TimePoint time;
    uint64_t size = 0;
};

struct KeepResult {
    bool ok = true;     // false: the bytes could not be kept, and the save must not go on
    bool kept = false;  // a new backup was written (not when one is less than a minute old)
    std::string error;  // why not, when !ok
};

class Store {
  public:
    explicit Store(std::string folder = {}, Clock clock = {}, Limits limits = {});

    const std::string& Folder() const { return Root; }

    // Keeps the bytes of the file at target before a save replaces it: what a load reads of it (a
    // database's bytes, without the rest of a longer file). A target that does not exist yet has nothing
    // to keep. Written as a temporary in the file's folder, then renamed into place.
    KeepResult Keep(const std::string& target);
    // The backups of the file at target, newest first.
    std::vector<Backup> List(const std::string& target) const;
    // The folder that holds target's backups (it need not exist).
    std::string FolderOf(const std::string& target) const;

  private:
    void Prune(const std::string& folder, const std::string& justWritten);

    std::string Root;
    Clock Now;
    Limits Limit;
};

// $XDG_DATA_HOME (or ~/.local/share) + "/ORBITA-X/ORBITA-X Editor/backups": where the window's
// QStandardPaths::AppDataLocation puts them, for the tool that has no Qt. Empty without either variable.
std::string defaultFolder();

}  // namespace backups
