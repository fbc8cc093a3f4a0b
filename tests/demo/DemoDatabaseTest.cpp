// The demo database: consistent in every reference whatever it is built from, and the same bytes each time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "demo/DemoDatabase.h"
#include "demo/ScanTables.h"
#include "model/Names.h"
#include "model/RecordBytes.h"
#include "tests/support/TempDir.h"

namespace {

// The search covers exactly N bytes, so a name that fills its field without a terminator gives
// false instead of a read past the array.
template <std::size_t N>
bool hasNul(const char (&field)[N]) {
    return std::memchr(field, 0, N) != nullptr;
}

// Looks for a channel transponder in the scan list of its satellite by frequency, symbol rate and
// polarisation. The scan entry holds whole MHz, so the kHz value is divided with the remainder
// dropped: 10719000 matches an entry of 10719.
bool listHolds(const TChannelDb& db, unsigned satellite, const TTransponderRec& t) {
    for (unsigned e = 0; e < db.ScanTpCount(satellite); ++e) {
        TScanTpRec r{};
        db.GetScanTp(satellite, e, &r);
        if (r.FrequencyMhz == t.FrequencyKhz / 1000 && r.SymbolRate == t.SymbolRate &&
            (polarisation(r) != 0) == isVertical(t))
            return true;
    }
    return false;
}

// Checks the satellite table and the scan lists hung on it. An ASSERT that fails here returns from
// this helper only, so the calling test goes on to its next check. Satellite 0 is left out of the
// checks on name, Id and position, which start at 1.
void expectSatellitesConsistent(const TChannelDb& db) {
    ASSERT_EQ(db.Satellites.size(), MaxSatellites);
    ASSERT_GE(db.SatelliteCount(), 2u);
    std::set<uint32_t> ids;
    for (unsigned s = 1; s < db.SatelliteCount(); ++s) {
        const TSatelliteRec& sat = db.Satellites[s];
        EXPECT_TRUE(hasNul(sat.Name)) << "satellite " << s;
        EXPECT_FALSE(nameText(sat.Name).empty()) << "satellite " << s;
        // insert reports false in second when the Id is already in the set, which is how a
        // duplicate shows. The filled set then serves the SatId check on the scan transponders
        // below.
        EXPECT_TRUE(ids.insert(sat.Id).second) << "satellite " << s << " shares its Id";
        EXPECT_GE(uint32_t{sat.Id}, 128u);
        EXPECT_LE(uint32_t{sat.Id}, 499u);
        EXPECT_LE(std::abs(int{sat.Position}), 1800) << "satellite " << s;
        // Satellite 0 takes no part in the name order, so the first pair compared is 1 and 2.
        // Equal names pass.
        if (s > 1) {
            EXPECT_LE(TChannelDb::CompareSatelliteName(db.Satellites[s - 1], sat), 0) << "satellite " << s;
        }
    }
    ASSERT_EQ(db.ScanTpHeader.Count, db.ScanTps().size());
    unsigned listed = 0;
    // Satellite 0 is counted too, so the sum covers the whole table and an entry that no
    // satellite's list accounts for makes the totals differ.
    for (unsigned s = 0; s < db.SatelliteCount(); ++s) listed += db.ScanTpCount(s);
    EXPECT_EQ(listed, db.ScanTps().size()) << "every scan transponder belongs to a satellite's list";
    for (const TScanTpRec& r : db.ScanTps()) {
        // The set holds the Ids of satellites 1 and up, so an entry whose SatId matches none of
        // them is an orphan.
        EXPECT_TRUE(ids.count(satId(r))) << "SatId " << satId(r);
        EXPECT_GE(r.FrequencyMhz, TuningLimitsMhz.min);
        EXPECT_GT(r.SymbolRate, 0);
        EXPECT_EQ(bit2(r), 1u);
        EXPECT_LE(polarisation(r), 1u);
        EXPECT_LE(systemCode(r), 2u);
        EXPECT_LE(fec(r), 10u);
        // The FEC is one the satellite page offers for the entry's system.
        static const std::set<unsigned> offered[3] = {
            {0, 1, 2, 3, 4, 5, 8, 9}, {1, 2, 3, 5, 8, 9}, {0, 1, 2, 5, 7, 10}};
        // The EXPECT_LE on the system code above does not stop the loop, so this guard keeps a
        // code of 3 or more from indexing past the three sets.
        if (systemCode(r) <= 2) {
            // For example, FEC 7 passes for system 2 but fails for system 1, whose set goes from 5
            // to 8.
            EXPECT_TRUE(offered[systemCode(r)].count(fec(r)))
                << "system " << systemCode(r) << " fec " << fec(r);
        }
    }
}

// Follows each reference from channel to transponder to satellite, then back the other way for
// unused transponders. References that later serve as an index are checked with ASSERT, because
// going on with a bad one would read outside a table.
void expectChannelsConsistent(const TChannelDb& db) {
    ASSERT_GT(db.TransponderCount(), 0u);
    ASSERT_LE(db.TransponderCount(), MaxTransponders);
    ASSERT_GT(db.ChannelCount(), 0u);
    ASSERT_LE(db.ChannelCount(), MaxChannels);
    for (unsigned t = 0; t < db.TransponderCount(); ++t) {
        const TTransponderRec& tp = db.Transponders[t];
        // Satellite 0 is no valid owner of a transponder, hence the lower bound of 1.
        ASSERT_GE(tp.SatIndex, 1u) << "transponder " << t;
        ASSERT_LT(tp.SatIndex, db.SatelliteCount()) << "transponder " << t;
        EXPECT_TRUE(listHolds(db, tp.SatIndex, tp))
            << "transponder " << t << " is not in its satellite's list";
    }
    std::vector<bool> used(db.TransponderCount());
    std::vector<uint16_t> numbers;
    // A service is identified by its ServiceId together with its transponder, so the same
    // ServiceId may recur on another transponder but not on the same one.
    std::set<std::pair<uint16_t, unsigned>> identities;
    unsigned tv = 0;
    for (unsigned c = 0; c < db.ChannelCount(); ++c) {
        const TChannelRec& ch = db.Channels[c];
        // Must stop here on failure, since the next line uses the index to write into used.
        ASSERT_LT(tpIndex(ch), db.TransponderCount()) << "channel " << c;
        used[tpIndex(ch)] = true;
        numbers.push_back(ch.Number);
        EXPECT_TRUE(identities.insert({ch.ServiceId, tpIndex(ch)}).second) << "channel " << c;
        EXPECT_TRUE(hasNul(ch.Name)) << "channel " << c;
        EXPECT_FALSE(nameText(ch.Name).empty()) << "channel " << c;
        EXPECT_TRUE(ch.VideoPid != 0 || ch.AudioPid != 0) << "channel " << c << " is neither TV nor radio";
        // 0x1FFF is the PID of null packets in an MPEG transport stream, the top of the 13-bit
        // range, so no real stream may have it. A PID of 0 passes.
        for (uint16_t pid : {ch.VideoPid, ch.AudioPid, ch.Ac3Pid, ch.PcrPid, ch.TtxPid, ch.PmtPid})
            EXPECT_LT(pid, 0x1FFF) << "channel " << c;
        if (ch.VideoPid != 0) ++tv;
    }
    EXPECT_TRUE(std::all_of(used.begin(), used.end(), [](bool u) { return u; }))
        << "a transponder no channel uses";
    std::sort(numbers.begin(), numbers.end());
    // Channels may carry their numbers in any order, so they are sorted first. Comparing with i +
    // 1 then catches both gaps and duplicates: 1, 2, 2 fails at i = 2, where 3 is expected.
    for (unsigned i = 0; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], i + 1) << "numbers are not 1..n";
    // Holds for a freshly built database, whose view is still the start view. tv counts the
    // channels with a video PID.
    EXPECT_EQ(db.ViewCount(), tv) << "the start view is the TV view";
}

