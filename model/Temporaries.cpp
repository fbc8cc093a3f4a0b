/*
 * Builds the dot-prefixed names a save writes under, and deletes such files once the process that
 * made them is gone. The two sides meet only in the name: both derive the same stem from the
 * target, so a long name is found again only with the same nameMax. Cleanup then reads the PID
 * back out of the name and probes for that process.
 */
#include "model/Temporaries.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace temporaries {

namespace {

constexpr std::string_view Suffix = ".tmp";
// Room for ".", ".PID.N" (ten digits each at most) and the suffix.
constexpr std::size_t Overhead = 1 + 1 + 10 + 1 + 10 + Suffix.size();
constexpr std::size_t HashLength = 1 + 16;  // "~" and 16 hex digits

// A later process must compute the same value to find the file, so a change here orphans
// long-named temporaries already on disk.
uint64_t fnv1a(std::string_view text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The part of the name that stands for the target in its temporaries' names.
std::string stem(const std::string& name, std::size_t nameMax) {
    // With nameMax 255 and an Overhead of 27, names up to 228 bytes stay whole; longer ones keep
    // at most 211 bytes before the hash's 17.
    if (name.size() + Overhead <= nameMax) return name;
    std::size_t keep = nameMax > Overhead + HashLength ? nameMax - Overhead - HashLength : 0;
    keep = std::min(keep, name.size());
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;  // UTF-8 boundary
    char hash[HashLength + 1];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(fnv1a(name)));
    return name.substr(0, keep) + hash;
}

bool allDigits(std::string_view s) {
    return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The PID in "PID.N" when the rest has that shape; 0 otherwise.
pid_t pidOf(std::string_view middle) {
    // A second dot fails the digit test: for target "list", ".list.5.12.0.tmp" leaves "5.12.0",
    // which belongs to "list.5" and yields 0.
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos || !allDigits(middle.substr(0, dot)) ||
        !allDigits(middle.substr(dot + 1)))
        return 0;
    const unsigned long long pid = std::stoull(std::string(middle.substr(0, dot)));
    return pid > 0 && pid <= INT32_MAX ? static_cast<pid_t>(pid) : 0;
}

// Signal 0 only probes. EPERM means the process exists under another user, so it counts as running
// and its file stays.
bool runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::string temporaryName(const std::string& targetName, pid_t pid, unsigned attempt, std::size_t nameMax) {
    return "." + stem(targetName, nameMax) + "." + std::to_string(pid) + "." + std::to_string(attempt) +
           std::string(Suffix);
}

std::size_t nameMaxOf(const std::string& folder) {
    const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return max > 0 ? static_cast<std::size_t>(max) : 255;
}

void removeStaleTemporaries(const std::string& folder, const std::string& targetName, std::size_t nameMax) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string prefix = "." + stem(targetName, nameMax) + ".";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // Strictly longer, so that prefix and suffix cannot share characters and the length taken
        // below stays positive.
        if (name.size() <= prefix.size() + Suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(Suffix))
            continue;
        const pid_t pid = pidOf(name.substr(prefix.size(), name.size() - prefix.size() - Suffix.size()));
        if (pid != 0 && pid != ::getpid() && !runs(pid)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace temporaries
