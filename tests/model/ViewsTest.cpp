// Views: which channels each kind shows and in which order, finding a row, moving by rotating numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

#include "model/ChannelDb.h"
#include "model/Names.h"
#include "model/NumberedView.h"
#include "tests/support/DbSetup.h"
#include "tests/support/DbTest.h"

namespace {

using dbsetup::addChannel;
using dbsetup::numbersOf;
using dbsetup::viewChannels;
using Channels = std::vector<uint16_t>;

// Six channels whose table order differs from their number order. The tests name channels by table
// index, so the order of the addChannel calls is part of every expectation below: a new channel
// belongs at the end, and even there it changes the rows of the all-channel view.
class Views : public DbTest {
  protected:
    void SetUp() override {
        // index: 0 TV #30, 1 radio #10, 2 TV #20, 3 neither #5, 4 radio (AC-3 only) #40, 5 TV #20
        addChannel(db(), {.number = 30});
        addChannel(db(), {.number = 10, .videoPid = 0});
        addChannel(db(), {.number = 20});
        addChannel(db(), {.number = 5, .videoPid = 0, .audioPid = 0});
        addChannel(db(), {.number = 40, .videoPid = 0, .audioPid = 0, .ac3Pid = 0x102});
        // Repeats channel 2's number, so ties can be tested, but has its own service id and
        // transponder, so FindViewRow can tell the two apart.
        addChannel(db(), {.number = 20, .serviceId = 7, .tp = 3});
    }
};

struct KindCase {
    uint8_t kind;
    Channels channels;
};
class ViewKinds : public Views, public testing::WithParamInterface<KindCase> {};

// Equal numbers (channels 2 and 5) keep their table order, so every build gives the same rows.
TEST_P(ViewKinds, SelectsAndSortsByNumber) {
    db().SelectView(GetParam().kind, 0);
    EXPECT_EQ(viewChannels(db()), GetParam().channels);
}

// Kinds 1, 3 and 5 give the same TV rows, and 2, 4 and 6 the same radio rows. Channel 3, with
// neither picture nor sound, shows up in kind 0 alone, where it comes first with #5. Kinds 7, 15
// and 255 must give an empty view rather than fall back to another kind.
INSTANTIATE_TEST_SUITE_P(Kinds, ViewKinds,
                         testing::Values(KindCase{0, {3, 1, 2, 5, 0, 4}}, KindCase{1, {2, 5, 0}},
                                         KindCase{3, {2, 5, 0}}, KindCase{5, {2, 5, 0}}, KindCase{2, {1, 4}},
                                         KindCase{4, {1, 4}}, KindCase{6, {1, 4}}, KindCase{7, {}},
                                         KindCase{15, {}}, KindCase{255, {}}));

TEST_F(Views, FavouriteViewKeepsSlotOrder) {
    db().AddFavList();
    for (uint16_t c : {4, 0, 1}) db().AddToFav(0, c);
    db().SelectView(ViewFavourite, 0);
    EXPECT_EQ(viewChannels(db()), (Channels{4, 0, 1}));
    db().SelectView(ViewFavourite, 1);
    EXPECT_EQ(db().ViewCount(), 0u) << "a list that does not exist gives an empty view";
}

// The slots are written by hand instead of through AddToFav, so that one can hold an index far
// beyond the six channels. The stray stands between two good entries: the view has to skip it and
// go on, not stop there.
TEST_F(Views, FavouriteSlotsThatNameNoChannelAreLeftOut) {
    db().Fav.ListCount = 1;
    std::fill_n(db().Fav.Slots[0], MaxFavSlots, EmptyFavSlot);
    db().Fav.Slots[0][0] = 2;
    db().Fav.Slots[0][1] = 3999;
    db().Fav.Slots[0][2] = 1;
    db().RecountFavs();
    db().SelectView(ViewFavourite, 0);
    EXPECT_EQ(viewChannels(db()), (Channels{2, 1}));
}

TEST_F(Views, EmptyTableGivesEmptyViews) {
    TChannelDb empty;
    for (uint8_t kind : {0, 1, 2, 16}) {
        empty.SelectView(kind, 0);
        EXPECT_EQ(empty.ViewCount(), 0u);
        EXPECT_EQ(empty.ViewChannel(1), -1);
    }
}

TEST_F(Views, ViewChannelAnswersNotFoundOutsideTheView) {
    // The rows are channels 2, 5 and 0. Rows count from 1, so 0 and 4 are the nearest misses on
    // either side.
    db().SelectView(ViewTv, 0);
    EXPECT_EQ(db().ViewChannel(0), -1);
    EXPECT_EQ(db().ViewChannel(1), 2);
    EXPECT_EQ(db().ViewChannel(3), 0);
    EXPECT_EQ(db().ViewChannel(4), -1);
    // After a delete the old view is stale: entries that name no channel any more are not found.
    db().SetChannelCount(1);
    // Just channel 0 is left. Row 1 held channel 2 and is no longer found, while row 3 held
    // channel 0 and still answers, though the view was not selected again.
    EXPECT_EQ(db().ViewChannel(1), -1);
    EXPECT_EQ(db().ViewChannel(3), 0);
}

TEST_F(Views, CollectorsRefuseAMissingArrayAndRespectTheCapacity) {
    // The count goes in as the array's capacity and comes back as the number of entries written.
    // With no array the call returns 0 and leaves the count at 5.
    uint16_t count = 5;
    EXPECT_EQ(db().CollectAll(nullptr, count), 0);
    EXPECT_EQ(count, 5);
    uint16_t out[4] = {1, 1, 1, 1};
    count = 0;
    EXPECT_EQ(db().CollectTv(out, count), 0);
    EXPECT_EQ(out[0], 1) << "capacity 0 writes nothing";
    count = 4;
    // Two radio channels fit into four places. The place after them is set to EmptyFavSlot, so
    // what the array held before does not remain there as an entry.
    EXPECT_EQ(db().CollectRadio(out, count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(out[2], EmptyFavSlot);
    count = 2;
    // Six channels against room for two: running out of room still returns 1, with the count at
    // the capacity. The second place held a radio channel from the call before and is now
    // overwritten with channel 1.
    EXPECT_EQ(db().CollectAll(out, count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(out[1], 1);
    count = 4;
    // No list has been added, so the answer is 0. Unlike the call without an array, this one also
    // sets the count to 0.
    EXPECT_EQ(db().CollectFavourite(0, out, count), 0);
    EXPECT_EQ(count, 0);
}

// Any key but SortKeyNumber has to leave the entries as they were given. With the right key,
// channels 0, 1 and 2 hold #30, #10 and #20, which gives 1, 2, 0.
TEST_F(Views, SortByNumberOnlySortsWithKeyTen) {
    uint16_t entries[] = {0, 1, 2};
    db().SortByNumber(9, entries, 3);
    EXPECT_EQ(Channels(entries, entries + 3), (Channels{0, 1, 2}));
    db().SortByNumber(SortKeyNumber, entries, 3);
    EXPECT_EQ(Channels(entries, entries + 3), (Channels{1, 2, 0}));
    uint16_t withStray[] = {65535, 1};
    db().SortByNumber(SortKeyNumber, withStray, 2);
    EXPECT_EQ(withStray[0], 1) << "an index outside the table sorts last";
    EXPECT_EQ(db().CompareNumber(2, 5), 0);
    EXPECT_EQ(db().CompareNumber(1, 0), -1);
    EXPECT_EQ(db().CompareNumber(0, 1), 1);
}

TEST_F(Views, FindViewRowMatchesServiceIdAndTransponder) {
    db().SelectView(ViewAll, 0);
    // Rows of the all-channel view are 3, 1, 2, 5, 0, 4, so channel 5 stands in row 4. Since rows
    // start at 1, the answer 0 is free to mean that nothing matched: service 7 exists, but not on
    // transponder 0.
    EXPECT_EQ(db().FindViewRow(7, 3), 4u);
    EXPECT_EQ(db().FindViewRow(7, 0), 0u);
    EXPECT_EQ(db().FindViewRow(1, 0), 1u) << "the first matching row";
}

TEST_F(Views, FieldAccessors) {
    EXPECT_EQ(db().ChannelServiceId(5), 7);
    EXPECT_EQ(db().ChannelTransponder(5), 3u);
    // The setter returns the number it wrote, or 0 when it wrote nothing, which happens for the
    // number 0 and for an index outside the table.
    EXPECT_EQ(db().SetChannelNumber(5, 0), 0);
    EXPECT_EQ(db().ChannelNumber(5), 20) << "number 0 is never written";
    EXPECT_EQ(db().SetChannelNumber(5, 99), 99);
    EXPECT_EQ(db().ChannelNumber(5), 99);
    EXPECT_EQ(db().ChannelNumber(4000), 0);
    EXPECT_EQ(db().SetChannelNumber(4000, 1), 0);
}

// Rows count from 1. The expected numbers belong to the channels that stood in rows 1 to 5 before
// the move, listed in that old order, not in the order the view has afterwards.
struct RotateCase {
    uint32_t from, to;
    std::vector<uint16_t> numbersOfRows1To5;
    bool moves = true;
};
class MoveChannelTest : public testing::TestWithParam<RotateCase> {};

TEST_P(MoveChannelTest, RotatesNumbersOfTheRowsBetween) {
    const RotateCase c = GetParam();
    TChannelDb db;
    dbsetup::addTvChannels(db, {10, 20, 30, 40, 50});
    db.SelectView(ViewTv, 0);
    // The channels are noted before the move because a move changes numbers, not table positions:
    // this list is what ties the new numbers to the old rows.
    const Channels before = viewChannels(db);
    db.MoveChannel(c.from, c.to);
    EXPECT_EQ(numbersOf(db, before), c.numbersOfRows1To5);
    // Selected again so that the rows follow the new numbers. Moving row 2 to 5 gives its channel
    // 50 while the three rows it passes take 20, 30 and 40, so it now sorts last.
    db.SelectView(ViewTv, 0);
    if (c.moves) {
        EXPECT_EQ(db.ViewChannel(c.to), before[c.from - 1]) << "the moved channel stands in its new row";
    }
}

// The last three cases must change nothing: a row moved onto itself, a start before row 1 and a
// target one past the fifth row.
INSTANTIATE_TEST_SUITE_P(Rows, MoveChannelTest,
                         testing::Values(RotateCase{2, 5, {10, 50, 20, 30, 40}},
                                         RotateCase{5, 2, {10, 30, 40, 50, 20}},
                                         RotateCase{1, 2, {20, 10, 30, 40, 50}},
                                         RotateCase{3, 3, {10, 20, 30, 40, 50}, false},
                                         RotateCase{0, 2, {10, 20, 30, 40, 50}, false},
                                         RotateCase{2, 6, {10, 20, 30, 40, 50}, false}));

TEST_F(Views, MoveLeavesChannelsOutsideTheViewAlone) {
    db().SelectView(ViewTv, 0);  // TV: #20 (2), #20 (5), #30 (0)
    // Row 3 takes row 1's 20, row 1 takes row 2's 20 and row 2 takes row 3's 30. The rotation
    // works on the rows' numbers, so the radio numbers lying between them are not touched.
    db().MoveChannel(3, 1);
    EXPECT_EQ(numbersOf(db(), {2, 5, 0}), (std::vector<uint16_t>{20, 30, 20}));
    EXPECT_EQ(numbersOf(db(), {1, 3, 4}), (std::vector<uint16_t>{10, 5, 40}));
}

TEST_F(Views, MoveKeepsTheOldNumberWhereTheRotationBringsZero) {
    TChannelDb db;
    dbsetup::addTvChannels(db, {0, 5, 6});
    db.SelectView(ViewTv, 0);
    db.MoveChannel(1, 3);  // row 1 would get 6, rows 2 and 3 would get 0 and 5
    // Row 2 keeps its 5 because 0 is not written, and row 3 still receives row 2's 5. A rotation
    // through a zero can therefore leave two channels with the same number.
    EXPECT_EQ(numbersOf(db, {0, 1, 2}), (std::vector<uint16_t>{6, 5, 5}));
}

// Numbers 5, 10, 20, 30 handed out in the order 1, 3, 0, 5: the rest keep theirs (2 #20, 4 #40).
TEST_F(Views, RenumberInOrderHandsOutTheSameNumbersInTheGivenOrder) {
    const uint16_t order[] = {1, 3, 0, 5};
    ASSERT_EQ(db().RenumberInOrder(order, 4), 1);
    // Channel 0 ends up with 20, the number channel 2 also holds. The numbers handed out are those
    // of the listed channels, and a repeat with a channel outside the list is no reason to refuse.
    EXPECT_EQ(numbersOf(db(), {1, 3, 0, 5, 2, 4}), (std::vector<uint16_t>{5, 10, 20, 30, 20, 40}));
}

// Index 6 is one past the last channel. In both bad lists the fault comes after usable entries, so
// the unchanged numbers show that the whole order is checked before the first number is written.
TEST_F(Views, RenumberInOrderRefusesRepeatsAndMissingChannels) {
    const uint16_t repeat[] = {1, 3, 1};
    const uint16_t missing[] = {1, 6};
    EXPECT_EQ(db().RenumberInOrder(repeat, 3), 0);
    EXPECT_EQ(db().RenumberInOrder(missing, 2), 0);
    EXPECT_EQ(db().RenumberInOrder(nullptr, 0), 0);
    EXPECT_EQ(numbersOf(db(), {0, 1, 2, 3, 4, 5}), (std::vector<uint16_t>{30, 10, 20, 5, 40, 20}));
}

TEST_F(Views, MoveOnAStaleViewChangesNothing) {
    db().SelectView(ViewAll, 0);
    db().SetChannelCount(3);
    // Rows 1 and 4 hold channels 3 and 5, both cut off by the new count. Channel 3 is among the
    // numbers compared below, so a write into a record beyond the count would be noticed too.
    db().MoveChannel(1, 4);
    EXPECT_EQ(numbersOf(db(), {0, 1, 2, 3}), (std::vector<uint16_t>{30, 10, 20, 5}));
}

}  // namespace

namespace {

// The view's order against a plain stable sort by number, on a full table with many equal numbers and
// entries that name no channel.
TEST(ViewOrder, IsAStableSortByNumberAtFullCapacity) {
    auto db = std::make_unique<TChannelDb>();
    std::mt19937 random(7);
    // Odd channels draw from 300 numbers and so repeat often, while even ones draw from the full
    // 16 bits. The fixed seed makes each run see the same table.
    for (unsigned c = 0; c < MaxChannels; ++c)
        dbsetup::addChannel(*db, {.number = static_cast<uint16_t>(random() % (c % 2 ? 300 : 65536))});
    db->SelectView(ViewAll, 0);
    std::vector<uint16_t> expected(MaxChannels);
    // Starting from ascending indexes makes the stable sort leave equal numbers in table order,
    // which is the order the view promises.
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](uint16_t a, uint16_t b) { return db->ChannelNumber(a) < db->ChannelNumber(b); });
    EXPECT_EQ(dbsetup::viewChannels(*db), expected);

    // A caller's list need not be a set of valid channels: index 5 stands here twice and two
    // entries name no channel. CompareNumber gives the reference order, so the sort and the
    // comparison are held to agree.
    std::vector<uint16_t> entries = {5, 4000, 3, 65535, 5, 1};
    std::vector<uint16_t> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](uint16_t a, uint16_t b) { return db->CompareNumber(a, b) < 0; });
    db->SortByNumber(SortKeyNumber, entries.data(), static_cast<unsigned>(entries.size()));
    EXPECT_EQ(entries, sorted);
}

}  // namespace

