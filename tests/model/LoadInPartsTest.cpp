// A version-3 file is read from disk straight into the tables (into spare tables swapped in once every
// check passed); every other file, and every file in memory, goes through the whole image. Both must give
// the same database, the same refusal and the same fingerprint, and a refused or failed read must change
// nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ChannelDb.h"
#include "model/FileIo.h"
#include "model/Fingerprint.h"
#include "model/RecordBytes.h"
#include "tests/support/DbFileBuilder.h"
#include "tests/support/SavedBytes.h"
#include "tests/support/TempDir.h"

namespace {

using dbfile::DbFileBuilder;
using dbfile::Section;
using recordbytes::sameBytes;

std::string asText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Everything a load fills in, within the counts (records beyond them are no part of the database).
void expectSameDatabase(TChannelDb& got, TChannelDb& want) {
    ASSERT_EQ(got.ChannelCount(), want.ChannelCount());
    ASSERT_EQ(got.TransponderCount(), want.TransponderCount());
    EXPECT_TRUE(savedBytes(got) == savedBytes(want)) << "what a save writes";
    for (unsigned c = 0; c < want.ChannelCount(); ++c)
        ASSERT_TRUE(sameBytes(got.Channels[c], want.Channels[c])) << "channel " << c;
    for (unsigned t = 0; t < want.TransponderCount(); ++t)
        ASSERT_TRUE(sameBytes(got.Transponders[t], want.Transponders[t])) << "transponder " << t;
    EXPECT_EQ(got.Version, want.Version);
    EXPECT_TRUE(got.Satellites.size() == want.Satellites.size() &&
                std::equal(got.Satellites.begin(), got.Satellites.end(), want.Satellites.begin(),
                           [](const TSatelliteRec& a, const TSatelliteRec& b) { return sameBytes(a, b); }))
        << "satellites with their runs";
    EXPECT_TRUE(got.ScanTps().size() == want.ScanTps().size() &&
                std::equal(got.ScanTps().begin(), got.ScanTps().end(), want.ScanTps().begin(),
                           [](const TScanTpRec& a, const TScanTpRec& b) { return sameBytes(a, b); }))
        << "scan transponders";
    EXPECT_TRUE(sameBytes(got.ScanTpHeader, want.ScanTpHeader));
    EXPECT_TRUE(sameBytes(got.SatHeader, want.SatHeader));
    EXPECT_TRUE(sameBytes(got.Fav, want.Fav));
    EXPECT_TRUE(sameBytes(got.FavCounts, want.FavCounts));
    EXPECT_TRUE(sameBytes(got.Settings, want.Settings));
    ASSERT_EQ(got.ViewCount(), want.ViewCount());
    for (unsigned row = 1; row <= want.ViewCount(); ++row)
        ASSERT_EQ(got.ViewChannel(row), want.ViewChannel(row)) << "view row " << row;
}

// A file that tells its records apart, to load over before each case: what a refused load must keep.
std::vector<uint8_t> earlierFile() {
    return DbFileBuilder().channels(12, 5).transponders(4).satellites(5).scanTps(3).favLists(2, 6).build();
}

// The first entry of the scan-transponder section made the last, so the array must be sorted on load.
std::vector<uint8_t> scanTpsOutOfOrder() {
    DbFileBuilder builder;
    builder.channels(20, 4).transponders(6).satellites(8).scanTps(5);
    std::vector<uint8_t> image = builder.build();
    const std::size_t entries = dbfile::sectionOffset(image, Section::ScanTps) + sizeof(TScanTpHeader);
    std::rotate(image.begin() + static_cast<long>(entries), image.begin() + static_cast<long>(entries + 8),
                image.end());
    return image;
}

std::vector<uint8_t> withByte(std::vector<uint8_t> image, Section section, std::size_t at, uint8_t value) {
    image[dbfile::sectionOffset(image, section) + at] = value;
    return image;
}

struct FileCase {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;
};

class LoadInParts : public testing::TestWithParam<FileCase> {};

// Loaded from disk over an earlier database, and from memory over the same one.
TEST_P(LoadInParts, GivesWhatTheWholeImageGives) {
    TempDir dir;
    const std::vector<uint8_t> bytes = GetParam().bytes();
    const std::string earlier = dir.write("earlier.bin", asText(earlierFile()));
    const std::string path = dir.write("db.bin", asText(bytes));
    auto fromDisk = std::make_unique<TChannelDb>(), fromMemory = std::make_unique<TChannelDb>();
    ASSERT_EQ(fromDisk->LoadFromFile(earlier.c_str()), 0);
    ASSERT_EQ(fromMemory->LoadFromBytes(earlierFile().data(), earlierFile().size()), 0);

    fileio::Fingerprint seen;
    const int loaded = fromDisk->LoadFromFile(path.c_str(), &seen);
    EXPECT_EQ(loaded, fromMemory->LoadFromBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(fromDisk->LastError(), fromMemory->LastError());
    expectSameDatabase(*fromDisk, *fromMemory);
    if (loaded != 0) return;

    // The fingerprint is of the bytes as the file holds them, whatever the load sorted afterwards.
    std::vector<uint8_t> read;
    std::string error;
    ASSERT_EQ(fileio::readLoadedBytes(path.c_str(), read, error), 0) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    const fileio::Fingerprint whole = fileio::fingerprintOf(st, read.data(), read.size());
    EXPECT_EQ(seen.hash, whole.hash);
    EXPECT_EQ(seen.whole, whole.whole);
    EXPECT_EQ(seen.size, whole.size);
    EXPECT_FALSE(fileio::changedSince(seen, path.c_str()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadInParts,
    testing::Values(
        FileCase{"EmptyDatabase", [] { return DbFileBuilder().build(); }},
        FileCase{"EveryKindOfRecord",
                 [] {
                     return DbFileBuilder()
                         .channels(40, 12)
                         .transponders(9)
                         .satellites(7)
                         .scanTps(6)
                         .favLists(3, 9)
                         .startView(2)
                         .build();
                 }},
        FileCase{"FullTables",
                 [] {
                     return DbFileBuilder()
                         .channels(2667, 1333)
                         .transponders(600)
                         .satellites(256)
                         .scanTps(80)
                         .favLists(20, 100)
                         .build();
                 }},
        FileCase{"ScanTransponderEntriesOutOfOrder", scanTpsOutOfOrder},
        FileCase{"BytesAfterTheLastSection",
                 [] {
                     return DbFileBuilder().channels(5).trailing({1, 2, 3}).build();
                 }},
        FileCase{"TooManyFavouriteLists",
                 [] { return withByte(DbFileBuilder().channels(5).build(), Section::Favourites, 0, 21); }},
        FileCase{"SatelliteCountOffByOne",
                 [] {
                     return withByte(DbFileBuilder().channels(3).satellites(4).build(), Section::Satellites,
                                     0, 5);
                 }},
        FileCase{"ScanTransponderCountOffByOne",
                 [] {
                     return withByte(DbFileBuilder().satellites(3).scanTps(2).build(), Section::ScanTps, 4,
                                     5);
                 }},
        FileCase{"ShorterThanItsHeaderSays",
                 [] {
                     auto image = DbFileBuilder().channels(8).satellites(3).scanTps(2).build();
                     image.resize(image.size() - 5);
                     return image;
                 }},
        FileCase{"HeaderOnly",
                 [] {
                     auto image = DbFileBuilder().build();
                     image.resize(128);
                     return image;
                 }},
        FileCase{"ShorterThanAHeader", [] { return std::vector<uint8_t>(50, 3); }},
        FileCase{"UnknownVersion", [] { return DbFileBuilder().version(7).build(); }},
        FileCase{"Version2", [] { return DbFileBuilder().version(2).channels(10, 3).satellites(3).build(); }},
        FileCase{
            "Version1",
            [] { return DbFileBuilder().version(1).channels(6, 2).transponders(2).satellites(31).build(); }}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// --- Reads that do not go as planned ----------------------------------------------------------------------

// What the fake reads below do; restored after each test.
std::size_t mostPerRead = 0;  // 0: no limit
int interruptions = 0;
int failAtCall = -1;
int calls = 0;

ssize_t unevenRead(int fd, const iovec* parts, int count) {
    ++calls;
    if (interruptions > 0) {
        --interruptions;
        errno = EINTR;
        return -1;
    }
    if (calls == failAtCall) {
        errno = EIO;
        return -1;
    }
    if (mostPerRead == 0) return ::readv(fd, parts, count);
    // As much of the parts as fits in the limit, in order.
    std::vector<iovec> limited;
    std::size_t left = mostPerRead;
    for (int p = 0; p < count && left > 0; ++p) {
        const std::size_t take = std::min(left, parts[p].iov_len);
        limited.push_back({parts[p].iov_base, take});
        left -= take;
    }
    return ::readv(fd, limited.data(), static_cast<int>(limited.size()));
}

class UnevenReads : public testing::Test {
  protected:
    void SetUp() override {
        mostPerRead = 0;
        interruptions = 0;
        failAtCall = -1;
        calls = 0;
        fileio::setReadFunction(unevenRead);
    }
    void TearDown() override { fileio::setReadFunction(nullptr); }

    const std::vector<uint8_t> bytes_ =
        DbFileBuilder().channels(50, 20).transponders(12).satellites(9).scanTps(7).favLists(4, 11).build();
    TempDir dir_;
    const std::string path_ = dir_.write("db.bin", asText(bytes_));
};

TEST_F(UnevenReads, ShortAndInterruptedReadsGiveTheSameDatabase) {
    for (const std::size_t most : {std::size_t{1}, std::size_t{7}, std::size_t{1000}, std::size_t{70000}}) {
        SCOPED_TRACE(most);
        mostPerRead = most;
        interruptions = 2;
        auto fromDisk = std::make_unique<TChannelDb>(), fromMemory = std::make_unique<TChannelDb>();
        ASSERT_EQ(fromDisk->LoadFromFile(path_.c_str()), 0) << fromDisk->LastError();
        ASSERT_EQ(fromMemory->LoadFromBytes(bytes_.data(), bytes_.size()), 0);
        expectSameDatabase(*fromDisk, *fromMemory);
    }
}

// The header read, then the read of the sections fails: the database is the earlier one, untouched.
TEST_F(UnevenReads, AReadErrorInTheSectionsChangesNothing) {
    const std::vector<uint8_t> earlier = earlierFile();
    auto db = std::make_unique<TChannelDb>(), before = std::make_unique<TChannelDb>();
    ASSERT_EQ(db->LoadFromBytes(earlier.data(), earlier.size()), 0);
    ASSERT_EQ(before->LoadFromBytes(earlier.data(), earlier.size()), 0);
    for (const std::size_t most : {std::size_t{0}, std::size_t{5000}}) {
        SCOPED_TRACE(most);
        mostPerRead = most;
        calls = 0;
        failAtCall = most == 0 ? 2 : 4;
        EXPECT_EQ(db->LoadFromFile(path_.c_str()), -1);
        EXPECT_EQ(db->LastError(), "cannot read the file: Input/output error");
        expectSameDatabase(*db, *before);
    }
}

// --- The spare tables
// ---------------------------------------------------------------------------------------

// Loads of a large and a small file in turn into one database, whose spare tables then hold the file
// before the last: each load is what a fresh database makes of the file, and so is a copy.
TEST(SpareTables, LoadsByTurnsKeepNothingOfTheFilesBefore) {
    TempDir dir;
    const std::vector<uint8_t> large = DbFileBuilder()
                                           .channels(900, 300)
                                           .transponders(200)
                                           .satellites(60)
                                           .scanTps(30)
                                           .favLists(8, 40)
                                           .build();
    const std::vector<uint8_t> small =
        DbFileBuilder().channels(7, 2).transponders(3).satellites(4).scanTps(2).build();
    const std::string largePath = dir.write("large.bin", asText(large));
    const std::string smallPath = dir.write("small.bin", asText(small));
    auto db = std::make_unique<TChannelDb>();
    // Not strictly by turns, so that each file also lands in the tables the other one filled.
    const bool largeAt[] = {true, false, false, true, true, false, true};
    for (int turn = 0; turn < 7; ++turn) {
        SCOPED_TRACE(turn);
        const bool isLarge = largeAt[turn];
        const std::vector<uint8_t>& bytes = isLarge ? large : small;
        ASSERT_EQ(db->LoadFromFile((isLarge ? largePath : smallPath).c_str()), 0);
        auto fresh = std::make_unique<TChannelDb>();
        ASSERT_EQ(fresh->LoadFromBytes(bytes.data(), bytes.size()), 0);
        expectSameDatabase(*db, *fresh);
        auto copy = std::make_unique<TChannelDb>(*db);
        expectSameDatabase(*copy, *fresh);
    }
    // A copy loads on its own and leaves the original as it was.
    auto copy = std::make_unique<TChannelDb>(*db);
    const std::vector<uint8_t> kept = savedBytes(*db);
    ASSERT_EQ(copy->LoadFromFile(smallPath.c_str()), 0);
    EXPECT_TRUE(savedBytes(*db) == kept);
}

}  // namespace
