// Adding a channel by hand: what the request makes of the record, where it stands, what is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Names.h"
#include "model/NewChannel.h"
#include "tests/support/DbSetup.h"

namespace {

// Satellites 1 and 2; transponders 0 (10000 MHz) and 1 (10001 MHz) on satellite 1; TV channels numbered
// 1 and 4 and a radio channel numbered 3.
std::unique_ptr<TChannelDb> smallDb() {
    auto db = std::make_unique<TChannelDb>();
    dbsetup::setSatellites(*db, {{130, "Astra"}, {131, "Hotbird"}});
    dbsetup::addTransponders(*db, 2, 1);
    // The highest number, 4, is on channel 1 and not on the last channel, so neither the channel
    // count nor the last record yields the next free number.
    dbsetup::addChannel(*db, {.number = 1, .serviceId = 11, .tp = 0});
    dbsetup::addChannel(*db, {.number = 4, .serviceId = 12, .tp = 1});
    dbsetup::addChannel(*db, {.number = 3, .videoPid = 0, .audioPid = 0x200, .serviceId = 13});
    return db;
}

// A valid TV request with a different value in each PID field, so two fields swapped on writing
// would show. A transponder of 0 or more names one in the table; -1 makes AddChannel go by the
// tuning instead.
NewChannelRequest tv(int transponder = 0) {
    NewChannelRequest q;
    q.name = "New One";
    q.serviceId = 77;
    q.videoPid = 0x200;
    q.audioPid = 0x201;
    q.ac3Pid = 0x202;
    q.pcrPid = 0x203;
    q.ttxPid = 0x204;
    q.pmtPid = 0x205;
    q.ca = 0x0B00;
    q.transponder = transponder;
    return q;
}

// The -1 selects the tuning path, where AddChannel reuses a matching transponder or appends a new
// one. sat is a position in the satellite array, mhz a frequency in whole megahertz.
NewChannelRequest onNewTp(unsigned sat, uint32_t mhz, uint16_t sr, bool vertical) {
    NewChannelRequest q = tv(-1);
    q.tuning = {sat, mhz, sr, vertical};
    return q;
}

TEST(AddChannel, WritesTheRequestAndTakesTheNextNumberAtTheTableEnd) {
    auto db = smallDb();
    const AddedChannel added = AddChannel(*db, tv(1));
    ASSERT_EQ(added.refusal, AddChannelRefusal::None);
    EXPECT_EQ(added.channel, 3);
    EXPECT_FALSE(added.newTransponder);
    ASSERT_EQ(db->ChannelCount(), 4u);
    const TChannelRec& r = db->Channels[3];
    EXPECT_EQ(r.Number, 5);  // after the highest number, 4, of any view
    EXPECT_EQ(nameText(r.Name), "New One");
    EXPECT_EQ(std::vector<uint16_t>(
                  {r.ServiceId, r.VideoPid, r.AudioPid, r.Ac3Pid, r.PcrPid, r.TtxPid, r.PmtPid, r.Ca}),
              std::vector<uint16_t>({77, 0x200, 0x201, 0x202, 0x203, 0x204, 0x205, 0x0B00}));
    EXPECT_EQ(tpIndex(r), 1u);
    EXPECT_EQ(db->TransponderCount(), 2u);
    // Channels 0, 1 and 3 carry numbers 1, 4 and 5; radio channel 2 is not part of this view.
    db->SelectView(ViewTv, 0);
    EXPECT_EQ(dbsetup::viewChannels(*db), (std::vector<uint16_t>{0, 1, 3}));  // last of its view
}

// The bytes the file does not explain: the value most channels of the kind hold, each field on its own.
TEST(AddChannel, UnknownFieldsTakeWhatMostChannelsOfTheKindHold) {
    auto db = smallDb();
    dbsetup::addChannel(*db, {.number = 5, .serviceId = 14, .tp = 0});
    for (uint16_t c : {0, 1, 3}) {
        // Three TV channels vote on each field, and a different one is outvoted each time: channel
        // 3 on Word14, 0 on Byte25, 1 on Data32. The expected record equals none of them, so
        // copying a single channel could not produce it.
        db->Channels[c].Word14 = c == 3 ? 7 : 0x1414;
        db->Channels[c].Byte25 = static_cast<uint8_t>(c == 0 ? 9 : 0x25);
        std::memcpy(db->Channels[c].Data32, c == 1 ? "zzzz" : "abcd", 4);
        db->Channels[c].Tail65[6] = 0x65;
        // Bits 11 to 24 hold 321 in all three; bit 27 is set in channels 0 and 1 only, so the
        // majority is 1.
        db->Channels[c].Packed61 = bits::set(db->Channels[c].Packed61, 11, 14, 321);
        db->Channels[c].Packed61 = bits::set(db->Channels[c].Packed61, 27, 1, c == 3 ? 0 : 1);
        db->SetBitB(c);
    }
    // Its Word14 and bit A must have no say: no TV channel has bit A, so the new one comes out
    // without it, while bit B is set on all three.
    db->Channels[2].Word14 = 0x2222;  // the radio channel is of another kind
    db->SetBitA(2);
    NewChannelRequest q = tv(0);
    const AddedChannel added = AddChannel(*db, q);
    ASSERT_EQ(added.channel, 4);
    const TChannelRec& r = db->Channels[4];
    EXPECT_EQ(r.Word14, 0x1414);
    EXPECT_EQ(r.Byte25, 0x25);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.Data32), 4), "abcd");
    EXPECT_EQ(r.Tail65[6], 0x65);
    EXPECT_EQ(field11(r), 321u);
    EXPECT_EQ(bits::get(r.Packed61, 27, 1), 1u);
    EXPECT_EQ(tpIndex(r), 0u);
    EXPECT_EQ(db->TestBitA(4), 0u);
    EXPECT_NE(db->TestBitB(4), 0u);
}

