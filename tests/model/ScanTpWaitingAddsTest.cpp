// Single scan-transponder adds wait beside the array until something reads or changes it: whatever comes
// next must see exactly what it saw when every add went into the array at once.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/ChannelDb.h"
#include "model/Checks.h"
#include "tests/support/DbFileBuilder.h"
#include "tests/support/DbSetup.h"

namespace {

// A loaded file: 30 satellites with 6 entries each, then three added satellites with empty lists. The
// first lists also hold entries equal to a new one in every sort key (told apart by their FEC), before
// and after which a new entry may go, and one that sorts before it.
std::unique_ptr<TChannelDb> loaded() {
    auto db = std::make_unique<TChannelDb>();
    const std::vector<uint8_t> image =
        dbfile::DbFileBuilder().channels(20, 5).transponders(10).satellites(30).scanTps(6).build();
    EXPECT_EQ(db->LoadFromBytes(image.data(), image.size()), 0) << db->LastError();
    // "Zz empty", the last Id, never gets an entry: the runs of greater SatIds than an add's move, the
    // empty ones' stay.
    for (const char* name : {"Added A", "Added M", "Added Z", "Zz empty"})
        EXPECT_GE(db->AddSatellite(name), 0);
    for (unsigned satellite = 1; satellite < 8; ++satellite) {
        std::vector<TScanTpRec> equal;
        for (unsigned fec = 1; fec < 4; ++fec) {
            equal.push_back(dbsetup::makeTunedScanTp(0, NewScanTpMhz, NewScanTpSymbolRate, 0, 1, fec, 0));
            equal.push_back(dbsetup::makeTunedScanTp(0, NewScanTpMhz - 1, NewScanTpSymbolRate, 1, 1, fec, 0));
        }
        EXPECT_EQ(db->AddScanTps(satellite, equal.data(), static_cast<unsigned>(equal.size())), 0);
    }
    return db;
}

// Everything the adds may have touched, as bytes: the file image, the array, the header and the runs.
struct State {
    std::vector<uint8_t> image, array;
    uint32_t count = 0;
    std::vector<std::pair<uint32_t, uint16_t>> runs;
    bool operator==(const State&) const = default;
};

State stateOf(TChannelDb& db) {
    State s;
    db.SaveToBytes(s.image);
    const auto* first = reinterpret_cast<const uint8_t*>(db.ScanTps().data());
    s.array.assign(first, first + db.ScanTps().size() * sizeof(TScanTpRec));
    s.count = db.ScanTpHeader.Count;
    for (unsigned i = 0; i < db.SatelliteCount(); ++i)
        s.runs.emplace_back(db.Satellites[i].ScanTps, db.Satellites[i].ScanTpBytes);
    return s;
}

// Satellites added to, in turn (every one but the last, "Zz empty"): each list several times over, so
// later adds go by the first one's check.
std::vector<unsigned> addOrder(unsigned n, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<unsigned> order;
    for (unsigned i = 0; i < n; ++i) order.push_back(i % 3 == 0 ? 1 + random() % 32 : 1 + i % 7);
    return order;
}

// Adding as a plain stable sort of the whole array does it: append, then index again.
void addBySorting(TChannelDb& db, unsigned satellite) {
    db.EditScanTps().resize(db.ScanTpHeader.Count);
    db.EditScanTps().push_back(dbsetup::makeTunedScanTp(db.Satellites[satellite].Id, NewScanTpMhz,
                                                        NewScanTpSymbolRate, 0, SystemDvbS, FecCodeAuto, 0));
    ++db.ScanTpHeader.Count;
    db.IndexScanTps();
}

// The runs and the count, which an add writes at once: read without reading the array.
std::vector<uint64_t> runsOf(const TChannelDb& db) {
    std::vector<uint64_t> runs{db.ScanTpHeader.Count};
    for (unsigned i = 0; i < db.SatelliteCount(); ++i)
        runs.push_back(uint64_t{db.Satellites[i].ScanTps} << 16 | db.Satellites[i].ScanTpBytes);
    return runs;
}

struct WaitingCase {
    const char* what;
    // What comes after the adds; its answer is compared too.
    std::function<long(TChannelDb&)> next;
    // An entry written out of order by hand, which a single add to another list leaves as it is: no
    // plain sort to compare with.
    bool sortsDiffer = false;
};

class WaitingAdds : public testing::TestWithParam<WaitingCase> {};

// `waiting` makes the adds one after another; `eager` reads its array after each add, so each goes in
// at once; `sorted` appends each and sorts the whole array. All then do the same next thing, and more
// adds after it. The runs are compared after every add, without a read that would merge.
TEST_P(WaitingAdds, LeaveWhatAddsThatGoInAtOnceLeave) {
    const WaitingCase& c = GetParam();
    auto waiting = loaded();
    auto eager = loaded();
    auto sorted = loaded();
    const auto add = [&](unsigned satellite) {
        const int result = eager->AddScanTp(satellite);
        ASSERT_EQ(waiting->AddScanTp(satellite), result);
        eager->ScanTps();
        if (result == 0) addBySorting(*sorted, satellite);
        ASSERT_EQ(runsOf(*waiting), runsOf(*eager)) << c.what;
        if (!c.sortsDiffer) {
            ASSERT_EQ(runsOf(*waiting), runsOf(*sorted)) << c.what;
        }
    };
    for (unsigned satellite : addOrder(200, 5)) ASSERT_NO_FATAL_FAILURE(add(satellite));
    const long answer = c.next(*waiting);
    EXPECT_EQ(answer, c.next(*eager)) << c.what;
    EXPECT_EQ(answer, c.next(*sorted)) << c.what;
    ASSERT_EQ(runsOf(*waiting), runsOf(*eager)) << c.what;
    for (unsigned satellite : addOrder(50, 9)) ASSERT_NO_FATAL_FAILURE(add(satellite));
    const State state = stateOf(*waiting);
    EXPECT_TRUE(state == stateOf(*eager)) << c.what;
    if (!c.sortsDiffer) {
        EXPECT_TRUE(state == stateOf(*sorted)) << c.what;
    }
}

long entryOf(const TChannelDb& db, unsigned satellite, unsigned entry) {
    TScanTpRec r{};
    db.GetScanTp(satellite, entry, &r);
    return static_cast<long>(r.FrequencyMhz) << 32 | r.SymbolRate << 16 | (r.Packed & 0xFFFF);
}

long imageHash(TChannelDb& db) {
    std::vector<uint8_t> image;
    db.SaveToBytes(image);
    return static_cast<long>(std::hash<std::string>{}(std::string(image.begin(), image.end())));
}

INSTANTIATE_TEST_SUITE_P(
    Next, WaitingAdds,
    testing::Values(
        WaitingCase{"the array read", [](TChannelDb& db) { return static_cast<long>(db.ScanTps().size()); }},
        WaitingCase{"an entry read", [](TChannelDb& db) { return entryOf(db, 3, 6) ^ entryOf(db, 32, 0); }},
        WaitingCase{"the file image", imageHash},
        WaitingCase{"the checks", [](TChannelDb& db) { return static_cast<long>(CheckDatabase(db).size()); }},
        WaitingCase{"a copy",
                    [](TChannelDb& db) {
                        auto copy = std::make_unique<TChannelDb>(db);
                        const long hash = imageHash(*copy);
                        copy->AddScanTp(2);
                        return hash ^ static_cast<long>(copy->ScanTps().size());
                    }},
        WaitingCase{"a copy assigned over another",
                    [](TChannelDb& db) {
                        auto other = loaded();
                        other->AddScanTp(4);
                        *other = db;
                        return imageHash(*other);
                    }},
        WaitingCase{"a move",
                    [](TChannelDb& db) {
                        TChannelDb moved = std::move(db);
                        const long hash = imageHash(moved);
                        db = std::move(moved);
                        return hash;
                    }},
        WaitingCase{"a delete", [](TChannelDb& db) { return static_cast<long>(db.DeleteScanTp(3, 2)); }},
        WaitingCase{"a put that moves the entry",
                    [](TChannelDb& db) {
                        TScanTpRec r{};
                        db.GetScanTp(5, 0, &r);
                        r.FrequencyMhz = 12999;
                        return static_cast<long>(db.PutScanTp(5, 0, &r));
                    }},
        WaitingCase{"a batch of adds",
                    [](TChannelDb& db) {
                        const std::vector<TScanTpRec> batch = {dbsetup::makeScanTp(0, 11000),
                                                               dbsetup::makeScanTp(0, 10000)};
                        return static_cast<long>(db.AddScanTps(6, batch.data(), 2));
                    }},
        WaitingCase{"a satellite added",
                    [](TChannelDb& db) { return static_cast<long>(db.AddSatellite("B")); }},
        WaitingCase{"a satellite deleted",
                    [](TChannelDb& db) { return static_cast<long>(db.DeleteSatellite(31)); }},
        WaitingCase{"indexed again", [](TChannelDb& db) { return static_cast<long>(db.IndexScanTps()); }},
        WaitingCase{"a run written by hand",
                    [](TChannelDb& db) {
                        db.Satellites[3].ScanTps += 1;
                        return 0L;
                    }},
        WaitingCase{"an empty list's start written by hand",
                    [](TChannelDb& db) {
                        db.Satellites[33].ScanTps = 7;
                        return 0L;
                    }},
        WaitingCase{"the header's count written by hand",
                    [](TChannelDb& db) {
                        db.ScanTpHeader.Count -= 3;
                        return 0L;
                    }},
        WaitingCase{"an entry written by hand out of order",
                    [](TChannelDb& db) {
                        db.EditScanTps()[db.Satellites[2].ScanTps].FrequencyMhz = 0xFFFF;
                        return 0L;
                    },
                    true},
        WaitingCase{"an earlier array and runs put back, as the window's undo does",
                    [](TChannelDb& db) {
                        const std::vector<TScanTpRec> earlier = db.ScanTps();
                        const std::vector<TSatelliteRec> satellites = db.Satellites;
                        const uint32_t count = db.ScanTpHeader.Count;
                        db.AddScanTp(7);
                        db.AddScanTp(8);
                        db.EditScanTps() = earlier;
                        db.Satellites = satellites;
                        db.ScanTpHeader.Count = count;
                        return 0L;
                    }},
        WaitingCase{"another file loaded", [](TChannelDb& db) {
                        const std::vector<uint8_t> image =
                            dbfile::DbFileBuilder().satellites(40).scanTps(3).build();
                        return static_cast<long>(db.LoadFromBytes(image.data(), image.size()));
                    }}));

// Adds up to a full list and past it: the refusal comes at the same add, with nothing changed.
TEST(WaitingAddsLimit, AFullListRefusesTheSameAdd) {
    auto waiting = loaded();
    auto eager = loaded();
    for (unsigned i = 0; i < 2 * TChannelDb::MaxScanTpsPerSatellite + 10; ++i) {
        const unsigned satellite = i % 2 ? 32 : 1;
        ASSERT_EQ(waiting->AddScanTp(satellite), eager->AddScanTp(satellite)) << i;
        eager->ScanTps();
    }
    EXPECT_EQ(waiting->ScanTpCount(32), TChannelDb::MaxScanTpsPerSatellite);
    EXPECT_TRUE(stateOf(*waiting) == stateOf(*eager));
}

// Random adds, reads and edits interleaved, against the same with every add put in at once.
TEST(WaitingAddsMixed, RandomStepsLeaveWhatAddsAtOnceLeave) {
    auto waiting = loaded();
    auto eager = loaded();
    std::mt19937 random(11);
    for (unsigned step = 0; step < 3000; ++step) {
        const unsigned kind = random() % 20;
        const unsigned satellite = random() % 36;  // a few that are no satellite
        if (kind < 15) {
            ASSERT_EQ(waiting->AddScanTp(satellite), eager->AddScanTp(satellite)) << step;
            eager->ScanTps();
            ASSERT_EQ(runsOf(*waiting), runsOf(*eager)) << step;
        } else if (kind == 15) {
            const unsigned entry = random() % 8;
            ASSERT_EQ(entryOf(*waiting, satellite, entry), entryOf(*eager, satellite, entry)) << step;
        } else if (kind == 16) {
            const unsigned entry = random() % 4;
            ASSERT_EQ(waiting->DeleteScanTp(satellite, entry), eager->DeleteScanTp(satellite, entry)) << step;
        } else if (kind == 17) {
            TScanTpRec r{};
            waiting->GetScanTp(satellite, 0, &r);
            r.FrequencyMhz = static_cast<uint16_t>(10700 + random() % 2000);
            ASSERT_EQ(waiting->PutScanTp(satellite, 0, &r), eager->PutScanTp(satellite, 0, &r)) << step;
        } else if (kind == 18) {
            ASSERT_TRUE(stateOf(*waiting) == stateOf(*eager)) << step;
        } else {
            auto copy = std::make_unique<TChannelDb>(*waiting);
            *waiting = *copy;
        }
    }
    EXPECT_TRUE(stateOf(*waiting) == stateOf(*eager));
}

}  // namespace
