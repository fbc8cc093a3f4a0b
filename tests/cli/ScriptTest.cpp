// Edit scripts: splitting lines into words, numbers and their types, what each operation does to the
// saved file, and the lines that stop the edit before anything is saved.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "model/Names.h"
#include "script/Numbers.h"
#include "script/ScriptLexer.h"
#include "tests/cli/CliTest.h"
#include "tests/support/DbSetup.h"

namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    std::string line;
    Lines words;
    // Empty when the split must succeed; it then selects the branch that compares the words.
    std::string error;  // a part of the message, when the line cannot be split
};
class SplitWordsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitWordsTest, SplitsAtBlanksAndKeepsQuotedBlanks) {
    const orbitax::Words split = orbitax::splitWords(GetParam().line);
    // Success needs an empty error as well as the right words. For a failing line the words are
    // left unchecked, so what splitWords returns beside an error is not pinned down here.
    if (GetParam().error.empty()) {
        EXPECT_EQ(split.error, "");
        EXPECT_EQ(split.words, GetParam().words);
    } else {
        EXPECT_NE(split.error.find(GetParam().error), std::string::npos) << split.error;
    }
}

// Inside quotes a doubled quote stands for one, so "Say ""hi""" gives Say "hi", and # is plain
// text. Empty quotes still make a word, which keeps the argument count right. The NUL case passes
// its length, 12 + 1 + 3 = 16, because a string built from the literal alone would end at the NUL
// and lose the b.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitWordsTest,
    testing::Values(SplitCase{"AddToFav 0  7", {"AddToFav", "0", "7"}, ""},
                    SplitCase{"\tMoveInFav\t1 2\t3 ", {"MoveInFav", "1", "2", "3"}, ""},
                    SplitCase{"RenameFavList 0 \"My  list\"", {"RenameFavList", "0", "My  list"}, ""},
                    SplitCase{"AddSatellite \"Say \"\"hi\"\"\"", {"AddSatellite", "Say \"hi\""}, ""},
                    SplitCase{"AddSatellite \"\"", {"AddSatellite", ""}, ""},
                    SplitCase{"AddSatellite \"#1, a\"", {"AddSatellite", "#1, a"}, ""},
                    SplitCase{"AddSatellite \"open", {}, "not closed"},
                    SplitCase{"AddSatellite \"a\"b", {}, "follows a closing quote"},
                    SplitCase{"AddSatellite a\"b\"", {}, "quote inside the word a\"b\""},
                    SplitCase{std::string("AddSatellite a\0b", 16), {}, "NUL"}));

TEST(ScriptLines, SkipBlankAndCommentLinesButCountThem) {
    const auto lines =
        orbitax::operationLines("# head\n\n   \nAddFavList\r\n  # indented\nCompactTransponders");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 4u);
    EXPECT_EQ(lines[0].text, "AddFavList");
    EXPECT_EQ(lines[1].number, 6u);
    EXPECT_EQ(lines[1].text, "CompactTransponders");
}

struct NumberCase {
    std::string text;
    const orbitax::IntRange* range;
    // Empty when the text must be refused.
    std::optional<int64_t> value;
};
class NumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTest, AcceptsOnlyWholeNumbersThatFitTheType) {
    const orbitax::ParsedNumber parsed = orbitax::parseInRange(GetParam().text, *GetParam().range);
    EXPECT_EQ(parsed.value, GetParam().value);
    // Ties the two results together: a message exactly when there is no value, so a caller may
    // test either one.
    EXPECT_EQ(parsed.error.empty(), parsed.value.has_value());
}

// The cases sit on the edges of the types: 0x1F is 31 and fits a uint8, 0X100 is 256 and does not.
// The number of 23 nines exceeds even 64 bits, so it must be refused while parsing rather than
// wrap into range. A prefix or sign without digits, a plus sign and trailing letters are refused
// too.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberTest,
    testing::Values(NumberCase{"65535", &orbitax::Uint16Range, 65535},
                    NumberCase{"70000", &orbitax::Uint16Range, {}},
                    NumberCase{"-1", &orbitax::Uint16Range, {}}, NumberCase{"0x1F", &orbitax::Uint8Range, 31},
                    NumberCase{"0X100", &orbitax::Uint8Range, {}}, NumberCase{"007", &orbitax::Uint8Range, 7},
                    NumberCase{"0xFFFFFFFF", &orbitax::Uint32Range, 0xFFFFFFFF},
                    NumberCase{"0x100000000", &orbitax::Uint32Range, {}},
                    NumberCase{"-32768", &orbitax::Int16Range, -32768},
                    NumberCase{"32768", &orbitax::Int16Range, {}},
                    NumberCase{"99999999999999999999999", &orbitax::Uint32Range, {}},
                    NumberCase{"12a", &orbitax::Uint16Range, {}}, NumberCase{"+1", &orbitax::Uint16Range, {}},
                    NumberCase{"", &orbitax::Uint16Range, {}}, NumberCase{"0x", &orbitax::Uint16Range, {}},
                    NumberCase{"-", &orbitax::Int16Range, {}}));