TEST(AddChannel, AKindTheFileLacksGetsZeros) {
    auto db = smallDb();
    // Nonzero values on all the channels, so a zero in the new record cannot have been taken from
    // one of them.
    db->Channels[0].Word18 = 0x1818;
    db->Channels[1].Word18 = 0x1818;
    db->Channels[2].Word18 = 0x0002;
    db->Channels[2].VideoPid = 0;
    db->Channels[2].AudioPid = 0;  // no radio channel left: it is of no view
    NewChannelRequest q = tv(0);
    q.radio = true;
    q.videoPid = 0;
    const AddedChannel added = AddChannel(*db, q);
    ASSERT_EQ(added.channel, 3);
    EXPECT_EQ(db->Channels[3].Word18, 0);
}

TEST(AddChannel, ANewTransponderTakesTheTuningAndTheCommonBytes) {
    auto db = smallDb();
    // Both transponders agree on the bytes a request does not supply; setting the last byte of
    // Data24 shows that the array is filled to its end.
    for (unsigned t = 0; t < 2; ++t) {
        db->Transponders[t].Byte18 = 1;
        db->Transponders[t].Packed19[1] = 0x15;
        db->Transponders[t].Data24[63] = 0x63;
    }
    const AddedChannel added = AddChannel(*db, onNewTp(2, 12188, 27500, true));
    ASSERT_EQ(added.refusal, AddChannelRefusal::None);
    EXPECT_TRUE(added.newTransponder);
    ASSERT_EQ(db->TransponderCount(), 3u);
    const TTransponderRec& t = db->Transponders[2];
    // The request is in MHz, the record in kHz: 12188 becomes 12188000.
    EXPECT_EQ(t.FrequencyKhz, 12188000u);
    EXPECT_EQ(t.SymbolRate, 27500);
    EXPECT_EQ(t.SatIndex, 2);
    EXPECT_TRUE(isVertical(t));
    EXPECT_EQ(t.Packed19[1] & 0x3F, 0x15);
    EXPECT_EQ(t.Byte18, 1);
    EXPECT_EQ(t.Data24[63], 0x63);
    EXPECT_EQ(tpIndex(db->Channels[added.channel]), 2u);
}

