// Matching channels across two databases: the identity a rescan keeps, the tolerance on the frequency,
// the tie-breakers, and one partner per channel; then ordering after a reference and taking over lists.
#include <gtest/gtest.h>

#include <numeric>

#include "model/ChannelMatch.h"
#include "model/ChannelOrder.h"
#include "model/Names.h"
#include "tests/support/DbSetup.h"

namespace {

struct Tuning {
    uint32_t khz = 11836000;
    bool vertical = false;
    uint8_t satIndex = 1;
};

struct Ch {
    uint16_t sid;
    const char* name;
    Tuning tuning{};
    uint16_t number = 0;        // 0: the next one
    uint16_t videoPid = 0x100;  // TV unless told otherwise
};

// Each channel on a transponder of its own; satellites 1 at 19.2 E and 2 at 13.0 E.
std::unique_ptr<TChannelDb> makeDb(const std::vector<Ch>& channels) {
    auto db = std::make_unique<TChannelDb>();
    dbsetup::setSatellites(*db, {{130, "Astra"}, {131, "Hotbird"}});
    const TSatPosition astra{192, 0}, hotbird{130, 0};
    db->SetSatellitePosition(1, &astra);
    db->SetSatellitePosition(2, &hotbird);
    for (const Ch& c : channels) {
        TTransponderRec t{};
        t.FrequencyKhz = c.tuning.khz;
        t.SatIndex = c.tuning.satIndex;
        setVertical(t, c.tuning.vertical);
        const auto tp = static_cast<uint16_t>(db->TransponderCount());
        db->PutTransponder(&t, tp);
        db->SetTransponderCount(static_cast<uint16_t>(tp + 1));
        const uint16_t number = c.number ? c.number : static_cast<uint16_t>(db->ChannelCount() + 1);
        const uint16_t index = dbsetup::addChannel(
            *db, {.number = number, .videoPid = c.videoPid, .audioPid = 0x101, .serviceId = c.sid, .tp = tp});
        TChannelRec r{};
        db->GetChannel(index, &r);
        storeName(r.Name, c.name, 23);
        db->PutChannel(&r, index);
    }
    return db;
}

struct MatchCase {
    std::string what;
    std::vector<Ch> a, b;
    std::vector<int> partnerInB;  // per channel of a
};
class MatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchTest, FindsThePartnerTheRulesGive) {
    const auto a = makeDb(GetParam().a);
    const auto b = makeDb(GetParam().b);
    const ChannelMatches m = MatchChannels(*a, *b);
    EXPECT_EQ(m.partnerInB, GetParam().partnerInB);
    unsigned matched = 0;
    for (unsigned c = 0; c < m.partnerInB.size(); ++c)
        if (m.partnerInB[c] >= 0) {
            ++matched;
            EXPECT_EQ(m.partnerInA.at(m.partnerInB[c]), static_cast<int>(c));
        }
    EXPECT_EQ(m.matched, matched);
}

const Tuning At11837{11837000}, At11838{11838000}, At11838And1{11838001}, At11839{11839000};

