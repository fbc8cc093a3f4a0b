// Satellite transponder lists: one sorted flat array cut into one run per satellite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>

#include "model/ChannelDb.h"
#include "tests/support/DbSetup.h"
#include "tests/support/DbTest.h"

namespace {

using dbsetup::listFrequencies;
using dbsetup::makeScanTp;
using Freqs = std::vector<uint16_t>;

// Satellite 1 (Id 300) and 2 (Id 301); 3 (Id 900) is one that no 9-bit SatId can name.
class ScanTps : public DbTest {
  protected:
    // The records are handed over out of order on purpose. Sorted they run 7/10000, 300/10800,
    // 300/11500, 300/12600, 301/12000, 388/11000, where 388 is 900 & 0x1FF. The first and the last
    // belong to no satellite, so satellites 1 and 2 have foreign entries on either side of their
    // runs.
    void SetUp() override {
        dbsetup::setSatellites(db(), {{300, "A"}, {301, "B"}, {900, "C"}});
        dbsetup::setScanTps(db(),
                            {makeScanTp(301, 12000), makeScanTp(300, 11500), makeScanTp(300, 10800),
                             makeScanTp(300, 12600), makeScanTp(7, 10000), makeScanTp(900 & 0x1FF, 11000)});
    }
    // Hands back a copy, so a test can change fields freely; the array sees nothing of it until
    // the record goes through PutScanTp.
    TScanTpRec entry(unsigned sat, unsigned e) {
        TScanTpRec r{};
        db().GetScanTp(sat, e, &r);
        return r;
    }
};

TEST_F(ScanTps, IndexingCutsTheSortedArrayIntoRuns) {
    EXPECT_EQ(listFrequencies(db(), 1), (Freqs{10800, 11500, 12600}));
    EXPECT_EQ(listFrequencies(db(), 2), (Freqs{12000}));
    EXPECT_EQ(db().ScanTpCount(0), 0u);
    // An entry with SatId 388, the low nine bits of 900, is in the array. The satellite must be
    // matched by its whole Id, or that entry would turn up in this list.
    EXPECT_EQ(db().ScanTpCount(3), 0u) << "an Id above 511 owns no run";
    EXPECT_EQ(uint32_t{db().ScanTpHeader.Count}, 6u) << "entries of no satellite stay in the array";
    // Satellites 0 to 3 exist here, so 4 is the first index past the table and must count as an
    // empty list.
    EXPECT_EQ(db().ScanTpCount(4), 0u);
}

TEST_F(ScanTps, EqualFrequenciesAreOrderedBySymbolRateThenPolarisation) {
    dbsetup::setScanTps(db(), {makeScanTp(300, 11000, 27500, 1), makeScanTp(300, 11000, 22000, 1),
                               makeScanTp(300, 11000, 27500, 0)});
    // This entry has polarisation 1 and still stands before one with polarisation 0, because the
    // symbol rate outranks the polarisation: 22000/1, 27500/0, 27500/1.
    EXPECT_EQ(entry(1, 0).SymbolRate, 22000);
    EXPECT_EQ(polarisation(entry(1, 1)), 0u);
    EXPECT_EQ(polarisation(entry(1, 2)), 1u);
}

TEST_F(ScanTps, CompareScanTpIgnoresTheFieldsThatAreNoKey) {
    TScanTpRec a = makeScanTp(300, 11000);
    TScanTpRec b = a;
    setFec(b, 5);
    setPilot(b, 1);
    setSpare21(b, 3);
    EXPECT_EQ(TChannelDb::CompareScanTp(a, b), 0);
    // SatId outranks the frequency: 60000 MHz at SatId 1 comes before 1 MHz at SatId 2. That is
    // what keeps a satellite's entries together as one run. The results are compared with exactly
    // -1 and 1, not just by sign.
    EXPECT_EQ(TChannelDb::CompareScanTp(makeScanTp(1, 60000), makeScanTp(2, 1)), -1);
    EXPECT_EQ(TChannelDb::CompareScanTp(makeScanTp(2, 1), makeScanTp(1, 60000)), 1);
}

TEST_F(ScanTps, EntriesEqualInEveryKeyKeepTheirOrderAcrossSorts) {
    TScanTpRec a = makeScanTp(300, 11000);
    TScanTpRec b = a;
    setFec(b, 5);
    // The two records differ in FEC alone, 0 then 5, so their order can come from nothing but the
    // order they were given in. The add below puts an entry behind them and the indexing sorts
    // again; a sort that is not stable could swap them at either step.
    dbsetup::setScanTps(db(), {a, b});
    db().AddScanTp(2);
    db().IndexScanTps();
    EXPECT_EQ(fec(entry(1, 0)), 0u);
    EXPECT_EQ(fec(entry(1, 1)), 5u);
}

TEST_F(ScanTps, ANewEntryHasTheDefaultsAndStandsFirst) {
    // The default of 1000 MHz is lower than the 10800, 11500 and 12600 already there, which is why
    // the new entry is read back at index 0.
    ASSERT_EQ(db().AddScanTp(1), 0);
    const TScanTpRec e = entry(1, 0);
    EXPECT_EQ(e.FrequencyMhz, 1000);
    EXPECT_EQ(e.SymbolRate, 27500);
    EXPECT_EQ(polarisation(e), 0u);
    EXPECT_EQ(bit2(e), 1u);
    EXPECT_EQ(systemCode(e), 2u);
    EXPECT_EQ(fec(e), 10u);
    EXPECT_EQ(pilot(e), 0u);
    EXPECT_EQ(satId(e), 300u);
    EXPECT_EQ(spare21(e), 0u);
    EXPECT_EQ(listFrequencies(db(), 1), (Freqs{1000, 10800, 11500, 12600}));
    // Satellite 2's run now starts one entry later in the array; had its start not been moved
    // along, the list would begin with satellite 1's 12600.
    EXPECT_EQ(listFrequencies(db(), 2), (Freqs{12000}));
    EXPECT_EQ(uint32_t{db().ScanTpHeader.Count}, 7u);
}

TEST_F(ScanTps, AddingToAMissingSatelliteOrAFullListIsRefused) {
    EXPECT_EQ(db().AddScanTp(4), -1);
    // A run's length is kept in bytes in a 16-bit field. At eight bytes an entry, 8191 entries
    // take 65528 bytes, while 8192 would take 65536 and wrap to 0, so an add to a list of this
    // length has to be refused.
    std::vector<TScanTpRec> full(TChannelDb::MaxScanTpsPerSatellite, makeScanTp(300, 11000));
    dbsetup::setScanTps(db(), full);
    ASSERT_EQ(db().ScanTpCount(1), 8191u);
    EXPECT_EQ(db().AddScanTp(1), -1);
    EXPECT_EQ(uint32_t{db().ScanTpHeader.Count}, 8191u);
    EXPECT_EQ(db().ScanTpCount(1), 8191u);
}

TEST_F(ScanTps, ARunTooLongForItsByteCountShowsItsFirstEntries) {
    // Of the 9000 entries, 8191 are shown and 809 stay in the array outside the list. Satellite
    // 2's run must start after all 9000: a start worked out from the shortened length would show
    // one of satellite 1's leftovers instead of 12000.
    std::vector<TScanTpRec> many(9000, makeScanTp(300, 11000));
    many.push_back(makeScanTp(301, 12000));
    dbsetup::setScanTps(db(), many);
    EXPECT_EQ(db().ScanTpCount(1), 8191u);
    EXPECT_EQ(listFrequencies(db(), 2), (Freqs{12000}));
}

TEST_F(ScanTps, DeletingAnEntryLeavesTheOthersInOrder) {
    ASSERT_EQ(db().DeleteScanTp(1, 1), 0);
    EXPECT_EQ(listFrequencies(db(), 1), (Freqs{10800, 12600}));
    EXPECT_EQ(listFrequencies(db(), 2), (Freqs{12000}));
    EXPECT_EQ(uint32_t{db().ScanTpHeader.Count}, 5u);
    // Two entries are left, so index 2 is one past the end. The next two calls name a satellite
    // with an empty list and a satellite that does not exist; the count checked last shows that
    // none of the refused calls removed anything.
    EXPECT_EQ(db().DeleteScanTp(1, 2), -1);
    EXPECT_EQ(db().DeleteScanTp(0, 0), -1);
    EXPECT_EQ(db().DeleteScanTp(9, 0), -1);
    EXPECT_EQ(uint32_t{db().ScanTpHeader.Count}, 5u);
}

TEST_F(ScanTps, APutTakesTheEntryToItsSortedPlaceAtOnce) {
    TScanTpRec e = entry(1, 2);
    e.FrequencyMhz = 10000;
    // The result is the entry's new index in its list: 12600 at index 2 becomes 10000 and goes to
    // 0. The lists are right straight away, with no call to IndexScanTps in between.
    EXPECT_EQ(db().PutScanTp(1, 2, &e), 0);
    EXPECT_EQ(listFrequencies(db(), 1), (Freqs{10000, 10800, 11500}));
    // An add to the next satellite works on the array the put has left; satellite 1's list has to
    // come through it unchanged.
    db().AddScanTp(2);
    EXPECT_EQ(listFrequencies(db(), 1), (Freqs{10000, 10800, 11500}));
}

TEST_F(ScanTps, EntriesOutsideARunAreNeitherReadNorWritten) {
    TScanTpRec e = makeScanTp(1, 1);
    // Index 3 is one past the last of three entries. The following calls try a satellite that does
    // not exist and a null record, and the list is then read to show that nothing was written.
    EXPECT_EQ(db().PutScanTp(1, 3, &e), -1);
    EXPECT_EQ(db().PutScanTp(7, 0, &e), -1);
    EXPECT_EQ(db().PutScanTp(1, 0, nullptr), -1);
    EXPECT_EQ(listFrequencies(db(), 1), (Freqs{10800, 11500, 12600}));
    // Filled with non-zero values beforehand, so the 0 read below proves that GetScanTp clears the
    // record for a missing entry instead of leaving it as it was.
    TScanTpRec out = makeScanTp(5, 5);
    db().GetScanTp(1, 3, &out);
    EXPECT_EQ(out.FrequencyMhz, 0) << "a missing entry reads as empty";
    // A run that a broken record claims beyond the array is cut off at its end.
    db().Satellites[2].ScanTps = 5;
    // The run now claims ten entries (80 bytes) from position 5 of an array of six. Position 5
    // still exists, but entry 1 would be position 6, past the end, so it must read as empty, and
    // deleting entry 3 must be refused.
    db().Satellites[2].ScanTpBytes = 80;
    db().GetScanTp(2, 1, &out);
    EXPECT_EQ(out.FrequencyMhz, 0);
    EXPECT_EQ(db().DeleteScanTp(2, 3), -1);
}

TEST_F(ScanTps, IndexingWithoutTablesIsRefused) {
    TChannelDb fresh;
    // A database that has been given no satellites and no entries must answer with an error or a
    // zero count, without reaching into its empty tables.
    EXPECT_EQ(fresh.IndexScanTps(), -1);
    EXPECT_EQ(fresh.AddScanTp(0), -1);
    EXPECT_EQ(fresh.ScanTpCount(0), 0u);
}

}  // namespace

