// The backups store: the replaced bytes kept byte for byte, at most one a minute per file, the newest
// per file, the total size across files, and a folder that cannot be written stopping the save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backups/BackupStore.h"
#include "tests/support/DbFileBuilder.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using Bytes = std::vector<uint8_t>;

// Runs the store in a scratch folder under a clock the tests move by hand, counted from this time.
// A save moves the clock, lets Keep copy what the path holds now, and writes the new bytes only
// when Keep reports ok; a backup therefore holds the file as it was before the save that made it.
// The tests then look at List, newest first, or at the disk itself, to check the interval, the two
// limits and the failures. The last suite leaves the store aside and checks the default folder
// against the environment.
const backups::TimePoint Start = sys_days{year{2026} / 12 / 24} + hours{9};

// A database image that tells saves apart by its channel count.
Bytes image(unsigned channels) { return dbfile::DbFileBuilder().transponders(1).channels(channels).build(); }
// Images of one size that differ: the view the receiver starts in.
Bytes sameSizeImage(unsigned i) {
    // The view alternates: 0 gives 1, 1 gives 2, and 2 gives 1 again. Neighbouring images differ,
    // but images 0 and 2 are the same bytes, so BackupSize follows backups by path and not by
    // content.
    return dbfile::DbFileBuilder()
        .transponders(1)
        .channels(2, 2)
        .startView(static_cast<uint8_t>(1 + i % 2))
        .build();
}

// A file that is missing or cannot be opened reads as empty, the same as a file of no bytes.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content, and through a symbolic link that of the link's target. The stream is
// a temporary, so it is flushed and closed before the function returns and the next read sees
// every byte.
void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class BackupStoreTest : public testing::Test {
  protected:
    // The fixture only names this folder. The store has to make it, and the failure tests put an
    // obstacle there first.
    std::string root() const { return dir.path() + "/backups"; }
    std::string file(const std::string& name) const { return dir.path() + "/" + name; }
    // The clock reads the fixture's `now` at each call, so save() can move the time under a store
    // that already exists. The store must not outlive the fixture, whose address the lambda holds.
    backups::Store store(backups::Limits limits = {}) {
        return backups::Store(
            root(), [this] { return now; }, limits);
    }
    // A save of `bytes` to path at `at`, as the window and the tool make it: the backup first.
    backups::KeepResult save(backups::Store& s, const std::string& path, const Bytes& bytes, seconds at) {
        // The clock moves first, since Keep takes both the backup's time and the age of the last
        // one from it.
        now = Start + at;
        const backups::KeepResult kept = s.Keep(path);
        // The test is on ok, not kept: a save with nothing to keep, or too soon after the last
        // backup, still goes ahead.
        if (kept.ok) writeFile(path, bytes);
        return kept;
    }
    // Reads the backups in List's order, so index 0 is the newest.
    std::vector<Bytes> keptBytes(const backups::Store& s, const std::string& path) const {
        std::vector<Bytes> all;
        for (const backups::Backup& b : s.List(path)) all.push_back(readFile(b.path));
        return all;
    }

    TempDir dir;
    backups::TimePoint now = Start;
};

TEST_F(BackupStoreTest, KeepsTheReplacedBytesExactlyAndNothingForANewFile) {
    backups::Store s = store();
    const std::string path = file("db.bin");
    const backups::KeepResult first = save(s, path, image(3), 0s);
    EXPECT_TRUE(first.ok);
    EXPECT_FALSE(first.kept);  // nothing was there to replace
    EXPECT_TRUE(s.List(path).empty());

    // This save writes image(4) and keeps image(3); the next writes image(5) and keeps image(4).
    // Both gaps are 120 seconds, well over the minute, so neither is passed over.
    EXPECT_TRUE(save(s, path, image(4), 120s).kept);
    EXPECT_TRUE(save(s, path, image(5), 240s).kept);
    EXPECT_EQ(keptBytes(s, path), (std::vector<Bytes>{image(4), image(3)}));  // newest first
    EXPECT_EQ(readFile(path), image(5));
    const std::vector<backups::Backup> list = s.List(path);
    // The time is that of the save which replaced the bytes, while the size is that of the bytes
    // replaced.
    EXPECT_EQ(list[0].time, Start + 240s);
    EXPECT_EQ(list[0].size, image(4).size());
}

