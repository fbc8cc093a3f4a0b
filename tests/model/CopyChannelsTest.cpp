// Copying channels from another database: what counts as present, which transponders and satellites are
// matched or added, the limits of each table, the numbers the copies take and the favourite lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/CopyChannels.h"
#include "model/Names.h"
#include "tests/support/DbSetup.h"

namespace {

// Source and target satellites are matched by position, so id and name may differ between the two
// databases.
struct Sat {
    uint32_t id;
    const char* name;
    int16_t position;
};

// The service id comes first and the rest has defaults, so {7} alone describes a TV channel with
// service id 7 on 11836 MHz H. sat is an index into the satellite table, 0 meaning no satellite; a
// videoPid of 0 makes a radio channel.
struct Ch {
    uint16_t sid;
    uint32_t khz = 11836000;
    bool vertical = false;
    uint8_t sat = 1;
    uint16_t videoPid = 0x100;
};

const std::vector<Sat> Astra{{130, "Astra", 192}};

// Each channel on a transponder of its own, numbered 1, 2, ...
std::unique_ptr<TChannelDb> makeDb(const std::vector<Sat>& sats, const std::vector<Ch>& channels) {
    auto db = std::make_unique<TChannelDb>();
    std::vector<std::pair<uint32_t, std::string>> named;
    for (const Sat& s : sats) named.emplace_back(s.id, s.name);
    dbsetup::setSatellites(*db, named);
    for (unsigned i = 0; i < sats.size(); ++i) {
        const TSatPosition p{sats[i].position, 0};
        db->SetSatellitePosition(i + 1, &p);
    }
    // Slots hold channel indexes and 0 is a real channel, so unused slots have to carry
    // EmptyFavSlot. The two-dimensional table is filled as one run of MaxFavLists * MaxFavSlots
    // values.
    std::fill(&db->Fav.Slots[0][0], &db->Fav.Slots[0][0] + MaxFavLists * MaxFavSlots, EmptyFavSlot);
    for (const Ch& c : channels) {
        TTransponderRec t{};
        t.FrequencyKhz = c.khz;
        t.SatIndex = c.sat;
        setVertical(t, c.vertical);
        // The count before the table grows is the index of the new last record. Channel i thus
        // gets transponder i, even when two channels have the same tuning, which lets the tests
        // see such records merged by the copy.
        const auto tp = static_cast<uint16_t>(db->TransponderCount());
        db->SetTransponderCount(static_cast<uint16_t>(tp + 1));
        db->PutTransponder(&t, tp);
        dbsetup::addChannel(*db, {.number = static_cast<uint16_t>(db->ChannelCount() + 1),
                                  .videoPid = c.videoPid,
                                  .serviceId = c.sid,
                                  .tp = tp});
    }
    return db;
}

std::vector<uint16_t> allOf(const TChannelDb& db) {
    std::vector<uint16_t> all(db.ChannelCount());
    for (unsigned c = 0; c < all.size(); ++c) all[c] = static_cast<uint16_t>(c);
    return all;
}

// The four counts at the end are what the plan must hold: channels to add, channels found present,
// and the transponders and satellites that must be added for them.
struct PlanCase {
    std::string what;
    std::vector<Sat> targetSats, sourceSats;
    std::vector<Ch> target, source;
    unsigned added, present, transponders, satellites;
};
class CopyPlanTest : public testing::TestWithParam<PlanCase> {};

const std::vector<Sat> AstraHotbird{{130, "Astra", 192}, {131, "Hotbird", 130}};

// The tolerance is 2000 kHz inclusive: 11838000 matches 11836000, 11838001 does not. In the case
// about the position the source satellite has index 1 but position 130, which is Hotbird at index
// 2 in the target; the target's 11836 MHz lies on Astra, so a transponder is added and no
// satellite. With a twin in the source, the second channel counts as present because the first is
// already planned.
INSTANTIATE_TEST_SUITE_P(
    Rules, CopyPlanTest,
    testing::Values(
        PlanCase{"same_channel_is_present", Astra, Astra, {{7}}, {{7}}, 0, 1, 0, 0},
        PlanCase{"within_2_MHz_is_present", Astra, Astra, {{7, 11836000}}, {{7, 11838000}}, 0, 1, 0, 0},
        PlanCase{"beyond_2_MHz_is_new_with_its_transponder",
                 Astra,
                 Astra,
                 {{7, 11836000}},
                 {{7, 11838001}},
                 1,
                 0,
                 1,
                 0},
        PlanCase{"other_polarisation_is_new", Astra, Astra, {{7}}, {{7, 11836000, true}}, 1, 0, 1, 0},
        PlanCase{"other_service_id_takes_the_existing_transponder",
                 Astra,
                 Astra,
                 {{7}},
                 {{8, 11837000}},
                 1,
                 0,
                 0,
                 0},
        PlanCase{"satellite_matched_by_position_not_index",
                 AstraHotbird,
                 {{200, "Other name", 130}},
                 {{7}},
                 {{7, 11836000, false, 1}},
                 1,
                 0,
                 1,
                 0},
        PlanCase{"same_frequency_on_another_position_adds_both",
                 Astra,
                 {{200, "Thor", -8}},
                 {{7}},
                 {{7}},
                 1,
                 0,
                 1,
                 1},
        PlanCase{"two_channels_of_one_new_transponder_add_it_once",
                 Astra,
                 {{200, "Thor", -8}},
                 {},
                 {{7, 10700000}, {8, 10701000}},
                 2,
                 0,
                 1,
                 1},
        PlanCase{"a_twin_in_the_source_is_copied_once", Astra, Astra, {}, {{7}, {7, 11837000}}, 1, 1, 1, 0},
        PlanCase{"no_satellite_matches_no_satellite",
                 Astra,
                 Astra,
                 {{7, 11836000, false, 0}},
                 {{7, 11836000, false, 0}},
                 0,
                 1,
                 0,
                 0}),
    [](const auto& info) { return info.param.what; });

// Each case is checked three times: as a plan, after it is applied, and in a second plan over the
// same databases, which must find nothing left to add.
TEST_P(CopyPlanTest, CountsWhatComesAlong) {
    const PlanCase& p = GetParam();
    const auto db = makeDb(p.targetSats, p.target);
    const auto source = makeDb(p.sourceSats, p.source);
    const CopyPlan plan = PlanCopy(*db, *source, allOf(*source), false);
    EXPECT_EQ(plan.added.size(), p.added);
    EXPECT_EQ(plan.present.size(), p.present);
    EXPECT_TRUE(plan.refused.empty());
    EXPECT_EQ(plan.transponders.size(), p.transponders);
    EXPECT_EQ(plan.satellites.size(), p.satellites);
    // Applying adds exactly what the plan counted.
    const unsigned channels = db->ChannelCount(), tps = db->TransponderCount(), sats = db->SatelliteCount();
    ASSERT_EQ(ApplyCopy(*db, *source, plan), 1);
    EXPECT_EQ(db->ChannelCount(), channels + p.added);
    EXPECT_EQ(db->TransponderCount(), tps + p.transponders);
    EXPECT_EQ(db->SatelliteCount(), sats + p.satellites);
    // Copying again finds everything present.
    const CopyPlan again = PlanCopy(*db, *source, allOf(*source), false);
    EXPECT_TRUE(again.added.empty());
}

// --- Limits --------------------------------------------------------------------------------------------

struct LimitCase {
    std::string what;
    unsigned targetChannels, targetTransponders, targetSatellites;
    std::vector<Sat> sourceSats;
    CopyRefusal reason;
};
class CopyLimitTest : public testing::TestWithParam<LimitCase> {};

// 255 satellites and the placeholder make 256 records, the most a satellite table takes. The
// source satellite at position -300 matches none of them, while in the first two cases Astra is
// matched and needs no new record.
INSTANTIATE_TEST_SUITE_P(
    Tables, CopyLimitTest,
    testing::Values(
        LimitCase{"channel_table_full", 4000, 1, 1, Astra, CopyRefusal::ChannelTableFull},
        LimitCase{"transponder_table_full", 600, 600, 1, Astra, CopyRefusal::TransponderTableFull},
        LimitCase{
            "satellite_table_full", 10, 10, 255, {{100, "New", -300}}, CopyRefusal::SatelliteTableFull}),
    [](const auto& info) { return info.param.what; });

TEST_P(CopyLimitTest, RefusesWhatDoesNotFitAndKeepsTheRest) {
    const LimitCase& p = GetParam();
    std::vector<Sat> sats;
    for (unsigned s = 0; s < p.targetSatellites; ++s)
        sats.push_back({130 + s, "Sat", static_cast<int16_t>(s == 0 ? 192 : 1000 + s)});
    std::vector<Ch> channels;
    // Steps of 5000 kHz keep the transponders more than 2 MHz apart. With 600 of them the last is
    // at 10700000 + 599 * 5000 = 13695000 kHz, still clear of the source channel at 14000000.
    for (unsigned c = 0; c < p.targetChannels; ++c)
        channels.push_back({static_cast<uint16_t>(c + 1), 10700000u + (c % p.targetTransponders) * 5000u});
    auto db = makeDb(Astra, {});
    // Many channels share the transponders when there are fewer of them.
    auto full = makeDb(sats, std::vector<Ch>(channels.begin(), channels.begin() + p.targetTransponders));
    // makeDb gives each channel a transponder of its own, so it can build only as many channels as
    // there are transponders. The rest share them: for 4000 channels on 1 transponder this loop
    // adds 3999.
    for (unsigned c = p.targetTransponders; c < p.targetChannels; ++c)
        dbsetup::addChannel(*full, {.number = static_cast<uint16_t>(c + 1),
                                    .serviceId = static_cast<uint16_t>(c + 1),
                                    .tp = c % p.targetTransponders});
    const auto source = makeDb(p.sourceSats, {{60000, 14000000}});
    const CopyPlan plan = PlanCopy(*full, *source, {0}, false);
    ASSERT_EQ(plan.refused.size(), 1u);
    EXPECT_EQ(plan.refused[0].reason, p.reason);
    // A refused channel must not leave behind in the plan a transponder or satellite that was
    // meant for it.
    EXPECT_TRUE(plan.added.empty() && plan.transponders.empty() && plan.satellites.empty());
    // One table fuller than needed is no reason: the same channel goes into the empty database.
    EXPECT_EQ(PlanCopy(*db, *source, {0}, false).added.size(), 1u);
}

TEST(CopyLimits, AChannelOnAKnownTransponderStillFitsAFullTransponderTable) {
    std::vector<Ch> channels;
    for (unsigned t = 0; t < MaxTransponders; ++t)
        channels.push_back({static_cast<uint16_t>(t + 1), 10700000u + t * 5000u});
    const auto db = makeDb(Astra, channels);
    const auto source = makeDb(Astra, {{9999, 10700000u}, {9998, 14000000u}});
    // Source channel 0 has the tuning of transponder 0 and needs no new record; channel 1 at 14000
    // MHz would need one more. The first must be planned although the table is full, and
    // plan.refused names the other by its source index.
    const CopyPlan plan = PlanCopy(*db, *source, {0, 1}, false);
    ASSERT_EQ(plan.added.size(), 1u);
    EXPECT_EQ(plan.added[0].transponder, 0);
    ASSERT_EQ(plan.refused.size(), 1u);
    EXPECT_EQ(plan.refused[0].source, 1);
}

// A channel without a transponder in its own file, and a database whose numbers are used up.
struct RefusalCase {
    std::string what;
    uint16_t highestNumber;
    unsigned sourceTp;
    CopyRefusal reason;
};
class CopyRefusalTest : public testing::TestWithParam<RefusalCase> {};

// The source has the single transponder 0, so index 5 points nowhere. In the second case the
// highest number is 65535, the largest a uint16_t holds, so no next number is left.
INSTANTIATE_TEST_SUITE_P(Channels, CopyRefusalTest,
                         testing::Values(RefusalCase{"no_transponder", 1, 5, CopyRefusal::NoTransponder},
                                         RefusalCase{"numbers_used_up", 65535, 0,
                                                     CopyRefusal::NumbersUsedUp}),
                         [](const auto& info) { return info.param.what; });

TEST_P(CopyRefusalTest, IsCountedAndNotCopied) {
    const RefusalCase& p = GetParam();
    auto db = makeDb(Astra, {{1}});
    db->SetChannelNumber(0, p.highestNumber);
    auto source = makeDb(Astra, {{5, 10700000}});
    setTpIndex(source->Channels[0], p.sourceTp);
    const CopyPlan plan = PlanCopy(*db, *source, {0}, false);
    ASSERT_EQ(plan.refused.size(), 1u);
    EXPECT_EQ(plan.refused[0].reason, p.reason);
    ASSERT_EQ(ApplyCopy(*db, *source, plan), 1);
    EXPECT_EQ(db->ChannelCount(), 1u);
    EXPECT_EQ(db->TransponderCount(), 1u);
}

// --- Applying -----------------------------------------------------------------------------------------

TEST(CopyApply, CopiesTakeTheNextNumbersInTheSourceOrderAtTheEndOfTheirViews) {
    auto db = makeDb(Astra, {{1}, {2, 11836000, false, 1, 0}, {3}});
    db->SetChannelNumber(1, 40);  // the highest number is no count
    const auto source = makeDb(Astra, {{10, 10700000}, {11, 10700000, false, 1, 0}, {12, 10700000}});
    source->SetChannelNumber(0, 9);  // source order: 11, 12, then 10
    // The selection lists the channels as 0, 1, 2, but their numbers are 9, 2 and 3, so they are
    // copied as 1, 2, 0. The highest number in the target is 40, so the copies get 41 to 43, where
    // counting its three channels would have given 4.
    ASSERT_EQ(ApplyCopy(*db, *source, PlanCopy(*db, *source, {0, 1, 2}, false)), 1);
    EXPECT_EQ(dbsetup::numbersOf(*db, {3, 4, 5}), (std::vector<uint16_t>{41, 42, 43}));
    EXPECT_EQ(db->ChannelServiceId(3), 11);
    EXPECT_EQ(db->ChannelServiceId(5), 10);
    db->SelectView(2, 0);  // radio
    EXPECT_EQ(dbsetup::viewChannels(*db), (std::vector<uint16_t>{1, 3}));
    db->SelectView(1, 0);
    EXPECT_EQ(dbsetup::viewChannels(*db).back(), 5);
    // All three share one new transponder, which keeps the source's tuning.
    for (uint16_t c = 3; c < 6; ++c) EXPECT_EQ(db->ChannelTransponder(c), 3u);
    // The target had transponders 0 to 2. The source holds the same tuning in three records, one
    // per channel, and they become the single record 3.
    EXPECT_EQ(db->Transponders[3].FrequencyKhz, 10700000u);
}

TEST(CopyApply, ANewSatelliteComesWithItsScanListAndItsTranspondersFollowTheSort) {
    auto db = makeDb({{130, "Zeta", 192}}, {{1}});
    auto source = makeDb({{7, "Alpha", -50}}, {{5, 10700000}});
    // The entries are given out of order and under the source's Id 7. Read back from the target,
    // they must be in order of frequency and carry the Id that the satellite has there.
    dbsetup::setScanTps(*source, {dbsetup::makeScanTp(7, 12500), dbsetup::makeScanTp(7, 10700),
                                  dbsetup::makeScanTp(7, 11000, 22000, 1)});
    const CopyPlan plan = PlanCopy(*db, *source, {0}, false);
    ASSERT_EQ(ApplyCopy(*db, *source, plan), 1);
    ASSERT_EQ(db->SatelliteCount(), 3u);
    // Sorted by name: Alpha comes first, and the transponders follow their satellites.
    EXPECT_EQ(nameText(db->Satellites[1].Name), "Alpha");
    EXPECT_EQ(db->Satellites[1].Position, -50);
    // Adding Alpha moves Zeta from index 1 to 2. Transponder 0 stored index 1, so unless it were
    // rewritten together with the sort it would now point to Alpha.
    EXPECT_EQ(db->Transponders[0].SatIndex, 2);
    EXPECT_EQ(db->Transponders[1].SatIndex, 1);
    EXPECT_EQ(dbsetup::listFrequencies(*db, 1), (std::vector<uint16_t>{10700, 11000, 12500}));
    TScanTpRec e{};
    db->GetScanTp(1, 0, &e);
    EXPECT_EQ(satId(e), db->Satellites[1].Id);
    // The result saves and loads to the same bytes.
    std::vector<uint8_t> bytes, again;
    db->Version = 3;
    ASSERT_EQ(db->SaveToBytes(bytes), 0);
    auto loaded = std::make_unique<TChannelDb>();
    ASSERT_EQ(loaded->LoadFromBytes(bytes.data(), bytes.size()), 0);
    ASSERT_EQ(loaded->SaveToBytes(again), 0);
    // Loading sorts the scan transponder entries, so a copy that left them out of order would save
    // other bytes the second time.
    EXPECT_EQ(bytes, again);
}

TEST(CopyApply, APlanForAnotherStateChangesNothing) {
    auto db = makeDb(Astra, {{1}});
    const auto source = makeDb(Astra, {{5, 10700000}});
    const CopyPlan plan = PlanCopy(*db, *source, {0}, false);
    dbsetup::addChannel(*db, {.number = 2, .serviceId = 2, .tp = 0});
    // The plan refers to the target by index, such as the transponder of an added channel, so it
    // fits only the state it was made for. ApplyCopy answers 0 and changes nothing: the two
    // channels counted below are the old one and the one added by hand.
    EXPECT_EQ(ApplyCopy(*db, *source, plan), 0);
    EXPECT_EQ(db->ChannelCount(), 2u);
    EXPECT_EQ(db->TransponderCount(), 1u);
}

// --- Favourites ---------------------------------------------------------------------------------------

struct FavCase {
    std::string what;
    std::vector<std::string> targetLists;
    unsigned listsMade;
    int intoList;  // where the source list "News" ends up; -1 for nowhere
    unsigned left;
};
class CopyFavouritesTest : public testing::TestWithParam<FavCase> {};

std::vector<std::string> numberedLists(unsigned n) {
    std::vector<std::string> names;
    for (unsigned i = 0; i < n; ++i) names.push_back("List " + std::to_string(i));
    return names;
}

// "News" is list 1 of the first target and is made as list 1 behind "Sport" in the second. Twenty
// lists are the limit, so in the third case both memberships are left.
INSTANTIATE_TEST_SUITE_P(
    Lists, CopyFavouritesTest,
    testing::Values(FavCase{"into_the_list_of_the_same_name", {"Sport", "News"}, 0, 1, 0},
                    FavCase{"a_missing_list_is_made", {"Sport"}, 1, 1, 0},
                    FavCase{"no_room_for_a_21st_list", numberedLists(20), 0, -1, 2}),
    [](const auto& info) { return info.param.what; });

TEST_P(CopyFavouritesTest, MembershipsComeAlongByName) {
    const FavCase& p = GetParam();
    auto db = makeDb(Astra, {{1}});
    for (const std::string& name : p.targetLists) {
        db->AddFavList();
        db->RenameFavList(static_cast<uint8_t>(db->FavListCount() - 1), name.c_str());
    }
    auto source = makeDb(Astra, {{5, 10700000}, {6, 10700000}, {7, 10700000}});
    source->AddFavList();
    source->RenameFavList(0, "News");
    // Index 2 goes in before 0, so the order of the list differs from the order of the channels
    // and the check at the end can tell them apart. Channel 6 is in no list.
    source->AddToFav(0, 2);
    source->AddToFav(0, 0);
    const CopyPlan plan = PlanCopy(*db, *source, {0, 1, 2}, true);
    EXPECT_EQ(plan.listsMade, p.listsMade);
    EXPECT_EQ(plan.membershipsLeft, p.left);
    ASSERT_EQ(ApplyCopy(*db, *source, plan), 1);
    // Without room for the list the copy itself still succeeds; there is just no list to look at,
    // and -1 must not be used as an index.
    if (p.intoList < 0) return;
    EXPECT_EQ(nameText(db->Fav.Names[p.intoList]), "News");
    // In the source list's order: channel 7 (index 3 now) before channel 5 (index 1).
    EXPECT_EQ(dbsetup::favMembers(*db, static_cast<uint8_t>(p.intoList)), (std::vector<uint16_t>{3, 1}));
}

TEST(CopyFavourites, WithoutTheOptionNoListChanges) {
    auto db = makeDb(Astra, {{1}});
    auto source = makeDb(Astra, {{5, 10700000}});
    source->AddFavList();
    source->AddToFav(0, 0);
    ASSERT_EQ(ApplyCopy(*db, *source, PlanCopy(*db, *source, {0}, false)), 1);
    EXPECT_EQ(db->FavListCount(), 0u);
}

TEST(CopyFavourites, AFullListTakesNoMore) {
    auto db = makeDb(Astra, {{1}});
    db->AddFavList();
    for (unsigned i = 0; i < MaxFavSlots; ++i) db->Fav.Slots[0][i] = 0;  // repeats stand for 100 members
    // The slots were written without AddToFav, so the counts are brought into line with them
    // before the plan is made.
    db->RecountFavs();
    auto source = makeDb(Astra, {{5, 10700000}});
    // Neither list is renamed, so both keep the name a first list gets and match. That is why the
    // full list is the destination and no second one is made.
    source->AddFavList();
    source->AddToFav(0, 0);
    const CopyPlan plan = PlanCopy(*db, *source, {0}, true);
    EXPECT_EQ(plan.membershipsLeft, 1u);
    EXPECT_EQ(plan.listsMade, 0u);
}

}  // namespace
