// The names in the backups folder: a file's folder stays one safe name inside it whatever the path, and a
// backup's name gives its time back.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "backups/BackupNames.h"
#include "backups/BackupStore.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono;

// Checks the two mappings behind a backup's place on disk: a path to one folder name, and a time
// to a file name and back. The path cases go through folderName for the text rules and through
// Store::FolderOf for the place, so a name that reads well must also land directly below the
// store's root. The time cases run both ways, and names of another shape must give no time.
struct PathCase {
    const char* label;
    std::string path;
};

class FolderNames : public testing::TestWithParam<PathCase> {};

// One name (no "/", no leading dot, never "." or ".."), of a length every file system takes, readable.
TEST_P(FolderNames, AreOneSafeNameInsideTheBackupsFolder) {
    const std::string name = backups::folderName(GetParam().path);
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
    EXPECT_NE(name.front(), '.') << name;
    EXPECT_LE(name.size(), 255u);
    // The loop variable is unsigned because isalnum takes no negative values, and a byte such as
    // \xe9 would be negative in a signed char.
    for (unsigned char c : name) EXPECT_TRUE(std::isalnum(c) || c == '_' || c == '-' || c == '.') << name;

    TempDir root;
    const backups::Store store(root.path());
    const std::filesystem::path folder = store.FolderOf(GetParam().path);
    EXPECT_EQ(folder.parent_path(), std::filesystem::path(root.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FolderNames,
    testing::Values(PathCase{"plain", "/media/stick/velox9.bin"}, PathCase{"dots", "/../../etc/passwd"},
                    PathCase{"dot name", "/tmp/.."}, PathCase{"newline and blanks", "/tmp/a b\nc.bin"},
                    PathCase{"not UTF-8", "/tmp/caf\xe9.bin"}, PathCase{"UTF-8", "/tmp/Kanäle.bin"},
                    PathCase{"very long", "/" + std::string(4000, 'x') + "/db.bin"}),
    [](const testing::TestParamInfo<PathCase>& info) {
        // GoogleTest takes only letters, digits and underscores here, so "not UTF-8" becomes
        // not_UTF_8.
        std::string name;
        for (char c : std::string(info.param.label))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(FolderNames, ShowThePathAndTellPathsThatReadAlikeApart) {
    EXPECT_EQ(backups::folderName("/media/stick/velox9.bin").substr(0, 24), "_media_stick_velox9.bin-");
    // With the blank turned into an underscore both would read _tmp_a_b.bin, so the readable part
    // alone cannot tell them apart.
    EXPECT_NE(backups::folderName("/tmp/a b.bin"), backups::folderName("/tmp/a_b.bin"));
    // The tail alone is 305 characters, over the limit of 255, so the name is shortened and the
    // differing start must still count.
    const std::string tail = "/" + std::string(300, 'y') + ".bin";
    EXPECT_NE(backups::folderName("/one" + tail), backups::folderName("/two" + tail));
}

struct TimeCase {
    int year, month, day, hour, minute, second;
    const char* name;
};

class BackupNames : public testing::TestWithParam<TimeCase> {};

TEST_P(BackupNames, SayTheirTimeInUtcAndGiveItBack) {
    const TimeCase& c = GetParam();
    const backups::TimePoint time =
        sys_days{year{c.year} / c.month / c.day} + hours{c.hour} + minutes{c.minute} + seconds{c.second};
    EXPECT_EQ(backups::backupName(time), c.name);
    EXPECT_EQ(backups::timeOfName(c.name), time);
}

INSTANTIATE_TEST_SUITE_P(Times, BackupNames,
                         testing::Values(TimeCase{2026, 12, 24, 9, 0, 0, "20261224-090000.bin"},
                                         TimeCase{1999, 1, 31, 23, 59, 59, "19990131-235959.bin"},
                                         TimeCase{2038, 2, 1, 0, 0, 1, "20380201-000001.bin"}));

TEST(BackupNames, OfAnotherShapeAreNoBackups) {
    // Two of these have the right length and differ in one character, so checking length and
    // extension is not enough.
    for (const char* name : {".20261224-090000.bin.123.tmp", "20261224-090000.txt", "2026122x-090000.bin",
                             "20261224_090000.bin", "notes", ""})
        EXPECT_FALSE(backups::timeOfName(name)) << name;
}

}  // namespace
