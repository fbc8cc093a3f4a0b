// Favourite lists: naming, membership, order, and the maintenance that deleting channels relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "ChannelDb.h"
#include "DbSetup.h"
#include "DbTest.h"

namespace {

using dbsetup::favMembers;
using Members = std::vector<uint16_t>;

class Favourites : public DbTest {
  protected:
    // A list holding the given members, made with the public operations.
    uint8_t listWith(const Members& members) {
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
    const TFavBlock before = db().Fav;
    EXPECT_EQ(db().AddFavList(), 0);
    EXPECT_EQ(std::memcmp(&before, &db().Fav, sizeof before), 0);
    EXPECT_EQ(db().FavListCount(), 20u);
}

TEST_F(Favourites, AddFavListEmptiesSlotsThatAnEarlierFileLeftBehind) {
    std::fill_n(db().Fav.Slots[0], MaxFavSlots, 7);
    db().AddFavList();
    EXPECT_EQ(db().FavCount(0), 0u);
    db().RecountFavs();  // what the next load does
    EXPECT_EQ(db().FavCount(0), 0u);
}

TEST_F(Favourites, AddToFavAppendsOnceAndStopsAtAHundred) {
    const uint8_t list = listWith({7, 7, 3, EmptyFavSlot, 4000});
    EXPECT_EQ(favMembers(db(), list), (Members{7, 3})) << "no duplicates, nothing beyond the table";
    for (uint16_t c = 100; favMembers(db(), list).size() < MaxFavSlots; ++c) db().AddToFav(list, c);
    db().AddToFav(list, 5);
    EXPECT_EQ(db().FavCount(list), 100u);
    EXPECT_EQ(db().IsInFav(list, 5), 0);
}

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
    EXPECT_EQ(db().Fav.Slots[list][2], EmptyFavSlot);
    db().RemoveFromFav(list, 9);
    EXPECT_EQ(favMembers(db(), list), (Members{4, 2}));
}

struct MoveCase {
    uint32_t from, to;
    Members after;
    int result;
};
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

TEST_F(Favourites, ANameFieldWithoutNulIsReadWithinItsField) {
    const uint8_t list = listWith({});
    std::memset(db().Fav.Names[list], 'N', NameFieldSize);
    EXPECT_EQ(db().FavListName(list).size(), NameFieldSize);
    char out[26];
    db().FavListName(list, out);
    EXPECT_EQ(std::string(out), std::string(25, 'N'));
}

TEST_F(Favourites, IsInFavSeesMembersOnly) {
    const uint8_t empty = listWith({});
    for (uint16_t c : {0, 1, 65535}) EXPECT_EQ(db().IsInFav(empty, c), 0);
    const uint8_t list = listWith({5, 6});
    EXPECT_EQ(db().IsInFav(list, 6), 1);
    EXPECT_EQ(db().IsInFav(list, EmptyFavSlot), 0) << "empty slots are no members";
}

TEST_F(Favourites, ReplaceInFavsRewritesTheFirstMatchOfEveryList) {
    const uint8_t a = listWith({1, 9, 2});
    const uint8_t b = listWith({9});
    const uint8_t c = listWith({3});
    db().ReplaceInFavs(9, 4);
    EXPECT_EQ(favMembers(db(), a), (Members{1, 4, 2}));
    EXPECT_EQ(favMembers(db(), b), (Members{4}));
    EXPECT_EQ(favMembers(db(), c), (Members{3}));
}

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