namespace {

// Transponder 0 at 11000 MHz, 27500 kS/s, H; 1 at 10700 MHz, 22000 kS/s, V. Channels (index: name,
// number, transponder, CA): 0 "zdf" #3 tp0 CA 5; 1 "Arte" #1 tp1; 2 "à" #6 tp0; 3 radio "Bayern 3" #2;
// 4 "bbc" #5 on no transponder, CA 1; 5 "Zdf" #4 tp1; 6 "Á" #7 tp1. The TV view's rows are therefore
// channels 1, 0, 5, 4, 2, 6, holding the numbers 1, 3, 4, 5, 6, 7.
class Sorting : public DbTest {
  protected:
    // Numbers, service ids and table positions are chosen so that different keys give different
    // orders. The \x escapes are single Latin-1 bytes, and transponder 9 does not exist, as two
    // were added.
    void SetUp() override {
        dbsetup::addTransponders(db(), 2);
        db().Transponders[0].FrequencyKhz = 11000000;
        db().Transponders[0].SymbolRate = 27500;
        db().Transponders[1].FrequencyKhz = 10700000;
        db().Transponders[1].SymbolRate = 22000;
        setVertical(db().Transponders[1], true);
        struct Row {
            const char* name;
            uint16_t number;
            unsigned tp;
            uint16_t ca;
            bool radio;
        };
        const Row rows[] = {{"zdf", 3, 0, 5, false},     {"Arte", 1, 1, 0, false}, {"\xE0", 6, 0, 0, false},
                            {"Bayern 3", 2, 0, 0, true}, {"bbc", 5, 9, 1, false},  {"Zdf", 4, 1, 0, false},
                            {"\xC1", 7, 1, 0, false}};
        for (const Row& row : rows) {
            // The service id copies the starting number. It stays put when numbers are handed
            // round, so sorting by it can be compared with sorting by number.
            const uint16_t c = addChannel(db(), {.number = row.number,
                                                 .videoPid = static_cast<uint16_t>(row.radio ? 0 : 0x100),
                                                 .serviceId = row.number,
                                                 .tp = row.tp});
            storeName(db().Channels[c].Name, row.name, 23);
            db().Channels[c].Ca = row.ca;
        }
    }
    // Position i is the number of channel i, in table order. Expectations are therefore read by
    // channel, not by row.
    Channels numbers() { return numbersOf(db(), {0, 1, 2, 3, 4, 5, 6}); }
};

struct SortCase {
    ChannelSortKey key;
    bool descending;
    Channels numbers;  // of channels 0 to 6 afterwards
};
class SortChannelsTest : public Sorting, public testing::WithParamInterface<SortCase> {};

// The TV view holds 1, 3, 4, 5, 6, 7, and a sort hands exactly these out again in the new order.
// By name the order is channels 1, 4, 0, 5, 2, 6, so channel 4 gets 3 and channel 0 gets 4. Number
// 2 belongs to the radio channel, which is outside this view and keeps it in each case.
TEST_P(SortChannelsTest, RenumbersTheViewInKeyOrderWithTheNumbersItHolds) {
    ASSERT_EQ(db().SortChannels(1, 0, GetParam().key, GetParam().descending), 1);
    EXPECT_EQ(numbers(), GetParam().numbers);
}

// Descending is not the ascending order read backwards: "zdf" stays before "Zdf" both ways, since
// ties keep their rows. The Transponder key compares the index itself, so channel 4 on transponder
// 9 counts as the greatest and goes first when descending, while Frequency puts the same channel
// last.
INSTANTIATE_TEST_SUITE_P(
    Keys, SortChannelsTest,
    testing::Values(
        // Equal names ("zdf", "Zdf") keep their rows; à before Á as their lower cases go.
        SortCase{ChannelSortKey::Name, false, {4, 1, 6, 2, 3, 5, 7}},
        SortCase{ChannelSortKey::Name, true, {4, 7, 3, 2, 6, 5, 1}},
        SortCase{ChannelSortKey::Number, false, {3, 1, 6, 2, 5, 4, 7}},
        SortCase{ChannelSortKey::Number, true, {6, 7, 3, 2, 4, 5, 1}},
        // The channel on no transponder has no frequency or polarisation: last either way.
        SortCase{ChannelSortKey::Frequency, false, {5, 1, 6, 2, 7, 3, 4}},
        SortCase{ChannelSortKey::Frequency, true, {1, 4, 3, 2, 7, 5, 6}},
        SortCase{ChannelSortKey::SymbolRate, false, {5, 1, 6, 2, 7, 3, 4}},
        SortCase{ChannelSortKey::Polarisation, false, {1, 4, 3, 2, 7, 5, 6}},
        SortCase{ChannelSortKey::Transponder, true, {6, 3, 7, 2, 1, 4, 5}},
        SortCase{ChannelSortKey::Ca, false, {7, 1, 4, 2, 6, 3, 5}},
        SortCase{ChannelSortKey::ServiceId, true, {6, 7, 3, 2, 4, 5, 1}}));

TEST_F(Sorting, TheFavouriteViewReordersItsListAndKeepsTheNumbers) {
    emptyAllFavSlots();
    db().AddFavList();
    for (uint16_t c : {2, 0, 4}) db().AddToFav(0, c);
    ASSERT_EQ(db().SortChannels(ViewFavourite, 0, ChannelSortKey::Name, false), 1);
    // By name the members are "bbc", "zdf" and "à". A favourite list has its own slot order, so
    // that is rewritten and the channel numbers stay as they were.
    EXPECT_EQ(dbsetup::favMembers(db(), 0), (Channels{4, 0, 2}));
    EXPECT_EQ(numbers(), (Channels{3, 1, 6, 2, 5, 4, 7}));
}

TEST_F(Sorting, UnknownKeysKindsAndListsAreRefused) {
    EXPECT_EQ(db().SortChannels(1, 0, ChannelSortKey::Count, false), 0);
    EXPECT_EQ(db().SortChannels(7, 0, ChannelSortKey::Name, false), 0);
    EXPECT_EQ(db().SortChannels(ViewFavourite, 0, ChannelSortKey::Name, false), 0);
    EXPECT_EQ(numbers(), (Channels{3, 1, 6, 2, 5, 4, 7}));
    // The result tells that the request was accepted, not that something moved: a single row has
    // nothing to exchange, yet the answer is 1.
    ASSERT_EQ(db().SortChannels(2, 0, ChannelSortKey::Name, true), 1) << "a view of one channel";
    EXPECT_EQ(numbers(), (Channels{3, 1, 6, 2, 5, 4, 7}));
}

TEST_F(Sorting, RenumberViewTakesTheCallersOrderForEitherKindOfView) {
    // An order may name just some of the view's channels. These two hold 7 and 6, so channel 6
    // gets the lower number and channel 2 the higher. For the favourite view the same array means
    // the order of the slots instead.
    const uint16_t order[] = {6, 2};
    ASSERT_EQ(db().RenumberView(1, 0, order, 2), 1);
    EXPECT_EQ(numbers(), (Channels{3, 1, 7, 2, 5, 4, 6}));
    db().AddFavList();
    db().AddToFav(0, 2);
    db().AddToFav(0, 6);
    ASSERT_EQ(db().RenumberView(ViewFavourite, 0, order, 2), 1);
    EXPECT_EQ(dbsetup::favMembers(db(), 0), (Channels{6, 2}));
    EXPECT_EQ(db().RenumberView(9, 0, order, 2), 0);
}

struct RenumberCase {
    const char* what;
    uint8_t kind;
    Channels order;
    int result;
    Channels numbers;  // of channels 0 to 6 afterwards; as they were when refused
};
class RenumberViewTest : public Sorting, public testing::WithParamInterface<RenumberCase> {};

// A channel from outside the view would take a number of the view's and repeat one of its own view's.
TEST_P(RenumberViewTest, TakesOnlyTheViewsOwnChannels) {
    const RenumberCase& c = GetParam();
    EXPECT_EQ(db().RenumberView(c.kind, 0, c.order.data(), static_cast<unsigned>(c.order.size())), c.result)
        << c.what;
    EXPECT_EQ(numbers(), c.numbers) << c.what;
}

// The same pair {0, 3} is refused in a TV view and taken in the all-channel view, where both
// belong: channel 0 gets 2 and channel 3 gets 3. In the refused orders one entry would have been
// fine, and its number must not change either.
INSTANTIATE_TEST_SUITE_P(
    Views, RenumberViewTest,
    testing::Values(RenumberCase{"TV channels in a TV view", 3, {6, 2}, 1, {3, 1, 7, 2, 5, 4, 6}},
                    RenumberCase{"the radio channel in a TV view", 1, {0, 3}, 0, {3, 1, 6, 2, 5, 4, 7}},
                    RenumberCase{"a TV channel in the radio view", 2, {3, 1}, 0, {3, 1, 6, 2, 5, 4, 7}},
                    RenumberCase{"the radio channel in the radio view", 4, {3}, 1, {3, 1, 6, 2, 5, 4, 7}},
                    RenumberCase{"both kinds in the all-channel view", 0, {0, 3}, 1, {2, 1, 6, 3, 5, 4, 7}},
                    RenumberCase{"an index beyond the table", 1, {0, 4000}, 0, {3, 1, 6, 2, 5, 4, 7}}));

TEST_F(Sorting, SortByKeyPutsIndexesThatNameNoChannelLast) {
    // Index 7 is one past the last of the seven channels. Descending puts "zdf" before "Arte", but
    // the strays still go last and keep the order they were given in, 4000 before 7.
    Channels entries{4000, 1, 7, 0};
    ASSERT_EQ(db().SortByKey(ChannelSortKey::Name, true, entries.data(), 4), 1);
    EXPECT_EQ(entries, (Channels{0, 1, 4000, 7}));
    EXPECT_EQ(db().SortByKey(ChannelSortKey::Count, false, entries.data(), 4), 0);
    EXPECT_EQ(db().SortByKey(ChannelSortKey::Name, false, nullptr, 1), 0);
}

}  // namespace