namespace {

// Every satellite's list against the entries with its SatId picked out of a plain stable sort, on
// 20000 random entries, many equal in every key.
TEST(ScanTpRuns, MatchAPlainStableSortAtFullCapacity) {
    auto db = std::make_unique<TChannelDb>();
    std::vector<std::pair<uint32_t, std::string>> sats;
    // The Ids are even, 2, 4, 6 and so on, so entries with an odd SatId belong to no satellite and
    // lie between the runs. A run cut one SatId too wide would pick them up.
    for (unsigned s = 1; s < MaxSatellites; ++s) sats.emplace_back(s * 2, "S" + std::to_string(s));
    dbsetup::setSatellites(*db, sats);
    std::mt19937 random(11);
    std::vector<TScanTpRec> entries;
    for (unsigned e = 0; e < 20000; ++e) {
        TScanTpRec r = makeScanTp(random() % 520, static_cast<uint16_t>(10700 + random() % 50),
                                  static_cast<uint16_t>(27500 + random() % 3), random() % 4);
        setFec(r, e % 11);  // no key: tells equal entries apart
        entries.push_back(r);
    }
    dbsetup::setScanTps(*db, entries);
    // The expected lists come from the same records in the same starting order, sorted with the
    // comparison the database uses. A stable sort has one possible result, so equal entries must
    // agree in place too.
    std::stable_sort(entries.begin(), entries.end(), [](const TScanTpRec& a, const TScanTpRec& b) {
        return TChannelDb::CompareScanTp(a, b) < 0;
    });
    for (unsigned s = 0; s < db->SatelliteCount(); ++s) {
        std::vector<uint32_t> expected, got;
        // Packed, which holds the FEC, is combined with the frequency into one number per entry;
        // comparing the two vectors then checks both which entries a list has and their order.
        for (const TScanTpRec& r : entries)
            if (satId(r) == db->Satellites[s].Id) expected.push_back(uint32_t{r.Packed} ^ r.FrequencyMhz);
        for (unsigned e = 0; e < db->ScanTpCount(s); ++e) {
            TScanTpRec r{};
            db->GetScanTp(s, e, &r);
            got.push_back(uint32_t{r.Packed} ^ r.FrequencyMhz);
        }
        ASSERT_EQ(got, expected) << "satellite " << s;
    }
}

}  // namespace