// --- What scripts do to the saved file ---------------------------------------------------------------

using Probe = std::function<std::string(const TChannelDb&)>;

// Channel numbers in table order, so the position in the text is the channel index. The fixture
// reads "2 1 3 4": channel 0 has number 2, channel 1 has number 1.
std::string numbers(const TChannelDb& db) {
    std::string text;
    for (unsigned c = 0; c < db.ChannelCount(); ++c)
        text += std::string(c ? " " : "") + std::to_string(db.ChannelNumber(static_cast<uint16_t>(c)));
    return text;
}

std::string favourites(const TChannelDb& db) {
    std::string text;
    // The slots hold channel indexes, printed in list order. An empty list leaves its name and the
    // colon, as in "Music:".
    for (unsigned list = 0; list < db.FavListCount(); ++list) {
        text += (list ? "; " : "") + std::string(db.FavListName(static_cast<uint8_t>(list))) + ":";
        for (unsigned slot = 0; slot < db.FavCount(static_cast<uint8_t>(list)); ++slot)
            text += " " + std::to_string(db.Fav.Slots[list][slot]);
    }
    return text;
}

// Each satellite from 1 with its position, Word34 and list frequencies; then each transponder's SatIndex.
std::string satellites(const TChannelDb& db) {
    std::string text;
    // The loop starts at 1, so satellite 0 is left out. The separators trail: each satellite ends
    // in "; " and each transponder in a blank, and the expected strings must carry them too.
    for (unsigned s = 1; s < db.SatelliteCount(); ++s) {
        TSatPosition p{};
        db.GetSatellitePosition(s, &p);
        text += std::string(db.SatelliteName(s)) + " " + std::to_string(p.Position) + "/" +
                std::to_string(p.Word34) + " [";
        for (unsigned e = 0; e < db.ScanTpCount(s); ++e) {
            TScanTpRec r{};
            db.GetScanTp(s, e, &r);
            text += (e ? " " : "") + std::to_string(r.FrequencyMhz);
        }
        text += "]; ";
    }
    for (unsigned t = 0; t < db.TransponderCount(); ++t)
        text += "tp" + std::to_string(t) + "->" + std::to_string(db.Transponders[t].SatIndex) + " ";
    return text;
}

std::string channels(const TChannelDb& db) {
    std::string text;
    for (unsigned c = 0; c < db.ChannelCount(); ++c) {
        TChannelRec r{};
        db.GetChannel(static_cast<int>(c), &r);
        // Each channel reads name#number@transponder. The transponder index is printed as stored,
        // so "Lost#3@9" shows a channel whose transponder 9 is not in the table.
        text += std::string(r.Name) + "#" + std::to_string(r.Number) + "@" + std::to_string(tpIndex(r)) + " ";
    }
    return text + "transponders " + std::to_string(db.TransponderCount());
}

struct EditCase {
    std::string script;
    Probe probe;
    std::string expected;
};
// CliTest already brings the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add that base a second time.
class EditTest : public CliTest, public testing::WithParamInterface<EditCase> {};

TEST_P(EditTest, RunsTheOperationsInOrderAndSaves) {
    // The script goes in by file name here; other tests feed it through standard input, with "-"
    // or with the argument left out.
    const std::string scriptFile = path("edit.txt");
    writeBytes(scriptFile, GetParam().script);
    const Result r = run({"edit", "FILE", "OUT", scriptFile});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The saved file is loaded anew, so the probe sees what reached the disk and not the state in
    // memory. The loaded database lives until the end of this statement, and the probe returns a
    // string of its own.
    EXPECT_EQ(GetParam().probe(*load(out())), GetParam().expected);
}