namespace {

struct NumberSpread {
    const char* what;
    unsigned lowest;  // the numbers are drawn from [lowest, lowest + width)
    unsigned width;
    bool stray;  // one entry names no channel, so it sorts last
};
class SortByNumberSpread : public testing::TestWithParam<NumberSpread> {};

// The radix sort on the 17-bit keys, over narrow and wide spreads of numbers: the order is a stable sort
// by number, repeats keeping the order they were given in, and an entry that names no channel last.
TEST_P(SortByNumberSpread, IsAStableSortByNumber) {
    const NumberSpread& c = GetParam();
    auto db = std::make_unique<TChannelDb>();
    dbsetup::addTransponders(*db, 1);
    std::mt19937 random(c.width);
    for (unsigned ch = 0; ch < 3000; ++ch)
        addChannel(*db, {.number = static_cast<uint16_t>(c.lowest + random() % c.width), .tp = 0});
    std::vector<uint16_t> entries(3000);
    std::iota(entries.begin(), entries.end(), 0);
    std::shuffle(entries.begin(), entries.end(), random);
    // Written after the shuffle, so it overwrites one entry at a known place, and before the
    // expected order is copied, so both sorts start from the same list. A number may be as high as
    // 65535, so an entry that has to follow every number needs a key beyond 16 bits.
    if (c.stray) entries[10] = 3999;  // no channel there
    std::vector<uint16_t> expected = entries;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](uint16_t a, uint16_t b) { return db->CompareNumber(a, b) < 0; });
    db->SortByNumber(SortKeyNumber, entries.data(), static_cast<unsigned>(entries.size()));
    EXPECT_EQ(entries, expected) << c.what;
}

