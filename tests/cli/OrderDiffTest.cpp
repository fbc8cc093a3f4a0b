// apply-order and diff on pairs of databases made with orbitax edit: renumbered, deleted and added
// channels, transponders moved by 1 and by 3 MHz, satellites, their lists and favourite lists; references
// of every version.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/cli/CliTest.h"
#include "tests/support/DbFileBuilder.h"

namespace {

using Lines = std::vector<std::string>;

// Adds to CliTest what two-database tests need: making a second database by running an edit script
// over the fixture, reading back channel numbers, and spelling out the count lines that
// apply-order prints.
class PairTest : public CliTest {
  protected:
    // The database that the script makes of from (the fixture unless told), saved under name.
    std::string edited(const std::string& script, const std::string& name = "edited.bin",
                       const std::string& from = "") {
        // Each name is a separate file, so a test that needs two edited databases at once must
        // pass a different name for one of them, or the second edit writes over the first.
        const std::string target = path(name);
        // The script goes in as the second argument of run, and the "-" stands where edit expects
        // its script. The input is saved to target and not changed in place, so the fixture can
        // still serve as the reference afterwards.
        const Result r = run({"edit", from.empty() ? fixture() : from, target, "-"}, script);
        // ASSERT_EQ can't be used here because it returns without a value and this method returns
        // a string. A failed edit is therefore recorded, but the path is still returned and the
        // test runs on with whatever is there.
        EXPECT_EQ(r.status, 0) << r.err;
        return target;
    }
    // Numbers by channel index, not by row: element 2 is the number of the channel stored at index
    // 2. Expected vectors such as {2, 1, 3, 4} have to be read that way.
    static std::vector<uint16_t> numbers(const TChannelDb& db) {
        std::vector<uint16_t> n;
        for (unsigned c = 0; c < db.ChannelCount(); ++c)
            n.push_back(db.ChannelNumber(static_cast<uint16_t>(c)));
        return n;
    }
    // Builds the three lines at the head of apply-order's output. Values start at column 26, so
    // "Matched:" with its 8 characters gets 18 blanks and "Gone from the reference:" with its 24
    // gets 2. A label longer than 26 would make the unsigned subtraction wrap.
    static std::string counts(unsigned matched, unsigned fresh, unsigned gone) {
        const auto line = [](const std::string& label, unsigned n) {
            return label + std::string(26 - label.size(), ' ') + std::to_string(n) + "\n";
        };
        return line("Matched:", matched) + line("New:", fresh) + line("Gone from the reference:", gone);
    }
};

// The fixture by index: 0 "Das Erste" TV No. 2 on transponder 0, 1 radio No. 1 on transponder 1,
// 2 "Lost" TV No. 3 on no transponder, 3 "Data" No. 4 on transponder 0.
struct OrderCase {
    // Doubles as the test's name once every character but letters and digits has become an
    // underscore, so two cases must still differ after that.
    std::string what;
    std::string script;             // makes the open database from the fixture, which is the reference
    // Written in the table as three numbers, "4 0 0"; expandCounts turns them into the printed
    // lines before the tests receive the case.
    std::string counts;             // matched, new, gone
    std::vector<uint16_t> numbers;  // of the saved output, by channel index
};
class ApplyOrderTest : public PairTest, public testing::WithParamInterface<OrderCase> {};

// The reference is the first argument and the open database the second. Swapping them would
// exchange the new and gone counts.
TEST_P(ApplyOrderTest, PrintsTheCountsAndSavesTheReferenceOrder) {
    const std::string in = edited(GetParam().script);
    const Result r = run({"apply-order", "FILE", in, "OUT"});
    // Stops here on failure, since the output file that is loaded below may then not exist.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, GetParam().counts);
    EXPECT_EQ(numbers(*load(out())), GetParam().numbers);
}

// A view keeps the set of numbers it holds, and they are dealt out again in the order of the
// reference. In the first case index 0 holds 3 and index 2 holds 2; the reference has index 0
// first, so it gets 2 and index 2 gets 3. Unmatched channels come after matched ones: in the last
// case Lost takes 2 and the unmatched Das Erste takes 3.
const OrderCase OrderCases[] = {
    {"TV renumbered", "SetChannelNumber 0 3\nSetChannelNumber 2 2", "4 0 0", {2, 1, 3, 4}},
    // The TV channels hold 1 and 2 after the move, radio 4, the data channel 3: each keeps its numbers.
    {"all renumbered", "SelectView 0 0\nMoveChannel 1 4", "4 0 0", {1, 4, 2, 3}},
    // Data moves into index 1 and the numbers become 1 to 3; the TV view gets 1 and 2 back in order.
    {"deleted", "DeleteChannels 1\nSetChannelNumber 0 2\nSetChannelNumber 2 1", "3 0 1", {1, 3, 2}},
    // The radio view holds 5 and 6: the matched channel first.
    {"added",
     "PutChannel 4 5 999 0 301 0 0 0 0 0 \"Extra\" 1\nSetChannelCount 5\nSetChannelNumber 1 6",
     "4 1 0",
     {2, 5, 3, 4, 6}},
    {"transponder 1 MHz off",
     "PutTransponder 0 11837000 27500 1 0\nSetChannelNumber 0 3\nSetChannelNumber 2 2",
     "4 0 0",
     {2, 1, 3, 4}},
    // Channels 0 and 3 are no longer found, so the matched Lost goes first in the TV view.
    {"transponder 3 MHz off",
     "PutTransponder 0 11839000 27500 1 0\nSetChannelNumber 0 3\nSetChannelNumber 2 2",
     "2 2 2",
     {3, 1, 2, 4}},
};

// Repeats the layout of PairTest::counts, which is protected and so out of reach for a free
// function. A change to the printed columns has to be made in both. "4 1 0" becomes Matched 4, New
// 1 and Gone 0, each on its own line.
std::string expandCounts(const std::string& text) {
    // Zero is what remains for a number that sscanf doesn't find, as its result is not looked at.
    unsigned m = 0, n = 0, g = 0;
    std::sscanf(text.c_str(), "%u %u %u", &m, &n, &g);
    const auto line = [](const std::string& label, unsigned v) {
        return label + std::string(26 - label.size(), ' ') + std::to_string(v) + "\n";
    };
    return line("Matched:", m) + line("New:", n) + line("Gone from the reference:", g);
}

// The table is const, so the cases are copied into a vector whose counts can be rewritten, and
// ValuesIn takes the finished copies.
INSTANTIATE_TEST_SUITE_P(Pairs, ApplyOrderTest, testing::ValuesIn([] {
                             std::vector<OrderCase> cases(std::begin(OrderCases), std::end(OrderCases));
                             for (OrderCase& c : cases) c.counts = expandCounts(c.counts);
                             return cases;
                         }()),
                         [](const testing::TestParamInfo<OrderCase>& info) {
                             // GoogleTest refuses parameter names with blanks or punctuation,
                             // hence "transponder 1 MHz off" is turned into
                             // "transponder_1_MHz_off".
                             std::string name = info.param.what;
                             // The cast matters because isalnum is undefined for a negative char.
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// The same pair of files is compared in both directions: the radio channel missing from one side
// counts as new when that side is the reference, and as gone when it is the open database. The
// other three match either way.
TEST_F(PairTest, AddedChannelsOfTheReferenceCountAsGoneAndAddedOnesAsNew) {
    const std::string fewer = edited("DeleteChannels 1", "fewer.bin");
    EXPECT_EQ(run({"apply-order", fewer, "FILE", "OUT"}).out, counts(3, 1, 0));
    EXPECT_EQ(run({"apply-order", "FILE", fewer, "OUT"}).out, counts(3, 0, 1));
}

// A reference of each version; the open database is the reference with its TV rows turned round.
class ReferenceVersionTest : public PairTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(ReferenceVersionTest, RestoresTheReferenceNumbers) {
    // Four and two channels make the six that must all match further down, and the one favourite
    // list is the one reported as taken.
    const auto image = dbfile::DbFileBuilder()
                           .version(GetParam())
                           .channels(4, 2)
                           .transponders(3)
                           .satellites(GetParam() == 1 ? 30 : 3)
                           .favLists(1, 3)
                           .build();
    const std::string reference = path("reference.bin");
    // Built from a pair of iterators so that zero bytes in the image are kept; a conversion from a
    // C string would stop at the first.
    writeBytes(reference, std::string(image.begin(), image.end()));
    const std::string in = edited("SelectView 1 0\nMoveChannel 1 4\nMoveChannel 2 3", "in.bin", reference);
    // Guards the test itself: had the moves left the numbers alone, the comparison at the end
    // would hold even if apply-order did nothing.
    ASSERT_NE(numbers(*load(in)), numbers(*load(reference)));
    const Result r = run({"apply-order", reference, in, "OUT", "--favourites"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, counts(6, 0, 0) + "Favourite lists taken:    1: list 0 \"List 001\"\n" +
                         "Favourite lists left:     0\n");
    const auto saved = load(out());
    EXPECT_EQ(numbers(*saved), numbers(*load(reference)));
    // A version 1 input comes out as version 3, while versions 2 and 3 are kept.
    EXPECT_EQ(saved->Version, GetParam() == 1 ? 3u : GetParam());
}

INSTANTIATE_TEST_SUITE_P(Versions, ReferenceVersionTest, testing::Values(1u, 2u, 3u));

// The open database has list 0 renamed to Empty and cut to one member, plus a third list holding
// channel 3. The reference has channels 1 and 2 in list 1 and lacks channel 3, which is why one
// channel counts as new.
TEST_F(PairTest, FavouritesAreTakenOverOnlyWhenAsked) {
    const std::string in = edited("RemoveFromFav 0 2\nRenameFavList 0 Empty\nAddFavList\nAddToFav 2 3\n");
    const std::string reference = edited("AddToFav 1 1\nAddToFav 1 2\nDeleteChannels 3", "reference.bin");
    EXPECT_EQ(run({"apply-order", reference, in, "OUT"}).out, counts(3, 1, 0));
    // Without --favourites list 0 keeps the name it has in the open database, even though the
    // reference calls it "Favorite 1".
    EXPECT_EQ(load(out())->FavListName(0), "Empty");

    const Result r = run({"apply-order", reference, in, "OUT", "--favourites"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Entries 0 to 2 are the count lines, so the favourites start at 3. Quotes inside a list name
    // are printed as they are, not doubled as in CSV.
    EXPECT_EQ(lines(r.out).at(3),
              "Favourite lists taken:    2: list 0 \"Favorite 1\", list 1 \"Kids \"Fun\", Late\"");
    const auto saved = load(out());
    EXPECT_EQ(saved->FavListName(0), "Favorite 1");
    // Channels 1 and 2, which the reference added to a list that is empty in the fixture.
    EXPECT_EQ(saved->FavCount(1), 2u);
    EXPECT_EQ(saved->FavListName(2), "Favorite 3");  // the open database's own third list stays
    EXPECT_EQ(saved->FavCount(2), 1u);
}

// --- diff -----------------------------------------------------------------------------------------------

struct DiffCase {
    std::string what;
    std::string script;  // makes B from the fixture, which is A
    // In the order printed. An added item has no index_a and a removed one no index_b, so those
    // cells are empty; a changed item has both, and they differ when it has moved within the
    // table.
    Lines rows;          // the CSV after its header
};
class DiffTest : public PairTest, public testing::WithParamInterface<DiffCase> {};

// Status 1 means that differences were found, not that the command failed, so r.err is shown only
// to help when the status is another one.
TEST_P(DiffTest, ListsEachChangeAndExitsWith1) {
    const std::string b = edited(GetParam().script);
    const Result r = run({"diff", "FILE", b, "--csv"});
    EXPECT_EQ(r.status, 1) << r.err;
    Lines rows = lines(r.out);
    // Needed before front and erase, which are undefined on an empty vector.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "section,change,index_a,index_b,name,field,a,b");
    rows.erase(rows.begin());
    EXPECT_EQ(rows, GetParam().rows);
}

// Deleting index 1 moves Data from index 3 into the gap and closes up the numbers, hence
// "3,1,Data" with 4 to 3. At 1 MHz off both channels of transponder 0 still match and count as
// moved; at 3 MHz they are removed and added, and so is the list member 0. In the favourites case
// "2 0" grows to "2 0 1" and the move makes it "0 2 1", which gives a member_added and a reordered
// row.
INSTANTIATE_TEST_SUITE_P(
    Pairs, DiffTest,
    testing::Values(
        DiffCase{"renumbered", "SetChannelNumber 0 9", {"channel,renumbered,0,0,Das Erste,number,2,9"}},
        DiffCase{"deleted",
                 "DeleteChannels 1",
                 {"channel,removed,1,,\"Radio, \"\"One\"\"\",number,1,",
                  "channel,renumbered,0,0,Das Erste,number,2,1", "channel,renumbered,2,2,Lost,number,3,2",
                  "channel,renumbered,3,1,Data,number,4,3"}},
        DiffCase{"added",
                 "PutChannel 4 5 999 0 301 0 0 0 0 0 \"Extra\" 1\nSetChannelCount 5",
                 {"channel,added,,4,Extra,number,,5"}},
        DiffCase{"renamed and a PID",
                 "PutChannel 0 2 28106 111 102 103 105 104 106 5 \"ARD\" 0",
                 {"channel,renamed,0,0,Das Erste,name,Das Erste,ARD",
                  "channel,pids,0,0,Das Erste,video_pid,101,111"}},
        DiffCase{"CA and the transponder",
                 "PutTransponder 2 11837000 30000 1 0\nSetTransponderCount 3\n"
                 "PutChannel 3 4 500 0 0 0 0 0 0 7 Data 2",
                 {"channel,ca,3,3,Data,ca,0,7", "channel,moved,3,3,Data,frequency_khz,11836000,11837000",
                  "channel,moved,3,3,Data,symbol_rate,27500,30000"}},
        DiffCase{"transponder 1 MHz off",
                 "PutTransponder 0 11837000 27500 1 0",
                 {"channel,moved,0,0,Das Erste,frequency_khz,11836000,11837000",
                  "channel,moved,3,3,Data,frequency_khz,11836000,11837000"}},
        DiffCase{"transponder 3 MHz off",
                 "PutTransponder 0 11839000 27500 1 0",
                 {"channel,added,,0,Das Erste,number,,2", "channel,added,,3,Data,number,,4",
                  "channel,removed,0,,Das Erste,number,2,", "channel,removed,3,,Data,number,4,",
                  "favourite,member_added,0,0,Favorite 1,channel,,0",
                  "favourite,member_removed,0,0,Favorite 1,channel,0,"}},
        DiffCase{"satellites",
                 "RenameSatellite 2 \"Thor 1\"\nSetSatellitePosition 2 -10 0\nAddSatellite Alpha",
                 {"satellite,added,,1,Alpha,id,,128", "satellite,renamed,2,3,Thor 0.8W,name,Thor 0.8W,Thor 1",
                  "satellite,position,2,3,Thor 0.8W,position,-8,-10"}},
        DiffCase{"transponder lists",
                 "DeleteScanTp 1 0\nAddScanTp 2",
                 {"transponder,removed,1,1,Astra 19.2E,entry,10714 22000 H DVB-S QPSK Auto Off,",
                  "transponder,added,2,2,Thor 0.8W,entry,,1000 27500 H DVB-S QPSK Auto Off"}},
        DiffCase{"favourite lists",
                 "RenameFavList 0 Mine\nAddToFav 0 1\nMoveInFav 0 1 2\nAddFavList",
                 {"favourite,added,,2,Favorite 3,members,,0",
                  "favourite,renamed,0,0,Favorite 1,name,Favorite 1,Mine",
                  "favourite,member_added,0,0,Favorite 1,channel,,1",
                  "favourite,reordered,0,0,Favorite 1,members,2 0,0 2 1"}},
        DiffCase{"favourite list removed by a delete of its member",
                 "RemoveFromFav 0 2\nRemoveFromFav 0 0",
                 {"favourite,member_removed,0,0,Favorite 1,channel,2,",
                  "favourite,member_removed,0,0,Favorite 1,channel,0,"}}),
    [](const testing::TestParamInfo<DiffCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// The copy went through a change of view and a compacting of transponders, and diff must report
// neither.
TEST_F(PairTest, DiffOfEqualDatabasesSaysNothingAndExitsWith0) {
    const std::string copy = edited("SelectView 0 0\nCompactTransponders");
    for (const auto& csv : {false, true}) {
        Lines args{"diff", "FILE", copy};
        if (csv) args.push_back("--csv");
        const Result r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // Even with nothing to list, CSV keeps its header line, so a reader still finds the
        // columns; the text form prints nothing.
        EXPECT_EQ(r.out, csv ? "section,change,index_a,index_b,name,field,a,b\r\n" : "");
        EXPECT_EQ(r.err, "");
    }
}

// The heading counts channels and not lines: "3 changed" stands over five lines, as Das Erste
// alone has a new name, number and video PID. Parts without changes, here the satellites, get no
// heading.
TEST_F(PairTest, DiffForPeopleHasAHeadingPerPartAndALinePerChange) {
    const std::string b = edited(
        "PutChannel 0 2 28106 111 102 103 105 104 106 5 \"ARD\" 0\nDeleteChannels 1\nRenameFavList 1 Kids");
    const Result r = run({"diff", "FILE", b});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "Channels: 0 added, 1 removed, 3 changed\n"
              "  removed        No. 1 \"Radio, \"One\"\": SID 300, 10714.25 MHz V 22000, 19.2 E\n"
              "  renamed        No. 2 \"Das Erste\": \"Das Erste\" -> \"ARD\"\n"
              "  renumbered     No. 2 \"Das Erste\": 2 -> 1\n"
              "  pids           No. 2 \"Das Erste\": video PID 101 -> 111\n"
              "  renumbered     No. 3 \"Lost\": 3 -> 2\n"
              "  renumbered     No. 4 \"Data\": 4 -> 3\n"
              "Favourite lists: 0 added, 0 removed, 1 changed\n"
              "  renamed        list 1 \"Kids \"Fun\", Late\": now \"Kids\"\n");
}

// The names are Latin-1 bytes in the files and UTF-8 in both forms of the listing.
TEST_F(PairTest, DiffWritesNamesAsUtf8) {
    const std::string b = edited("PutChannel 0 2 28106 101 102 103 105 104 106 5 \"Caf\xE9\" 0");
    // Entry 0 is the CSV header here and the "Channels:" heading in the text form below, so entry
    // 1 is the first change in both.
    EXPECT_EQ(lines(run({"diff", "FILE", b, "--csv"}).out).at(1),
              "channel,renamed,0,0,Das Erste,name,Das Erste,Caf\u00e9");
    EXPECT_EQ(lines(run({"diff", "FILE", b}).out).at(1),
              "  renamed        No. 2 \"Das Erste\": \"Das Erste\" -> \"Caf\u00e9\"");
}

TEST_F(PairTest, DiffOfAFileThatCannotBeReadIsStatus2) {
    // The unreadable file is tried on each side, and the message must name that file whichever
    // argument it was.
    for (const auto& args : {Lines{"diff", "BAD", "FILE"}, Lines{"diff", "FILE", "BAD"}}) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "orbitax: cannot load " + bad() +
                             ": the file of 18 bytes is shorter than its 128-byte header\n");
    }
}

}  // namespace

namespace {

// Gives the exit status of the command, or -1 if a signal ended it, which none of the expected
// values can equal.
int shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the built program through the shell, so the real process status is compared. Writes to
// /dev/full fail for lack of space, which must turn the 1 for "different" into a 2.
TEST_F(PairTest, DiffExecutableExitsWith0EqualAnd1DifferentAnd2OnTrouble) {
    const std::string tool = "'" + std::string(ORBITAX_EXECUTABLE) + "' diff ";
    // The quotes keep a path with blanks in one piece, and the blank at the end separates it from
    // what is appended next.
    const std::string a = "'" + fixture() + "' ", other = "'" + edited("SetChannelNumber 0 9") + "' ";
    EXPECT_EQ(shell(tool + a + a + "> /dev/null"), 0);
    EXPECT_EQ(shell(tool + a + other + "> /dev/null"), 1);
    EXPECT_EQ(shell(tool + a + "'" + bad() + "' 2> /dev/null"), 2);
    // A listing cut short is no answer either way.
    EXPECT_EQ(shell(tool + a + other + "> /dev/full 2> /dev/null"), 2);
}

}  // namespace
