// Deleting channels: holes are filled from the end and every reference follows the moved record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>

#include "model/ChannelDb.h"
#include "model/RecordBytes.h"
#include "tests/support/DbSetup.h"
#include "tests/support/DbTest.h"

namespace {

using dbsetup::favMembers;
using Indexes = std::vector<uint16_t>;

// Ten TV channels: index i has service id 100 + i, number 10 - i (so the table is in reverse order),
// and transponder i / 2 of five.
class Deletion : public DbTest {
  protected:
    // Each transponder serves two neighbouring channels, 0 and 1 on transponder 0 up to 8 and 9 on
    // transponder 4. A transponder therefore loses its last user only when both channels of its
    // pair go.
    void SetUp() override {
        dbsetup::addTransponders(db(), 5);
        for (uint16_t i = 0; i < 10; ++i)
            dbsetup::addChannel(db(), {.number = static_cast<uint16_t>(10 - i),
                                       .serviceId = static_cast<uint16_t>(100 + i),
                                       .tp = i / 2u});
    }
    // DeleteChannels rewrites the list it is given. Here that happens to the by-value copy, so a
    // test that checks the rewriting has to call DeleteChannels itself.
    void remove(Indexes channels) {
        db().DeleteChannels(channels.data(), static_cast<uint16_t>(channels.size()));
    }
    // Service ids of channels 0..count-1, which tell who stands where.
    Indexes serviceIds() {
        Indexes out;
        for (uint16_t c = 0; c < db().ChannelCount(); ++c) out.push_back(db().ChannelServiceId(c));
        return out;
    }
    // Reads the array directly, so it also works for an index at or beyond the channel count,
    // which is where vacated records lie. The comparison covers every byte of the record.
    bool recordIsZero(unsigned index) {
        static const TChannelRec zero{};
        return std::memcmp(&db().Channels[index], &zero, sizeof zero) == 0;
    }
};

// Channel 9 carries flag A and channel 3 flag B, so the flags at index 3 afterwards show whose
// they are. In list 1 the members 3, 5, 9 first lose 3, then 9 is rewritten to 3 in its own slot,
// which gives 5, 3.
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
    // Deletion renumbers the whole table, so the number is taken over from the result before the
    // byte comparison. All other fields must match the copy made before the deletion.
    moved.Number = db().Channels[3].Number;
    EXPECT_EQ(std::memcmp(&moved, &db().Channels[3], sizeof moved), 0) << "the record moves whole";
}

// The answer is the index a channel will have once the whole list is deleted, or -1. For channel
// 8: deleting 2 moves 9 into the hole, so the entry 9 now means 2. Deleting 2 again pulls in the
// new last record, 8, which ends at 2.
TEST_F(Deletion, ChannelAfterDeleteNamesNoChannelOutsideTheTable) {
    Indexes doomed{2, 9};
    EXPECT_EQ(db().ChannelAfterDelete(-1, doomed.data(), 2), -1);
    EXPECT_EQ(db().ChannelAfterDelete(10, doomed.data(), 2), -1);
    EXPECT_EQ(db().ChannelAfterDelete(9, doomed.data(), 2), -1);  // deleted
    EXPECT_EQ(db().ChannelAfterDelete(8, doomed.data(), 2), 2);   // the last record fills the hole
    EXPECT_EQ(db().ChannelAfterDelete(5, nullptr, 0), 5);
    EXPECT_EQ(db().ChannelCount(), 10u) << "nothing is deleted by asking";
    // Channel 4 has service id 104 and transponder 4 / 2 = 2. The second lookup has the right
    // service id but the wrong transponder, so both must match.
    EXPECT_EQ(db().FindChannel(104, 2), 4);
    EXPECT_EQ(db().FindChannel(104, 3), -1);
}