TEST_F(BackupStoreTest, OneFileHasOneFolderByWhateverPathItIsReached) {
    backups::Store s = store();
    const std::string path = file("db.bin");
    writeFile(path, image(2));
    fs::create_symlink(path, file("link.bin"));
    // Saved through the link, looked up through the real path below: both must resolve to one
    // folder, or the file would have two separate histories.
    EXPECT_TRUE(save(s, file("link.bin"), image(3), 0s).kept);
    // There is no folder "sub", so the path has to be reduced even where a part of it does not
    // exist.
    EXPECT_EQ(s.FolderOf(path), s.FolderOf(dir.path() + "/./sub/../db.bin"));
    EXPECT_EQ(keptBytes(s, path), std::vector<Bytes>{image(2)});
}

struct IntervalCase {
    const char* label;
    int afterSeconds;  // the second save's time after the first backup
    bool kept;
};

class BackupInterval : public BackupStoreTest, public testing::WithParamInterface<IntervalCase> {};

TEST_P(BackupInterval, IsAtMostOneAMinutePerFile) {
    backups::Store s = store();
    const std::string path = file("db.bin"), other = file("other.bin");
    writeFile(path, image(1));
    writeFile(other, image(1));
    // The first backup is at 1000 seconds, so the case that goes back 600 still falls after Start,
    // at 400.
    ASSERT_TRUE(save(s, path, image(2), 1000s).kept);
    const backups::KeepResult second = save(s, path, image(3), seconds(1000 + GetParam().afterSeconds));
    // Passing over a backup is no failure: ok stays true, and the caller writes the file.
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.kept, GetParam().kept);
    EXPECT_EQ(s.List(path).size(), GetParam().kept ? 2u : 1u);
    // The minute is each file's own.
    EXPECT_TRUE(save(s, other, image(4), seconds(1000 + GetParam().afterSeconds)).kept);
}

// The limit is inclusive: 59 seconds is too soon and 60 is enough. A clock 30 seconds behind the
// last backup still counts as within the minute, but one 600 seconds behind does not, so a backup
// dated far ahead cannot hold up new ones.
INSTANTIATE_TEST_SUITE_P(
    Saves, BackupInterval,
    testing::Values(IntervalCase{"same_second", 0, false}, IntervalCase{"half", 30, false},
                    IntervalCase{"just_under", 59, false}, IntervalCase{"a_minute", 60, true},
                    IntervalCase{"an_hour", 3600, true}, IntervalCase{"clock_set_back_a_little", -30, false},
                    IntervalCase{"clock_set_back_far", -600, true}),
    [](const auto& info) { return std::string(info.param.label); });

struct CountCase {
    std::size_t perFile;
    unsigned saves;
};

class BackupCount : public BackupStoreTest, public testing::WithParamInterface<CountCase> {};

TEST_P(BackupCount, KeepsTheNewestPerFile) {
    backups::Limits limits;
    limits.perFile = GetParam().perFile;
    backups::Store s = store(limits);
    const std::string path = file("db.bin");
    writeFile(path, image(0));
    // Steps of 61 seconds keep every save clear of the one-minute rule, so only the count limit
    // decides what remains.
    for (unsigned i = 1; i <= GetParam().saves; ++i) ASSERT_TRUE(save(s, path, image(i), seconds(61 * i)).ok);

    // With a limit of 3 and 10 saves, three remain: image(9), image(8) and image(7). image(10) is
    // in the file itself and has no backup yet.
    const std::size_t expected = std::min<std::size_t>(GetParam().perFile, GetParam().saves);
    const std::vector<Bytes> kept = keptBytes(s, path);
    ASSERT_EQ(kept.size(), expected);
    // The newest: the file as it was before each of the last saves.
    for (std::size_t k = 0; k < expected; ++k) EXPECT_EQ(kept[k], image(GetParam().saves - 1 - unsigned(k)));
}

