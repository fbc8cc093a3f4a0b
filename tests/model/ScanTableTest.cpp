// Reading tuning files: the values and codes of each transponder, the line of everything the reader cannot
// make sense of, and the files it refuses to read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/ScanTable.h"
#include "tests/support/TempDir.h"

namespace {

std::string section(const std::string& system, const std::string& frequency, const std::string& polarisation,
                    const std::string& symbolRate, const std::string& fec, const std::string& extra = "") {
    return "[CHANNEL]\n\tDELIVERY_SYSTEM = " + system + "\n\tFREQUENCY = " + frequency +
           "\n\tPOLARIZATION = " + polarisation + "\n\tSYMBOL_RATE = " + symbolRate +
           "\n\tINNER_FEC = " + fec + "\n" + extra;
}

// The text of one transponder and what must be read from it. Frequency and symbol rate are 64 bits
// wide because the reader keeps the file's numbers as given, even 99000000000 kHz. The codes are
// those of the list: polarisation 0 for H and L, 1 for V and R; system 0 for DVB-S2 QPSK, 1 for
// DVB-S2 8PSK, 2 for DVB-S. The last field is empty when the receiver can hold the system.
struct EntryCase {
    const char* what;
    std::string text;
    uint64_t khz, symbolRate;
    unsigned polarisation, system, fec, pilot;
    std::string unheld;
};

class OneEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(OneEntry, IsReadWithTheFilesValuesAndTheListsCodes) {
    const EntryCase& c = GetParam();
    const ScanTable table = ParseScanTable(c.text);
    // The streamed message is evaluated only if the check fails, so front() is reached only when
    // there is a problem to show.
    EXPECT_TRUE(table.problems.empty()) << c.what << ": " << table.problems.front().reason;
    ASSERT_EQ(table.entries.size(), 1u) << c.what;
    const ScanTableEntry& e = table.entries[0];
    EXPECT_EQ(e.line, 1u) << c.what;
    EXPECT_EQ(e.frequencyKhz, c.khz) << c.what;
    EXPECT_EQ(e.symbolRate, c.symbolRate) << c.what;
    EXPECT_EQ(e.polarisation, c.polarisation) << c.what;
    EXPECT_EQ(e.unheldSystem, c.unheld) << c.what;
    // For a system the receiver cannot hold, the text in unheldSystem is what counts. The system
    // code of such a case is just a filler and is not compared.
    if (c.unheld.empty()) {
        EXPECT_EQ(e.system, c.system) << c.what;
    }
    EXPECT_EQ(e.fec, c.fec) << c.what;
    EXPECT_EQ(e.pilot, c.pilot) << c.what;
}

// The reader judges form, not use: numbers out of range, APSK, QAM/16 and ISDBS are read without a
// problem, and the last three are named in unheldSystem so that a later step can refuse them with
// a reason. A FEC of 1/4 under DVB-S becomes 10, the code for automatic. The last two cases show
// that the case of keys, blanks, CR LF and a leading byte order mark do not change the result, nor
// the line number 1.
INSTANTIATE_TEST_SUITE_P(
    Sections, OneEntry,
    testing::Values(
        EntryCase{"DVB-S2 8PSK",
                  section("DVBS2", "11362000", "HORIZONTAL", "22000000", "2/3", "MODULATION = PSK/8\n"),
                  11362000, 22000000, 0, 1, 1, 0, ""},
        EntryCase{
            "DVB-S2 QPSK, pilot, right circular",
            section("DVBS2", "12207000", "RIGHT", "27500000", "9/10", "MODULATION = QPSK\nPILOT = ON\n"),
            12207000, 27500000, 1, 0, 9, 1, ""},
        EntryCase{"DVB-S, left circular, automatic FEC",
                  section("DVBS", "3496000", "LEFT", "1850000", "AUTO"), 3496000, 1850000, 0, 2, 10, 0, ""},
        EntryCase{"an unknown FEC is left to the search", section("DVBS", "11034000", "V", "27500000", "1/4"),
                  11034000, 27500000, 1, 2, 10, 0, ""},
        EntryCase{"values far out of the list's range are kept as given",
                  section("DVBS", "99000000000", "V", "999000000", "3/4"), 99000000000, 999000000, 1, 2, 2, 0,
                  ""},
        EntryCase{"16APSK", section("DVBS2", "10963000", "H", "10000000", "2/3", "MODULATION = APSK/16\n"),
                  10963000, 10000000, 0, 0, 1, 0, "16APSK"},
        EntryCase{"32APSK", section("DVBS2", "10963000", "H", "10000000", "2/3", "MODULATION = APSK/32\n"),
                  10963000, 10000000, 0, 0, 1, 0, "32APSK"},
        EntryCase{"another modulation",
                  section("DVBS2", "10963000", "H", "10000000", "2/3", "MODULATION = QAM/16\n"), 10963000,
                  10000000, 0, 0, 1, 0, "modulation \"QAM/16\""},
        EntryCase{"another delivery system", section("ISDBS", "11000000", "H", "30000000", "3/4"), 11000000,
                  30000000, 0, 0, 2, 0, "delivery system \"ISDBS\""},
        EntryCase{"keys in any case, blanks around the sign, CR LF",
                  "[x]\r\n delivery_system=DVBS\r\nfrequency   =  11766000\r\npolarization= V\r\n"
                  "symbol_rate =27500000 \r\ninner_fec = 7/8\r\n",
                  11766000, 27500000, 1, 2, 7, 0, ""},
        EntryCase{"after a UTF-8 byte order mark",
                  "\xEF\xBB\xBF" + section("DVBS", "11766000", "V", "27500000", "7/8"), 11766000, 27500000, 1,
                  2, 7, 0, ""}));

// The one-line form must give the same codes as a section. The modulation comes after the FEC and
// one more field, here AUTO. S and S1 both mean DVB-S, and a missing FEC is read as automatic.
// Three of the texts have no line end, so the last line must be read without one.
INSTANTIATE_TEST_SUITE_P(Lines, OneEntry,
                         testing::Values(EntryCase{"DVB-S", "S 10719000 V 27500000 3/4\n", 10719000, 27500000,
                                                   1, 2, 2, 0, ""},
                                         EntryCase{"DVB-S2 8PSK", "S2 11362000 H 22000000 2/3 AUTO 8PSK",
                                                   11362000, 22000000, 0, 1, 1, 0, ""},
                                         EntryCase{"S1 without FEC", "S1 12188000 L 27500000", 12188000,
                                                   27500000, 0, 2, 10, 0, ""},
                                         EntryCase{"32APSK", "S2 11000000 H 30000000 3/4 AUTO 32APSK",
                                                   11000000, 30000000, 0, 0, 2, 0, "32APSK"}));

// A text with a single fault, the line and wording it must be reported with, and how many sound
// transponders around it are still read.
struct ProblemCase {
    const char* what;
    std::string text;
    unsigned line;
    std::string reason;
    unsigned entries;  // the transponders read all the same
};

class Problem : public testing::TestWithParam<ProblemCase> {};

// Exactly one problem is allowed, so a fault may not cause a second report. A frequency that is no
// number, for example, must not also be reported as a section without FREQUENCY. The faulty
// transponder itself gives no entry.
TEST_P(Problem, IsReportedWithItsLine) {
    const ProblemCase& c = GetParam();
    const ScanTable table = ParseScanTable(c.text);
    ASSERT_EQ(table.problems.size(), 1u) << c.what;
    EXPECT_EQ(table.problems[0], (ScanTableProblem{c.line, c.reason})) << c.what;
    EXPECT_EQ(table.entries.size(), c.entries) << c.what;
}

const std::string good = section("DVBS", "10719000", "V", "27500000", "3/4");  // lines 1 to 6

// A bad value is reported at its own line, a missing key at the line of the section's header, as
// there is no other line to point to. The binary case passes its length of 8 because the string
// would otherwise end at the zero byte. The frequency of 23 nines is beyond 64 bits and must be
// refused, not wrapped. In the last case the value has 41 characters and the message keeps 32 of
// them, followed by "...".
INSTANTIATE_TEST_SUITE_P(
    HandMadeFiles, Problem,
    testing::Values(
        ProblemCase{"a line of neither form", good + "garbage here\n", 7,
                    "not a [section], a KEY = VALUE line or an S transponder line", 1},
        ProblemCase{"a terrestrial line", "T 506000000 8MHz 2/3 NONE QAM64 8k 1/8 NONE\n", 1,
                    "not a [section], a KEY = VALUE line or an S transponder line", 0},
        ProblemCase{"binary bytes", std::string("\x01\x02\xff\x00junk", 8), 1,
                    "not a [section], a KEY = VALUE line or an S transponder line", 0},
        ProblemCase{"a value before any section", "# head\nFREQUENCY = 11000000\n" + good, 2,
                    "KEY = VALUE line before the first [section]", 1},
        ProblemCase{"a short S line", "S 10719000 V\n", 1,
                    "an S line needs a frequency, a polarisation and a symbol rate", 0},
        ProblemCase{"a frequency with a unit", good + section("DVBS", "11000000kHz", "H", "27500000", "3/4"),
                    9, "FREQUENCY \"11000000kHz\" is no number of kHz", 1},
        ProblemCase{"a negative symbol rate", section("DVBS", "11000000", "H", "-27500000", "3/4"), 5,
                    "SYMBOL_RATE \"-27500000\" is no number of symbols per second", 0},
        ProblemCase{"a number beyond 64 bits",
                    section("DVBS", "99999999999999999999999", "H", "27500000", "3/4"), 3,
                    "FREQUENCY \"99999999999999999999999\" is no number of kHz", 0},
        ProblemCase{"an unknown polarisation", section("DVBS", "11000000", "CIRCULAR", "27500000", "3/4"), 4,
                    "POLARIZATION \"CIRCULAR\" is none of H, V, L, R", 0},
        ProblemCase{"a section without frequency",
                    good + "[second]\n\tPOLARIZATION = H\n\tSYMBOL_RATE = 27500000\n", 7,
                    "the section has no FREQUENCY", 1},
        ProblemCase{"a section without polarisation", "[x]\nFREQUENCY = 11000000\nSYMBOL_RATE = 27500000\n",
                    1, "the section has no POLARIZATION", 0},
        ProblemCase{"an S line with a bad number", "S 10719000 V 27.5 3/4\n", 1,
                    "symbol rate \"27.5\" is no number of symbols per second", 0},
        ProblemCase{"a long value is cut in the message",
                    section("DVBS", std::string(40, '7') + "x", "H", "1", ""), 3,
                    "FREQUENCY \"" + std::string(32, '7') + "...\" is no number of kHz", 0}));

TEST(ScanTableText, KeepsFileOrderAndLinesAcrossBothForms) {
    const std::string text =
        "# Hotbird 13.0E\n"                                                                      // 1
        "[CHANNEL]\n\tFREQUENCY = 10719000\n\tPOLARIZATION = V\n\tSYMBOL_RATE = 27500000\n"      // 2-5
        "\tSTREAM_ID = 3\n"                                                                      // 6
        "S 10818000 V 22000000 5/6\n"                                                            // 7
        "\n[Sky [UK]]\n\tFREQUENCY = 10773000\n\tPOLARIZATION = H\n\tSYMBOL_RATE = 22000000\n";  // 8-12
    const ScanTable table = ParseScanTable(text);
    EXPECT_TRUE(table.problems.empty());
    ASSERT_EQ(table.entries.size(), 3u);
    EXPECT_EQ(table.entries[0].line, 2u);
    EXPECT_EQ(table.entries[1].line, 7u);
    EXPECT_EQ(table.entries[1].frequencyKhz, 10818000u);
    EXPECT_EQ(table.entries[2].line, 9u);
    EXPECT_EQ(table.entries[2].frequencyKhz, 10773000u);
}

// Files written on other systems end their lines with CR LF or a lone CR; each is one line end, and the
// lines keep their numbers.
struct LineEndCase {
    const char* what;
    std::vector<std::string> ends;  // used in turn after each line
    bool lastEnded = true;          // the last line has an end too
};
class LineEnds : public testing::TestWithParam<LineEndCase> {};

// Joins the same nine lines with different line ends and expects the same entries, problem and
// line numbers. If CR LF were counted as two ends, the S line would move from 7 to 13. The empty
// fifth line lies inside the section, so it also shows that a blank line does not end one: the
// symbol rate after it is still read.
TEST_P(LineEnds, EachEndsOneLine) {
    const std::vector<std::string> lines{"# Hotbird 13.0E",
                                         "[CHANNEL]",
                                         "\tFREQUENCY = 10719000",
                                         "\tPOLARIZATION = V",
                                         "",
                                         "\tSYMBOL_RATE = 27500000",
                                         "S 10818000 V 22000000 5/6",
                                         "garbage here",
                                         "S 10773000 H 22000000"};
    std::string text;
    // Take care when changing the lines or ends: an empty line ended by LF straight after a line
    // ended by CR would read as a single CR LF, and the numbers behind it would shift. In the
    // mixed case the empty line ends in CR after an LF, which is two line ends.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i + 1 < lines.size() || GetParam().lastEnded
                                ? GetParam().ends[i % GetParam().ends.size()]
                                : std::string());
    const ScanTable table = ParseScanTable(text);
    ASSERT_EQ(table.entries.size(), 3u) << GetParam().what;
    EXPECT_EQ(table.entries[0].line, 2u);
    EXPECT_EQ(table.entries[0].symbolRate, 27500000u);
    EXPECT_EQ(table.entries[1].line, 7u);
    EXPECT_EQ(table.entries[2].line, 9u);
    EXPECT_EQ(table.entries[2].frequencyKhz, 10773000u);
    EXPECT_EQ(
        table.problems,
        (std::vector<ScanTableProblem>{{8, "not a [section], a KEY = VALUE line or an S transponder line"}}))
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Ends, LineEnds,
                         testing::Values(LineEndCase{"LF", {"\n"}}, LineEndCase{"CR LF", {"\r\n"}},
                                         LineEndCase{"CR", {"\r"}},
                                         LineEndCase{"mixed", {"\n", "\r", "\r\n"}},
                                         LineEndCase{"CR, none after the last line", {"\r"}, false}));