// Moving and sorting hand the numbers of a view's rows out again in the new row order. For
// "MoveChannel 1 3" the order 1 0 2 3 becomes 0 2 1 3 with numbers 1 to 4, so channel 1 gets 3.
// The favourite view starts as channels 2 and 0 with numbers 3 and 2; after the move channel 0
// stands first and takes 3. In the satellite case "Alpha Sat" sorts in as satellite 1, so Thor
// becomes 3 and both transponders follow Astra to 2.
INSTANTIATE_TEST_SUITE_P(
    Scripts, EditTest,
    testing::Values(
        EditCase{"# fill the second list\n\n  RenameFavList 1 \"Sport \"\"Live\"\", HD\"\r\nAddToFav 1 3\n"
                 "AddToFav 1 1\nMoveInFav 1 2 1\nRemoveFromFav 0 2\nAddFavList\nRenameFavList 2 Music",
                 favourites, "Favorite 1: 0; Sport \"Live\", HD: 1 3; Music:"},
        // The all-channel view by number holds channels 1 0 2 3; row 1 moves to row 3.
        EditCase{"SelectView 0 0\nMoveChannel 1 3", numbers, "1 3 2 4"},
        // Rows of the favourite view are the list's order: channel 2, then 0.
        EditCase{"SelectView 16 0\nMoveChannel 1 2", numbers, "3 1 2 4"},
        // Moving uses the view that loading selected (TV: channels 0 and 2) until a script selects another.
        EditCase{"MoveChannel 2 1", numbers, "3 1 2 4"},
        EditCase{"SetChannelNumber 3 0x46\nSetChannelNumber 0 65535", numbers, "65535 1 3 70"},
        // The last channel fills the hole; transponder 1 lost its only channel; numbers become 1..3.
        EditCase{"DeleteChannels 1", channels, "Das Erste#1@0 Data#3@0 Lost#2@9 transponders 1"},
        EditCase{"DeleteChannels 0 3", channels, "Lost#2@9 Radio, \"One\"#1@0 transponders 1"},
        EditCase{"AddSatellite \"Alpha Sat\"\nSetSatellitePosition 1 -123 7\nRenameSatellite 3 \"Thor 1.0W\"",
                 satellites,
                 "Alpha Sat -123/7 []; Astra 19.2E 192/0 [10714 11836 12000]; Thor 1.0W -8/0 [11000]; "
                 "tp0->2 tp1->2 "},
        EditCase{"AddScanTp 2\nDeleteScanTp 1 1\nPutScanTp 1 0 10700 22000 0x82004", satellites,
                 "Astra 19.2E 192/0 [10700 12000]; Thor 0.8W -8/0 [1000 11000]; tp0->1 tp1->1 "},
        // The TV view (channels 0 "Das Erste" #2 and 2 "Lost" #3) by name, descending.
        EditCase{"SortChannels 1 0 name 1", numbers, "3 1 2 4"},
        // The all-channel view (1, 0, 2, 3) by transponder (1, 0, 9, 0), descending, the key by number.
        EditCase{"SortChannels 0 0 2 1", numbers, "3 2 1 4"},
        EditCase{"SortChannels 16 0 name 0", favourites, "Favorite 1: 0 2; Kids \"Fun\", Late:"},
        EditCase{"RenumberView 1 0 2 0", numbers, "3 1 2 4"},
        EditCase{"DeleteFavList 0", favourites, "Kids \"Fun\", Late:"},
        EditCase{"DeleteSatellite 2", satellites, "Astra 19.2E 192/0 [10714 11836 12000]; tp0->1 tp1->1 "},
        // A slot at the count stays invisible until the count is raised; the record's other bytes stay.
        EditCase{
            "PutChannel 4 9 1 2 3 4 5 6 7 8 \"New one\" 2047\nPutChannel 0 7 28106 101 102 103 105 104 106 "
            "5 ARD 1\nSetChannelCount 5",
            channels, "ARD#7@1 Radio, \"One\"#1@1 Lost#3@9 Data#4@0 New one#9@2047 transponders 2"},
        EditCase{
            "PutTransponder 2 12000500 30000 2 1\nSetTransponderCount 3\nPutTransponder 0 11837000 27500 1 0",
            [](const TChannelDb& db) {
                // The other probes leave out frequency, symbol rate and polarisation, so this case
                // brings its own. It runs to TransponderCount, which means the new third entry
                // shows up because the script raised the count to 3.
                std::string text;
                for (unsigned t = 0; t < db.TransponderCount(); ++t)
                    text += std::to_string(db.Transponders[t].FrequencyKhz) + " " +
                            std::to_string(db.Transponders[t].SymbolRate) + " " +
                            std::to_string(db.Transponders[t].SatIndex) +
                            (isVertical(db.Transponders[t]) ? " V; " : " H; ");
                return text;
            },
            "11837000 27500 1 H; 10714250 22000 1 V; 12000500 30000 2 V; "},
        // A new channel goes to the table's end with the number after the highest one.
        EditCase{"AddChannel \"Sky News\" 4711 0x200 0x201 0 0x202 0 0x203 0 1", channels,
                 "Das Erste#2@0 Radio, \"One\"#1@1 Lost#3@9 Data#4@0 Sky News#5@1 transponders 2"},
        // Without a video PID it is a radio channel; its transponder is new, the next one after it
        // shares that tuning.
        EditCase{"AddChannelNewTp Jazz 90 0 0x300 0 0 0 0 0 2 12188 27500 1\n"
                 "AddChannelNewTp Blues 91 0 0x301 0 0 0 0 0 2 12188 27500 1",
                 channels,
                 "Das Erste#2@0 Radio, \"One\"#1@1 Lost#3@9 Data#4@0 Jazz#5@2 Blues#6@2 transponders 3"}));