INSTANTIATE_TEST_SUITE_P(Limits, BackupCount,
                         testing::Values(CountCase{20, 25}, CountCase{20, 20}, CountCase{20, 3},
                                         CountCase{1, 4}, CountCase{3, 10}));

struct SizeCase {
    const char* label;
    double limitInFiles;         // the total limit, in backups of one size
    std::vector<char> saves;     // which file each save (one a minute apart) writes
    std::vector<int> remaining;  // the saves whose backups remain, in order
};

class BackupSize : public BackupStoreTest, public testing::WithParamInterface<SizeCase> {};

// Every image has the same size, so the limit counts backups; the oldest go first, across the files.
TEST_P(BackupSize, DropsTheOldestAcrossEveryFile) {
    const SizeCase& c = GetParam();
    const uint64_t one = sameSizeImage(0).size();
    // Both conditions carry the test: with unequal sizes the limit would no longer count backups,
    // and with equal bytes the two images would be one.
    ASSERT_EQ(sameSizeImage(1).size(), one);
    ASSERT_NE(sameSizeImage(1), sameSizeImage(0));
    backups::Limits limits;
    // A limit of 2.5 files leaves room for two backups, as a third would pass it. A limit of 3 is
    // met exactly by three, which may all stay.
    limits.totalBytes = static_cast<uint64_t>(c.limitInFiles * static_cast<double>(one));
    backups::Store s = store(limits);
    // Each file exists beforehand, so even its first save makes a backup and the index of a save
    // is also the index of its backup.
    for (char f : {'a', 'b', 'c'}) writeFile(file(std::string(1, f)), sameSizeImage(0));

    std::vector<std::string> kept;  // the backup's path of each save
    for (std::size_t i = 0; i < c.saves.size(); ++i) {
        const std::string path = file(std::string(1, c.saves[i]));
        ASSERT_TRUE(save(s, path, sameSizeImage(unsigned(i) + 1), seconds(61 * (i + 1))).kept);
        // Noted right after the save, while the backup is surely the newest of its file; a later
        // save may remove it.
        kept.push_back(s.List(path).front().path);
    }
    std::vector<int> remaining;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (fs::exists(kept[i])) remaining.push_back(static_cast<int>(i));
    EXPECT_EQ(remaining, c.remaining);
}

