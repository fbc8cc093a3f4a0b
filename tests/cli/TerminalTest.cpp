// What orbitax prints for a terminal: the control characters of names, file names and script words are
// shown escaped, so that no file can move the cursor, recolour the screen or retitle the window; CSV
// keeps every byte, quoted as RFC 4180 says.
#include <gtest/gtest.h>

#include "listings/Utf8Text.h"
#include "model/Names.h"
#include "tests/cli/CliTest.h"
#include "tests/support/CsvReader.h"

namespace {

using Lines = std::vector<std::string>;

struct EscapeCase {
    const char* what;
    std::string text;
    std::string shown;
};
class TerminalTextTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(TerminalTextTest, EscapesWhatCouldSteerATerminal) {
    EXPECT_EQ(orbitax::terminalText(GetParam().text), GetParam().shown) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalTextTest,
    testing::Values(EscapeCase{"plain text", "Das Erste", "Das Erste"},
                    EscapeCase{"letters beyond ASCII", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xBA",
                               "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xBA"},
                    EscapeCase{"a colour sequence", "\x1B[31mred", "\\x1b[31mred"},
                    EscapeCase{"a window title", "\x1B]0;owned\x07", "\\x1b]0;owned\\x07"},
                    EscapeCase{"line ends and tabs", "a\tb\r\nc", "a\\x09b\\x0d\\x0ac"},
                    EscapeCase{"NUL and DEL", std::string("a\0b\x7F", 4), "a\\x00b\\x7f"},
                    EscapeCase{"a C1 control as UTF-8",
                               "\xC2\x9B"
                               "31m",
                               "\\x9b31m"},
                    EscapeCase{"the first character past C1", "\xC2\xA0", "\xC2\xA0"},
                    EscapeCase{"a lone byte of no character",
                               "\x9B"
                               "31m",
                               "\\x9b31m"},
                    EscapeCase{"an overlong slash", "\xC0\xAF", "\\xc0\\xaf"},
                    EscapeCase{"a character cut short", "\xE2\x82", "\\xe2\\x82"},
                    EscapeCase{"a surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
                    EscapeCase{"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}));

// Names are Latin-1: 0x80 to 0x9F are the C1 controls, the rest of the upper half letters and signs.
TEST(TerminalName, ConvertsLatin1AndEscapesItsControls) {
    EXPECT_EQ(orbitax::terminalName("Caf\xE9 \xA0\xFF"), "Caf\u00e9 \u00a0\u00ff");
    EXPECT_EQ(orbitax::terminalName("\x9B"
                                    "2J\x1B[2J\x85"),
              "\\x9b2J\\x1b[2J\\x85");
}

// A byte that would reach the terminal as a control: C0 but the line feed, DEL, and C1 in UTF-8.
bool holdsControls(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80)
            return true;
    }
    return false;
}

// The fixture with names that carry escape sequences: a channel that retitles the window, a satellite
// that clears the screen, a favourite list with an 8-bit CSI, and a name with a line break and quotes.
class CraftedNames : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        auto db = load(fixture());
        rename(*db, 0, "Evil\x1B]0;owned\x07");  // on no transponder: check names it
        TChannelRec r{};
        db->GetChannel(0, &r);
        setTpIndex(r, 7);
        db->PutChannel(&r, 0);
        rename(*db, 1, "Two\r\nLines \"Q\"");
        db->RenameSatellite(1, "Sat\x1B[2J");
        db->RenameFavList(0,
                          "Fav\x9B"
                          "31m");
        crafted = path("crafted.bin");
        ASSERT_EQ(db->SaveToFile(crafted.c_str()), 0) << db->LastError();
    }
    static void rename(TChannelDb& db, int channel, const char* name) {
        TChannelRec r{};
        db.GetChannel(channel, &r);
        storeName(r.Name, name, ChannelNameLength);
        db.PutChannel(&r, static_cast<uint16_t>(channel));
    }
    std::string crafted;
};

struct ShownCase {
    std::vector<std::string> args;  // CRAFTED stands for the crafted file
    std::string shown;              // a part of standard output
};
class CraftedListing : public CraftedNames, public testing::WithParamInterface<ShownCase> {};

TEST_P(CraftedListing, ShowsTheControlsEscaped) {
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args)
        if (arg == "CRAFTED") arg = crafted;
    const Result r = run(args);
    EXPECT_LE(r.status, 3) << r.err;
    EXPECT_FALSE(holdsControls(r.out)) << r.out;
    EXPECT_NE(r.out.find(GetParam().shown), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CraftedListing,
    testing::Values(ShownCase{{"list", "CRAFTED", "--view", "all"}, "Evil\\x1b]0;owned\\x07"},
                    ShownCase{{"list", "CRAFTED", "--view", "all"}, "Two\\x0d\\x0aLines \"Q\""},
                    ShownCase{{"list", "CRAFTED", "--view", "fav=0"}, "(favourite list 0 \"Fav\\x9b31m\")"},
                    ShownCase{{"satellites", "CRAFTED"}, "Sat\\x1b[2J"},
                    ShownCase{{"transponders", "CRAFTED", "1"}, "Satellite 1 \"Sat\\x1b[2J\" at"},
                    ShownCase{{"favourites", "CRAFTED"}, "Fav\\x9b31m"},
                    ShownCase{{"check", "CRAFTED"}, "channel 2 \"Evil\\x1b]0;owned\\x07\""},
                    ShownCase{{"diff", "FILE", "CRAFTED"}, "\"Evil\\x1b]0;owned\\x07\""},
                    ShownCase{{"diff", "FILE", "CRAFTED"}, "list 0 \"Favorite 1\": now \"Fav\\x9b31m\""}));

// CSV is for programs: the names keep every character, and RFC 4180 quoting carries the line break.
TEST_F(CraftedNames, CsvKeepsTheNamesAsStored) {
    const Result r = run({"list", crafted, "--csv", "--view", "all"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"Two\r\nLines \"\"Q\"\"\""), std::string::npos) << r.out;
    const csv::Document doc = csv::read(r.out);
    ASSERT_EQ(doc.error, "");
    EXPECT_EQ(csv::column(doc, "name"),
              (std::vector<std::string>{"Two\r\nLines \"Q\"", "Evil\x1B]0;owned\x07", "Lost", "Data"}));
    const Result sats = run({"satellites", crafted, "--csv"});
    EXPECT_EQ(lines(sats.out).at(1), "1,130,Sat\x1B[2J,192,3");
}

// File names and the words of a script stand in messages as the user gave them, escaped.
TEST_F(CliTest, FileNamesAndScriptWordsReachTheTerminalEscaped) {
    const std::string evil = path("evil\x1B[31m.bin");
    writeBytes(evil, readBytes(fixture()));
    const std::string evilShown = path("evil\\x1b[31m.bin");
    const Result info = run({"info", evil});
    EXPECT_EQ(lines(info.out).at(0), "File:               " + evilShown);
    const Result check = run({"check", evil});
    EXPECT_EQ(lines(check.out).at(0), evilShown + ": the editor opens this file (version 3)");
    const Result missing = run({"convert", path("gone\x07.bin"), "OUT"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err.rfind("orbitax: cannot load " + path("gone\\x07.bin") + ": ", 0), 0u)
        << missing.err;

    const Result word = run({"edit", "FILE", "OUT", "-"}, "AddFavList\nFoo\x1B[2J 1\n");
    EXPECT_EQ(word.status, 2);
    EXPECT_EQ(word.err,
              "orbitax: <stdin>:2: unknown operation 'Foo\\x1b[2J' (names are the model's, case matters)\n");
    const std::string script = path("script\x1B.txt");
    writeBytes(script, "RenameFavList 0 \"x\"\nAddToFav 0 \x9B\n");
    const Result named = run({"edit", "FILE", "OUT", script});
    EXPECT_EQ(named.status, 2);
    EXPECT_FALSE(holdsControls(named.err)) << named.err;
    EXPECT_EQ(named.err.rfind("orbitax: " + path("script\\x1b.txt") + ":2: AddToFav CH: '\\x9b' is not", 0),
              0u)
        << named.err;
    for (const Result& r : {info, check, missing, word, named}) EXPECT_FALSE(holdsControls(r.out + r.err));
}

}  // namespace