TEST_F(Deletion, RenumbersAllChannelsOneToNInTheOldOrder) {
    remove({3});
    // Old numbers were 10 - index; the survivors keep that order and close the gap left by 7.
    for (uint16_t c = 0; c < 9; ++c) {
        // The index no longer tells which channel this is, because record 9 moved to 3. The
        // service id still does: 109 gives old number 10 - 9 = 1, which stays 1, while 100 gives
        // 10, which drops to 9.
        const uint16_t id = db().ChannelServiceId(c);
        const unsigned oldNumber = 10 - (id - 100);
        EXPECT_EQ(db().ChannelNumber(c), oldNumber > 7 ? oldNumber - 1 : oldNumber) << "channel " << c;
    }
}

// The deleted channel is itself the last record, so there is nothing to fill the hole with. Its
// flags and membership must still go, and the copy step must not bring them back.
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

// Deleting 2 moves 109 to index 2 and leaves nine channels, so the second entry is rewritten from
// 9 to 2. That removes 109, and 108 moves in from index 8. Had the entry stayed 9, it would be out
// of range and 109 would survive.
TEST_F(Deletion, ALaterEntryFollowsTheChannelThatMovedIntoAHole) {
    Indexes channels{2, 9};
    db().DeleteChannels(channels.data(), 2);
    EXPECT_EQ(channels, (Indexes{2, 2})) << "the caller's list is rewritten in place";
    EXPECT_EQ(serviceIds(), (Indexes{100, 101, 108, 103, 104, 105, 106, 107}));
}

// Number 500 is still the highest, so renumbering brings channel 0 back to 10. A list made up only
// of strays deletes nothing yet still triggers this, and a null list with a nonzero count leaves
// the channel count as it was.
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

// The stray index deletes nothing and serves only to start the renumbering. With every number
// equal, the sort must keep ties in table order, or the numbers would not come out as index + 1.
TEST_F(Deletion, EqualNumbersAreRenumberedInTableOrder) {
    for (uint16_t c = 0; c < 10; ++c) db().SetChannelNumber(c, 7);
    remove({65535});
    for (uint16_t c = 0; c < 10; ++c) EXPECT_EQ(db().ChannelNumber(c), c + 1);
}

// After the deletion, a 4 in a list means the channel moved from 9, not the deleted one. List 1
// goes from 1, 4, 9 to 1, 9 and then to 1, 4, while list 3 held only 9 and now holds 4.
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
        // The service id gives the old index and so the old transponder. Transponders 2, 3 and 4
        // move down by one, and the frequency of 10000000 + 1000 * old index proves that the
        // record moved along with the reference.
        const unsigned oldTp = (db().ChannelServiceId(c) - 100) / 2u;
        const unsigned newTp = oldTp > 1 ? oldTp - 1 : oldTp;
        EXPECT_EQ(db().ChannelTransponder(c), newTp);
        EXPECT_EQ(uint32_t{db().Transponders[newTp].FrequencyKhz}, 10000000u + 1000 * oldTp);
    }
}

// The mask sets every bit above the low eleven, which hold the transponder index. Only
// transponders 0 and 4 stay in use, so 4 becomes 1 and the word must end as 0xFFFFF801. The count
// of 9 leaves out channel 9, which would also use transponder 4.
TEST_F(Deletion, CompactingKeepsTheUpperBitsOfEveryMovedReference) {
    db().Channels[8].Packed61 |= 0xFFFFF800u;  // channel 8 uses transponder 4
    db().SetChannelCount(9);
    for (uint16_t c = 0; c < 9; ++c)
        if (c != 8) setTpIndex(db().Channels[c], 0);
    db().CompactTransponders();
    EXPECT_EQ(db().TransponderCount(), 2u);
    EXPECT_EQ(uint32_t{db().Channels[8].Packed61}, 0xFFFFF801u);
}

// 2047 is the largest value eleven bits can hold and lies far beyond the five transponders, so
// compaction has no new index for it. Transponder 0 stays because channel 1 still uses it.
TEST_F(Deletion, ChannelsNamingAMissingTransponderKeepTheirReference) {
    setTpIndex(db().Channels[0], 2047);
    db().CompactTransponders();
    EXPECT_EQ(db().ChannelTransponder(0), 2047u);
    EXPECT_EQ(db().TransponderCount(), 5u);
}

