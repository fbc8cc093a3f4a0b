// The checks before a save: each kind of finding on a database made in code, and the line that names it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/Checks.h"
#include "model/Names.h"
#include "tests/support/DbSetup.h"

namespace {

using dbsetup::makeScanTp;

// The record is read, changed and put back whole, so the other fields that addChannel filled in
// survive the renaming.
void nameChannel(TChannelDb& db, uint16_t channel, const char* name) {
    TChannelRec r{};
    db.GetChannel(channel, &r);
    storeName(r.Name, name, 23);
    db.PutChannel(&r, channel);
}

// Returns the index of the new channel. Callers that drop it count on new channels going to the
// end of the table: after buildClean the next one has index 3.
uint16_t addNamed(TChannelDb& db, const dbsetup::ChannelFields& fields, const char* name) {
    const uint16_t c = dbsetup::addChannel(db, fields);
    nameChannel(db, c, name);
    return c;
}

// A database with nothing to find: satellites 1 "Astra" (Id 130) and 2 "Hotbird" (Id 131); transponders
// 0 and 1 on satellite 1; channels 0 "One" TV 1, 1 "Two" TV 2, 2 "Radio" radio 1 (a radio number may
// repeat a TV number); list 0 holding channel 2; one scan transponder per satellite.
void buildClean(TChannelDb& db) {
    dbsetup::setSatellites(db, {{130, "Astra"}, {131, "Hotbird"}});
    // The expected texts show these two at 10000 and 10001 MHz, so one service on both counts as a
    // twin. Different service ids keep channels 0 and 1 apart.
    dbsetup::addTransponders(db, 2, 1);
    addNamed(db, {.number = 1, .serviceId = 11, .tp = 0}, "One");
    addNamed(db, {.number = 2, .serviceId = 12, .tp = 1}, "Two");
    // A video pid of 0 makes this a radio channel, so its number 1 does not collide with that of
    // "One".
    addNamed(db, {.number = 1, .videoPid = 0, .audioPid = 0x200, .serviceId = 13}, "Radio");
    db.AddFavList();
    db.AddToFav(0, 2);
    // Scan transponders name their satellite by Id (130, 131), while transponders use the index in
    // the satellite table (1, 2).
    dbsetup::setScanTps(db, {makeScanTp(130, 11000), makeScanTp(131, 12000, 22000, 1)});
}

void setNumber(TChannelDb& db, uint16_t channel, uint16_t number) {
    TChannelRec r{};
    db.GetChannel(channel, &r);
    r.Number = number;  // SetChannelNumber refuses 0
    db.PutChannel(&r, channel);
}

// One change to the clean database and what it must lead to; texts[i] is the line for findings[i].
struct CheckCase {
    std::string name;
    std::function<void(TChannelDb&)> change;
    std::vector<Finding> findings;
    std::vector<std::string> texts;
};

class CheckDatabaseTest : public testing::TestWithParam<CheckCase> {};

// Both lists are compared whole, so a finding too many, a missing one or another order fails the
// case. The texts are made from the changed database, because a finding itself carries only a kind
// and indexes.
TEST_P(CheckDatabaseTest, FindsWhatTheChangeBrokeAndNamesIt) {
    auto db = std::make_unique<TChannelDb>();
    buildClean(*db);
    GetParam().change(*db);
    const std::vector<Finding> findings = CheckDatabase(*db);
    EXPECT_EQ(findings, GetParam().findings);
    std::vector<std::string> texts;
    for (const Finding& f : findings) texts.push_back(FindingText(*db, f));
    EXPECT_EQ(texts, GetParam().texts);
}

using K = FindingKind;

// A Finding is a kind, the index of the record and, for some kinds, a second index. The texts give
// channel numbers instead, so {DuplicateNumber, 3, 1} reads as channel 2 "Again" and "Two". In the
// case of the twin within 2 MHz the older channel 1 is the one reported: it lies on 10001 MHz, the
// new channel 3 on 10000 MHz.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CheckDatabaseTest,
    testing::Values(
        CheckCase{"Clean", [](TChannelDb&) {}, {}, {}},
        CheckCase{"RepeatedTvNumbersNameTheFirstHolder",
                  [](TChannelDb& db) {
                      addNamed(db, {.number = 2, .tp = 0}, "Again");
                      // Number 2 now belongs to channels 1, 3 and 4. This one is reported against
                      // channel 1, the first holder, and not against 3; as a twin it is reported
                      // against 3, because channel 1 has service id 12.
                      addNamed(db, {.number = 2, .tp = 0}, "Third");
                  },
                  // Both carry service id 1 on transponder 0: twins as well.
                  {{K::DuplicateNumber, 3, 1}, {K::DuplicateNumber, 4, 1}, {K::DuplicateChannel, 4, 3}},
                  {"channel 2 \"Again\": the TV view has this number also for \"Two\"",
                   "channel 2 \"Third\": the TV view has this number also for \"Two\"",
                   "channel 2 \"Third\": service id 1 on 10000 MHz H, 0 kS/s, 0.0 E is also channel 2 "
                   "\"Again\""}},
        CheckCase{"TheSameServiceOnATransponderWithin2MHz",
                  [](TChannelDb& db) { addNamed(db, {.number = 3, .serviceId = 12, .tp = 0}, "Twin"); },
                  {{K::DuplicateChannel, 1, 3}},
                  {"channel 2 \"Two\": service id 12 on 10001 MHz H, 0 kS/s, 0.0 E is also channel 3 "
                   "\"Twin\""}},
        CheckCase{"RepeatedRadioNumberIsFoundInTheRadioView",
                  [](TChannelDb& db) { addNamed(db, {.number = 1, .videoPid = 0, .ac3Pid = 0x300}, "R2"); },
                  {{K::DuplicateNumber, 3, 2}},
                  {"channel 1 \"R2\": the radio view has this number also for \"Radio\""}},
        CheckCase{"ZeroNumbersAreNotRepeatsToo",
                  [](TChannelDb& db) {
                      // Two channels with number 0 share a number, yet no DuplicateNumber is
                      // expected: 0 is reported as ZeroNumber and left out of the search for
                      // repeats.
                      setNumber(db, 0, 0);
                      setNumber(db, 1, 0);
                  },
                  {{K::ZeroNumber, 0}, {K::ZeroNumber, 1}},
                  {"channel 0 \"One\": channel numbers start at 1",
                   "channel 0 \"Two\": channel numbers start at 1"}},
        CheckCase{"ChannelOnATransponderBeyondTheTable",
                  [](TChannelDb& db) {
                      TChannelRec r{};
                      db.GetChannel(1, &r);
                      setTpIndex(r, 2);
                      db.PutChannel(&r, 1);
                  },
                  {{K::MissingTransponder, 1}},
                  {"channel 2 \"Two\": its transponder 2 does not exist (there are 2)"}},
        CheckCase{
            "TransponderOnThePlaceholderOrBeyondTheSatellites",
            [](TChannelDb& db) {
                // Valid satellite indexes run from 1 to 2 here, so 0 and 3 are the nearest values
                // outside at either end.
                db.Transponders[0].SatIndex = 0;
                db.Transponders[1].SatIndex = 3;
                db.Transponders[1].SymbolRate = 27500;
                setVertical(db.Transponders[1], true);
            },
            {{K::MissingSatellite, 0}, {K::MissingSatellite, 1}},
            {"transponder 0 (10000 MHz H, 0 kS/s): its satellite index 0 names no satellite (satellites "
             "are 1 to 2)",
             "transponder 1 (10001 MHz V, 27500 kS/s): its satellite index 3 names no satellite "
             "(satellites are 1 to 2)"}},
        CheckCase{
            "TranspondersWithoutAnySatellite",
            [](TChannelDb& db) { db.Satellites.clear(); },
            {{K::MissingSatellite, 0},
             {K::MissingSatellite, 1},
             {K::UnownedScanTp, 0},
             {K::UnownedScanTp, 1}},
            {"transponder 0 (10000 MHz H, 0 kS/s): its satellite index 1 names no satellite (there are no "
             "satellites)",
             "transponder 1 (10001 MHz H, 0 kS/s): its satellite index 1 names no satellite (there are no "
             "satellites)",
             "scan transponder 0 (11000 MHz H, 27500 kS/s): no satellite has its Id 130",
             "scan transponder 1 (12000 MHz V, 22000 kS/s): no satellite has its Id 131"}},
        CheckCase{
            "FavouriteMembersBeyondTheChannelsAndEmptySlotsAmongThem",
            [](TChannelDb& db) {
                db.AddToFav(0, 50);  // an edit may name any index below 4000
                db.AddFavList();
                // Slots and count are written directly to get an empty slot inside the list. With
                // a count of 2, slot 0 belongs to the members and is reported; slot 1 holds
                // channel 0, which exists.
                db.Fav.Slots[1][0] = EmptyFavSlot;
                db.Fav.Slots[1][1] = 0;
                db.FavCounts[1] = 2;
            },
            {{K::MissingFavMember, 0, 1}, {K::MissingFavMember, 1, 0}},
            {"favourite list 0 \"Favorite 1\", position 2: a member that is no channel of the file (it has 3 "
             "channels)",
             "favourite list 1 \"Favorite 2\", position 1: an empty slot among the list's members"}},
        CheckCase{"ScanTransponderOfNoSatelliteNotEvenThePlaceholder",
                  [](TChannelDb& db) {
                      // The expected indexes follow the satellite Id and not the order given here:
                      // Id 0 is entry 0, Id 130 entry 1 and Id 200 entry 2. Id 0 is reported too,
                      // so the placeholder satellite does not count as an owner.
                      dbsetup::setScanTps(
                          db, {makeScanTp(130, 11000), makeScanTp(0, 10700), makeScanTp(200, 12500)});
                  },
                  {{K::UnownedScanTp, 0}, {K::UnownedScanTp, 2}},
                  {"scan transponder 0 (10700 MHz H, 27500 kS/s): no satellite has its Id 0",
                   "scan transponder 2 (12500 MHz H, 27500 kS/s): no satellite has its Id 200"}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// A satellite whose Id does not fit the 9 bits of SatId owns nothing, however its low bits read.
TEST(CheckDatabase, AnIdAbove511OwnsNoScanTransponder) {
    auto db = std::make_unique<TChannelDb>();
    buildClean(*db);
    dbsetup::setSatellites(*db, {{130, "Astra"}, {131, "Hotbird"}, {900, "Wide"}});
    // 900 needs ten bits; its low nine give 900 - 512 = 388, which is what this entry carries. It
    // must not match the satellite with Id 900. Hotbird has no scan transponder here, which is no
    // finding.
    dbsetup::setScanTps(*db, {makeScanTp(130, 11000), makeScanTp(900 & 0x1FF, 11500)});
    EXPECT_EQ(CheckDatabase(*db), (std::vector<Finding>{{FindingKind::UnownedScanTp, 1}}));
}

}  // namespace
