// Satellites: identifiers, the name-sorted array and the references that follow a re-sort.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/ChannelDb.h"
#include "model/Names.h"
#include "tests/support/DbSetup.h"
#include "tests/support/DbTest.h"

namespace {

using dbsetup::listFrequencies;
using dbsetup::makeScanTp;
using dbsetup::setSatellites;

// Starts at position 0, so the placeholder comes first in every expected list.
std::vector<std::string> names(const TChannelDb& db) {
    std::vector<std::string> out;
    for (unsigned s = 0; s < db.SatelliteCount(); ++s) out.emplace_back(db.SatelliteName(s));
    return out;
}

using Satellites = DbTest;

// Transponders refer to satellites by position, so a new name that sorts in front shifts every
// reference behind it. Here Bravo moves from 1 to 2 and Charlie from 2 to 3, turning 1, 1, 2, 0
// into 2, 2, 3, 0.
TEST_F(Satellites, AddingSortsByNameAndRepointsEveryTransponder) {
    setSatellites(db(), {{200, "Bravo"}, {201, "Charlie"}});
    dbsetup::addTransponders(db(), 2, 1);
    dbsetup::addTransponders(db(), 1, 2);
    dbsetup::addTransponders(db(), 1, 0);

    // The result is the position after sorting, not the Id. The new record gets Id 128, the lowest
    // one free.
    EXPECT_EQ(db().AddSatellite("Alpha"), 1);

    EXPECT_EQ(names(db()), (std::vector<std::string>{"(none)", "Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(uint32_t{db().Satellites[1].Id}, 128u);
    const std::vector<unsigned> expected{2, 2, 3, 0};
    for (unsigned t = 0; t < 4; ++t)
        EXPECT_EQ(db().Transponders[t].SatIndex, expected[t]) << "transponder " << t;
}

TEST_F(Satellites, TablesOfPositionsFollowOrAreClearedWhenTheirSatelliteIsGone) {
    // Zulu and Mike start out of order, so the addition has to sort the whole array and not merely
    // insert the new name: Zulu goes from 1 to 3 while Mike stays at 2.
    setSatellites(db(), {{300, "Zulu"}, {301, "Mike"}});
    db().SatIndex.Entries[0] = 1;   // Zulu
    db().SatIndex.Entries[1] = 2;   // Mike
    db().SatIndex.Entries[2] = 77;  // names nothing
    db().SatEntries.Entries[0] = {1, 0x55, {1, 2}};
    db().SatEntries.Entries[1] = {9, 0x66, {3, 4}};  // names nothing
    db().Transponders[0].SatIndex = 200;
    // Brings the transponder with the stray position 200 inside the count, so that it is one of
    // those repointed.
    db().SetTransponderCount(1);

    EXPECT_EQ(db().AddSatellite("Kilo"), 1);

    EXPECT_EQ(names(db()), (std::vector<std::string>{"(none)", "Kilo", "Mike", "Zulu"}));
    EXPECT_EQ(uint32_t{db().SatIndex.Entries[0]}, 3u);
    EXPECT_EQ(uint32_t{db().SatIndex.Entries[1]}, 2u);
    // A position that named no satellite becomes 0, the placeholder. Left at 77, it could come to
    // name a satellite added later.
    EXPECT_EQ(uint32_t{db().SatIndex.Entries[2]}, 0u);
    EXPECT_EQ(db().SatEntries.Entries[0].SatIndex, 3);
    EXPECT_EQ(db().SatEntries.Entries[0].Byte1, 0x55);
    EXPECT_EQ(db().SatEntries.Entries[1].SatIndex, 0);
    // Clearing a stray entry resets its position and Byte1 together, but not Data2.
    EXPECT_EQ(db().SatEntries.Entries[1].Byte1, 0);
    EXPECT_EQ(db().SatEntries.Entries[1].Data2[1], 4) << "Data2 is kept";
    EXPECT_EQ(db().Transponders[0].SatIndex, 0);
}

// Scan transponders carry the satellite's Id and not its position, so their list is found again at
// position 2 after Zulu moves there, and the new satellite starts with none. The list comes back
// in rising frequency although 12000 was stored first.
TEST_F(Satellites, RunsMoveWithTheirSatellites) {
    setSatellites(db(), {{300, "Zulu"}});
    dbsetup::setScanTps(db(), {makeScanTp(300, 12000), makeScanTp(300, 11000)});
    EXPECT_EQ(db().AddSatellite("Alpha"), 1);
    EXPECT_EQ(listFrequencies(db(), 2), (std::vector<uint16_t>{11000, 12000}));
    EXPECT_EQ(db().ScanTpCount(1), 0u);
}

// Sorting starts after position 0: "zzz" would otherwise come last. Names compare by character
// code, and 'Z' (0x5A) is smaller than 'a' (0x61).
TEST_F(Satellites, ThePlaceholderNeverMovesAndCaseSortsUpperFirst) {
    setSatellites(db(), {{300, "alpha"}});
    storeName(db().Satellites[0].Name, "zzz", SatelliteNameLength);
    db().AddSatellite("Zeta");
    EXPECT_EQ(names(db()), (std::vector<std::string>{"zzz", "Zeta", "alpha"}));
}

// The sort has to be stable. Otherwise adding a satellite could swap two of the same name, and a
// user could no longer tell them apart by their order.
TEST_F(Satellites, EqualNamesKeepTheirOrder) {
    setSatellites(db(), {{300, "Same"}, {301, "Same"}});
    EXPECT_EQ(db().AddSatellite("Same"), 3);
    EXPECT_EQ(uint32_t{db().Satellites[1].Id}, 300u);
    EXPECT_EQ(uint32_t{db().Satellites[2].Id}, 301u);
}

// Ids are searched upwards from 128, so the gap at 129 is used before anything above 130.
TEST_F(Satellites, NewSatelliteIdTakesTheLowestFreeOne) {
    setSatellites(db(), {{128, "A"}, {130, "B"}});
    EXPECT_EQ(db().NewSatelliteId(), 129);
    std::vector<std::pair<uint32_t, std::string>> all;
    // The size limit ends this loop first: 255 satellites take Ids 128 to 382, which makes 383 the
    // next free one.
    for (uint32_t id = 128; id <= 499 && all.size() < 255; ++id) all.emplace_back(id, "S");
    setSatellites(db(), all);
    EXPECT_EQ(db().NewSatelliteId(), 128 + 255);
}

TEST_F(Satellites, AddingToAFullArrayOrWithoutAnArrayIsRefused) {
    // Without a loaded array the call is refused; it does not create one.
    EXPECT_EQ(db().AddSatellite("A"), -1) << "nothing loaded";
    // 255 satellites and the placeholder fill all 256 records.
    std::vector<std::pair<uint32_t, std::string>> all(255, {1, "S"});
    setSatellites(db(), all);
    ASSERT_EQ(db().SatelliteCount(), 256u);
    // A copy by value, so the byte comparison below can prove that the refused call changed
    // nothing, not even the order.
    const auto before = db().Satellites;
    EXPECT_EQ(db().AddSatellite("B"), -1);
    EXPECT_EQ(db().SatelliteCount(), 256u);
    EXPECT_EQ(std::memcmp(before.data(), db().Satellites.data(), before.size() * sizeof before[0]), 0);
    EXPECT_EQ(db().AddSatellite(nullptr), -1);
}

// The header's nine bits can claim up to 511 satellites, more than the array holds. Capping the
// count keeps loops inside the array and makes the database count as full.
TEST_F(Satellites, AHeaderCountBeyondTheArrayIsCappedAtIt) {
    setSatellites(db(), {});
    setSatCount(db().SatHeader, 511);
    EXPECT_EQ(db().SatelliteCount(), 256u);
    EXPECT_EQ(db().AddSatellite("A"), -1);
}

TEST_F(Satellites, AddingKeepsTheHeaderWordsOtherBits) {
    setSatellites(db(), {{300, "A"}});
    // This mask is every bit outside the count, bits 0 to 9 and 19 to 31. Adding a satellite may
    // raise only the count, here from 2 to 3.
    db().SatHeader.Packed |= 0xFFF803FFu;
    db().AddSatellite("B");
    EXPECT_EQ(db().SatelliteCount(), 3u);
    EXPECT_EQ(db().SatHeader.Packed & 0xFFF803FFu, 0xFFF803FFu);
}

// Longer names are cut without an error, which leaves room for the terminator at index 24.
TEST_F(Satellites, NamesAreStoredWithAtMost24Characters) {
    setSatellites(db(), {{300, "A"}});
    const int index = db().AddSatellite("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    EXPECT_EQ(db().SatelliteName(index), "ABCDEFGHIJKLMNOPQRSTUVWX");
    // Renaming does not sort again: the new name sorts after the one at position 2, yet the record
    // stays at position 1.
    EXPECT_EQ(db().RenameSatellite(1, "QRSTUVWXYZ0123456789ABCDEFGH"), 0);
    EXPECT_EQ(db().SatelliteName(1), "QRSTUVWXYZ0123456789ABCD");
    EXPECT_EQ(db().Satellites[1].Name[24], '\0');
    // Position 3 is the first one past the placeholder and the two satellites.
    EXPECT_EQ(db().RenameSatellite(3, "x"), -1);
    EXPECT_EQ(db().RenameSatellite(1, nullptr), -1);
}

TEST_F(Satellites, SatelliteNameNeverOverrunsItsField) {
    setSatellites(db(), {{300, "A"}});
    // Fills the whole field and leaves no terminator, so a reader looking for one would run on
    // into the next field.
    std::memset(db().Satellites[1].Name, 'N', NameFieldSize);
    EXPECT_EQ(db().SatelliteName(1).size(), 25u);
    char out[25];
    // The copying form gives up the 25th character to make room for the terminator, so a buffer of
    // 25 is enough.
    db().SatelliteName(1, out);
    EXPECT_EQ(std::string(out), std::string(24, 'N'));
    // For a missing satellite the buffer is emptied, so the previous name does not linger in it.
    EXPECT_EQ(db().SatelliteName(2, out), "");
    EXPECT_STREQ(out, "");
}

// These two calls return 1 for success and 0 for failure, unlike renaming and deleting, where 0 is
// success and -1 a refusal.
TEST_F(Satellites, PositionIsReadAndWrittenAsAPair) {
    setSatellites(db(), {{300, "A"}});
    const TSatPosition west{-123, 7};
    EXPECT_EQ(db().SetSatellitePosition(1, &west), 1);
    TSatPosition out{};
    EXPECT_EQ(db().GetSatellitePosition(1, &out), 1);
    EXPECT_EQ(out.Position, -123);
    EXPECT_EQ(out.Word34, 7);
    EXPECT_EQ(db().GetSatellitePosition(2, &out), 0);
    EXPECT_EQ(db().SetSatellitePosition(2, &west), 0);
    EXPECT_EQ(db().GetSatellitePosition(1, nullptr), 0);
    EXPECT_EQ(db().SetSatellitePosition(1, nullptr), 0);
}

}  // namespace

namespace {

using Indexes = std::vector<unsigned>;

// Alpha (Id 300) at 1, Bravo (301) at 2, Charlie (302) at 3, Delta (303) at 4, each with its own scan
// transponders, and one entry of no satellite. Transponders name Alpha, Delta, the placeholder and
// nothing; two channels use Alpha's transponder, one Delta's. Every table of positions names each
// satellite once, and one entry of each names nothing.
class SatelliteDeletion : public DbTest {
  protected:
    // The order matters: satellites come first so that positions 1 to 4 exist, then their scan
    // transponders, then the transponders and channels that refer to them.
    void SetUp() override {
        setSatellites(db(), {{300, "Alpha"}, {301, "Bravo"}, {302, "Charlie"}, {303, "Delta"}});
        dbsetup::setScanTps(db(), {makeScanTp(300, 11000), makeScanTp(301, 12000), makeScanTp(301, 12100),
                                   makeScanTp(302, 10000), makeScanTp(303, 11500), makeScanTp(7, 10500)});
        // Gives transponders 0 to 3 the positions 1, 4, 0 and 200. Bravo and Charlie stay unused,
        // so only they can be deleted.
        for (uint8_t sat : {1, 4, 0, 200}) dbsetup::addTransponders(db(), 1, sat);
        dbsetup::addChannel(db(), {.tp = 0});
        dbsetup::addChannel(db(), {.tp = 1});
        dbsetup::addChannel(db(), {.tp = 0});
        dbsetup::addChannel(db(), {.tp = 9});  // names no transponder
        // Entry i names satellite i, so an expected table shows directly where each satellite
        // went. Entry 5 names nothing.
        for (unsigned i = 0; i < 6; ++i) db().SatIndex.Entries[i] = i == 5 ? 77 : i;
        for (uint8_t i = 0; i < 6; ++i)
            db().SatEntries.Entries[i] = {
                static_cast<uint8_t>(i == 5 ? 9 : i), static_cast<uint8_t>(0x50 + i), {i, 7}};
    }
    Indexes satIndexTable() { return Indexes(db().SatIndex.Entries, db().SatIndex.Entries + 6); }
    // Each SatEntryTable entry as SatIndex * 256 + Byte1.
    Indexes satEntries() {
        Indexes out;
        // Packing both values into one number keeps the expected rows short: position 1 with Byte1
        // 0x51 reads as 0x151.
        for (unsigned i = 0; i < 6; ++i)
            out.push_back(db().SatEntries.Entries[i].SatIndex * 256u + db().SatEntries.Entries[i].Byte1);
        return out;
    }
    Indexes transponders() {
        Indexes out;
        for (unsigned t = 0; t < db().TransponderCount(); ++t) out.push_back(db().Transponders[t].SatIndex);
        return out;
    }
    // Starts at position 1, since the placeholder has no list of its own to compare.
    std::vector<std::vector<uint16_t>> lists() {
        std::vector<std::vector<uint16_t>> out;
        for (unsigned s = 1; s < db().SatelliteCount(); ++s) out.push_back(listFrequencies(db(), s));
        return out;
    }
};

// The first field is the position to delete; the others describe the whole state expected
// afterwards.
struct DeleteCase {
    uint32_t satellite;
    std::vector<std::string> names;
    Indexes satIndexTable, satEntries, transponders;
    std::vector<std::vector<uint16_t>> lists;
};
// The fixture is an ordinary one, so the parameter comes in through the separate interface class.
class DeleteSatelliteTest : public SatelliteDeletion, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteSatelliteTest, RemovesItsListAndRepointsEveryReferenceByPosition) {
    // Both numbers are taken before the deletion, which changes the header count and moves another
    // satellite to this position.
    const unsigned entriesBefore = db().ScanTpHeader.Count;
    const unsigned removed = db().ScanTpCount(GetParam().satellite);
    ASSERT_EQ(db().DeleteSatellite(GetParam().satellite), 0);
    EXPECT_EQ(names(db()), GetParam().names);
    EXPECT_EQ(satIndexTable(), GetParam().satIndexTable);
    EXPECT_EQ(satEntries(), GetParam().satEntries);
    // SetUp made the entry at this index the one that named the deleted satellite, so this is the
    // entry that was cleared.
    EXPECT_EQ(db().SatEntries.Entries[GetParam().satellite].Data2[1], 7) << "Data2 is kept";
    EXPECT_EQ(transponders(), GetParam().transponders);
    EXPECT_EQ(lists(), GetParam().lists);
    EXPECT_EQ(db().ScanTpHeader.Count, entriesBefore - removed) << "the entry of no satellite stays";
    EXPECT_EQ(db().ScanTps().size(), db().ScanTpHeader.Count);
    // Five satellites became four, so position 4 lies past the new count. The array keeps its
    // record, which must not hold on to the old data.
    EXPECT_EQ(uint32_t{db().Satellites[4].Id}, 0u) << "the freed record is cleared";
}

// Deleting 2 clears references to it and lowers those above it: the table 0, 1, 2, 3, 4, 77
// becomes 0, 1, 0, 2, 3, 0, and transponder position 4 becomes 3. Stray positions end at 0 as
// well. Deleting 3 shows that positions below the gap, such as Bravo's 2, stay.
INSTANTIATE_TEST_SUITE_P(Satellites, DeleteSatelliteTest,
                         testing::Values(DeleteCase{2,
                                                    {"(none)", "Alpha", "Charlie", "Delta"},
                                                    {0, 1, 0, 2, 3, 0},
                                                    {0x050, 0x151, 0x000, 0x253, 0x354, 0x000},
                                                    {1, 3, 0, 0},
                                                    {{11000}, {10000}, {11500}}},
                                         DeleteCase{3,
                                                    {"(none)", "Alpha", "Bravo", "Delta"},
                                                    {0, 1, 2, 0, 3, 0},
                                                    {0x050, 0x151, 0x252, 0x000, 0x354, 0x000},
                                                    {1, 3, 0, 0},
                                                    {{11000}, {12000, 12100}, {11500}}}));

// A refusal has its own result when the satellite is in use, so a caller can tell that from a bad
// position. Nothing may change, and even the stray positions 77 and 200 stay, though a successful
// deletion would clear them.
TEST_F(SatelliteDeletion, ASatelliteInUseThePlaceholderAndMissingOnesAreRefused) {
    const auto satellites = db().Satellites;
    const auto entries = db().ScanTps();
    EXPECT_EQ(db().DeleteSatellite(1), SatelliteInUse);
    EXPECT_EQ(db().DeleteSatellite(4), SatelliteInUse);
    EXPECT_EQ(db().DeleteSatellite(0), -1);
    EXPECT_EQ(db().DeleteSatellite(5), -1);
    EXPECT_EQ(db().SatelliteCount(), 5u);
    EXPECT_EQ(
        std::memcmp(satellites.data(), db().Satellites.data(), satellites.size() * sizeof satellites[0]), 0);
    EXPECT_EQ(std::memcmp(entries.data(), db().ScanTps().data(), entries.size() * sizeof entries[0]), 0);
    EXPECT_EQ(satIndexTable(), (Indexes{0, 1, 2, 3, 4, 77}));
    EXPECT_EQ(transponders(), (Indexes{1, 4, 0, 200}));
    TChannelDb unloaded;
    EXPECT_EQ(unloaded.DeleteSatellite(1), -1);
}

TEST_F(SatelliteDeletion, CountsTheTranspondersAndChannelsThatUseASatellite) {
    // Each pair is transponders, then channels. Channels are counted through their transponder:
    // two use transponder 0 on Alpha, one uses transponder 1 on Delta. The channel naming
    // transponder 9 and the transponder at position 200 count for no satellite.
    const std::vector<std::pair<unsigned, unsigned>> expected{{1, 0}, {1, 2}, {0, 0}, {0, 0}, {1, 1}};
    for (uint32_t s = 0; s < 5; ++s) {
        EXPECT_EQ(db().TranspondersOnSatellite(s), expected[s].first) << "satellite " << s;
        EXPECT_EQ(db().ChannelsOnSatellite(s), expected[s].second) << "satellite " << s;
    }
}

// Two satellites with one Id share one list; deleting one of them leaves the other its list.
TEST_F(SatelliteDeletion, AListSharedThroughAnIdStaysWithTheOtherSatellite) {
    db().Satellites[3].Id = 301;  // Charlie now shares Bravo's Id
    // The Id was written directly into the record, so the index of the lists has to be rebuilt
    // before anything relies on it.
    db().IndexScanTps();
    ASSERT_EQ(db().DeleteSatellite(2), 0);
    EXPECT_EQ(names(db()), (std::vector<std::string>{"(none)", "Alpha", "Charlie", "Delta"}));
    // Charlie has moved down to position 2 and still finds the two entries with Id 301, which a
    // deletion looking only at the Id would have removed.
    EXPECT_EQ(listFrequencies(db(), 2), (std::vector<uint16_t>{12000, 12100}));
    EXPECT_EQ(satIndexTable(), (Indexes{0, 1, 0, 2, 3, 0})) << "by position, not by Id";
}

}  // namespace
