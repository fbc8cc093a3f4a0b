// The names inside the backups folder: one folder per file path, one file per backup named by its time.
// Both are made only of safe characters, so no file name can steer a backup outside its folder.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace backups {

using TimePoint = std::chrono::system_clock::time_point;

// The folder of a file's backups: the tail of its canonical path made readable ("/" and every byte that
// is not a letter, digit, "." or "-" become "_"), then "-" and 16 hex digits of a hash of the whole path,
// so that two paths that read alike still stay apart.
std::string folderName(const std::string& canonicalPath);

// "YYYYMMDD-HHMMSS.bin" in UTC: names sort as their times do.
std::string backupName(TimePoint time);
// The time a backup's name stands for; nothing for a name of another shape (a temporary, a stray file).
std::optional<TimePoint> timeOfName(const std::string& name);

}  // namespace backups