// 1000 to 1255 is 0x3E8 to 0x4E7: 256 different low bytes, yet 1024 has low byte 0 and must still
// follow 1000. Sorting by the low byte alone would get this range wrong.
INSTANTIATE_TEST_SUITE_P(Ranges, SortByNumberSpread,
                         testing::Values(NumberSpread{"many repeats", 1, 50, false},
                                         NumberSpread{"within the low byte's buckets", 1000, 256, false},
                                         NumberSpread{"across the high bits", 1000, 4097, false},
                                         NumberSpread{"the whole range", 1, 65535, false},
                                         NumberSpread{"a stray entry", 1, 3000, true}));

// --- A numbered view's order, whatever the numbers look like -----------------------------------------

enum class Numbering {
    Ordered,
    FirstTwoSwapped,
    LastTwoSwapped,
    Reversed,
    Shuffled,
    Repeats,
    WideApart,
    AllEqual,
    GapsOfTwo,
    RepeatAtTheEnd,
    AtTheSlotsEdge,
    PastTheSlots
};

// The shape and the channel count have to suit each other: the swaps need at least two channels,
// and the shapes that write the first or last number need one. An empty table therefore goes with
// Ordered, which indexes nothing.
struct OrderCase {
    const char* what;
    Numbering numbering;
    unsigned channels;
};

