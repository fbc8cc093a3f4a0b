// The command line and the exit status: usage errors, files that cannot be loaded or saved, outputs that
// are never half written, conversion between versions, and the executable itself with standard input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "cli/Commands.h"
#include "script/ScriptOps.h"
#include "tests/cli/CliTest.h"
#include "tests/support/DbFileBuilder.h"

namespace {

using Lines = std::vector<std::string>;

struct UsageCase {
    std::vector<std::string> args;
    std::string message;  // the first line of stderr, after "orbitax: "
};
// CliTest is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UsageTest : public CliTest, public testing::WithParamInterface<UsageCase> {};

// One line of what is wrong and where to read more, as GNU tools do, not the whole usage.
TEST_P(UsageTest, SaysWhatIsWrongAndPointsToTheHelp) {
    // The status 2 stands for a wrong command line, against 1 for a file that cannot be loaded or
    // saved.
    const Result r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Comparing the whole list also shows that nothing follows the second line.
    EXPECT_EQ(lines(r.err),
              (Lines{"orbitax: " + GetParam().message, "Try 'orbitax --help' for more information."}));
}

// The counts leave out the command's own name, so "convert FILE" has 1 argument. An option that
// exists but does not belong to the command gets another message than one that no command knows,
// as --csv and --sort show.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageTest,
    testing::Values(UsageCase{{}, "no command given"},
                    UsageCase{{"frobnicate", "FILE"}, "unknown command 'frobnicate'"},
                    UsageCase{{"info"}, "info takes 1 argument, not 0"},
                    UsageCase{{"convert", "FILE"}, "convert takes 2 arguments, not 1"},
                    UsageCase{{"edit", "FILE", "OUT", "s", "t"}, "edit takes 2 to 3 arguments, not 4"},
                    UsageCase{{"transponders", "FILE"}, "transponders takes 2 arguments, not 1"},
                    UsageCase{{"info", "FILE", "--csv"}, "info has no option --csv"},
                    UsageCase{{"satellites", "FILE", "--view", "tv"}, "satellites has no option --view"},
                    UsageCase{{"list", "FILE", "--sort"}, "unknown option --sort"},
                    UsageCase{{"list", "FILE", "-v"}, "unknown option -v"},
                    UsageCase{{"list", "FILE", "--view"}, "--view needs a value: tv, radio, all or fav=N"},
                    UsageCase{{"apply-order", "FILE", "OUT"}, "apply-order takes 3 arguments, not 2"},
                    UsageCase{{"diff", "FILE", "FILE", "--favourites"}, "diff has no option --favourites"},
                    UsageCase{{"diff", "FILE"}, "diff takes 2 arguments, not 1"}));

// --help and --version anywhere on the line, whatever else it holds; the first of the two wins.
struct InformationCase {
    std::vector<std::string> args;
    std::string firstLine;
};
class InformationTest : public CliTest, public testing::WithParamInterface<InformationCase> {};

