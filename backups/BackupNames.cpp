/*
 * Turns a canonical path into a folder name and a time into a file name, and reads the time back
 * out of such a file name. backupName and timeOfName must change together: the store lists and
 * prunes only files whose names timeOfName accepts. Both work in UTC and whole seconds, so a time
 * passed through both loses its fraction.
 */
#include "backups/BackupNames.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace backups {

namespace {

// Short enough to leave room in a 255-byte name, long enough to tell the file by it.
constexpr std::size_t ReadableTail = 120;
constexpr std::string_view Suffix = ".bin";

// Existing folders carry this value in their names, so another constant or order of steps would
// leave their backups unfound. The product wraps modulo 2^64.
uint64_t fnv1a(std::string_view text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

bool safeChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// True for an empty view as well; timeOfName passes fixed lengths of 8 and 6. It keeps signs and
// spaces, which std::stoi would accept, out of the fields.
bool digits(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

std::string folderName(const std::string& canonicalPath) {
    std::string readable;
    const std::string_view tail =
        canonicalPath.size() > ReadableTail
            ? std::string_view(canonicalPath).substr(canonicalPath.size() - ReadableTail)
            : std::string_view(canonicalPath);
    for (unsigned char c : tail) readable += safeChar(c) ? static_cast<char>(c) : '_';
    // A leading dot would hide the folder; the hash after it keeps the name from being "." or "..".
    if (!readable.empty() && readable[0] == '.') readable[0] = '_';
    // "-", 16 hex digits and the terminating null.
    char hash[18];
    std::snprintf(hash, sizeof hash, "-%016llx", static_cast<unsigned long long>(fnv1a(canonicalPath)));
    return readable + hash;
}

std::string backupName(TimePoint time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return std::string(text) + std::string(Suffix);
}

std::optional<TimePoint> timeOfName(const std::string& name) {
    // YYYYMMDD-HHMMSS.bin
    if (name.size() != 15 + Suffix.size() || !name.ends_with(Suffix) || name[8] != '-') return std::nullopt;
    const std::string_view date = std::string_view(name).substr(0, 8);
    const std::string_view clock = std::string_view(name).substr(9, 6);
    if (!digits(date) || !digits(clock)) return std::nullopt;
    std::tm utc{};
    // tm counts years from 1900 and months from 0, so "20240305" gives 124, 2 and 5.
    utc.tm_year = std::stoi(std::string(date.substr(0, 4))) - 1900;
    utc.tm_mon = std::stoi(std::string(date.substr(4, 2))) - 1;
    utc.tm_mday = std::stoi(std::string(date.substr(6, 2)));
    utc.tm_hour = std::stoi(std::string(clock.substr(0, 2)));
    utc.tm_min = std::stoi(std::string(clock.substr(2, 2)));
    utc.tm_sec = std::stoi(std::string(clock.substr(4, 2)));
    const std::time_t t = timegm(&utc);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace backups
