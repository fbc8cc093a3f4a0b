// Favourite lists: naming, membership, order, and the maintenance that deleting channels relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "model/ChannelDb.h"
#include "tests/support/DbSetup.h"
#include "tests/support/DbTest.h"

namespace {

using dbsetup::favMembers;
using Members = std::vector<uint16_t>;

class Favourites : public DbTest {
  protected:
    // A list holding the given members, made with the public operations.
    uint8_t listWith(const Members& members) {
        // AddFavList appends, so the new list is the last one. AddToFav may refuse some of the
        // members, in which case the list ends up shorter than what was passed in.
        db().AddFavList();
        const auto list = static_cast<uint8_t>(db().FavListCount() - 1);
        for (uint16_t m : members) db().AddToFav(list, m);
        return list;
    }
};

TEST_F(Favourites, AddFavListNamesListsOneToTwentyThenRefuses) {
    for (int n = 1; n <= 20; ++n) {
        ASSERT_EQ(db().AddFavList(), 1);
        EXPECT_EQ(std::string(db().FavListName(n - 1)), "Favorite " + std::to_string(n));
    }
    // The copy of the whole block shows that the refused call changed no byte, neither the count
    // nor a name or slot.
    const TFavBlock before = db().Fav;
    EXPECT_EQ(db().AddFavList(), 0);
    EXPECT_EQ(std::memcmp(&before, &db().Fav, sizeof before), 0);
    EXPECT_EQ(db().FavListCount(), 20u);
}

// RecountFavs works out the counts from the slots. If AddFavList reset only the count and left the
// 7s in place, they would come back as members at the next recount.
TEST_F(Favourites, AddFavListEmptiesSlotsThatAnEarlierFileLeftBehind) {
    std::fill_n(db().Fav.Slots[0], MaxFavSlots, 7);
    db().AddFavList();
    EXPECT_EQ(db().FavCount(0), 0u);
    db().RecountFavs();  // what the next load does
    EXPECT_EQ(db().FavCount(0), 0u);
}

// The second 7 is a repeat, and EmptyFavSlot and 4000 name no channel, so two members remain. The
// loop then adds 100 to 197 to reach a hundred. Channel 5 is valid and not yet a member, so only
// the full list can be why it is refused.
TEST_F(Favourites, AddToFavAppendsOnceAndStopsAtAHundred) {
    const uint8_t list = listWith({7, 7, 3, EmptyFavSlot, 4000});
    EXPECT_EQ(favMembers(db(), list), (Members{7, 3})) << "no duplicates, nothing beyond the table";
    for (uint16_t c = 100; favMembers(db(), list).size() < MaxFavSlots; ++c) db().AddToFav(list, c);
    db().AddToFav(list, 5);
    EXPECT_EQ(db().FavCount(list), 100u);
    EXPECT_EQ(db().IsInFav(list, 5), 0);
}

// With one list present, index 1 is the first missing one. Index 200 lies even beyond the twenty
// lists the block has room for, so reading its count or name must check the index first.
TEST_F(Favourites, OperationsOnAMissingListChangeNothing) {
    listWith({1});
    const TFavBlock before = db().Fav;
    db().AddToFav(1, 2);
    db().RemoveFromFav(1, 1);
    EXPECT_EQ(db().MoveInFav(1, 1, 1), 0);
    EXPECT_EQ(db().RenameFavList(1, "x"), 0);
    EXPECT_EQ(db().IsInFav(1, 1), 0);
    EXPECT_EQ(std::memcmp(&before, &db().Fav, sizeof before), 0);
    EXPECT_EQ(db().FavCount(200), 0u);
    EXPECT_TRUE(db().FavListName(200).empty());
}

TEST_F(Favourites, RemoveFromFavPacksTheRestInOrder) {
    const uint8_t list = listWith({4, 9, 2});
    db().RemoveFromFav(list, 9);
    EXPECT_EQ(favMembers(db(), list), (Members{4, 2}));
    // The 2 moves down from slot 2 to slot 1, and the slot it leaves must read as empty. Otherwise
    // a recount would find 2 twice.
    EXPECT_EQ(db().Fav.Slots[list][2], EmptyFavSlot);
    db().RemoveFromFav(list, 9);
    EXPECT_EQ(favMembers(db(), list), (Members{4, 2}));
}

// Positions count from 1, so in a list of four, 0 and 5 are refused with result 0 and the order
// stays. Moving a member to its own position counts as success.
struct MoveCase {
    uint32_t from, to;
    Members after;
    int result;
};
// Favourites is already a gtest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second testing::Test base.
class MoveInFavTest : public Favourites, public testing::WithParamInterface<MoveCase> {};

TEST_P(MoveInFavTest, MovesOneMemberAndShiftsTheOnesBetween) {
    const MoveCase c = GetParam();
    const uint8_t list = listWith({10, 11, 12, 13});  // A, B, C, D
    EXPECT_EQ(db().MoveInFav(list, c.from, c.to), c.result);
    EXPECT_EQ(favMembers(db(), list), c.after);
}

INSTANTIATE_TEST_SUITE_P(Positions, MoveInFavTest,
                         testing::Values(MoveCase{1, 3, {11, 12, 10, 13}, 1},  // B, C, A, D
                                         MoveCase{4, 2, {10, 13, 11, 12}, 1},  // A, D, B, C
                                         MoveCase{2, 2, {10, 11, 12, 13}, 1},
                                         MoveCase{0, 2, {10, 11, 12, 13}, 0},
                                         MoveCase{1, 5, {10, 11, 12, 13}, 0},
                                         MoveCase{5, 1, {10, 11, 12, 13}, 0}));

// The name has 30 characters, of which A to X are kept. The buffer starts full of 'z', so a
// missing closing NUL would show in the string comparison.
TEST_F(Favourites, RenameStoresAtMost24Characters) {
    const uint8_t list = listWith({});
    ASSERT_EQ(db().RenameFavList(list, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"), 1);
    EXPECT_EQ(std::string(db().FavListName(list)), "ABCDEFGHIJKLMNOPQRSTUVWX");
    char out[26];
    std::memset(out, 'z', sizeof out);
    db().FavListName(list, out);
    EXPECT_STREQ(out, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(db().RenameFavList(list, nullptr), 0);
}

// With no NUL in the field, reading must stop at the field's end and not run on into the next
// name. The copying form puts 25 characters and a NUL in the caller's buffer, which fills its 26
// bytes exactly.
TEST_F(Favourites, ANameFieldWithoutNulIsReadWithinItsField) {
    const uint8_t list = listWith({});
    std::memset(db().Fav.Names[list], 'N', NameFieldSize);
    EXPECT_EQ(db().FavListName(list).size(), NameFieldSize);
    char out[26];
    db().FavListName(list, out);
    EXPECT_EQ(std::string(out), std::string(25, 'N'));
}

// Unused slots hold EmptyFavSlot, so a search over all slots would find that value. Only the slots
// below the list's count may be looked at.
TEST_F(Favourites, IsInFavSeesMembersOnly) {
    const uint8_t empty = listWith({});
    for (uint16_t c : {0, 1, 65535}) EXPECT_EQ(db().IsInFav(empty, c), 0);
    const uint8_t list = listWith({5, 6});
    EXPECT_EQ(db().IsInFav(list, 6), 1);
    EXPECT_EQ(db().IsInFav(list, EmptyFavSlot), 0) << "empty slots are no members";
}

// The new channel takes the slot of the old one, so the order of the list is kept, and a list
// without channel 9 stays as it is.
TEST_F(Favourites, ReplaceInFavsRewritesTheFirstMatchOfEveryList) {
    const uint8_t a = listWith({1, 9, 2});
    const uint8_t b = listWith({9});
    const uint8_t c = listWith({3});
    db().ReplaceInFavs(9, 4);
    EXPECT_EQ(favMembers(db(), a), (Members{1, 4, 2}));
    EXPECT_EQ(favMembers(db(), b), (Members{4}));
    EXPECT_EQ(favMembers(db(), c), (Members{3}));
}

// The slots are written directly to make gaps the public operations would not leave. Members at
// slots 3, 50 and 99 move to 0, 1 and 2 in that order, so the next channel added goes to slot 3.
TEST_F(Favourites, RecountPacksListsWithGapsAndIgnoresListsBeyondTheCount) {
    emptyAllFavSlots();
    db().Fav.ListCount = 2;
    db().Fav.Slots[0][3] = 8;
    db().Fav.Slots[0][50] = 2;
    db().Fav.Slots[0][99] = 5;
    db().Fav.Slots[2][0] = 1;  // list 2 does not exist
    db().RecountFavs();
    EXPECT_EQ(favMembers(db(), 0), (Members{8, 2, 5}));
    EXPECT_EQ(db().Fav.Slots[0][99], EmptyFavSlot);
    EXPECT_EQ(db().FavCount(1), 0u);
    EXPECT_EQ(db().FavCount(2), 0u);
    EXPECT_EQ(db().Fav.Slots[2][0], 1) << "slots of lists that do not exist are left alone";
    // A member that stood after a gap is not overwritten by the next one added.
    db().AddToFav(0, 6);
    EXPECT_EQ(favMembers(db(), 0), (Members{8, 2, 5, 6}));
}

// The stored count of 255 is cut to the twenty lists there is room for. List 19 is then the last
// usable one, and no further list can be added.
TEST_F(Favourites, AListCountBeyondTwentyMeansTwenty) {
    emptyAllFavSlots();
    db().Fav.ListCount = 255;
    db().RecountFavs();
    EXPECT_EQ(db().FavListCount(), 20u);
    EXPECT_EQ(db().AddFavList(), 0);
    db().AddToFav(19, 3);
    EXPECT_EQ(db().IsInFav(19, 3), 1);
}

}  // namespace

namespace {

// Four lists A to D with members that tell them apart.
class FavListDeletion : public Favourites {
  protected:
    // The lists differ in both name and length, and D is empty. A name that moved without its
    // members, or the other way round, would therefore show in the text that lists() builds.
    void SetUp() override {
        emptyAllFavSlots();
        const std::vector<Members> members{{1, 2}, {3}, {4, 5, 6}, {}};
        for (unsigned list = 0; list < members.size(); ++list) {
            const uint8_t l = listWith(members[list]);
            db().RenameFavList(l, std::string(1, static_cast<char>('A' + list)).c_str());
        }
    }
    // Writes all lists as one line, such as "A: 1 2; B: 3; C: 4 5 6; D:", so a single comparison
    // checks order, names and members together.
    std::string lists() {
        std::string text;
        for (uint8_t list = 0; list < db().FavListCount(); ++list) {
            text += std::string(list ? "; " : "") + std::string(db().FavListName(list)) + ":";
            for (uint16_t m : favMembers(db(), list)) text += " " + std::to_string(m);
        }
        return text;
    }
};

struct DeleteListCase {
    uint8_t list;
    int result;
    std::string lists;
};
class DeleteFavListTest : public FavListDeletion, public testing::WithParamInterface<DeleteListCase> {};

TEST_P(DeleteFavListTest, MovesTheLaterListsDownWithTheirNamesAndMembers) {
    EXPECT_EQ(db().DeleteFavList(GetParam().list), GetParam().result);
    EXPECT_EQ(lists(), GetParam().lists);
    // Everything from the new count up to the last possible list must be empty. After a successful
    // deletion this includes the place the last list moved out of, index 3 here.
    for (unsigned list = db().FavListCount(); list < MaxFavLists; ++list) {
        EXPECT_EQ(db().FavCount(static_cast<uint8_t>(list)), 0u);
        EXPECT_EQ(db().Fav.Slots[list][0], EmptyFavSlot) << "list " << list;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, DeleteFavListTest,
                         testing::Values(DeleteListCase{0, 1, "B: 3; C: 4 5 6; D:"},
                                         DeleteListCase{2, 1, "A: 1 2; B: 3; D:"},
                                         DeleteListCase{3, 1, "A: 1 2; B: 3; C: 4 5 6"},
                                         DeleteListCase{4, 0, "A: 1 2; B: 3; C: 4 5 6; D:"},
                                         DeleteListCase{255, 0, "A: 1 2; B: 3; C: 4 5 6; D:"}));

// Removing B moves C and D down and clears the name field at index 3. The next list added takes
// that place and is named after its position, hence "Favorite 4". Four deletions at index 0 then
// empty the block, and a fifth is refused.
TEST_F(FavListDeletion, TheFreedListComesBackEmptyUnderItsNewName) {
    ASSERT_EQ(db().DeleteFavList(1), 1);
    EXPECT_EQ(std::string(db().Fav.Names[3], NameFieldSize), std::string(NameFieldSize, '\0'));
    ASSERT_EQ(db().AddFavList(), 1);
    EXPECT_EQ(lists(), "A: 1 2; C: 4 5 6; D:; Favorite 4:");
    for (int i = 0; i < 4; ++i) db().DeleteFavList(0);
    EXPECT_EQ(db().FavListCount(), 0u);
    EXPECT_EQ(db().DeleteFavList(0), 0);
}

struct ReorderCase {
    Members order;
    int result;
    Members members;
};
class ReorderFavListTest : public Favourites, public testing::WithParamInterface<ReorderCase> {};

// The given members take the slots they hold between them, in the order given.
TEST_P(ReorderFavListTest, PutsTheGivenMembersInOrderIntoTheirSlots) {
    // For the order 40, 20 the slots concerned are 1 and 3, where 20 and 40 stand. 40 goes into
    // slot 1 and 20 into slot 3, which gives 10, 40, 30, 20, 50, with the others staying in place.
    const uint8_t list = listWith({10, 20, 30, 40, 50});
    const Members& order = GetParam().order;
    EXPECT_EQ(db().ReorderFavList(list, order.data(), static_cast<unsigned>(order.size())),
              GetParam().result);
    EXPECT_EQ(favMembers(db(), list), GetParam().members);
}

// An empty order succeeds and changes nothing. A repeated member, a channel that is not in the
// list, or more entries than the list has members is refused as a whole, with no partial
// reordering left behind.
INSTANTIATE_TEST_SUITE_P(Orders, ReorderFavListTest,
                         testing::Values(ReorderCase{{50, 40, 30, 20, 10}, 1, {50, 40, 30, 20, 10}},
                                         ReorderCase{{40, 20}, 1, {10, 40, 30, 20, 50}},
                                         ReorderCase{{}, 1, {10, 20, 30, 40, 50}},
                                         ReorderCase{{20, 20}, 0, {10, 20, 30, 40, 50}},
                                         ReorderCase{{20, 60}, 0, {10, 20, 30, 40, 50}},
                                         ReorderCase{{50, 40, 30, 20, 10, 60}, 0, {10, 20, 30, 40, 50}}));

// Index list + 1 is the first missing list. The null array comes with a count of 2, so it is
// refused, unlike an order with no entries.
TEST_F(Favourites, ReorderFavListRefusesAMissingListOrArray) {
    const uint8_t list = listWith({1, 2});
    const uint16_t order[] = {2, 1};
    EXPECT_EQ(db().ReorderFavList(static_cast<uint8_t>(list + 1), order, 2), 0);
    EXPECT_EQ(db().ReorderFavList(list, nullptr, 2), 0);
    EXPECT_EQ(favMembers(db(), list), (Members{1, 2}));
}

}  // namespace
