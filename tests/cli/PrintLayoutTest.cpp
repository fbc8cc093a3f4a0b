// The printed channel list without the painting: how rows fall onto blocks and pages, and what the cells
// of a row hold.
#include <gtest/gtest.h>

#include <memory>

#include "listings/PrintLayout.h"
#include "model/Names.h"
#include "model/ReceiverRules.h"
#include "tests/support/DbFileBuilder.h"
#include "tests/support/DbSetup.h"

namespace {

using namespace orbitax;

// A page of 100 x 100 with 10 for the header and 10 for the page number: one row of titles and 15 rows
// of 5 below them; blocks 30 wide and 5 apart, three to a page.
PageMeasures page(double blockWidth = 30, double gap = 5, double height = 100) {
    // Three blocks and two gaps use up the width: 3 * 30 + 2 * 5 = 100. The height gives (100 - 10
    // - 10) / 5 = 16 lines, one of them for the titles. The braces fill PageMeasures by position,
    // so its fields must keep this order.
    return {100, height, 10, 10, 5, blockWidth, gap};
}

struct LayoutCase {
    const char* name;
    unsigned rows;
    PageMeasures measures;
    // blocksPerPage counts the blocks the list needs on its fullest page, up to what fits across:
    // 1 row expects 1 block and 16 rows expect 2, though three would fit.
    unsigned rowsPerBlock, blocksPerPage, pageCount;
};
class PageLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(PageLayoutTest, FillsBlocksThenPages) {
    const LayoutCase& c = GetParam();
    const PrintLayout layout = layOutPages(c.rows, c.measures);
    EXPECT_EQ(layout.rowsPerBlock, c.rowsPerBlock);
    EXPECT_EQ(layout.blocksPerPage, c.blocksPerPage);
    EXPECT_EQ(layout.pageCount, c.pageCount);
}

// Two blocks of 50 without a gap take exactly 100, so 100 rows at 30 a page need 4 pages; a gap of
// 1 makes that 101, one block stays, and 100 rows at 15 a page need 7. The last two cases hold the
// minimum of one block and one row, without which a page could take no row at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageLayoutTest,
    testing::Values(LayoutCase{"empty list prints one page", 0, page(), 15, 1, 1},
                    LayoutCase{"one row", 1, page(), 15, 1, 1},
                    LayoutCase{"one full block", 15, page(), 15, 1, 1},
                    LayoutCase{"one row into the second block", 16, page(), 15, 2, 1},
                    LayoutCase{"a full page", 45, page(), 15, 3, 1},
                    LayoutCase{"one row onto the second page", 46, page(), 15, 3, 2},
                    LayoutCase{"two full pages", 90, page(), 15, 3, 2},
                    LayoutCase{"one row onto the third page", 91, page(), 15, 3, 3},
                    LayoutCase{"two blocks fit exactly", 100, page(50, 0), 15, 2, 4},
                    LayoutCase{"a gap too many for the second block", 100, page(50, 1), 15, 1, 7},
                    LayoutCase{"a block wider than the page still prints", 20, page(150), 15, 1, 2},
                    LayoutCase{"a page lower than a row still takes one", 3, page(30, 5, 20), 1, 3, 1}),
    [](const testing::TestParamInfo<LayoutCase>& info) {
        std::string name = info.param.name;
        // GoogleTest takes letters, digits and underscores in a parameter name, so "one row"
        // becomes "one_row". The cast matters because isalnum is undefined for negative char
        // values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

struct PlaceCase {
    unsigned row, page, block, line;
};
class PrintPlaceTest : public testing::TestWithParam<PlaceCase> {};

// 15 rows a block, 3 blocks a page: down the first block, then the next, then the next page.
TEST_P(PrintPlaceTest, RunsDownEachBlockInTurn) {
    const PrintLayout layout = layOutPages(100, page());
    const PrintPlace place = placeOf(layout, GetParam().row);
    EXPECT_EQ(place.page, GetParam().page);
    EXPECT_EQ(place.block, GetParam().block);
    EXPECT_EQ(place.line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Rows, PrintPlaceTest,
                         testing::Values(PlaceCase{0, 0, 0, 0}, PlaceCase{14, 0, 0, 14},
                                         PlaceCase{15, 0, 1, 0}, PlaceCase{44, 0, 2, 14},
                                         PlaceCase{45, 1, 0, 0}, PlaceCase{99, 2, 0, 9}));

TEST(PrintLayout, TheLastBlocksOfTheLastPageAreShortOrEmpty) {
    // Page 0 takes 45 of the 50 rows and leaves 5 for page 1. Blocks 1 and 2 there would begin at
    // rows 60 and 75, past the end, so their count must stop at 0; a plain unsigned 50 - 60 would
    // wrap to a huge number.
    const PrintLayout layout = layOutPages(50, page());
    ASSERT_EQ(layout.pageCount, 2u);
    for (unsigned block = 0; block < 3; ++block) EXPECT_EQ(rowsInBlock(layout, 50, 0, block), 15u);
    EXPECT_EQ(rowsInBlock(layout, 50, 1, 0), 5u);
    EXPECT_EQ(rowsInBlock(layout, 50, 1, 1), 0u);
    EXPECT_EQ(rowsInBlock(layout, 50, 1, 2), 0u);
}

// TV 001..003 on two transponders of satellites 1 and 2; the second channel renamed with accents, the
// third put on a transponder that does not exist.
std::unique_ptr<TChannelDb> printedDb() {
    const std::vector<uint8_t> image =
        dbfile::DbFileBuilder().channels(3).transponders(2).satellites(3).build();
    auto db = std::make_unique<TChannelDb>();
    // A failed load gives null, which the ASSERT_TRUE at the head of each test reports before the
    // database is used.
    if (db->LoadFromBytes(image.data(), image.size()) != 0) return nullptr;
    TChannelRec c{};
    db->GetChannel(1, &c);
    storeName(c.Name, "T\xE9l\xE9 \xC9vasion", ChannelNameLength);
    db->PutChannel(&c, 1);
    db->GetChannel(2, &c);
    // The image has transponders 0 and 1, so 2000 points past the table; the service id 777 lets a
    // test see that the row still shows the channel's own fields.
    setTpIndex(c, 2000);
    c.ServiceId = 777;
    db->PutChannel(&c, 2);
    db->SelectView(ViewTv, 0);
    return db;
}

TEST(PrintRows, HoldTheViewRowsGivenInTheirOrder) {
    const auto db = printedDb();
    ASSERT_TRUE(db);
    const std::vector<PrintRow> rows = printRows(*db, {3, 1, 2, 99});  // 99 names no channel
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][PrintNumber], "3");
    EXPECT_EQ(rows[1][PrintNumber], "1");
    EXPECT_EQ(rows[1][PrintName], "TV 001");
    EXPECT_EQ(rows[2][PrintName], "T\xC3\xA9l\xC3\xA9 \xC3\x89vasion");  // the Latin-1 bytes as UTF-8
    for (const PrintRow& row : rows) EXPECT_EQ(row.size(), std::size_t{PrintColumnCount});
}

TEST(PrintRows, ShowTheTranspondersTuningAndSatellite) {
    const auto db = printedDb();
    ASSERT_TRUE(db);
    const PrintRow row = printRows(*db, {1})[0];
    TTransponderRec t{};
    db->GetTransponder(static_cast<int>(db->ChannelTransponder(0)), &t);
    // Integer division drops the kHz part: 10714250 would print as 10714.
    EXPECT_EQ(row[PrintFrequency], std::to_string(t.FrequencyKhz / 1000));
    EXPECT_EQ(row[PrintSymbolRate], std::to_string(t.SymbolRate));
    EXPECT_EQ(row[PrintPolarisation], isVertical(t) ? "V" : "H");
    EXPECT_EQ(row[PrintSatellite], std::string(db->SatelliteName(t.SatIndex)));
    // Two empty names would pass the comparison above.
    EXPECT_FALSE(row[PrintSatellite].empty());
}

TEST(PrintRows, LeaveTheTuningBlankForAChannelOnNoTransponder) {
    const auto db = printedDb();
    ASSERT_TRUE(db);
    const PrintRow row = printRows(*db, {3})[0];
    for (unsigned column : {PrintFrequency, PrintPolarisation, PrintSymbolRate, PrintSatellite})
        EXPECT_EQ(row[column], "") << column;
    EXPECT_EQ(row[PrintServiceId], "777");
    EXPECT_EQ(row[PrintName], "TV 003");
}

}  // namespace