// In the third case the saves go to b, a, a, a, c with room for three. The fourth save pushes out
// save 0, the only backup of b, and the fifth pushes out save 1, leaving 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Limits, BackupSize,
    testing::Values(SizeCase{"room_for_all", 10, {'a', 'b', 'a', 'c'}, {0, 1, 2, 3}},
                    SizeCase{"room_for_two", 2.5, {'a', 'b', 'a', 'c'}, {2, 3}},
                    SizeCase{"room_for_three_other_file_oldest", 3, {'b', 'a', 'a', 'a', 'c'}, {2, 3, 4}},
                    // The newest stays even when it alone is over the limit: the save relies on it.
                    SizeCase{"less_than_one", 0.5, {'a', 'b'}, {1}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BackupStoreTest, LeavesNoTemporaryAndRemovesAFolderPrunedEmpty) {
    backups::Limits limits;
    // Room for exactly one backup, so keeping b's removes a's, and a's folder has to go with its
    // last file.
    limits.totalBytes = image(1).size();
    backups::Store s = store(limits);
    writeFile(file("a"), image(1));
    writeFile(file("b"), image(1));
    ASSERT_TRUE(save(s, file("a"), image(2), 100s).kept);
    ASSERT_TRUE(save(s, file("b"), image(2), 200s).kept);
    EXPECT_FALSE(fs::exists(s.FolderOf(file("a"))));
    // The iterator also returns names that begin with a dot, so a temporary left behind would show
    // up in this list.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(s.FolderOf(file("b"))))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{backups::backupName(Start + 200s)});
}

enum class Failure { FileInPlaceOfTheFolder, FileInPlaceOfTheFilesFolder, ReadOnlyFolder };

class FailingFolder : public BackupStoreTest, public testing::WithParamInterface<Failure> {};

TEST_P(FailingFolder, StopsTheSaveWithTheReason) {
    const std::string path = file("db.bin");
    writeFile(path, image(1));
    backups::Store s = store();
    switch (GetParam()) {
        case Failure::FileInPlaceOfTheFolder: writeFile(root(), {}); break;
        case Failure::FileInPlaceOfTheFilesFolder:
            // The root must be a real folder here, so that the obstacle sits one level deeper,
            // where this file's own backups would go.
            fs::create_directories(root());
            writeFile(s.FolderOf(path), {});
            break;
        case Failure::ReadOnlyFolder:
            // Permission bits do not hold root back, so the failure this case needs would not
            // happen.
            if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder anyway";
            fs::create_directories(root());
            ::chmod(root().c_str(), 0555);
            break;
    }
    const backups::KeepResult kept = save(s, path, image(2), 0s);
    ::chmod(root().c_str(), 0755);
    EXPECT_FALSE(kept.ok);
    EXPECT_FALSE(kept.kept);
    // The reason must name a path in the scratch folder, so the user learns which place failed.
    EXPECT_NE(kept.error.find(dir.path()), std::string::npos) << kept.error;
    EXPECT_EQ(readFile(path), image(1));  // the save did not go on
}

INSTANTIATE_TEST_SUITE_P(Folders, FailingFolder,
                         testing::Values(Failure::FileInPlaceOfTheFolder,
                                         Failure::FileInPlaceOfTheFilesFolder, Failure::ReadOnlyFolder));

TEST_F(BackupStoreTest, AnUnreadableFileStopsTheSave) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads an unreadable file anyway";
    const std::string path = file("db.bin");
    writeFile(path, image(1));
    ::chmod(path.c_str(), 0200);
    backups::Store s = store();
    // Mode 0200 lets the owner write the file but not read it. The save itself could succeed, and
    // only Keep's result stops bytes from being replaced that could not be copied.
    const backups::KeepResult kept = s.Keep(path);
    EXPECT_FALSE(kept.ok);
    EXPECT_NE(kept.error.find("db.bin"), std::string::npos) << kept.error;
}

struct FolderCase {
    const char* xdg;  // nullptr: unset
    const char* home;
    const char* expected;
};

class DefaultFolder : public testing::TestWithParam<FolderCase> {};

// Where Qt's AppDataLocation is for ORBITA-X/ORBITA-X Editor (the window's test checks Qt agrees).
TEST_P(DefaultFolder, FollowsXdgDataHomeThenHome) {
    // The values are copied into strings because setenv and unsetenv may invalidate what getenv
    // returned.
    const std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    // An empty variable and an unset one are different states, so this flag decides which of them
    // is put back.
    const bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (GetParam().xdg)
        ::setenv("XDG_DATA_HOME", GetParam().xdg, 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", GetParam().home, 1);
    // The result is taken under the changed environment but checked after it is restored, so a
    // failed check leaves nothing behind for later tests.
    const std::string folder = backups::defaultFolder();
    if (hadXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(folder, GetParam().expected);
}

// An empty or relative XDG_DATA_HOME counts as unset, and the folder then comes from HOME.
INSTANTIATE_TEST_SUITE_P(
    Environment, DefaultFolder,
    testing::Values(FolderCase{"/data", "/home/u", "/data/ORBITA-X/ORBITA-X Editor/backups"},
                    FolderCase{nullptr, "/home/u", "/home/u/.local/share/ORBITA-X/ORBITA-X Editor/backups"},
                    FolderCase{"", "/home/u", "/home/u/.local/share/ORBITA-X/ORBITA-X Editor/backups"},
                    FolderCase{"relative", "/home/u",
                               "/home/u/.local/share/ORBITA-X/ORBITA-X Editor/backups"}));

}  // namespace