// Numbers of each shape: the view skips the sort when they are in order, puts each channel in its
// number's slot when they lie within twice the table's size (a counting pass when one repeats, found
// however late), and sorts them otherwise.
std::vector<uint16_t> numbering(const OrderCase& c) {
    std::vector<uint16_t> numbers(c.channels);
    std::iota(numbers.begin(), numbers.end(), uint16_t{1});
    std::mt19937 random(c.channels);
    switch (c.numbering) {
        case Numbering::Ordered: break;
        case Numbering::FirstTwoSwapped: std::swap(numbers[0], numbers[1]); break;
        case Numbering::LastTwoSwapped: std::swap(numbers[c.channels - 2], numbers[c.channels - 1]); break;
        case Numbering::Reversed: std::reverse(numbers.begin(), numbers.end()); break;
        case Numbering::Shuffled: std::shuffle(numbers.begin(), numbers.end(), random); break;
        case Numbering::Repeats:
            // The numbers run from 1 to a quarter of the channel count plus one, so 2000 channels
            // share 501 numbers. The added one also keeps the divisor above zero for fewer than
            // four channels.
            for (uint16_t& n : numbers) n = static_cast<uint16_t>(1 + random() % (c.channels / 4 + 1));
            break;
        case Numbering::WideApart:
            for (uint16_t& n : numbers) n = static_cast<uint16_t>(1 + random() % 0xFFFE);
            break;
        case Numbering::AllEqual: std::fill(numbers.begin(), numbers.end(), uint16_t{7}); break;
        case Numbering::GapsOfTwo:
            // Odd numbers from 1 to 2n - 1. A full table then reaches 2 * MaxChannels - 1, spread
            // as widely as the slots allow with no number repeated.
            for (unsigned i = 0; i < c.channels; ++i) numbers[i] = static_cast<uint16_t>(1 + 2 * i);
            std::shuffle(numbers.begin(), numbers.end(), random);
            break;
        case Numbering::RepeatAtTheEnd:
            std::shuffle(numbers.begin(), numbers.end(), random);
            // Copied after the shuffle, so the repeat is met at the last channel in table order,
            // when the others already have their slots.
            numbers.back() = numbers.front();
            break;
        // Channel 0 (a TV channel) numbered so that the numbers span exactly the slots, or one more.
        case Numbering::AtTheSlotsEdge:
        case Numbering::PastTheSlots:
            std::shuffle(numbers.begin(), numbers.end(), random);
            // Channel 0 has video, so the edge number is in the TV views and the all-channel view.
            // The radio views do not contain it and see ordinary shuffled numbers in these two
            // cases.
            numbers[0] = static_cast<uint16_t>(2 * MaxChannels + (c.numbering == Numbering::PastTheSlots));
            break;
    }
    return numbers;
}