// Walks all MaxFavLists lists, not just those in use, so leftovers in an unused list are found as
// well. Pass everyListUsed as false when the source has too few channels to fill each list.
void expectFavouritesConsistent(const TChannelDb& db, bool everyListUsed) {
    ASSERT_GE(db.FavListCount(), 3u);
    for (unsigned list = 0; list < MaxFavLists; ++list) {
        const auto l = static_cast<uint8_t>(list);
        EXPECT_TRUE(hasNul(db.Fav.Names[list])) << "list " << list;
        std::set<uint16_t> members;
        for (unsigned slot = 0; slot < MaxFavSlots; ++slot) {
            const uint16_t member = db.Fav.Slots[list][slot];
            // Members sit packed at the front: with a count of 3, slots 0 to 2 hold channels and
            // every slot from 3 on must hold EmptyFavSlot.
            if (slot >= db.FavCount(l)) {
                EXPECT_EQ(member, EmptyFavSlot) << "list " << list << " slot " << slot;
                continue;
            }
            EXPECT_LT(member, db.ChannelCount()) << "list " << list << " slot " << slot;
            // A channel may be in several lists, but only once in the same list; the set is new
            // for each list.
            EXPECT_TRUE(members.insert(member).second) << "list " << list << " slot " << slot;
        }
        if (everyListUsed && list < db.FavListCount()) {
            EXPECT_GT(db.FavCount(l), 0u) << "list " << list << " is empty";
        }
    }
}