// The text goes to standard output with nothing on stderr, even where the rest of the line would
// be an error, as with the unknown command frobnicate.
TEST_P(InformationTest, GoesToStandardOutputWithStatus0) {
    const Result r = run(GetParam().args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Stops here on empty output, as at(0) below would throw.
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(lines(r.out).at(0), GetParam().firstLine);
}

// ORBITAX_VERSION has to be a string literal, as it is joined to the text before it at compile
// time.
const std::string VersionLine = "orbitax (ORBITA-X Editor) " ORBITAX_VERSION;
INSTANTIATE_TEST_SUITE_P(Options, InformationTest,
                         testing::Values(InformationCase{{"--help"}, "usage:"},
                                         InformationCase{{"list", "FILE", "-h"}, "usage:"},
                                         InformationCase{{"frobnicate", "--help"}, "usage:"},
                                         InformationCase{{"--version"}, VersionLine},
                                         InformationCase{{"info", "--version"}, VersionLine},
                                         InformationCase{{"--version", "--help"}, VersionLine},
                                         InformationCase{{"-h", "--version"}, "usage:"}));

// The help's command lines are written by hand: each command of the table has one.
TEST_F(CliTest, HelpShowsEveryCommandAndOperation) {
    // The expected names come from the program's own tables, so a new command or operation without
    // a line in the help fails here without any change to the test.
    const std::string help = run({"--help"}).out;
    for (std::string_view command : orbitax::commandNames())
        EXPECT_NE(help.find("  orbitax " + std::string(command) + " "), std::string::npos) << command;
    // The whole signature is searched for, so the help must agree with the table in the
    // operation's arguments too, not just in its name.
    for (std::string_view op : orbitax::operationNames())
        EXPECT_NE(help.find(" " + orbitax::signature(*orbitax::findOperation(op))), std::string::npos) << op;
}

// Arguments of the right form that name nothing in the file, or values --view does not take.
struct ArgumentCase {
    std::vector<std::string> args;
    std::string message;
};
class ArgumentTest : public CliTest, public testing::WithParamInterface<ArgumentCase> {};

// Unlike the usage errors above, these give a single line without the pointer to the help.
TEST_P(ArgumentTest, IsABadUsageWithoutOutput) {
    const Result r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    std::string message = GetParam().message;
    // The fixture's path differs from run to run, as its folder is made by mkdtemp, so the cases
    // write FILE and the path is put in here.
    if (message.starts_with("FILE")) message.replace(0, 4, fixture());
    EXPECT_EQ(r.err, "orbitax: " + message + "\n");
}

// The values lie just past the limits. Lists count from 0, so with two of them fav=2 is the first
// that is missing; satellites count from 1, so 0 and 3 are the nearest wrong ones. 256 is refused
// earlier, for its size alone. The form --view=fav=256 also shows that only the first equals sign
// parts the option from its value.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ArgumentTest,
    testing::Values(
        ArgumentCase{{"list", "FILE", "--view", "hd"}, "--view takes tv, radio, all or fav=N, not 'hd'"},
        ArgumentCase{{"list", "FILE", "--view=fav=256"}, "--view fav=N: 256 does not fit a uint8 (0 to 255)"},
        ArgumentCase{{"list", "FILE", "--view", "fav=2"}, "FILE has no favourite list 2 (it has 2)"},
        ArgumentCase{{"transponders", "FILE", "0"}, "FILE has no satellite 0 (satellites: 1 to 2)"},
        ArgumentCase{{"transponders", "FILE", "3"}, "FILE has no satellite 3 (satellites: 1 to 2)"},
        ArgumentCase{{"transponders", "FILE", "one"}, "SAT: 'one' is not a whole number"}));

