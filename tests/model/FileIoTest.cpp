// Loading from and saving to disk: read-only files load, and a save that fails leaves the old file intact.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/FileIo.h"
#include "tests/support/DbFileBuilder.h"
#include "tests/support/DbTest.h"

namespace fs = std::filesystem;
using dbfile::DbFileBuilder;

namespace {

// A file that cannot be opened gives an empty vector, so a missing file fails a comparison with an
// image instead of stopping the test.
std::vector<uint8_t> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes it, so the
// bytes are in the file before the next call looks at it.
void writeFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Lets the first `budget` bytes through, then fails as a full disk does.
std::size_t writeBudget = 0;
// It has the signature of write, which leaves no room for a budget, hence the variable outside it.
// With a budget of 128, a write of 5000 bytes returns 128 and the next call fails with ENOSPC, so
// a save meets a short write before it meets the error.
ssize_t writeUntilFull(int fd, const void* data, std::size_t size) {
    if (writeBudget == 0) {
        errno = ENOSPC;
        return -1;
    }
    const std::size_t n = std::min(size, writeBudget);
    writeBudget -= n;
    return ::write(fd, data, n);
}

}  // namespace

// The process id and the test's name go into the folder's name, so test programs running side by
// side do not share files.
class FileIoTest : public DbTest {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("orbitax-fileio-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        // The name of a parameterised test contains a slash, as in IsRefusedWithAReason/Missing,
        // so more than one level may have to be made.
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // The write function is set outside the fixture, so one left in place would reach the next
        // test in this process.
        fileio::setWriteFunction(nullptr);
        // Must come before the removal: deleting entries needs write permission on their folder,
        // which one test takes away.
        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(folder_);
    }
    fs::path file(const char* name) const { return folder_ / name; }
    // Every entry of the folder: a save must leave no temporary file behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        // A directory iterator gives entries in no particular order; sorting lets tests compare
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(FileIoTest, ReadOnlyFileLoads) {
    const auto image = DbFileBuilder().channels(3).satellites(2).build();
    writeFile(file("db.bin"), image);
    // With no write bit left, a load that asked for write access would fail for an ordinary user.
    fs::permissions(file("db.bin"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(db().LoadFromFile(file("db.bin").c_str()), 0) << db().LastError();
    EXPECT_EQ(db().ChannelCount(), 3u);
}

TEST_F(FileIoTest, SavedFileLoadsBackIdentical) {
    const auto image =
        DbFileBuilder().version(2).channels(4, 1).transponders(3).satellites(5).scanTps(2).build();
    writeFile(file("in.bin"), image);
    ASSERT_EQ(db().LoadFromFile(file("in.bin").c_str()), 0) << db().LastError();
    ASSERT_EQ(db().SaveToFile(file("out.bin").c_str()), 0) << db().LastError();
    // Compared inside EXPECT_TRUE so that a mismatch does not print both images byte by byte.
    EXPECT_TRUE(readFile(file("out.bin")) == image);
    EXPECT_EQ(entries(), (std::vector<std::string>{"in.bin", "out.bin"}));
}

TEST_F(FileIoTest, SaveKeepsTheTargetsPermissions) {
    const auto image = DbFileBuilder().channels(1).build();
    writeFile(file("db.bin"), image);
    // Mode 0640 is neither the 0600 usual for temporary files nor the 0644 of a new file under the
    // common umask, so a replacement that did not take over the old mode would show.
    fs::permissions(file("db.bin"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(db().LoadFromFile(file("db.bin").c_str()), 0);
    ASSERT_EQ(db().SaveToFile(file("db.bin").c_str()), 0) << db().LastError();
    EXPECT_EQ(fs::status(file("db.bin")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The reason need only occur somewhere in LastError, so a case can name just the telling part of
// the message.
struct LoadFailure {
    const char* name;
    const char* path;  // relative to the test's folder; nullptr for no name at all
    const char* reason;
};

class LoadFailureTest : public FileIoTest, public testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFailureTest, IsRefusedWithAReason) {
    fs::create_directories(file("folder"));
    // These bytes read as version 3 in little-endian order, so the length is what gets the file
    // refused.
    writeFile(file("short.bin"), {3, 0, 0, 0});
    ASSERT_EQ(db().LoadFromBytes(nullptr, 0), -1);
    // The string is held in a local because the pointer from c_str must outlive this line. The
    // case without a name passes a real nullptr below, not the empty string.
    const std::string path = GetParam().path ? file(GetParam().path).string() : "";
    EXPECT_EQ(db().LoadFromFile(GetParam().path ? path.c_str() : nullptr), -1);
    EXPECT_NE(db().LastError().find(GetParam().reason), std::string::npos) << db().LastError();
    EXPECT_EQ(db().Version, 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadFailureTest,
                         testing::Values(LoadFailure{"NoName", nullptr, "no file name"},
                                         LoadFailure{"Missing", "missing.bin",
                                                     "cannot open the file: No such file"},
                                         LoadFailure{"Folder", "folder", "not a regular file"},
                                         LoadFailure{"Short", "short.bin", "the file of 4 bytes is shorter"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The old file must survive a write that stops part-way, whatever the point.
TEST_F(FileIoTest, FailedWriteLeavesTheOldFileIntactAndNoTemporary) {
    const auto old = DbFileBuilder().channels(2).build();
    writeFile(file("db.bin"), old);
    ASSERT_EQ(db().LoadFromBytes(old.data(), old.size()), 0);
    ASSERT_EQ(db().LoadFromFile(file("db.bin").c_str()), 0);
    db().SetCurrentChannel(2);  // so that the new file would differ
    fileio::setWriteFunction(writeUntilFull);
    // Each budget must be smaller than the saved file, or the save would succeed. Zero fails the
    // very first write, and the last one stops a byte short of the old file's length. The budget
    // is set anew each round because the save before used it up.
    for (std::size_t budget :
         {std::size_t{0}, std::size_t{1}, std::size_t{128}, std::size_t{5000}, old.size() - 1}) {
        writeBudget = budget;
        EXPECT_EQ(db().SaveToFile(file("db.bin").c_str()), -1) << "after " << budget << " bytes";
        EXPECT_NE(db().LastError().find("cannot write the file: No space left on device"), std::string::npos)
            << db().LastError();
        EXPECT_TRUE(readFile(file("db.bin")) == old);
        EXPECT_EQ(entries(), std::vector<std::string>{"db.bin"});
    }
}

// The error shows that the temporary file is made beside the target, where a rename stays within
// one file system.
TEST_F(FileIoTest, SaveIntoAMissingFolderFails) {
    const auto image = DbFileBuilder().build();
    ASSERT_EQ(db().LoadFromBytes(image.data(), image.size()), 0);
    EXPECT_EQ(db().SaveToFile(file("nowhere/db.bin").c_str()), -1);
    EXPECT_NE(db().LastError().find("cannot create a temporary file"), std::string::npos) << db().LastError();
}

// Renaming over a device would replace the device node with a regular file (root may do that).
TEST_F(FileIoTest, SaveOverADeviceOrFolderIsRefused) {
    const auto image = DbFileBuilder().build();
    ASSERT_EQ(db().LoadFromBytes(image.data(), image.size()), 0);
    fs::create_directories(file("folder"));
    EXPECT_EQ(db().SaveToFile(file("folder").c_str()), -1);
    for (const char* device : {"/dev/full", "/dev/null"}) {
        EXPECT_EQ(db().SaveToFile(device), -1) << device;
        EXPECT_NE(db().LastError().find("not a regular file"), std::string::npos) << db().LastError();
        // The return value alone would not show that the node survived, so its type is checked
        // after each refusal.
        EXPECT_TRUE(fs::is_character_file(device)) << device;
    }
    EXPECT_TRUE(fs::is_directory(file("folder")));
}

// The kernel itself refuses the write part-way, as on a full disk: the file size limit makes write fail
// with EFBIG once the new file reaches it.
TEST_F(FileIoTest, WriteRefusedByTheKernelLeavesTheOldFileIntact) {
    // Large enough to pass the 20000-byte limit set below, and written before that limit applies.
    const auto old = DbFileBuilder().channels(200).transponders(50).satellites(20).scanTps(40).build();
    writeFile(file("db.bin"), old);
    ASSERT_EQ(db().LoadFromFile(file("db.bin").c_str()), 0);
    db().SetCurrentChannel(2);
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process; ignored, it lets write return EFBIG instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Just the soft limit is lowered, since a process without privileges could not raise a lowered
    // hard limit again.
    struct rlimit small = before;
    small.rlim_cur = 20000;  // less than the new file needs
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit is restored, as a failing check may itself
    // write to a log file that the limit would cut off.
    const int result = db().SaveToFile(file("db.bin").c_str());
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(result, -1);
    EXPECT_NE(db().LastError().find("cannot write the file: File too large"), std::string::npos)
        << db().LastError();
    EXPECT_TRUE(readFile(file("db.bin")) == old);
    EXPECT_EQ(entries(), std::vector<std::string>{"db.bin"});
}

// Root is not bound by permissions, so the save runs in a child that has dropped to an ordinary user.
TEST_F(FileIoTest, SaveIntoAFolderWithoutWritePermissionLeavesTheOldFile) {
    const auto old = DbFileBuilder().channels(2).build();
    writeFile(file("db.bin"), old);
    ASSERT_EQ(db().LoadFromFile(file("db.bin").c_str()), 0);
    db().SetCurrentChannel(2);
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file("db.bin"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    // For an ordinary user the child still owns the folder, so the owner's write bit must go.
    // Under root the child becomes someone else, and the bits for others already deny writing.
    if (::geteuid() != 0) fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: after setuid the process no longer has the right to change it.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        // The child reports through its exit code, because a failed EXPECT here would be recorded
        // only in its own copy of the test state. Leaving by _exit also keeps it from running
        // TearDown on the parent's folder.
        const bool refused = db().SaveToFile(file("db.bin").c_str()) == -1 &&
                             db().LastError().find("Permission denied") != std::string::npos;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells a child killed by a signal from one that exited with a code.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: the save was not refused for want of permission; 3: no user to drop to";
    EXPECT_TRUE(readFile(file("db.bin")) == old);
    EXPECT_EQ(entries(), std::vector<std::string>{"db.bin"});
}

TEST_F(FileIoTest, NothingLoadedSavesNothing) {
    EXPECT_EQ(db().SaveToFile(file("db.bin").c_str()), -1);
    EXPECT_NE(db().LastError().find("no database is loaded"), std::string::npos);
    EXPECT_FALSE(fs::exists(file("db.bin")));
}
