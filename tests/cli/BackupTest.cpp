// orbitax --backup: a command that replaces OUT keeps OUT's bytes first, in the folder the editor keeps
// its backups in; when they cannot be kept, OUT stays as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "backups/BackupStore.h"
#include "tests/cli/CliTest.h"
#include "tests/support/DbFileBuilder.h"

namespace {

namespace fs = std::filesystem;

// Runs each test with XDG_DATA_HOME in its scratch folder, so no backup reaches the user's own.
class BackupOption : public CliTest {
  protected:
    // The old value is copied before setenv, which may invalidate the pointer from getenv. The
    // folder is only named here, not created.
    void SetUp() override {
        CliTest::SetUp();
        const char* old = std::getenv("XDG_DATA_HOME");
        hadData = old != nullptr;
        if (old) oldData = old;
        ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
    }
    // A variable that was unset is removed again, not left empty, so later tests find the
    // environment as it was.
    void TearDown() override {
        if (hadData)
            ::setenv("XDG_DATA_HOME", oldData.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        CliTest::TearDown();
    }
    // Looks in the default folder with a store of its own, so a backup is found only if the
    // command used the same folder and the same name for the file.
    std::vector<std::string> keptOf(const std::string& file) const {
        std::vector<std::string> kept;
        for (const backups::Backup& b : backups::Store(backups::defaultFolder()).List(file))
            kept.push_back(readBytes(b.path));
        return kept;
    }
    // An image of seven channels that differs from what each command writes, so old and new
    // content of OUT cannot be confused.
    std::string earlier() const {
        const auto image = dbfile::DbFileBuilder().channels(7).transponders(1).build();
        return {image.begin(), image.end()};
    }

    // SCAN stands for a tuning file in the scratch folder.
    std::vector<std::string> withScanFile(std::vector<std::string> args) const {
        for (std::string& arg : args)
            if (arg == "SCAN") arg = path("scan.conf");
        return args;
    }

    bool hadData = false;
    std::string oldData;
};

struct WriteCase {
    const char* label;
    std::vector<std::string> args;  // OUT is replaced
    std::string input = "";
};

class BackupWrites : public BackupOption, public testing::WithParamInterface<WriteCase> {};

TEST_P(BackupWrites, KeepTheReplacedOutputByteForByte) {
    // Written for every case, though only import-scantable reads it.
    writeBytes(path("scan.conf"), "S 12000000 H 27500000\n");
    writeBytes(out(), earlier());
    std::vector<std::string> args = withScanFile(GetParam().args);
    args.push_back("--backup");
    const Result r = run(args, GetParam().input);
    ASSERT_EQ(r.status, 0) << r.err;
    // Without this check, a command that left OUT untouched but made a backup would pass.
    EXPECT_NE(readBytes(out()), earlier());
    EXPECT_EQ(keptOf(out()), std::vector<std::string>{earlier()});
    EXPECT_EQ(backups::defaultFolder(), path("data") + "/ORBITA-X/ORBITA-X Editor/backups");
}

TEST_P(BackupWrites, KeepNothingWithoutTheOption) {
    writeBytes(path("scan.conf"), "S 12000000 H 27500000\n");
    writeBytes(out(), earlier());
    const Result r = run(withScanFile(GetParam().args), GetParam().input);
    ASSERT_EQ(r.status, 0) << r.err;
    // Nothing in the setup creates this folder, so its absence shows that no backup was even
    // begun.
    EXPECT_FALSE(fs::exists(path("data")));
}

// OUT stands first for demo, last for apply-order and second for the others, so the option has to
// know each command's own output argument.
INSTANTIATE_TEST_SUITE_P(Commands, BackupWrites,
                         testing::Values(WriteCase{"convert", {"convert", "FILE", "OUT"}},
                                         WriteCase{"edit", {"edit", "FILE", "OUT", "-"}, "AddFavList\n"},
                                         WriteCase{"apply_order", {"apply-order", "FILE", "FILE", "OUT"}},
                                         WriteCase{"demo", {"demo", "OUT"}},
                                         WriteCase{"import_scantable",
                                                   {"import-scantable", "FILE", "OUT", "1", "SCAN"}}),
                         [](const auto& info) { return std::string(info.param.label); });

// OUT does not exist yet, so there is nothing to copy. That is a success, and the list of backups
// is empty.
TEST_F(BackupOption, ANewOutputHasNothingToKeep) {
    const Result r = run({"convert", "FILE", "OUT", "--backup"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(keptOf(out()).empty());
}

// A file where the backups' folder should be: status 1, the reason, and OUT as it was.
TEST_F(BackupOption, ABackupThatCannotBeKeptLeavesTheOutputAlone) {
    fs::create_directories(path("data"));
    // ORBITA-X is the first folder the backups need below the data folder; with a file of that
    // name there, the rest of the path cannot be made.
    writeBytes(path("data") + "/ORBITA-X", "in the way");
    writeBytes(out(), earlier());
    const Result r = run({"convert", "FILE", "OUT", "--backup"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot keep a backup of " + out()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("was not written"), std::string::npos) << r.err;
    // The backup comes before the write, so its failure leaves the old bytes whole, not cut short.
    EXPECT_EQ(readBytes(out()), earlier());
}

TEST_F(BackupOption, IsOnlyForCommandsThatWrite) {
    const Result r = run({"info", "FILE", "--backup"});
    EXPECT_EQ(r.status, 2);
    // Only the first line is compared, so further lines may follow it.
    EXPECT_EQ(lines(r.err).front(), "orbitax: info has no option --backup");
}

}  // namespace