namespace {

// Adding as it was first written: append, then sort the whole array into runs again.
void addBySorting(TChannelDb& db, unsigned satellite) {
    // The array is cut to the counted entries first, so that the new one lands directly behind
    // them.
    db.EditScanTps().resize(db.ScanTpHeader.Count);
    // The values are the defaults AddScanTp gives a new entry. Being appended last, it ends up
    // behind its equals after the stable sort, and this is the place the in-place insert is held
    // to.
    db.EditScanTps().push_back(
        dbsetup::makeTunedScanTp(db.Satellites[satellite].Id, 1000, 27500, 0, 2, 10, 0));
    // Raised before the sort, so the count already includes the appended entry when the runs are
    // cut.
    ++db.ScanTpHeader.Count;
    db.IndexScanTps();
}

void expectSameLists(const TChannelDb& got, const TChannelDb& want) {
    // The sizes are asserted, not just expected, because the memcmp below reads as many entries
    // from both arrays as the first one has.
    ASSERT_EQ(got.ScanTpHeader.Count, want.ScanTpHeader.Count);
    ASSERT_EQ(got.ScanTps().size(), want.ScanTps().size());
    EXPECT_EQ(
        std::memcmp(got.ScanTps().data(), want.ScanTps().data(), got.ScanTps().size() * sizeof(TScanTpRec)),
        0);
    // Goes over the whole table and not just the satellites in use, so a stray write to an unused
    // record shows as well.
    for (unsigned s = 0; s < MaxSatellites; ++s) {
        EXPECT_EQ(got.Satellites[s].ScanTps, want.Satellites[s].ScanTps) << "satellite " << s;
        EXPECT_EQ(got.Satellites[s].ScanTpBytes, want.Satellites[s].ScanTpBytes) << "satellite " << s;
    }
}

struct InsertCase {
    // Also seeds the random numbers, so each case gets the same array on every run.
    unsigned entries;
    bool putOutOfOrder;                // an entry written by hand has left the array unsorted
    std::vector<unsigned> satellites;  // added to, in turn
};
class InsertInPlace : public testing::TestWithParam<InsertCase> {};

// Satellites with Ids 128 up; many entries at the new entry's own frequency, symbol rate and polarisation,
// so where it goes among its equals shows, and entries of no satellite before and after every run.
TEST_P(InsertInPlace, LeavesWhatSortingTheWholeArrayLeaves) {
    auto db = std::make_unique<TChannelDb>();
    std::vector<std::pair<uint32_t, std::string>> sats;
    // Satellite s has Id 127 + s, so the first is 128. The SatIds drawn below go from 100 to 399,
    // which leaves entries of no satellite ahead of the first run.
    for (unsigned s = 1; s < MaxSatellites; ++s) sats.emplace_back(127 + s, "S" + std::to_string(s));
    dbsetup::setSatellites(*db, sats);
    std::mt19937 random(GetParam().entries);
    std::vector<TScanTpRec> entries;
    for (unsigned e = 0; e < GetParam().entries; ++e) {
        // Two thirds of the entries sit at exactly 1000 MHz and the rest between 990 and 1009. A
        // new entry at 1000 therefore has lower, equal and higher neighbours to find its place
        // among.
        TScanTpRec r =
            makeScanTp(100 + random() % 300, static_cast<uint16_t>(random() % 3 ? 1000 : 990 + random() % 20),
                       random() % 2 ? 27500 : 22000, random() % 2);
        setFec(r, e % 11);  // no key: tells equal entries apart
        entries.push_back(r);
    }
    dbsetup::setScanTps(*db, entries);
    if (GetParam().putOutOfOrder) {
        // The second entry of satellite 5 is set to 1 MHz, below the first, which has at least
        // 990. It is written with overwriteScanTp because PutScanTp would move it to its sorted
        // place and the array would be in order again.
        TScanTpRec moved{};
        db->GetScanTp(5, 1, &moved);
        moved.FrequencyMhz = 1;
        dbsetup::overwriteScanTp(*db, 5, 1, moved);
    }
    // Copied after the disorder is made, so both databases start from the same bytes.
    auto sorted = std::make_unique<TChannelDb>(*db);
    for (unsigned satellite : GetParam().satellites) {
        ASSERT_EQ(db->AddScanTp(satellite), 0);
        addBySorting(*sorted, satellite);
        // Compared after each add, as the next one builds on the array this one left; a difference
        // is reported at the add that caused it.
        expectSameLists(*db, *sorted);
    }
}

// The cases cover an empty array, adds to low and high satellites in turn, the same satellite
// twice, and an unsorted array where the first add must bring back the order and the second goes
// on from there.
INSTANTIATE_TEST_SUITE_P(Arrays, InsertInPlace,
                         testing::Values(InsertCase{0, false, {1, 1, 255}},
                                         InsertCase{20000, false, {1, 5, 200, 255, 5}},
                                         InsertCase{3000, true, {5, 6}},
                                         InsertCase{500, false, {250, 3, 3}}));

struct IdCase {
    uint32_t id;
    int result;
};
class AddScanTpId : public testing::TestWithParam<IdCase> {};

// An entry names its satellite in 9 bits: a wider Id would put it into another satellite's list.
TEST_P(AddScanTpId, RefusesAnIdThatDoesNotFitNineBits) {
    auto db = std::make_unique<TChannelDb>();
    const uint32_t id = GetParam().id;
    // The second satellite has the Id that remains when the first one's is cut to nine bits: 900
    // gives 388, 512 gives 0, 0x80000001 gives 1. An add that just cut the Id would put its entry
    // into that satellite's list. For 511 nothing is cut and both Ids are the same.
    dbsetup::setSatellites(*db, {{id, "Wide"}, {id & 0x1FF, "Narrow"}});
    dbsetup::setScanTps(*db, {makeScanTp(id & 0x1FF, 11000)});
    // A copy of the array, not a reference, so a refused add can be checked for having changed
    // neither the count, nor the size, nor the bytes.
    const auto before = db->ScanTps();
    EXPECT_EQ(db->AddScanTp(1), GetParam().result);
    if (GetParam().result < 0) {
        EXPECT_EQ(db->ScanTpHeader.Count, 1u);
        EXPECT_EQ(std::memcmp(db->ScanTps().data(), before.data(), sizeof(TScanTpRec)), 0);
        EXPECT_EQ(db->ScanTps().size(), 1u);
    } else {
        EXPECT_EQ(db->ScanTpCount(1), 2u);
    }
}

// 511 is the largest Id that fits and 512 the first that does not. 0x80000001 has its top bit set,
// so it would look negative, and thus small, to a signed comparison.
INSTANTIATE_TEST_SUITE_P(Ids, AddScanTpId,
                         testing::Values(IdCase{511, 0}, IdCase{512, -1}, IdCase{900, -1},
                                         IdCase{0x80000001u, -1}));

}  // namespace

