// orbitax import-scantable: the counts it prints, the file it writes, and each way it refuses.
#include <filesystem>
#include <string>

#include "tests/cli/CliTest.h"
#include "tests/support/DbSetup.h"

namespace {

// The fixture's satellite 1 lists 10714 H 22000, 11836 V 27500 and 12000 (polarisation 2, shown V) 30000.
const std::string HandMadeFile =
    "# a hand-made file\n"
    "[present]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 11836000\nPOLARIZATION = V\nSYMBOL_RATE = 27500000\n"
    "[new]\nDELIVERY_SYSTEM = DVBS2\nFREQUENCY = 12100000\nPOLARIZATION = H\nSYMBOL_RATE = 27500000\n"
    "MODULATION = PSK/8\nINNER_FEC = 1/2\n"
    "S2 11000000 V 30000000 3/4 AUTO 16APSK\n"
    "S 12100000 H 27500000\n"
    "S 14000000 H 27500000\n";

class ImportCommand : public CliTest {
  protected:
    std::string scanFile(const std::string& text) {
        const std::string file = path("Test-19.2E");
        writeBytes(file, text);
        return file;
    }
};

TEST_F(ImportCommand, PrintsTheCountsAndWritesTheNewList) {
    const std::string file = scanFile(HandMadeFile);
    const std::string before = readBytes(fixture());
    const Result r = run({"import-scantable", "FILE", "OUT", "1", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "Satellite 1 \"Astra 19.2E\" from " + file +
                         ":\n"
                         "  added:            1\n"
                         "  already present:  2\n"
                         "  cannot hold:      2\n"
                         "  " +
                         file +
                         ":14: 11000 MHz V 30000 kS/s: 16APSK: the receiver knows DVB-S and DVB-S2 with "
                         "QPSK or 8PSK only\n"
                         "  " +
                         file +
                         ":16: 14000 MHz H 27500 kS/s: frequency 14000 MHz is outside 925 to 13875 MHz\n");
    EXPECT_EQ(readBytes(fixture()), before) << "IN is only read";
    const auto db = load(out());
    EXPECT_EQ(dbsetup::listFrequencies(*db, 1), (std::vector<uint16_t>{10714, 11836, 12000, 12100}));
    TScanTpRec added{};
    db->GetScanTp(1, 3, &added);
    EXPECT_EQ(systemCode(added), SystemDvbS28psk);
    EXPECT_EQ(fec(added), FecCode34) << "1/2 is no FEC of DVB-S2 with 8PSK";
    EXPECT_EQ(dbsetup::listFrequencies(*db, 2), (std::vector<uint16_t>{11000}));
}

// A tuning file saved with CR LF or bare CR line ends imports as the LF file does, and its lines keep
// their numbers in what is printed.
class LineEndImport : public ImportCommand, public testing::WithParamInterface<std::string> {};

TEST_P(LineEndImport, ImportsAsTheLfFileDoes) {
    const std::string file = scanFile(HandMadeFile);
    const Result lf = run({"import-scantable", "FILE", "OUT", "1", file});
    ASSERT_EQ(lf.status, 0) << lf.err;
    const std::string lfBytes = readBytes(out());
    std::string text;
    for (char c : HandMadeFile) text += c == '\n' ? GetParam() : std::string(1, c);
    scanFile(text);
    const Result other = run({"import-scantable", "FILE", "OUT", "1", file});
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(other.out, lf.out);
    EXPECT_EQ(other.err, "");
    EXPECT_TRUE(readBytes(out()) == lfBytes);
}

INSTANTIATE_TEST_SUITE_P(Ends, LineEndImport, testing::Values("\r\n", "\r"));

TEST_F(ImportCommand, SaysWhatDidNotFitIntoAFullList) {
    auto db = load(fixture());
    std::vector<TScanTpRec> entries;
    for (unsigned i = 0; i < TChannelDb::MaxScanTpsPerSatellite - 1; ++i)
        entries.push_back(dbsetup::makeScanTp(131, static_cast<uint16_t>(1000 + i)));
    dbsetup::setScanTps(*db, entries);
    const std::string full = path("full.bin");
    ASSERT_EQ(db->SaveToFile(full.c_str()), 0);
    const std::string file = scanFile("S 12000000 H 27500000\nS 12001000 H 27500000\n");
    const Result r = run({"import-scantable", full, "OUT", "2", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  added:            1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  did not fit:      1 (a list holds at most 8191 entries)\n"), std::string::npos);
    EXPECT_NE(r.out.find(file + ":2: 12001 MHz H 27500 kS/s: the list would hold more than 8191 entries\n"),
              std::string::npos);
    EXPECT_EQ(load(out())->ScanTpCount(2), TChannelDb::MaxScanTpsPerSatellite);
}

struct RefusalCase {
    const char* what;
    std::string database;  // FILE, BAD, or WIDE: the fixture with satellite 2's Id at 600
    std::string satellite;
    std::string scanText;  // written to the tuning file; "FOLDER" or "MISSING" name no file to read
    int status;
    std::string err;  // SCAN, FILE and OUT stand for the paths of the tuning file, the database, the output
};

class ImportRefusal : public ImportCommand, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ImportRefusal, WritesNothingAndSaysWhy) {
    const RefusalCase& c = GetParam();
    std::string file = c.scanText == "FOLDER" ? path("") : scanFile(c.scanText);
    if (c.scanText == "MISSING") file = path("missing");
    std::string database = c.database == "BAD" ? bad() : fixture();
    if (c.database == "WIDE") {
        auto db = load(fixture());
        db->Satellites[2].Id = 600;
        database = path("wide.bin");
        ASSERT_EQ(db->SaveToFile(database.c_str()), 0);
    }
    const Result r = run({"import-scantable", database, "OUT", c.satellite, file});
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.out, "") << c.what;
    std::string err = c.err;
    for (const auto& [word, value] : {std::pair{"SCAN", file}, {"FILE", database}, {"OUT", out()}})
        for (std::size_t at = 0; (at = err.find(word, at)) != std::string::npos; at += value.size())
            err.replace(at, std::string_view(word).size(), value);
    EXPECT_EQ(r.err, err) << c.what;
    EXPECT_FALSE(std::filesystem::exists(out())) << c.what;
}

std::string manyBadLines() {
    std::string text;
    for (int i = 0; i < 23; ++i) text += "?\n";
    return text;
}

std::string firstTwentyOfMany() {
    std::string err;
    for (int i = 1; i <= 20; ++i)
        err += "orbitax: SCAN:" + std::to_string(i) +
               ": not a [section], a KEY = VALUE line or an S transponder line\n";
    return err + "orbitax: ... and 3 more\norbitax: nothing was imported from SCAN; OUT was not written\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefusal,
    testing::Values(
        RefusalCase{"a line of neither form", "FILE", "1", "S 12100000 H 27500000\nnonsense\n", 2,
                    "orbitax: SCAN:2: not a [section], a KEY = VALUE line or an S transponder line\n"
                    "orbitax: nothing was imported from SCAN; OUT was not written\n"},
        RefusalCase{"a section without frequency", "FILE", "1",
                    "[x]\nPOLARIZATION = H\nSYMBOL_RATE = 27500000\n", 2,
                    "orbitax: SCAN:1: the section has no FREQUENCY\n"
                    "orbitax: nothing was imported from SCAN; OUT was not written\n"},
        RefusalCase{"a number that is none", "FILE", "1", "S 12100000 H 27.5e6\n", 2,
                    "orbitax: SCAN:1: symbol rate \"27.5e6\" is no number of symbols per second\n"
                    "orbitax: nothing was imported from SCAN; OUT was not written\n"},
        RefusalCase{"many problems", "FILE", "1", manyBadLines(), 2, firstTwentyOfMany()},
        RefusalCase{"a missing tuning file", "FILE", "1", "MISSING", 2,
                    "orbitax: cannot read the tuning file SCAN: No such file or directory\n"},
        RefusalCase{"a folder", "FILE", "1", "FOLDER", 2,
                    "orbitax: cannot read the tuning file SCAN: it is a folder\n"},
        RefusalCase{"a database that is none", "BAD", "1", "S 12100000 H 27500000\n", 1,
                    "orbitax: cannot load FILE: the file of 18 bytes is shorter than its 128-byte header\n"},
        RefusalCase{"no such satellite", "FILE", "3", "S 12100000 H 27500000\n", 2,
                    "orbitax: FILE has no satellite 3 (satellites: 1 to 2)\n"},
        RefusalCase{"the placeholder", "FILE", "0", "S 12100000 H 27500000\n", 2,
                    "orbitax: FILE has no satellite 0 (satellites: 1 to 2)\n"},
        RefusalCase{"no number", "FILE", "one", "S 12100000 H 27500000\n", 2,
                    "orbitax: SAT: 'one' is not a whole number\n"},
        RefusalCase{
            "an Id wider than 9 bits", "WIDE", "2", "S 12100000 H 27500000\n", 2,
            "orbitax: cannot import into FILE: satellite 2 has the Id 600, which is wider than the 9 bits "
            "by which a transponder entry names its satellite\n"}));

TEST_F(ImportCommand, ImportsThePackagesFilesAndFindsThemPresentTheSecondTime) {
    const std::string folder = "/usr/share/dvb/dvb-s";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << folder << " is missing: install Debian's dtv-scan-tables";
    const std::string second = path("second.bin");
    for (const char* name : {"Hotbird-13.0E", "Eutelsat-16A-16.0E"}) {
        const std::string file = folder + "/" + name;
        const Result first = run({"import-scantable", "FILE", "OUT", "2", file});
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.out.find("  added:            0\n"), std::string::npos) << name;
        const Result again = run({"import-scantable", out(), second, "2", file});
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_NE(again.out.find("  added:            0\n"), std::string::npos) << name;
        EXPECT_EQ(load(second)->ScanTpCount(2), load(out())->ScanTpCount(2)) << name;
        EXPECT_GT(load(out())->ScanTpCount(2), 50u) << name;
    }
}

}  // namespace