using recordbytes::sameBytes;

// Compares the stored bytes member by member rather than through accessors, so a difference in
// bytes that no accessor reads still fails. A new member of the database needs its own line here,
// or the rebuild and fallback tests will not notice it.
void expectSameBytes(const TChannelDb& a, const TChannelDb& b) {
    EXPECT_EQ(a.Version, b.Version);
    EXPECT_EQ(a.ChannelCount(), b.ChannelCount());
    EXPECT_EQ(a.TransponderCount(), b.TransponderCount());
    EXPECT_TRUE(sameBytes(a.Channels, b.Channels));
    EXPECT_TRUE(sameBytes(a.Transponders, b.Transponders));
    EXPECT_TRUE(sameBytes(a.Settings, b.Settings));
    EXPECT_TRUE(sameBytes(a.Fav, b.Fav));
    EXPECT_TRUE(sameBytes(a.SatIndex, b.SatIndex));
    EXPECT_TRUE(sameBytes(a.SatEntries, b.SatEntries));
    EXPECT_TRUE(sameBytes(a.Opaque, b.Opaque));
    EXPECT_TRUE(sameBytes(a.BitsA, b.BitsA));
    EXPECT_TRUE(sameBytes(a.BitsB, b.BitsB));
    EXPECT_TRUE(sameBytes(a.SatHeader, b.SatHeader));
    EXPECT_TRUE(sameBytes(a.ScanTpHeader, b.ScanTpHeader));
    // The sizes must match before memcmp, whose length comes from a alone; a shorter b would be
    // read past its end. The same goes for the scan transponders below.
    ASSERT_EQ(a.Satellites.size(), b.Satellites.size());
    EXPECT_EQ(
        std::memcmp(a.Satellites.data(), b.Satellites.data(), a.Satellites.size() * sizeof(TSatelliteRec)),
        0);
    ASSERT_EQ(a.ScanTps().size(), b.ScanTps().size());
    EXPECT_EQ(std::memcmp(a.ScanTps().data(), b.ScanTps().data(), a.ScanTps().size() * sizeof(TScanTpRec)),
              0);
}

// Two tuning files in the two forms, one of them with a transponder the list cannot hold.
void writeFixture(const TempDir& dir) {
    // The one-line form. The last line, 12015 MHz with 16APSK, is the one that must be dropped:
    // the expected list for Thor ends at 11325.
    dir.write("Thor-1.0W",
              "# freq pol sr fec\nS 10872000 V 25000000 3/4\nS 11216000 V 24500000 7/8\n"
              "S2 11325000 H 24500000 3/4 AUTO 8PSK\nS2 12015000 H 30000000 3/4 AUTO 16APSK\n");
    // The block form, with the higher frequency first on purpose of the order check: the expected
    // list has 10719 before 12476.
    dir.write("Hotbird-13.0E",
              "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS2\n\tFREQUENCY = 12476000\n\tPOLARIZATION = HORIZONTAL\n"
              "\tSYMBOL_RATE = 29900000\n\tINNER_FEC = 3/4\n\tMODULATION = QPSK\n\tPILOT = ON\n"
              "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n\tPOLARIZATION = VERTICAL\n"
              "\tSYMBOL_RATE = 27500000\n\tINNER_FEC = AUTO\n");
}

