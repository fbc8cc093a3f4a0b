// Deleting channels: holes are filled from the end and every reference follows the moved record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>

#include "ChannelDb.h"
#include "DbSetup.h"
#include "DbTest.h"

namespace {

using dbsetup::favMembers;
using Indexes = std::vector<uint16_t>;

// Ten TV channels: index i has service id 100 + i, number 10 - i (so the table is in reverse order),
// and transponder i / 2 of five.
class Deletion : public DbTest {
  protected:
    void SetUp() override {
        dbsetup::addTransponders(db(), 5);
        for (uint16_t i = 0; i < 10; ++i)
            dbsetup::addChannel(db(), {.number = static_cast<uint16_t>(10 - i),
                                       .serviceId = static_cast<uint16_t>(100 + i),
                                       .tp = i / 2u});
    }
    void remove(Indexes channels) {
        db().DeleteChannels(channels.data(), static_cast<uint16_t>(channels.size()));
    }
    // Service ids of channels 0..count-1, which tell who stands where.
    Indexes serviceIds() {
        Indexes out;
        for (uint16_t c = 0; c < db().ChannelCount(); ++c) out.push_back(db().ChannelServiceId(c));
        return out;
    }
    bool recordIsZero(unsigned index) {
        static const TChannelRec zero{};
        return std::memcmp(&db().Channels[index], &zero, sizeof zero) == 0;
    }
};

TEST_F(Deletion, TheLastRecordFillsTheHoleWithItsFlagsAndMemberships) {
    db().SetBitA(9);
    db().SetBitB(3);
    db().AddFavList();
    db().AddFavList();
    db().AddToFav(0, 9);
    db().AddToFav(1, 3);
    db().AddToFav(1, 5);
    db().AddToFav(1, 9);
    TChannelRec moved = db().Channels[9];

    remove({3});

    EXPECT_EQ(db().ChannelCount(), 9u);
    EXPECT_EQ(serviceIds(), (Indexes{100, 101, 102, 109, 104, 105, 106, 107, 108}));
    EXPECT_TRUE(recordIsZero(9));
    EXPECT_NE(db().TestBitA(3), 0u);
    EXPECT_EQ(db().TestBitB(3), 0u) << "the deleted channel's flag goes with it";
    EXPECT_EQ(db().TestBitA(9), 0u);
    EXPECT_EQ(favMembers(db(), 0), (Indexes{3}));
    EXPECT_EQ(favMembers(db(), 1), (Indexes{5, 3}));
    moved.Number = db().Channels[3].Number;
    EXPECT_EQ(std::memcmp(&moved, &db().Channels[3], sizeof moved), 0) << "the record moves whole";
}

TEST_F(Deletion, RenumbersAllChannelsOneToNInTheOldOrder) {
    remove({3});
    // Old numbers were 10 - index; the survivors keep that order and close the gap left by 7.
    for (uint16_t c = 0; c < 9; ++c) {
        const uint16_t id = db().ChannelServiceId(c);
        const unsigned oldNumber = 10 - (id - 100);
        EXPECT_EQ(db().ChannelNumber(c), oldNumber > 7 ? oldNumber - 1 : oldNumber) << "channel " << c;
    }
}

TEST_F(Deletion, TheHighestIndexIsClearedAndNothingMoves) {
    db().SetBitA(9);
    db().SetBitB(9);
    db().AddFavList();
    db().AddToFav(0, 9);
    db().AddToFav(0, 2);
    remove({9});
    EXPECT_EQ(serviceIds(), (Indexes{100, 101, 102, 103, 104, 105, 106, 107, 108}));
    EXPECT_TRUE(recordIsZero(9));
    EXPECT_EQ(db().TestBitA(9) | db().TestBitB(9), 0u);
    EXPECT_EQ(favMembers(db(), 0), (Indexes{2}));
}

TEST_F(Deletion, ALaterEntryFollowsTheChannelThatMovedIntoAHole) {
    Indexes channels{2, 9};
    db().DeleteChannels(channels.data(), 2);
    EXPECT_EQ(channels, (Indexes{2, 2})) << "the caller's list is rewritten in place";
    EXPECT_EQ(serviceIds(), (Indexes{100, 101, 108, 103, 104, 105, 106, 107}));
}

TEST_F(Deletion, IndexesOutOfRangeAreSkippedButTheTablesAreStillTidied) {
    db().SetChannelNumber(0, 500);
    remove({10, 4000, 65535});
    EXPECT_EQ(db().ChannelCount(), 10u);
    EXPECT_EQ(db().ChannelNumber(0), 10);
    EXPECT_EQ(db().ChannelNumber(9), 1);
    remove({});
    EXPECT_EQ(db().ChannelNumber(0), 10);
    db().DeleteChannels(nullptr, 3);
    EXPECT_EQ(db().ChannelCount(), 10u);
}

TEST_F(Deletion, EqualNumbersAreRenumberedInTableOrder) {
    for (uint16_t c = 0; c < 10; ++c) db().SetChannelNumber(c, 7);
    remove({65535});
    for (uint16_t c = 0; c < 10; ++c) EXPECT_EQ(db().ChannelNumber(c), c + 1);
}

TEST_F(Deletion, AChannelInThreeListsLeavesAllThree) {
    for (int i = 0; i < 4; ++i) db().AddFavList();
    for (uint8_t list = 0; list < 3; ++list) {
        db().AddToFav(list, 1);
        db().AddToFav(list, 4);
    }
    db().AddToFav(1, 9);
    db().AddToFav(3, 9);
    remove({4});
    for (uint8_t list : {0, 2}) EXPECT_EQ(favMembers(db(), list), (Indexes{1}));
    EXPECT_EQ(favMembers(db(), 1), (Indexes{1, 4}));
    EXPECT_EQ(favMembers(db(), 3), (Indexes{4}));
}

TEST_F(Deletion, UnusedTranspondersDisappearAndTheRestMoveDown) {
    // Channels 2 and 3 are the only users of transponder 1.
    remove({2, 3});
    EXPECT_EQ(db().TransponderCount(), 4u);
    for (uint16_t c = 0; c < db().ChannelCount(); ++c) {
        const unsigned oldTp = (db().ChannelServiceId(c) - 100) / 2u;
        const unsigned newTp = oldTp > 1 ? oldTp - 1 : oldTp;
        EXPECT_EQ(db().ChannelTransponder(c), newTp);
        EXPECT_EQ(uint32_t{db().Transponders[newTp].FrequencyKhz}, 10000000u + 1000 * oldTp);
    }
}

TEST_F(Deletion, CompactingKeepsTheUpperBitsOfEveryMovedReference) {
    db().Channels[8].Packed61 |= 0xFFFFF800u;  // channel 8 uses transponder 4
    db().SetChannelCount(9);
    for (uint16_t c = 0; c < 9; ++c)
        if (c != 8) setTpIndex(db().Channels[c], 0);
    db().CompactTransponders();
    EXPECT_EQ(db().TransponderCount(), 2u);
    EXPECT_EQ(uint32_t{db().Channels[8].Packed61}, 0xFFFFF801u);
}

TEST_F(Deletion, ChannelsNamingAMissingTransponderKeepTheirReference) {
    setTpIndex(db().Channels[0], 2047);
    db().CompactTransponders();
    EXPECT_EQ(db().ChannelTransponder(0), 2047u);
    EXPECT_EQ(db().TransponderCount(), 5u);
}

TEST_F(Deletion, Field11AtOrAboveTheCountIsLowered) {
    for (uint16_t c = 0; c < 10; ++c) {
        db().Channels[c].Packed61 |= 0xFE000000u;
        setField11(db().Channels[c], c + 3u);  // 3 .. 12
    }
    remove({0});  // count 10 during the step: values 10, 11, 12 drop by one
    Indexes values;
    for (uint16_t c = 0; c < 9; ++c) values.push_back(static_cast<uint16_t>(field11(db().Channels[c])));
    EXPECT_EQ(values, (Indexes{11, 4, 5, 6, 7, 8, 9, 9, 10}));
    for (uint16_t c = 0; c < 9; ++c) EXPECT_EQ(db().Channels[c].Packed61 & 0xFE000000u, 0xFE000000u);
}

TEST_F(Deletion, DeletingEveryChannelEmptiesTheTransponderTableToo) {
    Indexes all(10);
    std::iota(all.begin(), all.end(), 0);
    remove(all);
    EXPECT_EQ(db().ChannelCount(), 0u);
    EXPECT_EQ(db().TransponderCount(), 0u);
    for (unsigned c = 0; c < 10; ++c) EXPECT_TRUE(recordIsZero(c));
}

}  // namespace