// The file:line: form is what the package test prints for each problem it finds.
TEST(ScanTableText, ProblemTextNamesFileAndLine) {
    EXPECT_EQ(ScanTableProblemText("Astra-19.2E", {12, "the section has no FREQUENCY"}),
              "Astra-19.2E:12: the section has no FREQUENCY");
}

// --- Files --------------------------------------------------------------------------------------------

TEST(ScanTableFileRead, ReadsARegularFile) {
    TempDir folder;
    const std::string path =
        folder.write("Test-1.0W", "S 10719000 V 27500000 3/4\nS 10818000 H 22000000 5/6\n");
    const ScanTableFile file = ReadScanTableFile(path);
    EXPECT_TRUE(file.ok()) << file.error;
    EXPECT_EQ(file.table.entries.size(), 2u);
}

// Two kinds of failure are kept apart: error is for a file that could not be read at all, while
// unreadable lines are listed in the table's problems. ok() must be false for either, so a caller
// that looks at error alone would miss this one.
TEST(ScanTableFileRead, AFileWithAProblemIsNotOk) {
    TempDir folder;
    const ScanTableFile file = ReadScanTableFile(folder.write("bad", "S 10719000 V 27500000\nnonsense\n"));
    EXPECT_TRUE(file.error.empty());
    EXPECT_FALSE(file.ok());
}