enum class Source { Fixture, Builtin, Installed };

// Builds one database per source in SetUp and keeps next to it the satellites it should hold, read
// from the same folder. The tests then compare the two or rebuild from folder_, so dir_ has to
// live as long as the test.
class BuiltDatabase : public testing::TestWithParam<Source> {
  protected:
    void SetUp() override {
        switch (GetParam()) {
            case Source::Fixture:
                writeFixture(dir_);
                folder_ = dir_.path();
                break;
            // The folder exists but is empty, so nothing is read from it and the built-in
            // satellites are used.
            case Source::Builtin: folder_ = dir_.path(); break;
            case Source::Installed:
                folder_ = DefaultScanTablesDir();
                // GTEST_SKIP returns from SetUp and the test body does not run, so db_ is never
                // looked at unbuilt.
                if (folder_.empty()) GTEST_SKIP() << "no tuning files installed";
                break;
        }
        expected_ = ReadScanTables(folder_);
        // Repeats the fallback expected of BuildDemoDatabase, so that expected_ is right for a
        // folder without usable files too.
        if (expected_.empty()) expected_ = BuiltinSatellites();
        ASSERT_EQ(BuildDemoDatabase(*db_, folder_), 0);
    }

    TempDir dir_;
    std::string folder_;
    std::vector<DemoSatellite> expected_;
    std::unique_ptr<TChannelDb> db_ = std::make_unique<TChannelDb>();
};

TEST_P(BuiltDatabase, HoldsEverySatelliteOfItsSourceSortedByName) {
    // Stable, so satellites of equal name keep the order in which they were read.
    std::stable_sort(expected_.begin(), expected_.end(),
                     [](const DemoSatellite& a, const DemoSatellite& b) { return a.name < b.name; });
    // One more than expected because satellite 0 comes from no source. Stopping on a mismatch
    // keeps expected_[s - 1] within bounds.
    ASSERT_EQ(db_->SatelliteCount(), expected_.size() + 1);
    for (unsigned s = 1; s < db_->SatelliteCount(); ++s) {
        const DemoSatellite& want = expected_[s - 1];
        EXPECT_EQ(db_->SatelliteName(s), want.name);
        EXPECT_EQ(int16_t{db_->Satellites[s].Position}, want.position) << want.name;
        EXPECT_EQ(db_->ScanTpCount(s), want.transponders.size()) << want.name;
    }
}

TEST_P(BuiltDatabase, IsConsistentInEveryReference) {
    EXPECT_EQ(db_->Version, 3u);
    EXPECT_EQ(db_->Settings.StartView, 1);
    EXPECT_EQ(db_->CurrentChannel(), 1u);
    EXPECT_EQ(db_->ListMode(), 0);
    expectSatellitesConsistent(*db_);
    expectChannelsConsistent(*db_);
    // Two small files make a few dozen channels; the real sets make a few hundred, in every list.
    const bool realSet = GetParam() != Source::Fixture;
    if (realSet) {
        EXPECT_GE(db_->ChannelCount(), 100u);
    }
    expectFavouritesConsistent(*db_, realSet);
}

TEST_P(BuiltDatabase, IsTheSameByteForByteWhenBuiltAgain) {
    auto again = std::make_unique<TChannelDb>();
    // Whatever the target held before does not show through.
    ASSERT_EQ(BuildDemoDatabase(*again, ""), 0);
    // Marks two places that expectSameBytes compares, so a build that failed to clear its target
    // would differ from db_.
    again->Opaque.Bytes[7] = 0x5A;
    again->SetBitA(3);
    ASSERT_EQ(BuildDemoDatabase(*again, folder_), 0);
    expectSameBytes(*db_, *again);
}