// The file has four channels, so 4660 names none of them and must still be stored as given. The
// csv numbers the entries from 1, which is why entry 0 of satellite 2 is read back as "1,500,99".
TEST_F(CliTest, SetCurrentChannelAndPutScanTpWriteTheirValuesUncorrected) {
    const Result r =
        run({"edit", "FILE", "OUT", "-"}, "SetCurrentChannel 4660\nPutScanTp 2 0 500 99 0x83A89\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(load(out())->CurrentChannel(), 4660u);
    // No clamping of 500 MHz or 99 kS/s, unlike the page's editor.
    EXPECT_EQ(lines(run({"transponders", "OUT", "2", "--csv"}).out).back(), "1,500,99,V,DVB-S2,8PSK,5/6,On");
}

// An edited scan transponder takes its sorted place before the file is saved, so the saved file loads in
// the order it was saved in: converting it changes no byte.
struct SortedPutCase {
    // Entry indexes are looked up in the list as the line before left it. In the two-line case
    // 12500 replaces 10714 at entry 0 and sorts to the end, giving 11836 12000 12500; the second
    // line's entry 0 is therefore 11836, and the result is 10000 12000 12500.
    std::string script;
    std::string lists;  // the satellites probe of the saved file
};
class SortedPutTest : public CliTest, public testing::WithParamInterface<SortedPutCase> {};

TEST_P(SortedPutTest, ConvertingTheEditedFileChangesNoByte) {
    const Result r = run({"edit", "FILE", "OUT", "-"}, GetParam().script);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(satellites(*load(out())), GetParam().lists);
    const std::string again = path("again.bin");
    // Converting loads and saves without an edit. Had the edit saved an entry out of its place,
    // loading would sort it and the second file would differ from the first.
    ASSERT_EQ(run({"convert", "OUT", again}).status, 0);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full, as EXPECT_EQ
    // would.
    EXPECT_TRUE(readBytes(again) == readBytes(out()));
}

// Astra (Id 130) holds 10714 11836 12000 and Thor (Id 131) 11000; 0x82004 and 0x83004 name them.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SortedPutTest,
    testing::Values(
        SortedPutCase{"PutScanTp 1 2 10000 27500 0x82004",
                      "Astra 19.2E 192/0 [10000 10714 11836]; Thor 0.8W -8/0 [11000]; tp0->1 tp1->1 "},
        SortedPutCase{"PutScanTp 1 0 12500 27500 0x82004",
                      "Astra 19.2E 192/0 [11836 12000 12500]; Thor 0.8W -8/0 [11000]; tp0->1 tp1->1 "},
        SortedPutCase{"PutScanTp 1 0 12500 27500 0x82004\nPutScanTp 1 0 10000 22000 0x82005",
                      "Astra 19.2E 192/0 [10000 12000 12500]; Thor 0.8W -8/0 [11000]; tp0->1 tp1->1 "},
        // Another SatId hands the entry to that satellite's list.
        SortedPutCase{"PutScanTp 1 1 10900 27500 0x83004",
                      "Astra 19.2E 192/0 [10714 12000]; Thor 0.8W -8/0 [10900 11000]; tp0->1 tp1->1 "}));

// Refused operations change nothing, so the saved file is the fixture byte for byte.
struct RefusedCase {
    std::string script;
    // False for AddToFav, RemoveFromFav and MoveChannel in the cases below: these leave the file
    // alone without a word, and the test then expects an empty error output.
    bool noted;  // the model's result tells the refusal, and the tool passes it on
};
class RefusedTest : public CliTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, ChangesNothingAndStillSaves) {
    const Result r = run({"edit", "FILE", "OUT"}, GetParam().script);
    // A refusal is not an error: the status stays 0 and OUT is written, unlike the lines in
    // BadLineTest, which end with status 2 and no output.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(readBytes(out()) == readBytes(fixture()));
    const std::string op = GetParam().script.substr(0, GetParam().script.find(' '));
    EXPECT_EQ(r.err,
              GetParam().noted ? "orbitax: <stdin>:1: note: " + op + " was refused; nothing changed\n" : "");
}