class ViewOrder : public DbTest, public testing::WithParamInterface<std::tuple<OrderCase, uint8_t, bool>> {
  protected:
    // The choice is made on NumberedView itself, not on this test's database, so it would carry
    // over into later tests. A destructor restores it even when the test skips itself or stops at
    // a failed assertion.
    ~ViewOrder() override { NumberedView::UseVectorPacking(true); }  // back to what a load uses
};

// Every numbered view lists the channels of its kind by number, equal numbers in table order, with the
// slots packed by vectors or without.
TEST_P(ViewOrder, ListsItsChannelsByNumberEqualOnesInTableOrder) {
    const auto& [c, kind, vectors] = GetParam();
    if (!NumberedView::UseVectorPacking(vectors)) GTEST_SKIP() << "the processor lacks the vector packing";
    const std::vector<uint16_t> numbers = numbering(c);
    for (unsigned i = 0; i < c.channels; ++i) {
        // Of each seven: four TV channels, a radio one, an AC-3-only radio one, and one that is neither.
        const unsigned mix = i % 7;
        const uint16_t video = mix < 4 ? 0x100 : 0;
        const uint16_t audio = mix < 5 ? 0x101 : 0;
        const uint16_t ac3 = mix == 5 ? 0x102 : 0;
        addChannel(db(), {.number = numbers[i], .videoPid = video, .audioPid = audio, .ac3Pid = ac3});
    }
    Channels expected;
    for (unsigned i = 0; i < c.channels; ++i) {
        const TChannelRec& r = db().Channels[i];
        // Video decides first: the TV channels made above carry audio as well and must not be
        // listed as radio. The expected rows come from this plain filter and a library sort,
        // independent of how the view packs its slots.
        const bool tv = r.VideoPid != 0, radio = !tv && (r.AudioPid != 0 || r.Ac3Pid != 0);
        if (kind == ViewAll || (IsTvView(kind) && tv) || (IsRadioView(kind) && radio))
            expected.push_back(static_cast<uint16_t>(i));
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [&](uint16_t a, uint16_t b) { return numbers[a] < numbers[b]; });

    // The filler is neither a channel of these tables nor EmptyFavSlot, so a slot the build
    // forgets to clear is caught by the loop over the places behind the last row.
    db().ViewList.fill(0x1234);  // what an earlier view left
    ASSERT_EQ(db().SelectView(kind, 0), 0);
    EXPECT_EQ(viewChannels(db()), expected) << c.what;
    ASSERT_EQ(db().ViewCount(), expected.size());
    for (unsigned slot = db().ViewCount(); slot < MaxChannels; ++slot)
        ASSERT_EQ(db().ViewList[slot], EmptyFavSlot) << "slot " << slot;
}