// Record 9 with value 12 moves to index 0 and drops to 11, while channels 7 and 8 go from 10 and
// 11 to 9 and 10. Channel 6 already has 9, below the count, and keeps it. The top seven bits of
// the word must survive the change.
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

// In ascending order the first five steps each pull in a channel that is itself still to be
// deleted, 9 into 0, 8 into 1 and so on. The later entries must follow these moves for the table
// to end empty.
TEST_F(Deletion, DeletingEveryChannelEmptiesTheTransponderTableToo) {
    Indexes all(10);
    std::iota(all.begin(), all.end(), 0);
    remove(all);
    EXPECT_EQ(db().ChannelCount(), 0u);
    EXPECT_EQ(db().TransponderCount(), 0u);
    for (unsigned c = 0; c < 10; ++c) EXPECT_TRUE(recordIsZero(c));
}

}  // namespace

namespace {

// Deleting one channel at a time, each step walking every record and list: the plain reading of the rules,
// kept to check the one-pass deletion against.
void deleteOneAtATime(TChannelDb& db, uint16_t* channels, uint16_t n) {
    // An empty or null list returns before the compaction and renumbering at the end. A list of
    // strays gets past this check and does reach them.
    if (n == 0 || !channels) return;
    unsigned count = db.ChannelCount();
    for (unsigned i = 0; i < n; ++i) {
        const uint16_t c = channels[i];
        // The count shrinks with each step, so the test is against the table as it stands now. A
        // repeated index that is still in range deletes the channel that has since moved there.
        if (c >= count) continue;
        const auto last = static_cast<uint16_t>(count - 1);
        // The flags and memberships of c go before those of the last record are taken over. This
        // order also covers c being the last record: its flags are already clear when tested, so
        // none is set again. Removing c from the lists first keeps a list with both channels from
        // naming c twice.
        db.ClearBitA(c);
        db.ClearBitB(c);
        for (unsigned list = 0; list < db.FavListCount(); ++list)
            db.RemoveFromFav(static_cast<uint8_t>(list), c);
        if (db.TestBitA(last)) db.SetBitA(c);
        if (db.TestBitB(last)) db.SetBitB(c);
        db.Channels[c] = db.Channels[last];
        db.ReplaceInFavs(last, c);
        db.ClearBitA(last);
        db.ClearBitB(last);
        db.Channels[last] = TChannelRec{};
        // Only the entries still to come are rewritten, so one that named the last record now
        // finds it at c.
        std::replace(channels + i + 1, channels + n, last, c);
        // The comparison uses the count from before this step, which is why the decrement comes
        // last. With ten channels a value of 10 becomes 9, and 9 stays.
        for (unsigned k = 0; k < count; ++k) {
            const unsigned value = field11(db.Channels[k]);
            if (value >= count) setField11(db.Channels[k], value - 1);
        }
        --count;
    }
    // The new count is stored first, so that compaction and renumbering work on the surviving
    // channels. The channels are then sorted by their old number, and position p gets number p +
    // 1.
    db.SetChannelCount(static_cast<uint16_t>(count));
    db.CompactTransponders();
    std::vector<uint16_t> order(MaxChannels);
    uint16_t all = MaxChannels;
    db.CollectAll(order.data(), all);
    db.SortByNumber(SortKeyNumber, order.data(), all);
    for (unsigned p = 0; p < all; ++p) db.SetChannelNumber(order[p], static_cast<uint16_t>(p + 1));
}

using recordbytes::sameBytes;

// Everything a deletion may touch, and the view and settings, which it must not.
void expectSameDatabase(const TChannelDb& got, const TChannelDb& want) {
    EXPECT_EQ(got.ChannelCount(), want.ChannelCount());
    EXPECT_EQ(got.TransponderCount(), want.TransponderCount());
    // The whole table is compared, not just the records below the count, so leftovers in vacated
    // records show up too. ASSERT stops at the first difference and leaves only this helper, after
    // which the calling test goes on.
    for (unsigned c = 0; c < MaxChannels; ++c)
        ASSERT_TRUE(sameBytes(got.Channels[c], want.Channels[c])) << "channel record " << c;
    EXPECT_TRUE(sameBytes(got.Transponders, want.Transponders));
    EXPECT_TRUE(sameBytes(got.BitsA, want.BitsA));
    EXPECT_TRUE(sameBytes(got.BitsB, want.BitsB));
    // Comparing the slots list by list makes a failure name the list and print its members. The
    // byte comparison of the whole block that follows covers the rest of it, such as the names.
    for (unsigned list = 0; list < MaxFavLists; ++list)
        ASSERT_EQ(std::vector<uint16_t>(got.Fav.Slots[list], got.Fav.Slots[list] + MaxFavSlots),
                  std::vector<uint16_t>(want.Fav.Slots[list], want.Fav.Slots[list] + MaxFavSlots))
            << "list " << list;
    EXPECT_TRUE(sameBytes(got.Fav, want.Fav));
    EXPECT_EQ(got.FavCounts, want.FavCounts);
    EXPECT_TRUE(sameBytes(got.Settings, want.Settings));
    EXPECT_EQ(got.ViewList, want.ViewList);
    EXPECT_EQ(got.ViewLength, want.ViewLength);
}

enum class Pick { Some, All, AllDescending, WithRepeatsAndStrays, EndOfTable };

struct OnePassCase {
    unsigned seed;
    Pick pick;
    unsigned n;
    bool repeatsInLists;  // lists that name a channel twice, which only a hand-made block holds
};
class OnePassDeletion : public testing::TestWithParam<OnePassCase> {};

// A full table with numbers that repeat, flags, Field11 values around the count, full lists, and
// transponders that lose their last channel.
std::unique_ptr<TChannelDb> fullDatabase(std::mt19937& random, bool repeatsInLists) {
    auto db = std::make_unique<TChannelDb>();
    dbsetup::addTransponders(*db, MaxTransponders);
    // Each service id equals the index, which lets the test recognise a channel after it has
    // moved. Half of the Field11 values are drawn from the 200 values ending at MaxChannels, so
    // that many cross the falling count during a deletion.
    for (unsigned c = 0; c < MaxChannels; ++c) {
        const uint16_t c16 = static_cast<uint16_t>(c);
        dbsetup::addChannel(*db, {.number = static_cast<uint16_t>(1 + random() % 3000),
                                  .serviceId = c16,
                                  .tp = static_cast<unsigned>(random() % MaxTransponders)});
        db->Channels[c].Packed61 |= static_cast<uint32_t>(random()) & 0xFE000000u;
        setField11(db->Channels[c], random() % 2 ? random() % 16384 : MaxChannels - random() % 200);
        if (random() % 3 == 0) db->SetBitA(c16);
        if (random() % 3 == 0) db->SetBitB(c16);
    }
    std::fill(&db->Fav.Slots[0][0], &db->Fav.Slots[0][0] + MaxFavLists * MaxFavSlots, EmptyFavSlot);
    for (unsigned list = 0; list < MaxFavLists; ++list) {
        db->AddFavList();
        const auto l = static_cast<uint8_t>(list);
        // Half the lists favour the end of the table, where the moved records come from.
        const unsigned from = list % 2 ? MaxChannels - 300 : 0;
        // AddToFav refuses a channel already in the list, so the loop draws until the list holds
        // MaxFavSlots different ones. Repeats have to be written straight into the slots: 1, 8, 15
        // and so on get the member of slot 0.
        while (db->FavCount(l) < MaxFavSlots)
            db->AddToFav(l, static_cast<uint16_t>(from + random() % (MaxChannels - from)));
        if (repeatsInLists)
            for (unsigned slot = 1; slot < MaxFavSlots; slot += 7)
                db->Fav.Slots[list][slot] = db->Fav.Slots[list][0];
    }
    db->Settings.CurrentRow = 1234;
    db->SelectView(1, 0);
    return db;
}

std::vector<uint16_t> pickChannels(std::mt19937& random, Pick pick, unsigned n) {
    std::vector<uint16_t> all(MaxChannels);
    std::iota(all.begin(), all.end(), 0);
    // AllDescending names the last record at every step, so nothing ever moves. EndOfTable is
    // ascending, so its first holes are filled by channels that are doomed themselves. All and
    // AllDescending take the whole table and ignore n.
    switch (pick) {
        case Pick::All: std::shuffle(all.begin(), all.end(), random); return all;
        case Pick::AllDescending: return {all.rbegin(), all.rend()};
        case Pick::EndOfTable: return std::vector<uint16_t>(all.end() - n, all.end());
        case Pick::Some: std::shuffle(all.begin(), all.end(), random); return {all.begin(), all.begin() + n};
        case Pick::WithRepeatsAndStrays: {
            std::vector<uint16_t> picked;
            for (unsigned i = 0; i < n; ++i)
                picked.push_back(random() % 8 == 0 ? static_cast<uint16_t>(3990 + random() % 100)
                                                   : static_cast<uint16_t>(random() % MaxChannels));
            return picked;
        }
    }
    return {};
}

TEST_P(OnePassDeletion, LeavesWhatDeletingOneAtATimeLeaves) {
    // One generator makes both the database and the list, so the seed fixes the whole case. Both
    // deletions rewrite their list, so each gets its own copy, as each gets its own database.
    std::mt19937 random(GetParam().seed);
    const auto reference = fullDatabase(random, GetParam().repeatsInLists);
    auto onePass = std::make_unique<TChannelDb>(*reference);
    std::vector<uint16_t> channels = pickChannels(random, GetParam().pick, GetParam().n);
    std::vector<uint16_t> referenceChannels = channels;
    // Where each channel will stand, asked before the deletion; -1 for the deleted ones.
    std::vector<int> after(MaxChannels);
    for (unsigned c = 0; c < MaxChannels; ++c)
        after[c] = onePass->ChannelAfterDelete(static_cast<int>(c), channels.data(),
                                               static_cast<uint16_t>(channels.size()));

    onePass->DeleteChannels(channels.data(), static_cast<uint16_t>(channels.size()));
    deleteOneAtATime(*reference, referenceChannels.data(), static_cast<uint16_t>(referenceChannels.size()));

    expectSameDatabase(*onePass, *reference);
    // Service ids are the indexes the channels had, so each channel is found where it was foretold.
    std::vector<int> found(MaxChannels, -1);
    for (uint16_t c = 0; c < onePass->ChannelCount(); ++c) found[onePass->ChannelServiceId(c)] = c;
    EXPECT_EQ(after, found) << "ChannelAfterDelete foretells what DeleteChannels does";
    // A sample of every 97th channel is looked up by identity. The transponder is read at the new
    // position because compaction may have changed its index.
    for (unsigned c = 0; c < MaxChannels; c += 97) {
        if (found[c] < 0) continue;
        const auto at = static_cast<uint16_t>(found[c]);
        EXPECT_EQ(onePass->FindChannel(static_cast<uint16_t>(c), onePass->ChannelTransponder(at)), found[c]);
    }
    EXPECT_EQ(channels, referenceChannels) << "the caller's list is rewritten alike";
    // The current channel is found again in the rebuilt view by its identity, as the page does.
    onePass->SelectView(1, 0);
    reference->SelectView(1, 0);
    EXPECT_EQ(onePass->FindViewRow(7, onePass->ChannelTransponder(7)),
              reference->FindViewRow(7, reference->ChannelTransponder(7)));
}

INSTANTIATE_TEST_SUITE_P(
    FullTables, OnePassDeletion,
    testing::Values(OnePassCase{1, Pick::Some, 1, false}, OnePassCase{2, Pick::Some, 100, false},
                    OnePassCase{3, Pick::Some, 2500, false}, OnePassCase{4, Pick::All, MaxChannels, false},
                    OnePassCase{5, Pick::AllDescending, MaxChannels, false},
                    OnePassCase{6, Pick::EndOfTable, 700, false},
                    OnePassCase{7, Pick::WithRepeatsAndStrays, 3000, false},
                    OnePassCase{8, Pick::WithRepeatsAndStrays, 400, true},
                    OnePassCase{9, Pick::Some, 900, true}, OnePassCase{10, Pick::EndOfTable, 50, true}));

}  // namespace