// Every command that loads refuses a file that is no database the same way: one line, status 1.
class RejectedFileTest : public CliTest, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(RejectedFileTest, NamesTheFileAndTheReason) {
    // The input is a valid script for the edit case, which reads it through "-", so the file is
    // the only thing wrong there.
    const Result r = run(GetParam(), "AddFavList\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The 18 bytes are the length of the text that SetUp writes into the bad file; a change of
    // that text has to be made here as well.
    EXPECT_EQ(r.err, "orbitax: cannot load " + bad() +
                         ": the file of 18 bytes is shorter than its 128-byte header\n");
    // Matters for the commands given an OUT, which must not create it before their inputs are
    // loaded.
    EXPECT_FALSE(std::filesystem::exists(out()));
}

// apply-order and add-channels load two databases, so each appears twice, with the bad file in
// either place.
INSTANTIATE_TEST_SUITE_P(Commands, RejectedFileTest,
                         testing::Values(std::vector<std::string>{"info", "BAD"},
                                         std::vector<std::string>{"check", "BAD"},
                                         std::vector<std::string>{"list", "BAD", "--csv"},
                                         std::vector<std::string>{"satellites", "BAD"},
                                         std::vector<std::string>{"transponders", "BAD", "1"},
                                         std::vector<std::string>{"favourites", "BAD"},
                                         std::vector<std::string>{"convert", "BAD", "OUT"},
                                         std::vector<std::string>{"edit", "BAD", "OUT", "-"},
                                         std::vector<std::string>{"apply-order", "BAD", "FILE", "OUT"},
                                         std::vector<std::string>{"apply-order", "FILE", "BAD", "OUT"},
                                         std::vector<std::string>{"add-channels", "BAD", "FILE", "OUT"},
                                         std::vector<std::string>{"add-channels", "FILE", "BAD", "OUT"}));

TEST_F(CliTest, MissingFileIsRefusedAndAnEarlierOutputStays) {
    writeBytes(out(), "an earlier output");
    const Result r = run({"convert", path("missing.bin"), "OUT"});
    EXPECT_EQ(r.status, 1);
    // rfind with position 0 tests only the beginning of the text. The reason after the colon is
    // left open, and the line count below makes sure that it stays on one line.
    EXPECT_EQ(r.err.rfind("orbitax: cannot load " + path("missing.bin") + ": ", 0), 0u) << r.err;
    EXPECT_EQ(lines(r.err).size(), 1u);
    // The output may be touched only after the input has been loaded; opening it earlier would
    // have emptied it.
    EXPECT_EQ(readBytes(out()), "an earlier output");
}

TEST_F(CliTest, FailedSaveIsStatus1) {
    // The folder does not exist, so the load succeeds and the save is what fails.
    const std::string target = path("no-such-folder/out.bin");
    const Result r = run({"convert", "FILE", target});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("orbitax: cannot save " + target + ": ", 0), 0u) << r.err;
    EXPECT_EQ(lines(r.err).size(), 1u);
}

TEST_F(CliTest, UnreadableScriptIsABadUsageAndWritesNothing) {
    // path("") is the scratch folder itself. A folder can be opened like a file on some systems
    // and fail only when read, so it has a message of its own.
    for (const auto& [script, reason] : {std::pair{path(""), "it is a folder"},
                                         std::pair{path("missing.txt"), "No such file or directory"}}) {
        const Result r = run({"edit", "FILE", "OUT", script});
        // An unreadable script counts as a wrong command line, with 2, while an unreadable
        // database gives 1.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "orbitax: cannot read the script " + script + ": " + reason + "\n");
        EXPECT_FALSE(std::filesystem::exists(out()));
    }
}

struct ConvertCase {
    uint32_t version;
    uint32_t savedVersion;  // a version-1 database has no writer of its own
    unsigned satellites;    // a version-1 file holds at least 30
};
class ConvertTest : public CliTest, public testing::WithParamInterface<ConvertCase> {};