// Each case runs for five kinds, with and without vectors, and a TV or radio view sees just part
// of the shape. With 40 channels, the first two are both TV, so their swap shows in the TV views
// too, but channels 38 and 39 are TV and radio: the last swap puts rows out of order in the
// all-channel view alone.
INSTANTIATE_TEST_SUITE_P(
    Numberings, ViewOrder,
    testing::Combine(
        testing::Values(
            OrderCase{"no channel", Numbering::Ordered, 0}, OrderCase{"one", Numbering::Shuffled, 1},
            OrderCase{"16, below a vector's width", Numbering::Reversed, 16},
            OrderCase{"first two swapped, 16", Numbering::FirstTwoSwapped, 16},
            OrderCase{"first two swapped, 40", Numbering::FirstTwoSwapped, 40},
            OrderCase{"last two swapped, 40", Numbering::LastTwoSwapped, 40},
            OrderCase{"last two swapped, 33", Numbering::LastTwoSwapped, 33},
            OrderCase{"17", Numbering::Reversed, 17}, OrderCase{"33 shuffled", Numbering::Shuffled, 33},
            OrderCase{"ordered", Numbering::Ordered, 1000}, OrderCase{"reversed", Numbering::Reversed, 1000},
            OrderCase{"shuffled full table", Numbering::Shuffled, MaxChannels},
            OrderCase{"repeats", Numbering::Repeats, 2000}, OrderCase{"all equal", Numbering::AllEqual, 500},
            OrderCase{"wide apart", Numbering::WideApart, 3000},
            OrderCase{"wide apart, few", Numbering::WideApart, 20},
            OrderCase{"gaps of two, full table", Numbering::GapsOfTwo, MaxChannels},
            OrderCase{"gaps of two, 45", Numbering::GapsOfTwo, 45},
            OrderCase{"one repeat, the last", Numbering::RepeatAtTheEnd, MaxChannels},
            OrderCase{"one repeat, the last of 40", Numbering::RepeatAtTheEnd, 40},
            OrderCase{"spanning the slots", Numbering::AtTheSlotsEdge, MaxChannels},
            OrderCase{"one past the slots", Numbering::PastTheSlots, MaxChannels}),
        testing::Values(ViewAll, ViewTv, ViewRadio, uint8_t{5}, uint8_t{6}), testing::Bool()));

}  // namespace