// None of these may yield entries, and each has its own reason. The FIFO has no writer, so a plain
// blocking open for reading would wait for one and hang the test. The large file is one byte over
// the limit and consists of a comment, so its size is the only thing to object to.
TEST(ScanTableFileRead, RefusesWhatIsNoTuningFileWithAReason) {
    TempDir folder;
    const std::string fifo = folder.path() + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = folder.write("large", std::string(MaxScanTableBytes + 1, '#'));
    struct Case {
        std::string path, reason;
    };
    for (const Case& c : {Case{folder.path() + "/missing", "No such file or directory"},
                          Case{folder.path(), "it is a folder"}, Case{fifo, "it is not a regular file"},
                          Case{large, "it is larger than 1 MiB, which no tuning file is"}}) {
        const ScanTableFile file = ReadScanTableFile(c.path);
        EXPECT_EQ(file.error, c.reason) << c.path;
        EXPECT_FALSE(file.ok());
        EXPECT_TRUE(file.table.entries.empty());
    }
}

// --- The package's files ------------------------------------------------------------------------------

const char* const PackageFolder = "/usr/share/dvb/dvb-s";

// Counts lines by their very first character, without skipping blanks, so an indented line is not
// counted. A file that cannot be opened gives 0.
unsigned linesStartingWith(const std::string& path, char c) {
    std::ifstream in(path);
    unsigned n = 0;
    for (std::string line; std::getline(in, line);) n += !line.empty() && line[0] == c;
    return n;
}

TEST(ScanTablePackage, EveryFileReadsWithoutAProblemAndOneEntryPerSection) {
    if (!std::filesystem::is_directory(PackageFolder))
        GTEST_SKIP() << PackageFolder << " is missing: install Debian's dtv-scan-tables";
    unsigned files = 0;
    for (const auto& item : std::filesystem::directory_iterator(PackageFolder)) {
        const std::string path = item.path().string();
        const ScanTableFile file = ReadScanTableFile(path);
        // Checks error and not ok(), so that a file with bad lines does not end the test here: the
        // loop below reports each problem with its file and line, and the remaining files are
        // still read.
        ASSERT_TRUE(file.error.empty()) << path << ": " << file.error;
        for (const ScanTableProblem& p : file.table.problems) ADD_FAILURE() << ScanTableProblemText(path, p);
        EXPECT_EQ(file.table.entries.size(), linesStartingWith(path, '[')) << path;
        ++files;
    }
    // Guards against a pass that proves nothing: with an empty or nearly empty folder the loop
    // would find no fault.
    EXPECT_GT(files, 100u);
}

}  // namespace