// What is expected comes from the library itself: the input is loaded and saved to bytes, and the
// command has to write exactly those.
TEST_P(ConvertTest, SavesTheLoadedDatabase) {
    const auto image = dbfile::DbFileBuilder()
                           .version(GetParam().version)
                           .channels(3, 2)
                           .transponders(2)
                           .satellites(GetParam().satellites)
                           .scanTps(2)
                           .favLists(2, 3)
                           .build();
    const std::string in = path("in.bin");
    writeBytes(in, std::string(image.begin(), image.end()));
    const Result r = run({"convert", in, "OUT"});
    ASSERT_EQ(r.status, 0) << r.err;
    // A conversion that succeeds says nothing on either stream.
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(load(out())->Version, GetParam().savedVersion);
    std::vector<uint8_t> expected;
    ASSERT_EQ(load(in)->SaveToBytes(expected), 0);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
    EXPECT_TRUE(readBytes(out()) == std::string(expected.begin(), expected.end()));
    // A version-1 file is saved as version 3, so its bytes cannot equal the input. Versions 2 and
    // 3 keep their version and must come back unchanged.
    if (GetParam().version != 1) {
        EXPECT_TRUE(readBytes(out()) == readBytes(in)) << "not byte for byte";
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, ConvertTest,
                         testing::Values(ConvertCase{1, 3, 30}, ConvertCase{2, 2, 3}, ConvertCase{3, 3, 3}));

// The demo database is a whole version-3 file that the editor opens, with channels to show.
TEST_F(CliTest, DemoWritesALoadableDatabase) {
    // The command takes no input file, so the database can only come from the program itself; load
    // then fails the test if it cannot be read back.
    const Result r = run({"demo", "OUT"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto db = load(out());
    EXPECT_EQ(db->Version, 3u);
    EXPECT_GT(db->ChannelCount(), 0u);
    EXPECT_GT(db->SatelliteCount(), 1u);
}

// --- The executable -----------------------------------------------------------------------------------

int shell(const std::string& command) {
    // std::system returns a wait status and not the exit code, so it has to be unpacked. A command
    // ended by a signal gives -1, which equals none of the expected statuses.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Single quotes keep the shell from splitting or expanding the path, which must itself hold no
// single quote.
std::string quoted(const std::string& path) { return "'" + path + "'"; }

TEST_F(CliTest, ExecutableReadsTheScriptFromStandardInput) {
    const std::string script = path("script.txt");
    // The fixture has lists 0 and 1, so the first line adds list 2 and the second can rename it.
    // The new name in the output thus shows that both lines were read, and in order.
    writeBytes(script, "AddFavList\nRenameFavList 2 \"From stdin\"\n");
    const std::string tool = quoted(ORBITAX_EXECUTABLE) + " edit " + quoted(fixture()) + " " + quoted(out());
    // Without a script argument edit reads standard input; the second run asks for the same with
    // "-".
    ASSERT_EQ(shell(tool + " < " + quoted(script)), 0);
    EXPECT_EQ(load(out())->FavListName(2), "From stdin");

    // Without this the second run could do nothing and still pass on the output of the first.
    std::filesystem::remove(out());
    ASSERT_EQ(shell(tool + " - < " + quoted(script)), 0);
    EXPECT_EQ(load(out())->FavListName(2), "From stdin");
}

TEST_F(CliTest, ExecutableExitsWithTheStatusOfEachKindOfFailure) {
    const std::string tool = quoted(ORBITAX_EXECUTABLE);
    const std::string errors = path("err.txt");
    const std::string script = path("bad-script.txt");
    writeBytes(script, "AddFavList\nAddFavList 3\n");
    EXPECT_EQ(shell(tool + " edit " + quoted(fixture()) + " " + quoted(out()) + " - < " + quoted(script) +
                    " 2> " + quoted(errors)),
              2);
    EXPECT_EQ(readBytes(errors), "orbitax: <stdin>:2: AddFavList takes 0 arguments, not 1: AddFavList\n");
    EXPECT_EQ(shell(tool + " check " + quoted(bad()) + " 2> " + quoted(errors)), 1);
    // The tool alone, without a command, is a usage error.
    EXPECT_EQ(shell(tool + " 2> " + quoted(errors)), 2);
    // The file for the errors takes standard output here. Each redirection empties it first, so
    // every read sees the last run only.
    EXPECT_EQ(shell(tool + " list " + quoted(fixture()) + " --csv > " + quoted(errors)), 0);
    // The header and the fixture's two TV channels, Das Erste and Lost.
    EXPECT_EQ(lines(readBytes(errors)).size(), 3u);
    // On Linux /dev/full refuses every write as if the disk were full. The status must then be 1,
    // although the command itself found nothing wrong.
    EXPECT_EQ(shell(tool + " list " + quoted(fixture()) + " > /dev/full 2> " + quoted(errors)), 1);
    EXPECT_EQ(readBytes(errors), "orbitax: cannot write to standard output\n");
    // The refused edit was the only run here that was given this path.
    EXPECT_FALSE(std::filesystem::exists(out()));
}

}  // namespace