namespace {

using dbsetup::makeTunedScanTp;

// One entry of a list: its frequency, symbol rate, polarisation and FEC, the FEC telling equal ones apart.
struct Shown {
    uint16_t mhz;
    // The defaults keep the tables below short: {10800} stands for 10800 MHz, 27500, horizontal,
    // FEC 0.
    uint16_t rate = 27500;
    unsigned pol = 0;
    unsigned fec = 0;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as Shown; without it a failed comparison would print raw bytes.
void PrintTo(const Shown& e, std::ostream* os) {
    *os << e.mhz << "/" << e.rate << (e.pol ? "V" : "H") << " fec " << e.fec;
}

// Reads through ScanTpCount and GetScanTp, so it checks the list as a caller sees it, run start
// and length included.
std::vector<Shown> listOf(const TChannelDb& db, unsigned satellite) {
    std::vector<Shown> shown;
    for (unsigned e = 0; e < db.ScanTpCount(satellite); ++e) {
        TScanTpRec r{};
        db.GetScanTp(satellite, e, &r);
        shown.push_back({r.FrequencyMhz, r.SymbolRate, polarisation(r), fec(r)});
    }
    return shown;
}

// The raw bytes also hold the fields that Shown leaves out, such as the spare bits. The result is
// a copy and stays valid when the array changes later.
std::vector<uint8_t> arrayBytes(const TChannelDb& db) {
    const auto* first = reinterpret_cast<const uint8_t*>(db.ScanTps().data());
    return {first, first + db.ScanTps().size() * sizeof(TScanTpRec)};
}

std::vector<std::pair<uint32_t, uint16_t>> runsOf(const TChannelDb& db) {
    std::vector<std::pair<uint32_t, uint16_t>> runs;
    for (unsigned s = 0; s < db.SatelliteCount(); ++s)
        runs.emplace_back(db.Satellites[s].ScanTps, db.Satellites[s].ScanTpBytes);
    return runs;
}

// What a load of the saved array does to it: a stable sort into runs. An array as a load leaves it
// comes out the same.
void expectAsALoadLeavesIt(const TChannelDb& db) {
    // Works on a copy, so the database under test keeps its own state. The sort is stable and
    // keeps equal entries as it finds them; this check therefore proves sorted order and correct
    // runs, but not the right order among equals, which the expected lists and the undo test
    // cover.
    auto loaded = std::make_unique<TChannelDb>(db);
    loaded->IndexScanTps();
    EXPECT_EQ(arrayBytes(*loaded), arrayBytes(db));
    EXPECT_EQ(runsOf(*loaded), runsOf(db));
}

struct PutCase {
    const char* what;
    unsigned entry;
    Shown put;  // the entry's new fields; its SatId stays
    int index;  // where it stands afterwards
    std::vector<Shown> list;
};

// DbTest already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second testing::Test base.
class PutScanTpPlace : public DbTest, public testing::WithParamInterface<PutCase> {
  protected:
    // Satellite 1 (Id 300): 10800, three at 11500 told apart by their FEC, 12600; satellite 2 (Id 301)
    // and an entry of no satellite around it.
    void SetUp() override {
        dbsetup::setSatellites(db(), {{300, "A"}, {301, "B"}});
        // The three entries at 11500 are given with FEC 1, 2 and 3 in that order, and the stable
        // sort keeps it. SatId 7 sorts before the list and 301 after it, so a move that strays
        // over either end of the run disturbs a neighbour.
        dbsetup::setScanTps(
            db(),
            {makeTunedScanTp(301, 11000, 27500, 0, 2, 9, 0), makeTunedScanTp(300, 11500, 27500, 0, 2, 1, 0),
             makeTunedScanTp(300, 12600, 27500, 0, 2, 4, 0), makeTunedScanTp(300, 10800, 27500, 0, 2, 0, 0),
             makeTunedScanTp(300, 11500, 27500, 0, 2, 2, 0), makeTunedScanTp(7, 10000, 27500, 0, 2, 8, 0),
             makeTunedScanTp(300, 11500, 27500, 0, 2, 3, 0)});
    }
};

TEST_P(PutScanTpPlace, MovesTheEntryWhereALoadWouldSortIt) {
    const PutCase& c = GetParam();
    const std::vector<Shown> other = listOf(db(), 2);
    TScanTpRec e{};
    db().GetScanTp(1, c.entry, &e);
    e.FrequencyMhz = c.put.mhz;
    e.SymbolRate = c.put.rate;
    setPolarisation(e, c.put.pol);
    setFec(e, c.put.fec);
    // The result is the index after the move, counted with the entry already taken from its old
    // place: the first of five moved to the end returns 4, not 5.
    EXPECT_EQ(db().PutScanTp(1, c.entry, &e), c.index) << c.what;
    EXPECT_EQ(listOf(db(), 1), c.list) << c.what;
    EXPECT_EQ(listOf(db(), 2), other) << c.what;
    expectAsALoadLeavesIt(db());
}

// The list before each put: 10800/0, 11500/1, 11500/2, 11500/3, 12600/4 (MHz/FEC).
INSTANTIATE_TEST_SUITE_P(Edits, PutScanTpPlace,
                         testing::Values(PutCase{"the last to the front",
                                                 4,
                                                 {10000, 27500, 0, 4},
                                                 0,
                                                 {{10000, 27500, 0, 4},
                                                  {10800},
                                                  {11500, 27500, 0, 1},
                                                  {11500, 27500, 0, 2},
                                                  {11500, 27500, 0, 3}}},
                                         PutCase{"the first to the end",
                                                 0,
                                                 {13000},
                                                 4,
                                                 {{11500, 27500, 0, 1},
                                                  {11500, 27500, 0, 2},
                                                  {11500, 27500, 0, 3},
                                                  {12600, 27500, 0, 4},
                                                  {13000}}},
                                         PutCase{"one place up",
                                                 4,
                                                 {11000, 27500, 0, 4},
                                                 1,
                                                 {{10800},
                                                  {11000, 27500, 0, 4},
                                                  {11500, 27500, 0, 1},
                                                  {11500, 27500, 0, 2},
                                                  {11500, 27500, 0, 3}}},
                                         PutCase{"a new frequency that keeps its place",
                                                 0,
                                                 {10900},
                                                 0,
                                                 {{10900},
                                                  {11500, 27500, 0, 1},
                                                  {11500, 27500, 0, 2},
                                                  {11500, 27500, 0, 3},
                                                  {12600, 27500, 0, 4}}},
                                         PutCase{"onto equals from below: before them",
                                                 0,
                                                 {11500},
                                                 0,
                                                 {{11500},
                                                  {11500, 27500, 0, 1},
                                                  {11500, 27500, 0, 2},
                                                  {11500, 27500, 0, 3},
                                                  {12600, 27500, 0, 4}}},
                                         PutCase{"onto equals from above: after them",
                                                 4,
                                                 {11500, 27500, 0, 4},
                                                 4,
                                                 {{10800},
                                                  {11500, 27500, 0, 1},
                                                  {11500, 27500, 0, 2},
                                                  {11500, 27500, 0, 3},
                                                  {11500, 27500, 0, 4}}},
                                         PutCase{"from among equals onto the next key: before it",
                                                 2,
                                                 {12600, 27500, 0, 2},
                                                 3,
                                                 {{10800},
                                                  {11500, 27500, 0, 1},
                                                  {11500, 27500, 0, 3},
                                                  {12600, 27500, 0, 2},
                                                  {12600, 27500, 0, 4}}},
                                         PutCase{"a higher symbol rate passes its equal frequencies",
                                                 1,
                                                 {11500, 30000, 0, 1},
                                                 3,
                                                 {{10800},
                                                  {11500, 27500, 0, 2},
                                                  {11500, 27500, 0, 3},
                                                  {11500, 30000, 0, 1},
                                                  {12600, 27500, 0, 4}}},
                                         PutCase{"a lower symbol rate passes them the other way",
                                                 3,
                                                 {11500, 22000, 0, 3},
                                                 1,
                                                 {{10800},
                                                  {11500, 22000, 0, 3},
                                                  {11500, 27500, 0, 1},
                                                  {11500, 27500, 0, 2},
                                                  {12600, 27500, 0, 4}}},
                                         PutCase{"vertical passes its horizontal equals",
                                                 1,
                                                 {11500, 27500, 1, 1},
                                                 3,
                                                 {{10800},
                                                  {11500, 27500, 0, 2},
                                                  {11500, 27500, 0, 3},
                                                  {11500, 27500, 1, 1},
                                                  {12600, 27500, 0, 4}}},
                                         PutCase{"no key changes: it stays among its equals",
                                                 2,
                                                 {11500, 27500, 0, 7},
                                                 2,
                                                 {{10800},
                                                  {11500, 27500, 0, 1},
                                                  {11500, 27500, 0, 7},
                                                  {11500, 27500, 0, 3},
                                                  {12600, 27500, 0, 4}}}));

TEST_F(ScanTps, ANewSatIdTakesTheEntryIntoThatSatellitesList) {
    TScanTpRec e = entry(1, 1);  // 11500
    setSatId(e, 301);
    // No index in satellite 1's list can describe where the entry went, so the put answers with
    // ScanTpLeftList. The array keeps its six entries; one list gets shorter and the other longer,
    // with 11500 sorted ahead of 12000.
    EXPECT_EQ(db().PutScanTp(1, 1, &e), ScanTpLeftList);
    EXPECT_EQ(listFrequencies(db(), 1), (Freqs{10800, 12600}));
    EXPECT_EQ(listFrequencies(db(), 2), (Freqs{11500, 12000}));
    EXPECT_EQ(uint32_t{db().ScanTpHeader.Count}, 6u);
    expectAsALoadLeavesIt(db());
}

TEST_F(ScanTps, APutIntoAnArrayFilledOutOfOrderByHandSortsIt) {
    // Written past the sorting, so 13000 now stands ahead of 11500. A put that just slid its own
    // entry to a place among its neighbours would leave that pair the wrong way round; the whole
    // list has to be sorted, and the changed entry ends at index 0.
    dbsetup::overwriteScanTp(db(), 1, 0, makeScanTp(300, 13000));  // 13000 11500 12600
    TScanTpRec e = entry(1, 2);
    e.FrequencyMhz = 11000;
    EXPECT_EQ(db().PutScanTp(1, 2, &e), 0);
    EXPECT_EQ(listFrequencies(db(), 1), (Freqs{11000, 11500, 13000}));
    expectAsALoadLeavesIt(db());
}

// Random edits of lists full of equal keys, as the window's steps make them: each leaves the array as a
// load leaves it; putting the old record back near the old index restores every byte and every run, and
// doing the edit again near the index it first went to gives the same bytes again.
TEST(PutScanTpSteps, UndoAndRedoRestoreEveryByte) {
    auto db = std::make_unique<TChannelDb>();
    dbsetup::setSatellites(*db, {{200, "A"}, {201, "B"}, {202, "C"}});
    std::mt19937 random(16);
    std::vector<TScanTpRec> entries;
    for (unsigned e = 0; e < 600; ++e) {
        // SatId 203 has no satellite, so about a quarter of the entries lie behind the last run.
        // Six frequencies, two symbol rates and two polarisations make 24 keys for roughly 150
        // entries per SatId, so most moves start or end among equals.
        TScanTpRec r = makeTunedScanTp(200 + random() % 4, static_cast<uint16_t>(11000 + random() % 6),
                                       random() % 2 ? 27500 : 22000, random() % 2, 2, e % 11, 0);
        setSpare21(r, e);  // no key: every entry tells itself apart
        entries.push_back(r);
    }
    dbsetup::setScanTps(*db, entries);
    for (unsigned step = 0; step < 1000; ++step) {
        const unsigned satellite = 1 + random() % 3;
        // The edits keep the SatId, so the lists keep their lengths through all the steps and the
        // divisor stays what it was after the first indexing.
        const unsigned entry = static_cast<unsigned>(random() % db->ScanTpCount(satellite));
        TScanTpRec before{};
        db->GetScanTp(satellite, entry, &before);
        // Starts from the old record so that SatId and the spare bits, which identify the entry,
        // go along with it.
        TScanTpRec after = before;
        after.FrequencyMhz = static_cast<uint16_t>(11000 + random() % 6);
        if (random() % 3 == 0) after.SymbolRate = random() % 2 ? 27500 : 22000;
        if (random() % 3 == 0) setPolarisation(after, random() % 2);
        if (random() % 3 == 0) setFec(after, random() % 11);
        // Taken before the edit; the undo is measured against these bytes and runs.
        const auto openedBytes = arrayBytes(*db);
        const auto openedRuns = runsOf(*db);
        const int moved = db->PutScanTp(satellite, entry, &after);
        ASSERT_GE(moved, 0) << "step " << step;
        expectAsALoadLeavesIt(*db);
        const auto editedBytes = arrayBytes(*db);
        const auto editedRuns = runsOf(*db);

        // Equal keys leave several sorted places, and a plain put picks one by the side it comes
        // from. If the middle of three at 11500 (index 2) goes to 12600 (index 3), a plain put
        // back would leave it at 3, behind its equals. Passing the old index settles the choice,
        // so the entry returns to exactly 2.
        ASSERT_EQ(db->PutScanTpNear(satellite, static_cast<unsigned>(moved), &before, entry),
                  static_cast<int>(entry));
        ASSERT_EQ(arrayBytes(*db), openedBytes) << "step " << step;
        ASSERT_EQ(runsOf(*db), openedRuns) << "step " << step;
        // The redo names the index the edit first arrived at, for the same reason. It also leaves
        // the array edited, so the changes add up over the thousand steps.
        ASSERT_EQ(db->PutScanTpNear(satellite, entry, &after, static_cast<unsigned>(moved)), moved);
        ASSERT_EQ(arrayBytes(*db), editedBytes) << "step " << step;
        ASSERT_EQ(runsOf(*db), editedRuns) << "step " << step;
    }
}

}  // namespace