TEST(AddChannel, TuningTheFileHasAlreadyTakesThatTransponder) {
    auto db = smallDb();
    // Transponder 1 is at 10001 MHz on satellite 1; with this symbol rate it matches the request,
    // so its index is taken and the table does not grow.
    db->Transponders[1].SymbolRate = 27500;
    const AddedChannel added = AddChannel(*db, onNewTp(1, 10001, 27500, false));
    EXPECT_FALSE(added.newTransponder);
    EXPECT_EQ(db->TransponderCount(), 2u);
    EXPECT_EQ(tpIndex(db->Channels[added.channel]), 1u);
}

// One way to spoil a valid request or its database: change edits either, and refusal is the reason
// AddChannel must give.
struct RefusalCase {
    std::string name;
    std::function<void(TChannelDb&, NewChannelRequest&)> change;
    AddChannelRefusal refusal;
};

class AddChannelRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(AddChannelRefusalTest, ChangesNothing) {
    auto db = smallDb();
    NewChannelRequest q = tv(0);
    // The change comes before the copy, so before already holds the spoiled setup and any later
    // difference is AddChannel's own doing.
    GetParam().change(*db, q);
    const auto before = std::make_unique<TChannelDb>(*db);
    const AddedChannel added = AddChannel(*db, q);
    EXPECT_EQ(added.refusal, GetParam().refusal);
    EXPECT_EQ(added.channel, -1);
    EXPECT_EQ(db->ChannelCount(), before->ChannelCount());
    EXPECT_EQ(db->TransponderCount(), before->TransponderCount());
    // Comparing the raw bytes of the tables also catches a record written without the count being
    // raised.
    EXPECT_EQ(std::memcmp(db->Channels.data(), before->Channels.data(), db->Channels.bytes()), 0);
    EXPECT_EQ(std::memcmp(db->Transponders.data(), before->Transponders.data(), db->Transponders.bytes()), 0);
    EXPECT_FALSE(AddChannelRefusalText(added.refusal).empty());
}

using R = AddChannelRefusal;

