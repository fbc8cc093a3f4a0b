// Duplicates: the same service id on the same transponder as a rescan sees it, on databases made in code.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Duplicates.h"
#include "tests/support/DbSetup.h"

namespace {

// Satellites 1 (19.2 E) and 2 (13.0 E) and 3 at 19.2 E again; transponders, each given as (satellite,
// kHz, vertical).
struct Tp {
    uint8_t sat;
    uint32_t khz;
    bool vertical = false;
};
struct Ch {
    uint16_t number, serviceId;
    unsigned tp;
};

void build(TChannelDb& db, const std::vector<Tp>& tps, const std::vector<Ch>& channels) {
    dbsetup::setSatellites(db, {{130, "Astra"}, {131, "Hotbird"}, {132, "Astra again"}});
    db.Satellites[1].Position = 192;
    db.Satellites[2].Position = 130;
    db.Satellites[3].Position = 192;
    for (const Tp& t : tps) {
        TTransponderRec r{};
        r.FrequencyKhz = t.khz;
        r.SatIndex = t.sat;
        setVertical(r, t.vertical);
        const auto index = static_cast<uint16_t>(db.TransponderCount());
        db.PutTransponder(&r, index);
        db.SetTransponderCount(static_cast<uint16_t>(index + 1));
    }
    for (const Ch& c : channels)
        dbsetup::addChannel(db, {.number = c.number, .serviceId = c.serviceId, .tp = c.tp});
}

// The groups as lists of channel indexes.
std::vector<std::vector<uint16_t>> groupsOf(const DuplicateGroups& g) {
    std::vector<std::vector<uint16_t>> out;
    for (std::size_t i = 0; i < g.groupCount(); ++i)
        out.emplace_back(g.channels.begin() + g.starts[i], g.channels.begin() + g.groupEnd(i));
    return out;
}

struct DuplicateCase {
    std::string name;
    std::vector<Tp> tps;
    std::vector<Ch> channels;
    std::vector<std::vector<uint16_t>> groups;
};

class FindDuplicatesTest : public testing::TestWithParam<DuplicateCase> {};

TEST_P(FindDuplicatesTest, GroupsTwinsNextToEachOther) {
    auto db = std::make_unique<TChannelDb>();
    build(*db, GetParam().tps, GetParam().channels);
    EXPECT_EQ(groupsOf(FindDuplicates(*db)), GetParam().groups);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindDuplicatesTest,
    testing::Values(
        DuplicateCase{"NoneWhenServiceIdsDiffer", {{1, 11837000}}, {{1, 10, 0}, {2, 11, 0}}, {}},
        DuplicateCase{"SameServiceOnOneTransponder", {{1, 11837000}}, {{1, 10, 0}, {2, 10, 0}}, {{0, 1}}},
        DuplicateCase{
            "TwoTranspondersWithin2MHz", {{1, 11837000}, {1, 11839000}}, {{1, 10, 0}, {2, 10, 1}}, {{0, 1}}},
        DuplicateCase{"JustOver2MHzApartIsAnotherTransponder",
                      {{1, 11837000}, {1, 11839001}},
                      {{1, 10, 0}, {2, 10, 1}},
                      {}},
        DuplicateCase{
            "OtherPolarisation", {{1, 11837000}, {1, 11837000, true}}, {{1, 10, 0}, {2, 10, 1}}, {}},
        DuplicateCase{"OtherPosition", {{1, 11837000}, {2, 11837000}}, {{1, 10, 0}, {2, 10, 1}}, {}},
        DuplicateCase{"TwoSatellitesAtOnePositionAreOne",
                      {{1, 11837000}, {3, 11837000}},
                      {{1, 10, 0}, {2, 10, 1}},
                      {{0, 1}}},
        // 11837, 11839, 11841: each within 2 MHz of its neighbour, so all three stand together.
        DuplicateCase{"FrequenciesChain",
                      {{1, 11841000}, {1, 11837000}, {1, 11839000}},
                      {{1, 10, 0}, {2, 10, 1}, {3, 10, 2}},
                      {{1, 2, 0}}},
        // Groups in the order of their lowest number; members by frequency, then number.
        DuplicateCase{"GroupsByTheirLowestNumber",
                      {{1, 11837000}, {1, 12000000}},
                      {{9, 20, 0}, {5, 30, 1}, {2, 20, 0}, {7, 30, 1}, {1, 40, 1}},
                      {{2, 0}, {1, 3}}},
        // Channels 0 and 2 name transponders the table does not hold.
        DuplicateCase{"AChannelWithoutTransponderIsNoTwin",
                      {{1, 11837000}},
                      {{1, 10, 5}, {2, 10, 0}, {3, 10, 7}, {4, 10, 0}},
                      {{1, 3}}}),
    [](const testing::TestParamInfo<DuplicateCase>& info) { return info.param.name; });

}  // namespace
