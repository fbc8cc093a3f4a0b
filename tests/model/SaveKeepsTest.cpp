// What a save keeps of the file it replaces, and what it leaves behind: owner, group and extended
// attributes; the file a symbolic link names; names of any length; no temporaries of killed saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/FileIo.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DbFileBuilder.h"
#include "tests/support/DbTest.h"

namespace fs = std::filesystem;
using dbfile::DbFileBuilder;

namespace {

std::vector<uint8_t> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SaveKeepsTest : public DbTest {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("orbitax-keeps-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        old_ = DbFileBuilder().channels(2).satellites(3).build();
        ASSERT_EQ(db().LoadFromBytes(old_.data(), old_.size()), 0);
        db().SetCurrentChannel(2);  // so that a saved file differs from the old one
        ASSERT_EQ(db().SaveToBytes(new_), 0);
    }
    void TearDown() override {
        fileio::setWriteFunction(nullptr);
        fs::remove_all(folder_);
    }
    fs::path file(const std::string& name) const { return folder_ / name; }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A save of the database to name that the system ends with SIGKILL part-way through its write.
    void killedSave(const std::string& name) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            fileio::setWriteFunction([](int, const void*, std::size_t) -> ssize_t {
                ::kill(::getpid(), SIGKILL);
                return -1;
            });
            db().SaveToFile(file(name).c_str());
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    fs::path folder_;
    std::vector<uint8_t> old_, new_;
};

TEST_F(SaveKeepsTest, OwnerAndGroupStay) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    writeFile(file("db.bin"), old_);
    ASSERT_EQ(::chown(file("db.bin").c_str(), 65534, 65534), 0);
    ASSERT_EQ(db().SaveToFile(file("db.bin").c_str()), 0) << db().LastError();
    struct stat st {};
    ASSERT_EQ(::stat(file("db.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_TRUE(readFile(file("db.bin")) == new_);
}

TEST_F(SaveKeepsTest, ExtendedAttributesStay) {
    writeFile(file("db.bin"), old_);
    const char value[] = "kept across saves";
    if (::setxattr(file("db.bin").c_str(), "user.orbitax", value, sizeof value, 0) != 0)
        GTEST_SKIP() << "the file system takes no user attributes: " << std::strerror(errno);
    ASSERT_EQ(db().SaveToFile(file("db.bin").c_str()), 0) << db().LastError();
    char got[64] = {};
    ASSERT_EQ(::getxattr(file("db.bin").c_str(), "user.orbitax", got, sizeof got),
              static_cast<ssize_t>(sizeof value));
    EXPECT_STREQ(got, value);
    EXPECT_TRUE(readFile(file("db.bin")) == new_);
}

// The link stays and the file it names is written, whether that file exists yet or not.
TEST_F(SaveKeepsTest, SymbolicLinksAreFollowedEvenWhenTheirFileIsMissing) {
    fs::create_directories(file("real"));
    for (const bool targetExists : {true, false}) {
        fs::remove(file("real/db.bin"));
        if (targetExists) writeFile(file("real/db.bin"), old_);
        fs::remove(file("link"));
        fs::remove(file("link2"));
        fs::create_symlink("real/db.bin", file("link2"));
        fs::create_symlink("link2", file("link"));  // a chain, relative to the link's folder
        ASSERT_EQ(db().SaveToFile(file("link").c_str()), 0) << db().LastError();
        EXPECT_TRUE(fs::is_symlink(file("link")));
        EXPECT_TRUE(fs::is_symlink(file("link2")));
        EXPECT_TRUE(readFile(file("real/db.bin")) == new_) << "target existed: " << targetExists;
        EXPECT_EQ(fs::read_symlink(file("link")), "link2");
    }
    fs::create_symlink("loop", file("loop"));
    EXPECT_EQ(db().SaveToFile(file("loop").c_str()), -1);
    EXPECT_NE(db().LastError().find("Too many levels of symbolic links"), std::string::npos)
        << db().LastError();
}

// The temporary name must fit the 255-byte limit however long the target's name is; and a save killed
// part-way leaves a temporary that the next save of the same target removes.
class LongNameTest : public SaveKeepsTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(LongNameTest, SavesAndTheNextSaveRemovesAKilledSavesTemporary) {
    std::string name(GetParam() - 4, 'n');
    name += ".bin";
    writeFile(file(name), old_);
    killedSave(name);
    ASSERT_EQ(entries().size(), 2u) << "the killed save left no temporary";
    ASSERT_EQ(db().SaveToFile(file(name).c_str()), 0) << db().LastError();
    EXPECT_TRUE(readFile(file(name)) == new_);
    EXPECT_EQ(entries(), std::vector<std::string>{name});
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongNameTest, testing::Values(6, 200, 230, 236, 240, 250, 255));

// Temporaries of another target, or of a save still running, are not the next save's to remove.
TEST_F(SaveKeepsTest, OnlyTemporariesOfTheTargetWhoseSaveDiedAreRemoved) {
    const std::string longName = std::string(250, 'l') + ".bin";
    for (const std::string& name : {std::string("db.bin"), std::string("other.bin"), longName}) {
        writeFile(file(name), old_);
        killedSave(name);
    }
    std::vector<std::string> before = entries();
    ASSERT_EQ(before.size(), 6u);
    const std::string running = ".db.bin." + std::to_string(::getppid()) + ".0.tmp";
    writeFile(file(running), {});
    ASSERT_EQ(db().SaveToFile(file("db.bin").c_str()), 0) << db().LastError();
    const auto after = entries();
    EXPECT_EQ(after.size(), 6u);
    EXPECT_TRUE(std::find(after.begin(), after.end(), running) != after.end());
    EXPECT_EQ(std::count_if(after.begin(), after.end(),
                            [](const std::string& n) { return n.starts_with(".other.bin."); }),
              1);
    EXPECT_EQ(
        std::count_if(after.begin(), after.end(), [](const std::string& n) { return n.starts_with(".lll"); }),
        1);
}

// Renaming needs only the folder's permission, so the save itself must refuse a file the user could not
// open for writing: mode 444, owned by another user, in a folder anyone may write.
TEST_F(SaveKeepsTest, ATargetTheUserMayNotWriteIsRefusedAndStays) {
    writeFile(file("db.bin"), old_);
    fs::permissions(folder_, fs::perms::all);
    fs::permissions(file("db.bin"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to own the file as another user";
    const int answer = runAsOrdinaryUser([&] {
        return db().SaveToFile(file("db.bin").c_str()) == -1 &&
               db().LastError() == "cannot write the file: Permission denied";
    });
    EXPECT_EQ(answer, 0) << "1: the save was not refused with the reason; 3: no user to drop to";
    EXPECT_TRUE(readFile(file("db.bin")) == old_);
    EXPECT_EQ(entries(), std::vector<std::string>{"db.bin"});
}

}  // namespace
