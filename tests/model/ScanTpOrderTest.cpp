// The scan-transponder array's order at memory speed: the block-wise check a load makes while it copies,
// and the note of a sorted array that lets a single add skip reading every entry.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/ChannelDb.h"
#include "model/ScanTpOrder.h"
#include "tests/support/DbSetup.h"

namespace {

using dbsetup::makeScanTp;

// Entries in order: one SatId, rising frequencies.
std::vector<TScanTpRec> ascending(std::size_t n) {
    std::vector<TScanTpRec> entries;
    for (std::size_t i = 0; i < n; ++i) entries.push_back(makeScanTp(200, static_cast<uint16_t>(1000 + i)));
    return entries;
}

struct DescentCase {
    std::size_t entries;
    std::size_t at;  // the entry made lower than the one before it; `entries` for none
};
class OrderCheck : public testing::TestWithParam<DescentCase> {};

// The check works in blocks of 512 that overlap by one entry: a descent on either side of a block's
// edge, at the very end, or in the last short block must be seen, and only a descent.
TEST_P(OrderCheck, SeesADescentWhereverItIs) {
    const auto [n, at] = GetParam();
    std::vector<TScanTpRec> entries = ascending(n);
    if (at < n) entries[at].FrequencyMhz = 1;
    const bool sorted = at >= n;
    EXPECT_EQ(scantporder::inOrder(entries.data(), n), sorted);
    std::vector<TScanTpRec> copy;
    copy.reserve(n);
    EXPECT_EQ(scantporder::appendInOrder(copy, entries.data(), n), sorted);
    ASSERT_EQ(copy.size(), n);
    if (n > 0) {
        EXPECT_EQ(std::memcmp(copy.data(), entries.data(), n * sizeof(TScanTpRec)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, OrderCheck,
                         testing::Values(DescentCase{0, 0}, DescentCase{1, 1}, DescentCase{2, 1},
                                         DescentCase{512, 511}, DescentCase{513, 512}, DescentCase{514, 512},
                                         DescentCase{514, 513}, DescentCase{1025, 1024},
                                         DescentCase{1500, 1024}, DescentCase{1500, 1499},
                                         DescentCase{1500, 1500}, DescentCase{513, 513}));

// Each key counts in its place: a higher SatId with a lower frequency is still in order, a lower
// polarisation at an equal frequency and symbol rate is not.
TEST(OrderCheckKeys, ComparesSatIdFrequencySymbolRateAndPolarisation) {
    const std::vector<TScanTpRec> ordered = {makeScanTp(5, 12000, 27500, 1), makeScanTp(6, 10000, 22000, 0),
                                             makeScanTp(6, 10000, 27500, 0), makeScanTp(6, 10000, 27500, 1)};
    EXPECT_TRUE(scantporder::inOrder(ordered.data(), ordered.size()));
    const std::vector<TScanTpRec> polarisation = {makeScanTp(6, 10000, 27500, 1),
                                                  makeScanTp(6, 10000, 27500, 0)};
    EXPECT_FALSE(scantporder::inOrder(polarisation.data(), polarisation.size()));
    const std::vector<TScanTpRec> satId = {makeScanTp(7, 10000), makeScanTp(6, 12000)};
    EXPECT_FALSE(scantporder::inOrder(satId.data(), satId.size()));
}

void expectSameArrayAndRuns(const TChannelDb& got, const TChannelDb& want) {
    ASSERT_EQ(got.ScanTps().size(), want.ScanTps().size());
    EXPECT_EQ(
        std::memcmp(got.ScanTps().data(), want.ScanTps().data(), got.ScanTps().size() * sizeof(TScanTpRec)),
        0);
    for (unsigned s = 0; s < got.SatelliteCount(); ++s) {
        EXPECT_EQ(got.Satellites[s].ScanTps, want.Satellites[s].ScanTps) << "satellite " << s;
        EXPECT_EQ(got.Satellites[s].ScanTpBytes, want.Satellites[s].ScanTpBytes) << "satellite " << s;
    }
}

// The window's undo writes an earlier array and its satellites' runs back in place, at the same size:
// an add afterwards must not go by the runs it noted before.
TEST(SortedNote, AnArrayPutBackInPlaceIsNotTakenForTheNotedOne) {
    auto db = std::make_unique<TChannelDb>();
    dbsetup::setSatellites(*db, {{200, "A"}, {201, "B"}, {202, "C"}});
    dbsetup::setScanTps(*db, {makeScanTp(200, 11000), makeScanTp(200, 12000), makeScanTp(201, 11000),
                              makeScanTp(202, 11000)});
    const auto earlierArray = db->ScanTps();
    const auto earlierSatellites = db->Satellites;
    // An edit that moves an entry from A's list to C's: the runs change, the size does not.
    TScanTpRec moved{};
    db->GetScanTp(1, 0, &moved);
    setSatId(moved, 202);
    db->PutScanTp(1, 0, &moved);
    ASSERT_EQ(db->ScanTpCount(1), 1u);  // the note is now of the edited array
    // The undo, as the window makes it: the same storage, the same size, the earlier bytes.
    std::memcpy(db->EditScanTps().data(), earlierArray.data(), earlierArray.size() * sizeof(TScanTpRec));
    db->Satellites = earlierSatellites;

    auto expected = std::make_unique<TChannelDb>(*db);
    expected->IndexScanTps();
    ASSERT_EQ(db->AddScanTp(3), 0);
    ASSERT_EQ(expected->AddScanTp(3), 0);
    expectSameArrayAndRuns(*db, *expected);
    EXPECT_EQ(db->ScanTpCount(1), 2u);
    EXPECT_EQ(db->ScanTpCount(3), 2u);
}

// Many single adds on the noted array leave what adding each to a freshly indexed copy leaves.
TEST(SortedNote, SingleAddsMatchAddsToAFreshlyIndexedArray) {
    auto db = std::make_unique<TChannelDb>();
    std::vector<std::pair<uint32_t, std::string>> sats;
    for (unsigned s = 1; s < 20; ++s) sats.emplace_back(300 + s, "S" + std::to_string(s));
    dbsetup::setSatellites(*db, sats);
    std::mt19937 random(3);
    std::vector<TScanTpRec> entries;
    for (unsigned e = 0; e < 2000; ++e)
        entries.push_back(makeScanTp(290 + random() % 40, static_cast<uint16_t>(990 + random() % 20)));
    dbsetup::setScanTps(*db, entries);
    for (unsigned i = 0; i < 300; ++i) {
        const unsigned satellite = 1 + random() % 19;
        auto fresh = std::make_unique<TChannelDb>(*db);  // a copy starts without the note
        ASSERT_EQ(db->AddScanTp(satellite), 0);
        ASSERT_EQ(fresh->AddScanTp(satellite), 0);
        expectSameArrayAndRuns(*db, *fresh);
        if (HasFailure()) return;
    }
}

// --- Each version of the check, and the runs it notes ----------------------------------------------

using scantporder::Isa;

// Back to the widest version after each test, as a load uses.
void useWidest() {
    for (const Isa isa : {Isa::Avx512, Isa::Avx2, Isa::Portable})
        if (scantporder::useIsa(isa)) return;
}

class EachVersion {
  protected:
    static bool use(Isa isa) { return scantporder::useIsa(isa); }
    ~EachVersion() { useWidest(); }
};

const auto Versions = testing::Values(Isa::Portable, Isa::Avx2, Isa::Avx512);

class OrderCheckVersion : public EachVersion, public testing::TestWithParam<std::tuple<Isa, DescentCase>> {};

// Every version sees the same descents as the others, wherever they are in the blocks and the vectors.
TEST_P(OrderCheckVersion, SeesADescentWhereverItIs) {
    const auto& [isa, c] = GetParam();
    if (!use(isa)) GTEST_SKIP() << "the processor lacks this instruction set";
    std::vector<TScanTpRec> entries = ascending(c.entries);
    if (c.at < c.entries) entries[c.at].FrequencyMhz = 1;
    EXPECT_EQ(scantporder::inOrder(entries.data(), entries.size()), c.at >= c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, OrderCheckVersion,
    testing::Combine(
        Versions,
        testing::Values(DescentCase{2, 1}, DescentCase{5, 4}, DescentCase{8, 7}, DescentCase{9, 8},
                        DescentCase{10, 9}, DescentCase{17, 16}, DescentCase{513, 505}, DescentCase{513, 512},
                        DescentCase{1025, 1}, DescentCase{1500, 1497}, DescentCase{1500, 1500},
                        // around the edges of four vectors, and in the short tail after them
                        DescentCase{3, 2}, DescentCase{4, 3}, DescentCase{16, 15}, DescentCase{33, 16},
                        DescentCase{32, 31}, DescentCase{33, 32}, DescentCase{65, 64}, DescentCase{64, 63},
                        DescentCase{40, 39}, DescentCase{41, 40}, DescentCase{39, 38}, DescentCase{63, 62},
                        DescentCase{4000, 2049}, DescentCase{4000, 3999}, DescentCase{4000, 4000})));

// The other fields' bits share the key's words and bytes: falling ones, under keys in order (some of
// them equal), leave the entries in order in every version.
TEST_P(OrderCheckVersion, IgnoresTheOtherFieldsBits) {
    const auto& [isa, c] = GetParam();
    if (!use(isa)) GTEST_SKIP() << "the processor lacks this instruction set";
    std::vector<TScanTpRec> entries;
    for (std::size_t i = 0; i < c.entries; ++i) {
        const auto down = static_cast<unsigned>(c.entries - i);
        TScanTpRec e =
            makeScanTp(static_cast<unsigned>(1 + i / 50), static_cast<uint16_t>(1000 + i / 3), 27500, 1);
        setBit2(e, down & 1);
        setSystemCode(e, down % 16);
        setFec(e, down / 3 % 16);
        setPilot(e, down / 2 & 1);
        setSpare21(e, down % 2048);
        entries.push_back(e);
    }
    EXPECT_TRUE(scantporder::inOrder(entries.data(), entries.size()));
    if (c.at < c.entries && c.at > 0) {
        // The same arrays with the polarisation, the key's lowest bits, falling at the descent's place.
        entries[c.at] = entries[c.at - 1];
        setPolarisation(entries[c.at], 0);
        setSpare21(entries[c.at], 2047);
        EXPECT_FALSE(scantporder::inOrder(entries.data(), entries.size()));
    }
}

struct RunsCase {
    const char* what;
    std::vector<unsigned> lengths;  // one run per length, SatIds rising by idStep from firstId
    unsigned firstId;
    unsigned idStep;
};

std::vector<TScanTpRec> runsOfLengths(const RunsCase& c) {
    std::vector<TScanTpRec> entries;
    for (std::size_t r = 0; r < c.lengths.size(); ++r)
        for (unsigned e = 0; e < c.lengths[r]; ++e)
            entries.push_back(makeScanTp(c.firstId + static_cast<unsigned>(r) * c.idStep,
                                         static_cast<uint16_t>(12000 - c.lengths[r] + e)));
    return entries;
}

class RunsNoted : public EachVersion, public testing::TestWithParam<std::tuple<Isa, RunsCase>> {};

// The runs the check notes on the way are the ones a search of the sorted array finds: every change of
// SatId is seen, at a block's edge, at a vector's edge or in the short tail.
TEST_P(RunsNoted, AreTheRunsOfTheSortedArray) {
    const auto& [isa, c] = GetParam();
    if (!use(isa)) GTEST_SKIP() << "the processor lacks this instruction set";
    const std::vector<TScanTpRec> entries = runsOfLengths(c);
    const scantporder::Runs want = scantporder::runsOf(entries.data(), entries.size());

    scantporder::Runs noted;
    noted.start.fill(77);
    ASSERT_TRUE(scantporder::inOrder(entries.data(), entries.size(), &noted)) << c.what;
    EXPECT_EQ(noted.start, want.start) << c.what;
    EXPECT_EQ(noted.length, want.length) << c.what;

    std::vector<TScanTpRec> copy;
    copy.reserve(entries.size());
    scantporder::Runs copied;
    ASSERT_TRUE(scantporder::appendInOrder(copy, entries.data(), entries.size(), &copied)) << c.what;
    EXPECT_EQ(copied.start, want.start) << c.what;
    EXPECT_EQ(copied.length, want.length) << c.what;
}

// An array out of order answers so and leaves the runs it was given as they were.
TEST_P(RunsNoted, AreLeftAloneWhenTheArrayIsOutOfOrder) {
    const auto& [isa, c] = GetParam();
    if (!use(isa)) GTEST_SKIP() << "the processor lacks this instruction set";
    std::vector<TScanTpRec> entries = runsOfLengths(c);
    if (entries.size() < 2) GTEST_SKIP() << "one entry is always in order";
    std::swap(entries.front(), entries.back());
    if (scantporder::inOrder(entries.data(), entries.size())) GTEST_SKIP() << "the swap kept the order";
    scantporder::Runs given;
    given.start.fill(77);
    given.length.fill(5);
    scantporder::Runs runs = given;
    EXPECT_FALSE(scantporder::inOrder(entries.data(), entries.size(), &runs));
    EXPECT_EQ(runs.start, given.start);
    EXPECT_EQ(runs.length, given.length);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RunsNoted,
    testing::Combine(
        Versions,
        testing::Values(RunsCase{"no entry", {}, 0, 1}, RunsCase{"one entry", {1}, 511, 1},
                        RunsCase{"one run across blocks", {1500}, 200, 1},
                        RunsCase{"runs ending at a block's edge", {512, 512, 1, 600}, 3, 2},
                        RunsCase{"runs ending around it", {511, 2, 510, 3, 1, 1}, 10, 1},
                        RunsCase{"runs of one, SatId 0 up", std::vector<unsigned>(300, 1), 0, 1},
                        RunsCase{"every SatId, runs of two", std::vector<unsigned>(512, 2), 0, 1},
                        RunsCase{"short runs in the tail", {7, 1, 1, 1, 2}, 500, 2},
                        RunsCase{"SatIds far apart", {40, 40, 40}, 1, 255},
                        RunsCase{"changes at four vectors' edges", {32, 32, 7, 1, 24, 33, 9}, 20, 3},
                        RunsCase{"a change at every vector's edge", std::vector<unsigned>(60, 8), 100, 1},
                        RunsCase{"runs of four", std::vector<unsigned>(90, 4), 300, 1},
                        RunsCase{"a change at the last entry", {40, 1}, 9, 1},
                        RunsCase{"a change in the last vector", {35, 6}, 9, 1},
                        RunsCase{"a change just before four vectors end", {31, 1, 31, 2}, 60, 1})));

// A load takes the runs its check noted: the satellites show the lists a fresh search of the loaded
// array gives.
TEST(RunsNotedByALoad, GiveEachSatelliteItsList) {
    auto db = std::make_unique<TChannelDb>();
    std::vector<std::pair<uint32_t, std::string>> sats;
    for (unsigned s = 0; s < 60; ++s) sats.emplace_back(400 + s, "S" + std::to_string(s));
    dbsetup::setSatellites(*db, sats);
    std::vector<unsigned> lengths;
    for (unsigned s = 0; s < 60; ++s) lengths.push_back(s % 3 == 0 ? 0 : 1 + (s * 37) % 700);
    std::vector<TScanTpRec> entries = runsOfLengths({"", lengths, 400, 1});
    dbsetup::setScanTps(*db, entries);
    db->Version = 3;
    std::vector<uint8_t> image;
    ASSERT_EQ(db->SaveToBytes(image), 0);

    auto loaded = std::make_unique<TChannelDb>();
    ASSERT_EQ(loaded->LoadFromBytes(image.data(), image.size()), 0) << loaded->LastError();
    auto searched = std::make_unique<TChannelDb>(*loaded);
    ASSERT_EQ(searched->IndexSortedScanTps(), 0);
    expectSameArrayAndRuns(*loaded, *searched);
    for (unsigned s = 0; s < 60; ++s)
        EXPECT_EQ(loaded->ScanTpCount(s + 1), lengths[s]) << "satellite " << s + 1;
}

}  // namespace
