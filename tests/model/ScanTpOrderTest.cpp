// The scan-transponder array's order at memory speed: the block-wise check a load makes while it copies,
// and the note of a sorted array that lets a single add skip reading every entry.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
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
    ASSERT_EQ(got.ScanTpArray.size(), want.ScanTpArray.size());
    EXPECT_EQ(std::memcmp(got.ScanTpArray.data(), want.ScanTpArray.data(),
                          got.ScanTpArray.size() * sizeof(TScanTpRec)),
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
    const auto earlierArray = db->ScanTpArray;
    const auto earlierSatellites = db->Satellites;
    // An edit that moves an entry from A's list to C's: the runs change, the size does not.
    TScanTpRec moved{};
    db->GetScanTp(1, 0, &moved);
    setSatId(moved, 202);
    db->PutScanTp(1, 0, &moved);
    ASSERT_EQ(db->ScanTpCount(1), 1u);  // the note is now of the edited array
    // The undo, as the window makes it: the same storage, the same size, the earlier bytes.
    std::memcpy(db->ScanTpArray.data(), earlierArray.data(), earlierArray.size() * sizeof(TScanTpRec));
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

}  // namespace
