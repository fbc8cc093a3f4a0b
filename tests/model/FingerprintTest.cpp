// Telling whether a file changed on disk since its fingerprint was taken.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Fingerprint.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

struct ChangeCase {
    const char* name;
    std::function<void(const fs::path&)> change;
    bool changed;
};
class FingerprintTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(FingerprintTest, SeesOnlyChangedContent) {
    const fs::path folder = fs::temp_directory_path() / ("orbitax-print-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "db.bin";
    write(file, "the first content");
    const fileio::Fingerprint before = fileio::fingerprintOf(file.c_str());
    ASSERT_TRUE(before.exists);
    GetParam().change(file);
    EXPECT_EQ(fileio::changedSince(before, file.c_str()), GetParam().changed);
    fs::remove_all(folder);
}

void setMtime(const fs::path& p, int secondsAhead) {
    fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(secondsAhead));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FingerprintTest,
    testing::Values(
        ChangeCase{"Untouched", [](const fs::path&) {}, false},
        ChangeCase{"TouchedOnly", [](const fs::path& p) { setMtime(p, 5); }, false},
        ChangeCase{"SameBytesWrittenAgain", [](const fs::path& p) { write(p, "the first content"); }, false},
        ChangeCase{"SameSizeOtherBytes",
                   [](const fs::path& p) {
                       write(p, "the other content");
                       setMtime(p, 5);
                   },
                   true},
        // The content decides even when the clock did not move.
        ChangeCase{"SameSizeSameTimeOtherInode",
                   [](const fs::path& p) {
                       const auto when = fs::last_write_time(p);
                       write(p.string() + ".new", "the FIRST content");
                       fs::last_write_time(p.string() + ".new", when);
                       fs::rename(p.string() + ".new", p);
                   },
                   true},
        ChangeCase{"Longer", [](const fs::path& p) { write(p, "the first content, longer"); }, true},
        ChangeCase{"Removed", [](const fs::path& p) { fs::remove(p); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
