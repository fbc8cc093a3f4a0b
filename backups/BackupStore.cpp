#include "backups/BackupStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "model/FileIo.h"

namespace fs = std::filesystem;

namespace backups {

namespace {

std::string systemReason(int error) { return std::strerror(error); }

// The path as the file it names, through every link, so that one file has one folder whatever way it
// was reached. A path that is not there stays as it is (it has nothing to keep).
std::string canonicalOf(const std::string& target) {
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(target, ec), ec);
    return ec ? target : canonical.string();
}

bool writeAll(int fd, const uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes bytes to a temporary in the folder, flushed, and renames it to name: a backup is whole or
// absent, even when the machine stops half-way.
bool writeSafely(const fs::path& folder, const std::string& name, const std::vector<uint8_t>& bytes,
                 std::string& error) {
    const fs::path temporary = folder / ("." + name + "." + std::to_string(::getpid()) + ".tmp");
    const fs::path final = folder / name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = systemReason(errno);
        return false;
    }
    const bool written = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), final.c_str()) != 0) {
        error = systemReason(written ? errno : writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::vector<Backup> backupsIn(const fs::path& folder) {
    std::vector<Backup> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statError;
        if (!it->is_regular_file(statError)) continue;
        const auto time = timeOfName(it->path().filename().string());
        if (!time) continue;
        const uint64_t size = it->file_size(statError);
        if (statError) continue;
        found.push_back({it->path().string(), *time, size});
    }
    std::sort(found.begin(), found.end(), [](const Backup& a, const Backup& b) { return a.time > b.time; });
    return found;
}

}  // namespace

Store::Store(std::string folder, Clock clock, Limits limits)
    : Root(std::move(folder)),
      Now(clock ? std::move(clock) : Clock(std::chrono::system_clock::now)),
      Limit(limits) {}

std::string Store::FolderOf(const std::string& target) const {
    return (fs::path(Root) / folderName(canonicalOf(target))).string();
}

std::vector<Backup> Store::List(const std::string& target) const {
    if (Root.empty()) return {};
    return backupsIn(FolderOf(target));
}

KeepResult Store::Keep(const std::string& target) {
    KeepResult result;
    std::error_code ec;
    // A new file replaces nothing; what is no regular file (a FIFO, a folder) the save itself refuses.
    if (!fs::is_regular_file(target, ec)) return result;
    if (Root.empty())
        return {false, false, "there is no folder for backups (neither XDG_DATA_HOME nor HOME)"};

    const fs::path folder = FolderOf(target);
    const TimePoint now = Now();
    const std::vector<Backup> kept = backupsIn(folder);
    // Within a minute of the newest either way: a clock set back keeps no burst of backups either.
    if (!kept.empty() && now - kept.front().time < Limit.minInterval &&
        kept.front().time - now < Limit.minInterval)
        return result;

    // What a load reads of it: a database's bytes, without the rest of a longer file.
    std::vector<uint8_t> bytes;
    if (fileio::readLoadedBytes(target.c_str(), bytes, result.error) != 0)
        return {false, false, "cannot read " + target + ": " + result.error};
    fs::create_directories(folder, ec);
    if (ec) return {false, false, "cannot make the folder " + folder.string() + ": " + ec.message()};
    const std::string name = backupName(now);
    if (!writeSafely(folder, name, bytes, result.error))
        return {false, false, "cannot write into " + folder.string() + ": " + result.error};
    result.kept = true;
    Prune(folder.string(), (folder / name).string());
    return result;
}

// Best effort: a backup that cannot be removed stays, and the save goes on. The one just written is
// never removed, whatever the size limit says: it is what the save relies on.
void Store::Prune(const std::string& folder, const std::string& justWritten) {
    std::error_code ec;
    const std::vector<Backup> own = backupsIn(folder);
    for (std::size_t i = Limit.perFile; i < own.size(); ++i) fs::remove(own[i].path, ec);

    std::vector<Backup> all;
    for (fs::directory_iterator it(Root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code dirError;
        if (!it->is_directory(dirError)) continue;
        const std::vector<Backup> some = backupsIn(it->path());
        all.insert(all.end(), some.begin(), some.end());
    }
    uint64_t total = 0;
    for (const Backup& b : all) total += b.size;
    std::sort(all.begin(), all.end(), [](const Backup& a, const Backup& b) { return a.time < b.time; });
    for (const Backup& oldest : all) {
        if (total <= Limit.totalBytes) break;
        if (oldest.path == justWritten) continue;
        if (fs::remove(oldest.path, ec)) total -= oldest.size;
        const fs::path parent = fs::path(oldest.path).parent_path();
        if (fs::is_empty(parent, ec)) fs::remove(parent, ec);
    }
}

std::string defaultFolder() {
    std::string data;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // As Qt reads it: a relative XDG_DATA_HOME is not taken.
    if (xdg && xdg[0] == '/')
        data = xdg;
    else if (home && home[0])
        data = std::string(home) + "/.local/share";
    else
        return {};
    return data + "/ORBITA-X/ORBITA-X Editor/backups";
}

}  // namespace backups
