// Telling whether a file changed on disk since a load read it or a save wrote it, without reading the file
// again where that is not needed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "model/ChannelDb.h"
#include "model/FileIo.h"
#include "model/Fingerprint.h"
#include "tests/support/DbFileBuilder.h"

namespace fs = std::filesystem;
using dbfile::DbFileBuilder;

namespace {

void write(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<uint8_t> first() { return DbFileBuilder().channels(3).satellites(2).build(); }
// As long as first(), with other bytes.
std::vector<uint8_t> other() {
    auto image = first();
    image.back() ^= 0x5a;
    return image;
}

void setMtime(const fs::path& p, int secondsAhead) {
    fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(secondsAhead));
}

// What every read of a file's content through the file layer returned.
uint64_t bytesRead = 0;
ssize_t countingRead(int fd, const iovec* parts, int count) {
    const ssize_t n = ::readv(fd, parts, count);
    if (n > 0) bytesRead += static_cast<uint64_t>(n);
    return n;
}

class Folder : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("orbitax-print-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        fileio::setReadFunction(countingRead);
        bytesRead = 0;
    }
    void TearDown() override {
        fileio::setReadFunction(nullptr);
        fs::remove_all(folder_);
    }
    fs::path file() const { return folder_ / "db.bin"; }

    fs::path folder_;
    TChannelDb db_;
};

// --- What counts as a change, for a fingerprint a load took and one a save took --------------------------

struct ChangeCase {
    const char* name;
    std::function<void(const fs::path&)> change;
    bool changed;
};

enum class Source { Load, Save };

class FingerprintTest : public Folder, public testing::WithParamInterface<std::tuple<Source, ChangeCase>> {};

TEST_P(FingerprintTest, SeesOnlyChangedContent) {
    const auto& [source, change] = GetParam();
    fileio::Fingerprint before;
    if (source == Source::Load) {
        write(file(), first());
        ASSERT_EQ(db_.LoadFromFile(file().c_str(), &before), 0) << db_.LastError();
    } else {
        const auto image = first();
        ASSERT_EQ(db_.LoadFromBytes(image.data(), image.size()), 0);
        ASSERT_EQ(db_.SaveToFile(file().c_str(), &before), 0) << db_.LastError();
    }
    ASSERT_TRUE(before.exists);
    EXPECT_TRUE(before.whole);
    change.change(file());
    EXPECT_EQ(fileio::changedSince(before, file().c_str()), change.changed);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FingerprintTest,
    testing::Combine(testing::Values(Source::Load, Source::Save),
                     testing::Values(ChangeCase{"Untouched", [](const fs::path&) {}, false},
                                     ChangeCase{"TouchedOnly", [](const fs::path& p) { setMtime(p, 5); },
                                                false},
                                     ChangeCase{"SameBytesWrittenAgain",
                                                [](const fs::path& p) { write(p, first()); }, false},
                                     ChangeCase{"SameSizeOtherBytes",
                                                [](const fs::path& p) {
                                                    write(p, other());
                                                    setMtime(p, 5);
                                                },
                                                true},
                                     // The content decides even when the clock did not move.
                                     ChangeCase{"SameSizeSameTimeOtherInode",
                                                [](const fs::path& p) {
                                                    const auto when = fs::last_write_time(p);
                                                    write(p.string() + ".new", other());
                                                    fs::last_write_time(p.string() + ".new", when);
                                                    fs::rename(p.string() + ".new", p);
                                                },
                                                true},
                                     ChangeCase{"Longer",
                                                [](const fs::path& p) {
                                                    auto longer = first();
                                                    longer.push_back(0);
                                                    write(p, longer);
                                                },
                                                true},
                                     ChangeCase{"Removed", [](const fs::path& p) { fs::remove(p); }, false})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Source::Load ? "Load" : "Save") +
               std::get<1>(info.param).name;
    });

// --- What telling costs: a load reads what the header describes, and the fingerprint nothing more ------

// A file much larger than any database, all but its first bytes a hole, so that the test costs nothing.
void makeSparse(const fs::path& p, const std::vector<uint8_t>& head, off_t length) {
    write(p, head);
    ASSERT_EQ(::truncate(p.c_str(), length), 0);
}

constexpr off_t Huge = off_t{8} << 30;  // 8 GiB

TEST_F(Folder, LoadOfAHugeFileReadsOnlyWhatTheHeaderDescribes) {
    const auto image = first();
    makeSparse(file(), image, Huge);
    fileio::Fingerprint print;
    ASSERT_EQ(db_.LoadFromFile(file().c_str(), &print), 0) << db_.LastError();
    EXPECT_EQ(bytesRead, image.size());
    EXPECT_EQ(print.size, static_cast<uint64_t>(Huge));
    EXPECT_FALSE(print.whole);
}

struct CostCase {
    const char* name;
    off_t length;  // of the file opened: its database, then a hole
    std::function<void(const fs::path&)> change;
    bool changed;
    bool readsAgain;  // telling may read the database again, and no more than it
};