// The refused values lie just past what the fixture has. Rows and favourite positions count from
// 1, so 0 is refused, as is 3 in the TV view and in list 0, which hold two channels each. Lists
// are 0 and 1, satellites 1 and 2, and satellite 2 has the single entry 0. "RenumberView 1 0 0 0"
// names channel 0 twice, which would give one channel two numbers.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RefusedTest,
    testing::Values(RefusedCase{"AddToFav 5 0", false}, RefusedCase{"RemoveFromFav 0 3", false},
                    RefusedCase{"MoveChannel 0 1", false}, RefusedCase{"MoveChannel 1 3", false},
                    RefusedCase{"MoveInFav 0 0 1", true}, RefusedCase{"MoveInFav 0 1 3", true},
                    RefusedCase{"MoveInFav 2 1 1", true}, RefusedCase{"RenameFavList 2 x", true},
                    RefusedCase{"RenameSatellite 3 x", true},
                    RefusedCase{"SetSatellitePosition 3 10 0", true}, RefusedCase{"DeleteScanTp 2 1", true},
                    RefusedCase{"SetChannelNumber 0 0", true}, RefusedCase{"DeleteFavList 2", true},
                    RefusedCase{"DeleteSatellite 0", true}, RefusedCase{"DeleteSatellite 3", true},
                    RefusedCase{"SortChannels 7 0 name 0", true}, RefusedCase{"SortChannels 16 2 ca 0", true},
                    RefusedCase{"RenumberView 1 0 0 0", true}, RefusedCase{"RenumberView 16 2 0", true},
                    RefusedCase{"RenumberView 9 0 0", true}));

// Indexes that name no channel are skipped by the model, and the user hears which; the others go.
struct SkippedCase {
    std::string script;
    std::string note;      // what follows "orbitax: <stdin>:1: note: DeleteChannels "
    std::string channels;  // the channels probe of the saved file
};
class SkippedDeleteTest : public CliTest, public testing::WithParamInterface<SkippedCase> {};

TEST_P(SkippedDeleteTest, SaysWhichIndexesNamedNoChannel) {
    const Result r = run({"edit", "FILE", "OUT"}, GetParam().script);
    // Skipped indexes do not fail the edit, even when none of the indexes names a channel.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "orbitax: <stdin>:1: note: DeleteChannels " + GetParam().note + "\n");
    EXPECT_EQ(channels(*load(out())), GetParam().channels);
}

// The note keeps the order in which the script gives the indexes and lists up to five: of 9 4 8 7
// 6 5 the last becomes "and 1 more". Index 1 in that script is valid and is deleted all the same,
// so Data moves into its place and the numbers close up to 1..3.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SkippedDeleteTest,
    testing::Values(
        SkippedCase{"DeleteChannels 500",
                    "skipped channel index 500, which names no channel (the table had indexes 0 to 3)",
                    "Das Erste#2@0 Radio, \"One\"#1@1 Lost#3@9 Data#4@0 transponders 2"},
        SkippedCase{"DeleteChannels 4 65535",
                    "skipped channel indexes 4 and 65535, which name no channel (the table had indexes 0 to "
                    "3)",
                    "Das Erste#2@0 Radio, \"One\"#1@1 Lost#3@9 Data#4@0 transponders 2"},
        SkippedCase{"DeleteChannels 1 9 4 8 7 6 5",
                    "skipped channel indexes 9, 4, 8, 7, 6 and 1 more, which name no channel (the table had "
                    "indexes 0 to 3)",
                    "Das Erste#1@0 Data#3@0 Lost#2@9 transponders 1"}));