// A new user tries "Add  Satellite" on the demo; a full table would refuse it.
TEST_P(BuiltDatabase, LeavesRoomToAddSatellites) {
    for (int i = 0; i < 5; ++i) {
        const std::string name = "ADDED " + std::to_string(i);
        EXPECT_GE(db_->AddSatellite(name.c_str()), 0) << name;
    }
}

TEST(DemoDatabase, LeavesRoomToAddSatellitesEvenFromManyTuningFiles) {
    TempDir dir;
    for (unsigned i = 0; i < 300; ++i) {
        char name[32];
        // The running number keeps all 300 names distinct, while the remainder keeps the positions
        // between 0 and 179 degrees: file 181 is Sat181-1.0E.
        std::snprintf(name, sizeof name, "Sat%03u-%u.0E", i, i % 180);
        dir.write(name, "S 11000000 H 27500000 3/4\n");
    }
    auto db = std::make_unique<TChannelDb>();
    ASSERT_EQ(BuildDemoDatabase(*db, dir.path()), 0);
    // Satellite 0 and 250 of the 300 files; the other 50 are left out. The five added next bring
    // the table to 256.
    EXPECT_EQ(db->SatelliteCount(), 251u);
    for (int i = 0; i < 5; ++i) EXPECT_GE(db->AddSatellite(("ADDED " + std::to_string(i)).c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, BuiltDatabase,
                         testing::Values(Source::Fixture, Source::Builtin, Source::Installed));

TEST(DemoDatabase, ScanTransponderFieldsComeFromTheFiles) {
    TempDir dir;
    writeFixture(dir);
    auto db = std::make_unique<TChannelDb>();
    ASSERT_EQ(BuildDemoDatabase(*db, dir.path()), 0);

    ASSERT_EQ(db->SatelliteCount(), 3u);
    EXPECT_EQ(db->SatelliteName(1), "Hotbird 13.0E");
    EXPECT_EQ(db->SatelliteName(2), "Thor 1.0W");
    // Ids are handed out in name order: Hotbird gets 128 although writeFixture writes Thor first.
    EXPECT_EQ(uint32_t{db->Satellites[1].Id}, 128u) << "added first";
    EXPECT_EQ(uint32_t{db->Satellites[2].Id}, 129u);

    struct Row {
        uint16_t mhz, symbolRate;
        unsigned polarisation, system, fec, pilot;
    };
    // Expected entries by satellite, in order of frequency. Read against the fixture, an S line or
    // DVBS block gives system 2, S2 with QPSK gives 0 and S2 with 8PSK gives 1. FEC 3/4 becomes 2,
    // 7/8 becomes 7 and AUTO on DVBS becomes 10. Symbol rates lose their last three digits,
    // 29900000 giving 29900.
    const std::vector<std::vector<Row>> lists{
        {{10719, 27500, 1, 2, 10, 0}, {12476, 29900, 0, 0, 2, 1}},
        {{10872, 25000, 1, 2, 2, 0}, {11216, 24500, 1, 2, 7, 0}, {11325, 24500, 0, 1, 2, 0}}};
    for (unsigned s = 1; s <= 2; ++s) {
        ASSERT_EQ(db->ScanTpCount(s), lists[s - 1].size()) << "satellite " << s;
        for (unsigned e = 0; e < lists[s - 1].size(); ++e) {
            TScanTpRec r{};
            db->GetScanTp(s, e, &r);
            const Row& want = lists[s - 1][e];
            EXPECT_EQ(r.FrequencyMhz, want.mhz);
            EXPECT_EQ(r.SymbolRate, want.symbolRate);
            EXPECT_EQ(polarisation(r), want.polarisation) << want.mhz;
            EXPECT_EQ(systemCode(r), want.system) << want.mhz;
            EXPECT_EQ(fec(r), want.fec) << want.mhz;
            EXPECT_EQ(pilot(r), want.pilot) << want.mhz;
            EXPECT_EQ(satId(r), db->Satellites[s].Id) << want.mhz;
        }
    }
}

// Every folder without a usable file gives the very same built-in database.
TEST(DemoDatabase, FallsBackToTheBuiltinSetWithoutUsableFiles) {
    TempDir empty, junk;
    const char junkBytes[] = "\0\x01\xFF[CHANNEL]\nFREQUENCY = x\n";
    // The length is passed because the text starts with a NUL and would otherwise count as empty;
    // the 1 taken off is the terminator of the literal.
    junk.write("Astra-19.2E", std::string(junkBytes, sizeof junkBytes - 1));
    junk.write("notes.txt", "nothing to tune here\n");
    auto reference = std::make_unique<TChannelDb>();
    ASSERT_EQ(BuildDemoDatabase(*reference, ""), 0);
    EXPECT_EQ(reference->SatelliteCount(), BuiltinSatellites().size() + 1);
    // Three ways to have nothing usable: an empty folder, one that does not exist, and one whose
    // files hold no valid transponder.
    for (const std::string& folder : {empty.path(), empty.path() + "/missing", junk.path()}) {
        SCOPED_TRACE(folder);
        auto db = std::make_unique<TChannelDb>();
        ASSERT_EQ(BuildDemoDatabase(*db, folder), 0);
        expectSameBytes(*reference, *db);
    }
}

TEST(DemoDatabase, OddTuningFilesNeitherBreakNorOverflowIt) {
    TempDir dir;
    std::string huge;
    for (unsigned i = 0; i < 20000; ++i)
        huge += "[CHANNEL]\nFREQUENCY = " + std::to_string(950000 + 7 * i) +
                "\nPOLARIZATION = H\nSYMBOL_RATE = 999\n";
    dir.write("Huge-1.0E", huge);  // beyond what is read of a file, all symbol rates too low
    dir.write("Many-2.0E", std::string(3 << 20, 'S') + "\n");
    std::string garbage;
    // A fixed formula instead of random bytes, so each run sees the same garbage.
    for (unsigned i = 0; i < 70000; ++i) garbage.push_back(static_cast<char>((i * 7919u) >> 3));
    dir.write("Garbage-3.0E", garbage);
    // Only the third line is usable, and it lies at the upper edge: 13875999 becomes 13875 MHz and
    // 45000999 becomes 45000. The first frequency is 1000 times 2^32 and the second symbol rate is
    // 2^64, so both would wrap to 0 in narrower arithmetic. 949999 and 13876000 fall just outside
    // the frequency range, and 999 is too low a symbol rate.
    dir.write(
        "Numbers-4.0E",
        "S 4294967296000 H 27500000 3/4\nS 11000000 H 18446744073709551616 3/4\nS 13875999 V 45000999 3/4\n"
        "S 949999 H 27500000 3/4\nS 13876000 H 27500000 3/4\nS 11000000 V 999 3/4\n");
    dir.write(std::string(200, 'N') + "-5.0E", "S 11000000 H 27500000 3/4\n");

    auto db = std::make_unique<TChannelDb>();
    ASSERT_EQ(BuildDemoDatabase(*db, dir.path()), 0);

    ASSERT_EQ(db->SatelliteCount(), 3u) << "the files with a usable transponder";
    // The 200 letters are cut to 19 so that the position at the end of the name survives.
    EXPECT_EQ(db->SatelliteName(1), std::string(19, 'N') + " 5.0E");
    EXPECT_EQ(db->SatelliteName(2), "Numbers 4.0E");
    ASSERT_EQ(db->ScanTpCount(2), 1u);
    TScanTpRec r{};
    db->GetScanTp(2, 0, &r);
    EXPECT_EQ(r.FrequencyMhz, 13875);
    EXPECT_EQ(r.SymbolRate, 45000);
    expectSatellitesConsistent(*db);
    expectChannelsConsistent(*db);
    // Two usable transponders make too few channels to demand a member in every list.
    expectFavouritesConsistent(*db, false);
}

}  // namespace