class FingerprintCostTest : public Folder, public testing::WithParamInterface<CostCase> {};

TEST_P(FingerprintCostTest, ReadsNoMoreThanTheNotedFile) {
    const auto image = first();
    makeSparse(file(), image, GetParam().length ? GetParam().length : static_cast<off_t>(image.size()));
    fileio::Fingerprint print;
    ASSERT_EQ(db_.LoadFromFile(file().c_str(), &print), 0) << db_.LastError();
    GetParam().change(file());
    bytesRead = 0;
    EXPECT_EQ(fileio::changedSince(print, file().c_str()), GetParam().changed);
    EXPECT_LE(bytesRead, GetParam().readsAgain ? image.size() : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, FingerprintCostTest,
    testing::Values(
        CostCase{"HugeUntouched", Huge, [](const fs::path&) {}, false, false},
        // Its tail was never read, so nothing tells that it is the same: asked about rather than read.
        CostCase{"HugeTouched", Huge, [](const fs::path& p) { setMtime(p, 5); }, true, false},
        CostCase{"HugeGrown", Huge, [](const fs::path& p) { ASSERT_EQ(::truncate(p.c_str(), Huge + 1), 0); },
                 true, false},
        CostCase{"TrailingBytesTouched", 100000, [](const fs::path& p) { setMtime(p, 5); }, true, false},
        // The database alone, touched: read again to see it is the same.
        CostCase{"WholeTouched", 0, [](const fs::path& p) { setMtime(p, 5); }, false, true},
        CostCase{"WholeGrownHuge", 0, [](const fs::path& p) { ASSERT_EQ(::truncate(p.c_str(), Huge), 0); },
                 true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The hash: every changed byte shows, wherever it is in the lanes, the stripes or the read's chunks ---

struct HashCase {
    const char* name;
    std::size_t size;
    std::function<void(std::vector<uint8_t>&)> change;  // none: the same bytes written again
};

class FingerprintHashTest : public Folder, public testing::WithParamInterface<HashCase> {};

// Bytes that tell every word apart.
std::vector<uint8_t> patterned(std::size_t size) {
    std::vector<uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 8) * 7 + 1);
    return bytes;
}

// The fingerprint of the bytes in memory against a later read of the file in chunks: the same bytes must
// give the same hash however they are cut, any other bytes another.
TEST_P(FingerprintHashTest, ChangesForAnyChangedBytesOnly) {
    const HashCase& c = GetParam();
    std::vector<uint8_t> bytes = patterned(c.size);
    write(file(), bytes);
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    const fileio::Fingerprint print = fileio::fingerprintOf(st, bytes.data(), bytes.size());
    ASSERT_TRUE(print.whole);
    if (c.change) c.change(bytes);
    write(file(), bytes);
    setMtime(file(), 5);
    EXPECT_EQ(fileio::changedSince(print, file().c_str()), c.change != nullptr) << c.name;
}

const std::size_t Chunked = 3 * 65536 + 77;  // more than one read of the file, the last one short

INSTANTIATE_TEST_SUITE_P(
    Bytes, FingerprintHashTest,
    testing::Values(
        HashCase{"SameShort", 5, nullptr}, HashCase{"SameOneStripe", 64, nullptr},
        HashCase{"SameUneven", 64 * 5 + 13, nullptr}, HashCase{"SameChunked", Chunked, nullptr},
        HashCase{"FirstByte", 200, [](auto& b) { b[0] ^= 1; }},
        HashCase{"LastLane", 200, [](auto& b) { b[63] ^= 0x80; }},
        HashCase{"InTheTail", 64 * 3 + 5, [](auto& b) { b[64 * 3 + 4] ^= 0x10; }},
        HashCase{"LastWholeWordOfTheTail", 64 * 3 + 16, [](auto& b) { b[64 * 3 + 15] ^= 0x01; }},
        HashCase{"AZeroTailByteForAnother", 64 + 3, [](auto& b) { b[66] = 0; }},
        // Two changes of a word's top bit in one lane: a multiply alone would carry both out of the word.
        HashCase{"TopBitsTwiceInOneLane", 64 * 4,
                 [](auto& b) {
                     b[7] ^= 0x80;
                     b[64 + 7] ^= 0x80;
                 }},
        HashCase{"TwoWordsOfOneStripeSwapped", 64 * 2,
                 [](auto& b) { std::swap_ranges(b.begin() + 8, b.begin() + 16, b.begin() + 24); }},
        HashCase{"TwoStripesSwapped", 64 * 2,
                 [](auto& b) { std::swap_ranges(b.begin(), b.begin() + 64, b.begin() + 64); }},
        HashCase{"AcrossAChunkEdge", Chunked,
                 [](auto& b) {
                     b[65535] ^= 4;
                     b[65536] ^= 4;
                 }},
        HashCase{"InTheLastChunk", Chunked, [](auto& b) { b[Chunked - 1] ^= 0xFF; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