TEST_F(CliTest, ASatelliteInUseIsKeptWithAWordOnItsChannels) {
    // Transponders 0 and 1 both belong to satellite 1. Channels 0 and 3 are on the first and
    // channel 1 on the second, which makes 3 channels on 2 transponders; "Lost" points at
    // transponder 9 and is not counted.
    const Result r = run({"edit", "FILE", "OUT"}, "DeleteSatellite 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(readBytes(out()) == readBytes(fixture()));
    EXPECT_EQ(r.err,
              "orbitax: <stdin>:1: note: DeleteSatellite was refused; nothing changed: 3 channels on 2 "
              "transponders use satellite 1\n");
}

// --- Lines that stop the edit -------------------------------------------------------------------------

std::string repeated(const std::string& text, unsigned times) {
    // Builds the line with one argument too many: 65536 times " 0" against a limit of 65535.
    std::string all;
    for (unsigned i = 0; i < times; ++i) all += text;
    return all;
}

struct BadLineCase {
    std::string script;
    // Counted from 1 with blank and comment lines included, so the message leads to the line as an
    // editor shows it.
    unsigned line;
    std::string message;  // a part of what follows "<stdin>:LINE: "
};
class BadLineTest : public CliTest, public testing::WithParamInterface<BadLineCase> {};

TEST_P(BadLineTest, NamesTheLineAndWritesNothing) {
    const Result r = run({"edit", "FILE", "OUT", "-"}, GetParam().script);
    EXPECT_EQ(r.status, 2);
    const std::string prefix = "orbitax: <stdin>:" + std::to_string(GetParam().line) + ": ";
    // rfind with start 0 can match at the very beginning only, which makes this a test for the
    // prefix.
    EXPECT_EQ(r.err.rfind(prefix, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    // The two input files are still alone in the directory: the failed edit left neither an output
    // nor a temporary file behind.
    EXPECT_EQ(files(), (Lines{"bad.bin", "fixture.bin"}));

    // The second run starts with a file already at OUT. A bad script must leave it as it was, so
    // the output may not be opened for writing before the whole script has run.
    const std::string before = "an earlier output";
    writeBytes(out(), before);
    EXPECT_EQ(run({"edit", "FILE", "OUT", "-"}, GetParam().script).status, 2);
    EXPECT_EQ(readBytes(out()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BadLineTest,
    testing::Values(
        BadLineCase{"AddFavList\nFooBar 1", 2, "unknown operation 'FooBar'"},
        BadLineCase{"addfavlist", 1, "unknown operation 'addfavlist'"},
        BadLineCase{"SetChannelNumber 0 70000", 1,
                    "SetChannelNumber N: 70000 does not fit a uint16 (0 to 65535)"},
        BadLineCase{"SetChannelNumber zero 1", 1, "SetChannelNumber IDX: 'zero' is not a whole number"},
        BadLineCase{"SetSatellitePosition 1 40000 0", 1, "POSITION: 40000 does not fit a int16"},
        BadLineCase{"SelectView 256 0", 1, "KIND: 256 does not fit a uint8"},
        BadLineCase{"SetChannelNumber 0", 1, "takes 2 arguments, not 1: SetChannelNumber IDX N"},
        BadLineCase{"AddFavList 1", 1, "takes 0 arguments, not 1"},
        BadLineCase{"DeleteChannels", 1, "takes at least 1 argument, not 0: DeleteChannels IDX..."},
        BadLineCase{"DeleteChannels" + repeated(" 0", 65536), 1, "takes at most 65535 arguments, not 65536"},
        BadLineCase{"\n# two\nRenameFavList 0 \"open", 3, "a quote is not closed"},
        // Checked when the line runs: the index names nothing in the table as it stands then.
        BadLineCase{"SetChannelNumber 4 1", 1,
                    "channel index 4 is outside the channel table (indexes 0 to 3)"},
        BadLineCase{"DeleteChannels 0\nSetChannelNumber 3 1", 2, "channel index 3 is outside"},
        BadLineCase{"AddFavList\nAddToFav 2 9", 2, "AddToFav: channel index 9 is outside"},
        BadLineCase{"AddScanTp 3", 1, "satellite 3 is outside the satellite table (indexes 0 to 2)"},
        BadLineCase{"DeleteScanTp 7 0", 1, "satellite 7 is outside"},
        BadLineCase{"PutScanTp 2 1 11000 27500 0", 1,
                    "entry 1 is outside the list of satellite 2 (indexes 0 to 0)"},
        BadLineCase{"PutScanTp 9 0 11000 27500 0", 1, "satellite 9 is outside"},
        BadLineCase{"SortChannels 1 0 Name 0", 1,
                    "KEY: 'Name' is neither one of number, name, tp, frequency"},
        BadLineCase{"SortChannels 1 0 14 0", 1, "KEY: 14 does not fit a sort key (0 to 13)"},
        BadLineCase{"SortChannels 1 0 name 2", 1, "DESCENDING: 2 does not fit a flag (0 to 1)"},
        BadLineCase{"SortChannels 1 name 0", 1,
                    "takes 4 arguments, not 3: SortChannels KIND LIST KEY DESCENDING"},
        BadLineCase{"RenumberView 1 0", 1,
                    "takes at least 3 arguments, not 2: RenumberView KIND LIST IDX..."},
        BadLineCase{"PutChannel 0 1 1 1 1 1 1 1 1 1 x 2048", 1,
                    "TP: 2048 does not fit a 11-bit TpIndex (0 to 2047)"},
        BadLineCase{"PutChannel 4000 1 1 1 1 1 1 1 1 1 x 0", 1,
                    "channel index 4000 is outside the channel table's room (indexes 0 to 3999)"},
        BadLineCase{"PutTransponder 0 11000000 27500 1 2", 1,
                    "POL: 2 does not fit a polarisation (0 H, 1 V)"},
        BadLineCase{"AddChannelNewTp x 1 1 0 0 0 0 0 0 1 12000 27500 2", 1,
                    "POL: 2 does not fit a polarisation (0 H, 1 V) (0 to 1)"},
        BadLineCase{"PutTransponder 600 11000000 27500 1 0", 1,
                    "transponder index 600 is outside the transponder table's room (indexes 0 to 599)"},
        // Counts beyond the tables' room, which the model would cut without a word.
        BadLineCase{"SetChannelCount 4001", 1,
                    "SetChannelCount N: 4001 does not fit a channel count (0 to 4000)"},
        BadLineCase{"SetChannelCount 65535", 1, "SetChannelCount N: 65535 does not fit a channel count"},
        BadLineCase{"SetTransponderCount 601", 1,
                    "SetTransponderCount N: 601 does not fit a transponder count (0 to 600)"},
        // A channel outside the view would take one of its numbers and repeat it in its own view.
        BadLineCase{"RenumberView 1 0 2 1", 1,
                    "RenumberView: channel index 1 is not in the TV view (kind 1), which shows 2 channels"},
        BadLineCase{"RenumberView 4 0 1 3", 1,
                    "RenumberView: channel index 3 is not in the radio view (kind 4), which shows 1 channel"},
        BadLineCase{"RenumberView 16 0 1", 1,
                    "RenumberView: channel index 1 is not in the view of favourite list 0, which shows 2"},
        BadLineCase{"RenumberView 0 0 1 4", 1,
                    "RenumberView: channel index 4 is outside the channel table"}));
}  // namespace

namespace {

// Fourteen channels on transponders 0 to 4; channel k holds the greatest value of key k and nothing
// else stands out: 0 the number, 1 the name, 2 transponder 4, 3 the frequency (transponder 1), 4 the
// symbol rate (transponder 2), 5 vertical (transponder 3), then CA, the PIDs and the service id.
std::unique_ptr<TChannelDb> keyDatabase() {
    auto db = std::make_unique<TChannelDb>();
    // The order matters below: the five transponders must exist before their fields are set and
    // before channels point at them.
    dbsetup::addTransponders(*db, 5);
    db->Transponders[1].FrequencyKhz = 12000000;
    for (unsigned t = 0; t < 5; ++t) db->Transponders[t].SymbolRate = t == 2 ? 30000 : 22000;
    setVertical(db->Transponders[3], true);
    // Transponders of channels 0 to 5; the later channels take 0. Channel 2 gets the highest
    // index, while channels 3, 4 and 5 each get the transponder that stands out in one tuning
    // field.
    const unsigned tps[] = {0, 0, 4, 1, 2, 3};
    for (uint16_t c = 0; c < 14; ++c) {
        // Channel 0 gets number 100 and the others their own index, so the numbers are distinct
        // and channel 0 has the highest. The PIDs and the service id set to 1 stay below the 9
        // written further down.
        TChannelRec r = dbsetup::makeChannel({.number = static_cast<uint16_t>(c == 0 ? 100 : c),
                                              .videoPid = 1,
                                              .audioPid = 1,
                                              .serviceId = 1,
                                              .tp = c < 6 ? tps[c] : 0});
        storeName(r.Name, c == 1 ? "zz" : "a", 23);
        const uint16_t high = 9;
        // The first element spells out std::pair and so fixes the type for the whole list; the
        // fields must therefore share one type. Each key is paired with its field, and channel 6
        // gets 9 in Ca, channel 7 in VideoPid and so on to channel 13. Channels 0 to 5 match no
        // key here.
        for (auto [key, field] : {std::pair{6, &r.Ca},
                                  {7, &r.VideoPid},
                                  {8, &r.AudioPid},
                                  {9, &r.Ac3Pid},
                                  {10, &r.TtxPid},
                                  {11, &r.PcrPid},
                                  {12, &r.PmtPid},
                                  {13, &r.ServiceId}})
            if (c == key) std::memcpy(field, &high, sizeof high);
        db->PutChannel(&r, c);
        // The count grows with each channel, since a slot at or beyond the count is not part of
        // the table.
        db->SetChannelCount(static_cast<uint16_t>(c + 1));
    }
    // Version 3 is the one that check reports as a file the editor opens.
    db->Version = 3;
    return db;
}

using KeyWord = std::pair<std::string, uint16_t>;  // the word and the channel that sorts first by it
class SortKeyWordTest : public CliTest, public testing::WithParamInterface<KeyWord> {};

TEST_P(SortKeyWordTest, EachWordSortsByItsColumn) {
    const auto& [word, first] = GetParam();
    const std::string keys = path("keys.bin");
    // The fixture has no channel that stands out for each key, so this test saves its own database
    // and edits that.
    ASSERT_EQ(keyDatabase()->SaveToFile(keys.c_str()), 0);
    const Result r = run({"edit", keys, "OUT"}, "SortChannels 0 0 " + word + " 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The sort is descending over the view of all channels, so the channel with the greatest value
    // comes first and takes the lowest number, 1. The order of the others, many of them equal, is
    // left unchecked.
    EXPECT_EQ(load(out())->ChannelNumber(first), 1) << word;
}

// The words stand in the order of the keys 0 to 13, so each word's channel equals its key number.
// A word tied to the wrong column would put another channel first.
INSTANTIATE_TEST_SUITE_P(Keys, SortKeyWordTest,
                         testing::Values(KeyWord{"number", 0}, KeyWord{"name", 1}, KeyWord{"tp", 2},
                                         KeyWord{"frequency", 3}, KeyWord{"symbolrate", 4},
                                         KeyWord{"polarisation", 5}, KeyWord{"ca", 6}, KeyWord{"videopid", 7},
                                         KeyWord{"audiopid", 8}, KeyWord{"ac3pid", 9}, KeyWord{"ttxpid", 10},
                                         KeyWord{"pcrpid", 11}, KeyWord{"pmtpid", 12},
                                         KeyWord{"serviceid", 13}));

// A request the model refuses changes nothing; the note says why.
struct RefusedAddCase {
    std::string script;
    // The text after the last colon of the note, without the line end.
    std::string reason;
};
class RefusedAddTest : public CliTest, public testing::WithParamInterface<RefusedAddCase> {};

TEST_P(RefusedAddTest, SaysWhyAndSavesTheFileAsItWas) {
    const Result r = run({"edit", "FILE", "OUT"}, GetParam().script);
    ASSERT_EQ(r.status, 0) << r.err;
    // For AddChannelNewTp this also shows that no new transponder stays behind when the channel is
    // refused.
    EXPECT_TRUE(readBytes(out()) == readBytes(fixture()));
    const std::string op = GetParam().script.substr(0, GetParam().script.find(' '));
    EXPECT_EQ(r.err, "orbitax: <stdin>:1: note: " + op +
                         " was refused; nothing changed: " + GetParam().reason + "\n");
}

// The values lie just outside the limits where a case allows it: transponder 2 of 0 and 1,
// satellite 3 of 1 and 2, and a name of 24 characters where 23 fit. Without a video PID the
// channel counts as radio, and with no audio either it is refused.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RefusedAddTest,
    testing::Values(
        RefusedAddCase{"AddChannel x 1 0 0 0 0 0 0 0 0", "a radio channel needs an audio or AC-3 PID"},
        RefusedAddCase{"AddChannel x 1 1 0 0 0 0 0 0 2", "the file has no such transponder"},
        RefusedAddCase{"AddChannel 123456789012345678901234 1 1 0 0 0 0 0 0 0",
                       "the name is longer than 23 characters"},
        RefusedAddCase{"AddChannelNewTp x 1 1 0 0 0 0 0 0 3 12000 27500 0", "the file has no such satellite"},
        RefusedAddCase{"AddChannelNewTp x 1 1 0 0 0 0 0 0 1 20000 27500 0",
                       "the frequency is not within 925 to 13875 MHz"},
        RefusedAddCase{"AddChannelNewTp x 1 1 0 0 0 0 0 0 1 12000 500 0",
                       "the symbol rate is not within 1000 to 45000 kS/s"}));

// A channel added a second time is a twin that check names beside the channel it repeats.
TEST_F(CliTest, CheckNamesAChannelAddedTwiceAsADuplicate) {
    // The twin repeats service id 28106 on transponder 0, which is what "Das Erste" has; name and
    // PIDs differ, so these do not decide what a duplicate is.
    ASSERT_EQ(run({"edit", "FILE", "OUT"}, "AddChannel Twin 28106 0x200 0x201 0 0 0 0 0 0").status, 0);
    const Result r = run({"check", "OUT"});
    // The status is 3 because check found something; "Lost" with its missing transponder comes
    // from the fixture and is reported along with the twin.
    EXPECT_EQ(r.status, 3);
    // The messages name channels by number, not by table index: "Das Erste" is index 0 but channel
    // 2, and the twin took 5, one above the highest number.
    EXPECT_EQ(
        lines(r.out),
        (Lines{out() + ": the editor opens this file (version 3)",
               "channel 3 \"Lost\": its transponder 9 does not exist (there are 2)",
               "channel 5 \"Twin\": service id 28106 on 11836 MHz H, 27500 kS/s, 19.2 E is also channel 2 "
               "\"Das Erste\""}));
}

}  // namespace