// Several cases sit just past a limit: satellites 1 and 2 exist, so 0 and 3 are refused; 23
// characters fit a name, 24 do not; 65535 is the last channel number, so none can follow it. The
// case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Requests, AddChannelRefusalTest,
    testing::Values(
        RefusalCase{"FullChannelTable",
                    [](TChannelDb& db, NewChannelRequest&) { db.SetChannelCount(MaxChannels); },
                    R::ChannelsFull},
        RefusalCase{"FullTransponderTableForANewOne",
                    [](TChannelDb& db, NewChannelRequest& q) {
                        // A full table matters only to a request for new tuning, so the request is
                        // replaced too; one that names an existing transponder needs no free slot.
                        db.SetTransponderCount(MaxTransponders);
                        q = onNewTp(1, 12000, 27500, false);
                    },
                    R::TranspondersFull},
        RefusalCase{"TransponderBeyondTheTable", [](TChannelDb&, NewChannelRequest& q) { q.transponder = 2; },
                    R::NoSuchTransponder},
        RefusalCase{"ThePlaceholderSatellite",
                    [](TChannelDb&, NewChannelRequest& q) { q = onNewTp(0, 12000, 27500, false); },
                    R::NoSuchSatellite},
        RefusalCase{"SatelliteBeyondTheArray",
                    [](TChannelDb&, NewChannelRequest& q) { q = onNewTp(3, 12000, 27500, false); },
                    R::NoSuchSatellite},
        RefusalCase{"FrequencyBelowTheLimits",
                    [](TChannelDb&, NewChannelRequest& q) { q = onNewTp(1, 924, 27500, false); },
                    R::FrequencyOutOfRange},
        RefusalCase{"FrequencyAboveTheLimits",
                    [](TChannelDb&, NewChannelRequest& q) { q = onNewTp(1, 13876, 27500, false); },
                    R::FrequencyOutOfRange},
        RefusalCase{"SymbolRateBelowTheLimits",
                    [](TChannelDb&, NewChannelRequest& q) { q = onNewTp(1, 12000, 999, false); },
                    R::SymbolRateOutOfRange},
        RefusalCase{"TvWithoutVideo", [](TChannelDb&, NewChannelRequest& q) { q.videoPid = 0; },
                    R::TvWithoutVideo},
        RefusalCase{"RadioWithVideo", [](TChannelDb&, NewChannelRequest& q) { q.radio = true; },
                    R::RadioWithVideo},
        RefusalCase{"RadioWithoutSound",
                    [](TChannelDb&, NewChannelRequest& q) {
                        q.radio = true;
                        // Video goes too, or the refusal would be RadioWithVideo; audio and AC-3
                        // are both cleared so that no sound is left.
                        q.videoPid = q.audioPid = q.ac3Pid = 0;
                    },
                    R::RadioWithoutAudio},
        RefusalCase{"NameOf24Characters",
                    [](TChannelDb&, NewChannelRequest& q) { q.name = std::string(24, 'x'); }, R::NameTooLong},
        RefusalCase{"NumberAfter65535",
                    [](TChannelDb& db, NewChannelRequest&) { db.Channels[1].Number = 65535; },
                    R::NoFreeNumber}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(AddChannel, RadioOnAnExistingTransponderStandsLastInTheRadioView) {
    auto db = smallDb();
    NewChannelRequest q = tv(0);
    q.radio = true;
    // tv() sets a video PID, and a radio request that keeps it is refused.
    q.videoPid = 0;
    // The longest name accepted, one character short of the refused 24.
    q.name = std::string(23, 'r');
    const AddedChannel added = AddChannel(*db, q);
    ASSERT_EQ(added.channel, 3);
    db->SelectView(ViewRadio, 0);
    // Channel 2 has number 3 and the new channel number 5, which puts the new one last.
    EXPECT_EQ(dbsetup::viewChannels(*db), (std::vector<uint16_t>{2, 3}));
    EXPECT_EQ(nameText(db->Channels[3].Name), std::string(23, 'r'));
}

// Here change prepares the database alone, since no request exists yet; blocked is the expected
// answer, None where some request could still succeed.
struct BlockedCase {
    std::string name;
    std::function<void(TChannelDb&)> change;
    AddChannelRefusal blocked;
};

class AddChannelBlockedTest : public testing::TestWithParam<BlockedCase> {};

TEST_P(AddChannelBlockedTest, SaysWhyNoRequestCanBeMade) {
    auto db = smallDb();
    GetParam().change(*db);
    EXPECT_EQ(AddChannelBlocked(*db), GetParam().blocked);
}

// Without transponders a satellite is enough, because a new transponder can be made on it; with
// neither, the answer is NoSuchSatellite and not NoSuchTransponder.
INSTANTIATE_TEST_SUITE_P(
    Files, AddChannelBlockedTest,
    testing::Values(BlockedCase{"Room", [](TChannelDb&) {}, R::None},
                    BlockedCase{"FullChannels", [](TChannelDb& db) { db.SetChannelCount(MaxChannels); },
                                R::ChannelsFull},
                    // Every channel can still go on one of the 600.
                    BlockedCase{"FullTransponders",
                                [](TChannelDb& db) { db.SetTransponderCount(MaxTransponders); }, R::None},
                    BlockedCase{"NoTransponderNorSatellite",
                                [](TChannelDb& db) {
                                    db.SetTransponderCount(0);
                                    db.Satellites.clear();
                                },
                                R::NoSuchSatellite},
                    BlockedCase{"NoTransponderButASatellite",
                                [](TChannelDb& db) { db.SetTransponderCount(0); }, R::None}),
    [](const testing::TestParamInfo<BlockedCase>& info) { return info.param.name; });

}  // namespace