INSTANTIATE_TEST_SUITE_P(
    Rules, MatchTest,
    testing::Values(
        MatchCase{"same", {{7, "A"}}, {{7, "A"}}, {0}},
        MatchCase{"other name alone still matches", {{7, "A"}}, {{7, "B"}}, {0}},
        MatchCase{"1 MHz off", {{7, "A"}}, {{7, "A", At11837}}, {0}},
        MatchCase{"2 MHz off", {{7, "A"}}, {{7, "A", At11838}}, {0}},
        MatchCase{"2 MHz and 1 kHz off", {{7, "A"}}, {{7, "A", At11838And1}}, {-1}},
        MatchCase{"3 MHz off", {{7, "A"}}, {{7, "A", At11839}}, {-1}},
        MatchCase{"other service id", {{7, "A"}}, {{8, "A"}}, {-1}},
        MatchCase{"other polarisation", {{7, "A"}}, {{7, "A", {11836000, true}}}, {-1}},
        MatchCase{"other satellite position", {{7, "A"}}, {{7, "A", {11836000, false, 2}}}, {-1}},
        MatchCase{"no satellite on both sides",
                  {{7, "A", {11836000, false, 9}}},
                  {{7, "A", {11836000, false, 0}}},
                  {0}},
        MatchCase{"no satellite on one side", {{7, "A", {11836000, false, 9}}}, {{7, "A"}}, {-1}},
        MatchCase{"the same name wins", {{7, "B"}}, {{7, "A"}, {7, "B", At11838}}, {1}},
        MatchCase{"then the nearer frequency", {{7, "X"}}, {{7, "A", At11838}, {7, "B", At11837}}, {1}},
        MatchCase{"then the number order", {{7, "X"}}, {{7, "A", {}, 2}, {7, "B", {}, 1}}, {1}},
        MatchCase{"one partner each", {{7, "A"}, {7, "A"}}, {{7, "A"}}, {0, -1}},
        // The name pass pairs B first, so A still finds the channel B would have taken by frequency.
        MatchCase{"names do not starve the rest",
                  {{7, "A"}, {7, "B", At11838}},
                  {{7, "B"}, {7, "Z", At11838}},
                  {1, 0}}),
    [](const testing::TestParamInfo<MatchCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(MatchChannels, FullDatabaseMatchesItselfChannelForChannel) {
    auto db = std::make_unique<TChannelDb>();
    dbsetup::setSatellites(*db, {{130, "Astra"}});
    dbsetup::addTransponders(*db, MaxTransponders);
    for (unsigned c = 0; c < MaxChannels; ++c)  // many channels share a service id and a transponder
        dbsetup::addChannel(*db, {.number = static_cast<uint16_t>(MaxChannels - c),
                                  .serviceId = static_cast<uint16_t>(c % 7),
                                  .tp = c % 3});
    const ChannelMatches m = MatchChannels(*db, *db);
    EXPECT_EQ(m.matched, MaxChannels);
    std::vector<int> identity(MaxChannels);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(m.partnerInB, identity);
}

// --- Ordering after a reference -------------------------------------------------------------------------

std::vector<uint16_t> numbers(const TChannelDb& db) {
    std::vector<uint16_t> n;
    for (unsigned c = 0; c < db.ChannelCount(); ++c) n.push_back(db.ChannelNumber(static_cast<uint16_t>(c)));
    return n;
}

TEST(ApplyOrder, MatchedChannelsTakeTheReferenceOrderAndEachViewKeepsItsNumbers) {
    // The open database: TV 1 (sid 1), radio 2 (sid 2), TV 4 (sid 3), TV 6 (sid 9, new), radio 7 (sid 4),
    // data 9 (sid 5).
    const auto db = makeDb({{1, "T1", {}, 1},
                            {2, "R1", {}, 2, 0},
                            {3, "T2", {}, 4},
                            {9, "New", {}, 6},
                            {4, "R2", {}, 7, 0},
                            {5, "D", {}, 9, 0}});
    db->Channels[5].AudioPid = 0;  // neither TV nor radio
    // The reference has them the other way round, and sid 8 that the open one lacks.
    const auto reference = makeDb({{3, "T2", {}, 1},
                                   {1, "T1", {}, 2},
                                   {4, "R2", {}, 3, 0},
                                   {2, "R1", {}, 4, 0},
                                   {8, "Gone", {}, 5},
                                   {5, "D", {}, 6, 0}});
    const OrderPlan plan = PlanOrder(*db, *reference, false);
    EXPECT_EQ(plan.matched, 5u);
    EXPECT_EQ(plan.newChannels, 1u);
    EXPECT_EQ(plan.goneChannels, 1u);
    ASSERT_EQ(ApplyOrder(*db, plan), 1);
    // TV keeps 1 4 6: T2, T1, then the new one; radio keeps 2 7: R2, R1; the data channel keeps 9.
    EXPECT_EQ(numbers(*db), (std::vector<uint16_t>{4, 7, 1, 6, 2, 9}));
}

TEST(ApplyOrder, FollowsTheCurrentChannelAndRefusesAPlanForAnotherDatabase) {
    const auto db = makeDb({{1, "A"}, {2, "B"}, {3, "C"}});
    const auto reference = makeDb({{3, "C"}, {2, "B"}, {1, "A"}});
    db->Settings.StartView = 1;
    db->SetCurrentChannel(1);  // A
    const OrderPlan plan = PlanOrder(*db, *reference, false);
    const auto other = makeDb({{1, "A"}, {2, "B"}});
    const std::vector<uint16_t> before = numbers(*other);
    EXPECT_EQ(ApplyOrder(*other, plan), 0);
    EXPECT_EQ(numbers(*other), before);
    ASSERT_EQ(ApplyOrder(*db, plan), 1);
    EXPECT_EQ(numbers(*db), (std::vector<uint16_t>{3, 2, 1}));
    EXPECT_EQ(db->CurrentChannel(), 3u);
}

TEST(ApplyOrder, TakesOverListsWhoseMembersAllMatch) {
    const auto db = makeDb({{1, "A"}, {2, "B"}, {3, "C"}});
    const auto reference = makeDb({{3, "C"}, {1, "A"}, {7, "Gone"}});
    db->AddFavList();  // list 0 with B, which the reference's list 0 replaces
    db->AddToFav(0, 1);
    for (unsigned list = 0; list < 4; ++list) reference->AddFavList();
    reference->RenameFavList(0, "Sport");
    reference->AddToFav(0, 0);  // C
    reference->AddToFav(0, 1);  // A
    reference->AddToFav(1, 2);  // Gone: not taken over
    reference->RenameFavList(3, "News");
    reference->AddToFav(3, 1);  // added after the open database's last list
    const OrderPlan plan = PlanOrder(*db, *reference, true);
    EXPECT_EQ(plan.favouritesLeft, std::vector<uint8_t>{1});
    ASSERT_EQ(ApplyOrder(*db, plan), 1);
    ASSERT_EQ(db->FavListCount(), 2u);
    EXPECT_EQ(db->FavListName(0), "Sport");
    EXPECT_EQ(dbsetup::favMembers(*db, 0), (std::vector<uint16_t>{2, 0}));
    EXPECT_EQ(db->FavListName(1), "News");
    EXPECT_EQ(dbsetup::favMembers(*db, 1), std::vector<uint16_t>{0});
}

}  // namespace
