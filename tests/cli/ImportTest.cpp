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

// Adds the tuning file to the command-line fixture. The tests run the tool on it and then look at
// both the printed report and the database that was written.
class ImportCommand : public CliTest {
  protected:
    // The name is the same at each call, so a second call in a test replaces the text of the
    // first. LineEndImport needs that: the report quotes the path, and two reports can be equal
    // only if the path is too.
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
    // Index 3 is the fourth and last entry of the list compared above, the new 12100 MHz one.
    db->GetScanTp(1, 3, &added);
    EXPECT_EQ(systemCode(added), SystemDvbS28psk);
    // The file asks for INNER_FEC = 1/2 together with PSK/8, and the entry is stored with 3/4
    // instead of being refused.
    EXPECT_EQ(fec(added), FecCode34) << "1/2 is no FEC of DVB-S2 with 8PSK";
    // Satellite 2 keeps its single entry, which shows that the import changes no list but that of
    // the satellite named on the command line.
    EXPECT_EQ(dbsetup::listFrequencies(*db, 2), (std::vector<uint16_t>{11000}));
}

// A tuning file saved with CR LF or bare CR line ends imports as the LF file does, and its lines keep
// their numbers in what is printed.
class LineEndImport : public ImportCommand, public testing::WithParamInterface<std::string> {};

// Imports the same content twice, first with LF and then with the line end under test, and expects
// the same report and the same output bytes. A reader that took CR LF for two line ends would
// shift the 14 and 16 in the report, and one that did not know a bare CR would see a single long
// line.
TEST_P(LineEndImport, ImportsAsTheLfFileDoes) {
    const std::string file = scanFile(HandMadeFile);
    const Result lf = run({"import-scantable", "FILE", "OUT", "1", file});
    ASSERT_EQ(lf.status, 0) << lf.err;
    // Both runs write to OUT, so these bytes have to be read before the second run replaces them.
    const std::string lfBytes = readBytes(out());
    std::string text;
    // Each LF becomes the whole parameter, which may be two characters, and every other character
    // is copied as it is.
    for (char c : HandMadeFile) text += c == '\n' ? GetParam() : std::string(1, c);
    scanFile(text);
    const Result other = run({"import-scantable", "FILE", "OUT", "1", file});
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(other.out, lf.out);
    EXPECT_EQ(other.err, "");
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary databases.
    EXPECT_TRUE(readBytes(out()) == lfBytes);
}

INSTANTIATE_TEST_SUITE_P(Ends, LineEndImport, testing::Values("\r\n", "\r"));

// Fills satellite 2's list to one entry below the limit and imports two more. The first brings it
// to 8191 and the second is left out with a reason. The status is still 0, because what did fit
// was saved.
TEST_F(ImportCommand, SaysWhatDidNotFitIntoAFullList) {
    auto db = load(fixture());
    std::vector<TScanTpRec> entries;
    for (unsigned i = 0; i < TChannelDb::MaxScanTpsPerSatellite - 1; ++i)
        entries.push_back(dbsetup::makeScanTp(131, static_cast<uint16_t>(1000 + i)));
    dbsetup::setScanTps(*db, entries);
    const std::string full = path("full.bin");
    // The tool works on files, so the filled database has to be saved before the run. A return of
    // 0 means that it was.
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

// --- satellites.xml ------------------------------------------------------------------------------------

// Sats at 13.0 E, 19.2 E and 0.8 W; the fixture's satellites stand at 19.2 E (1) and 0.8 W (2).
const std::string SatellitesXmlFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"                 // 1
    "<!-- hand-made for the test -->\n"                            // 2
    "<satellites>\n"                                               // 3
    "<sat name=\"Hotbird 13.0E\" flags=\"0\" position=\"130\">\n"  // 4
    "<transponder frequency=\"10719000\" symbol_rate=\"27500000\" polarization=\"1\" fec_inner=\"4\"/>\n"  // 5
    "</sat>\n"                                                                                          // 6
    "<sat name=\"Astra 1KR &amp; 1L (19.2E)\" flags=\"1\" position=\"192\">\n"                          // 7
    "<transponder frequency=\"11836000\" symbol_rate=\"27500000\" polarization=\"1\"/>\n"               // 8
    "<transponder frequency=\"12100000\" symbol_rate=\"27500000\" polarization=\"0\"\n"                 // 9
    "  fec_inner=\"1\" system=\"1\" modulation=\"2\"/>\n"                                               // 10
    "<transponder frequency='11000000' symbol_rate='30000000' polarization='3'\n"                       // 11
    "  fec_inner='3' system='1' modulation='4'/>\n"                                                     // 12
    "<transponder frequency=\"14000000\" symbol_rate=\"27500000\" polarization=\"0\"></transponder>\n"  // 13
    "</sat>\n"                                                                                          // 14
    "<sat name=\"Thor 5/6/7 (0.8W)\" flags=\"1\" position=\"-8\">\n"                                    // 15
    "<transponder frequency=\"10778000\" symbol_rate=\"24500000\" polarization=\"2\"/>\n"               // 16
    "<transponder frequency=\"10872000\" symbol_rate=\"24500000\" polarization=\"0\"/>\n"               // 17
    "</sat>\n"                                                                                          // 18
    "</satellites>\n";

TEST_F(ImportCommand, TakesTheSatAtTheSatellitesPositionFromSatellitesXml) {
    const std::string file = scanFile(SatellitesXmlFile);
    const Result r = run({"import-scantable", "FILE", "OUT", "1", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "Satellite 1 \"Astra 19.2E\" from " + file +
                  ", sat \"Astra 1KR & 1L (19.2E)\" (19.2 E):\n"
                  "  added:            1\n"
                  "  already present:  1\n"
                  "  cannot hold:      2\n"
                  "  " +
                  file +
                  ":11: 11000 MHz V 30000 kS/s: 16APSK: the receiver knows DVB-S and DVB-S2 with QPSK or "
                  "8PSK only\n"
                  "  " +
                  file + ":13: 14000 MHz H 27500 kS/s: frequency 14000 MHz is outside 925 to 13875 MHz\n");
    const auto db = load(out());
    EXPECT_EQ(dbsetup::listFrequencies(*db, 1), (std::vector<uint16_t>{10714, 11836, 12000, 12100}));
    TScanTpRec added{};
    db->GetScanTp(1, 3, &added);
    EXPECT_EQ(systemCode(added), SystemDvbS28psk);
    EXPECT_EQ(fec(added), FecCode34) << "1/2 is no FEC of DVB-S2 with 8PSK";
    EXPECT_EQ(dbsetup::listFrequencies(*db, 2), (std::vector<uint16_t>{11000}));

    // This run starts from FILE again and replaces OUT, so the import into satellite 1 is not in
    // it. The same file now yields the sat at 0.8 W, and its two entries come before the 11000
    // that was there, in order of frequency.
    const Result west = run({"import-scantable", "FILE", "OUT", "2", file});
    ASSERT_EQ(west.status, 0) << west.err;
    // The text searched for spans the end of the heading and the first count, which ties the count
    // of 2 to this sat.
    EXPECT_NE(west.out.find("sat \"Thor 5/6/7 (0.8W)\" (0.8 W):\n  added:            2\n"), std::string::npos)
        << west.out;
    EXPECT_EQ(dbsetup::listFrequencies(*load(out()), 2), (std::vector<uint16_t>{10778, 10872, 11000}));
}

// The form is the content's: a satellites.xml under a tuning file's name, and the other way round.
TEST_F(ImportCommand, TellsTheFormFromTheContentNotTheName) {
    // The file carries the name of a tuning file but holds XML, and its sat stands at 30.0 W, far
    // from satellite 1 at 19.2 E. With a single sat in the file there is nothing to choose
    // between, so the position does not matter.
    const std::string xml = path("Astra-19.2E");
    writeBytes(xml,
               "<satellites><sat name=\"Elsewhere\" position=\"-300\">\n"
               "<transponder frequency=\"12100000\" symbol_rate=\"27500000\" polarization=\"0\"/>\n"
               "</sat></satellites>\n");
    const Result one = run({"import-scantable", "FILE", "OUT", "1", xml});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_NE(one.out.find(", sat \"Elsewhere\" (30.0 W):\n  added:            1\n"), std::string::npos)
        << "the only sat of a file is taken wherever it stands: " << one.out;
    const std::string tuning = path("satellites.xml");
    writeBytes(tuning, "S 12100000 H 27500000\n");
    const Result other = run({"import-scantable", "FILE", "OUT", "1", tuning});
    ASSERT_EQ(other.status, 0) << other.err;
    // The heading names a sat when the file was read as XML, so its absence shows that this one
    // was read as a tuning file in spite of its name.
    EXPECT_EQ(other.out.find("sat \""), std::string::npos) << other.out;
    EXPECT_NE(other.out.find("  added:            1\n"), std::string::npos) << other.out;
}

// Faults in a sat that is not imported do not matter: the unknown value stands at 13.0 E, while
// satellite 1 takes the sat at 19.2 E. The refusal case "an unknown value in the sat" is the
// counterpart, where the fault is in the chosen sat and stops the import.
TEST_F(ImportCommand, ImportsFromASatOfTheFileEvenWhenAnotherHasAnUnknownValue) {
    std::string text = SatellitesXmlFile;
    // The 13 is the length of fec_inner="4". The search finds the first match, which is in the
    // Hotbird sat. If that text were changed there, find would return npos and replace would
    // throw.
    text.replace(text.find("fec_inner=\"4\""), 13, "fec_inner=\"44\"");  // in the sat at 13.0 E
    const Result r = run({"import-scantable", "FILE", "OUT", "1", scanFile(text)});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  added:            1\n"), std::string::npos);
}

struct RefusalCase {
    // Printed with a failure and not used as the test's name, so it may contain spaces.
    const char* what;
    std::string database;  // FILE, BAD, or WIDE: the fixture with satellite 2's Id at 600
    std::string satellite;
    std::string scanText;  // written to the tuning file; "FOLDER" or "MISSING" name no file to read
    // 2 for a bad argument, an unusable tuning file or a satellite that cannot be imported into,
    // and 1 for a database that cannot be loaded.
    int status;
    std::string err;  // SCAN, FILE and OUT stand for the paths of the tuning file, the database, the output
};

class ImportRefusal : public ImportCommand, public testing::WithParamInterface<RefusalCase> {};

// Sets up the files a case asks for, runs the import, and compares the whole of the error text
// once the real paths have been put into it. Standard output has to stay empty and OUT must not
// exist, so a refusal cannot leave a partial result behind.
TEST_P(ImportRefusal, WritesNothingAndSaysWhy) {
    const RefusalCase& c = GetParam();
    // For MISSING the word itself is written to the usual file, which does no harm since the next
    // line points the command at another path that was not created.
    std::string file = c.scanText == "FOLDER" ? path("") : scanFile(c.scanText);
    if (c.scanText == "MISSING") file = path("missing");
    std::string database = c.database == "BAD" ? bad() : fixture();
    if (c.database == "WIDE") {
        auto db = load(fixture());
        // Nine bits reach 511, so 600 cannot be held by a transponder entry. The change is made in
        // a copy, and the fixture file stays as it was.
        db->Satellites[2].Id = 600;
        database = path("wide.bin");
        ASSERT_EQ(db->SaveToFile(database.c_str()), 0);
    }
    const Result r = run({"import-scantable", database, "OUT", c.satellite, file});
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.out, "") << c.what;
    std::string err = c.err;
    // Puts the real paths in place of the three words, one word after the other. Stepping on by
    // the length of the value keeps the search from finding the word again inside the path just
    // inserted. The words are matched anywhere and with their case, so an expected message must
    // not use SCAN, FILE or OUT in capitals for anything else.
    for (const auto& [word, value] : {std::pair{"SCAN", file}, {"FILE", database}, {"OUT", out()}})
        for (std::size_t at = 0; (at = err.find(word, at)) != std::string::npos; at += value.size())
            err.replace(at, std::string_view(word).size(), value);
    EXPECT_EQ(r.err, err) << c.what;
    EXPECT_FALSE(std::filesystem::exists(out())) << c.what;
}

// Gives 23 faulty lines, three more than are printed one by one. firstTwentyOfMany relies on this
// number, so the two have to change together.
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
        RefusalCase{"satellites.xml with an unclosed tag", "FILE", "1",
                    SatellitesXmlFile.substr(0, SatellitesXmlFile.find("</sat>\n<sat name=\"Thor")) +
                        "<transponder frequency=\"1\"\n",
                    2,
                    "orbitax: SCAN:14: the tag <transponder> is never closed\n"
                    "orbitax: nothing was imported from SCAN; OUT was not written\n"},
        RefusalCase{"satellites.xml with garbage", "FILE", "1",
                    "<satellites>\nS 12100000 H 27500000\n</satellites>", 2,
                    "orbitax: SCAN:2: text \"S 12100000 H 27500000\" is no part of satellites.xml\n"
                    "orbitax: nothing was imported from SCAN; OUT was not written\n"},
        RefusalCase{"an unknown value in the sat", "FILE", "1",
                    "<satellites>\n<sat name=\"A\" position=\"192\">\n"
                    "<transponder frequency=\"12100000\" symbol_rate=\"27500000\" polarization=\"0\"/>\n"
                    "<transponder frequency=\"12200000\" symbol_rate=\"27500000\" polarization=\"0\" "
                    "system=\"2\"/>\n</sat>\n<sat name=\"B\" position=\"130\"/></satellites>\n",
                    2,
                    "orbitax: SCAN:4: system \"2\" is none of 0 (DVB-S), 1 (DVB-S2)\n"
                    "orbitax: nothing was imported from SCAN; OUT was not written\n"},
        RefusalCase{
            "no sat at the satellite's position", "FILE", "1",
            "<satellites>\n<sat name=\"Hotbird\" position=\"130\"/>\n<sat name=\"Thor\" position=\"-8\"/>\n"
            "<sat name=\"Bad\" position=\"x\"/>\n</satellites>\n",
            2,
            "orbitax: SCAN holds 3 sats, and not one alone at 19.2 E, the position of satellite 1 (set that "
            "position to import another):\n"
            "orbitax:   SCAN:2: sat \"Hotbird\" (13.0 E)\n"
            "orbitax:   SCAN:3: sat \"Thor\" (0.8 W)\n"
            "orbitax:   SCAN:4: sat \"Bad\" (no position)\n"
            "orbitax: nothing was imported from SCAN; OUT was not written\n"},
        RefusalCase{
            "two sats at the satellite's position", "FILE", "1",
            "<satellites><sat name=\"A\" position=\"192\"/><sat name=\"B\" position=\"192\"/></satellites>",
            2,
            "orbitax: SCAN holds 2 sats, and not one alone at 19.2 E, the position of satellite 1 (set that "
            "position to import another):\n"
            "orbitax:   SCAN:1: sat \"A\" (19.2 E)\n"
            "orbitax:   SCAN:1: sat \"B\" (19.2 E)\n"
            "orbitax: nothing was imported from SCAN; OUT was not written\n"},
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

// Imports real tuning files twice: from FILE into OUT, then from OUT into a second database. The
// second run must add nothing, so an entry must still be recognised after it was converted, saved
// and loaded. Without the package's folder the test is skipped. Both files go into satellite 2,
// since a tuning file is not matched by position.
TEST_F(ImportCommand, ImportsThePackagesFilesAndFindsThemPresentTheSecondTime) {
    const std::string folder = "/usr/share/dvb/dvb-s";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << folder << " is missing: install Debian's dtv-scan-tables";
    const std::string second = path("second.bin");
    for (const char* name : {"Hotbird-13.0E", "Eutelsat-16A-16.0E"}) {
        const std::string file = folder + "/" + name;
        const Result first = run({"import-scantable", "FILE", "OUT", "2", file});
        ASSERT_EQ(first.status, 0) << first.err;
        // The first run must not report zero added, or the zero expected of the second run would
        // prove nothing.
        EXPECT_EQ(first.out.find("  added:            0\n"), std::string::npos) << name;
        const Result again = run({"import-scantable", out(), second, "2", file});
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_NE(again.out.find("  added:            0\n"), std::string::npos) << name;
        // Equal counts confirm in the saved file what the report says, that the second run neither
        // added nor dropped an entry.
        EXPECT_EQ(load(second)->ScanTpCount(2), load(out())->ScanTpCount(2)) << name;
        // Guards against a reader that takes in a few lines and passes over the rest without a
        // word.
        EXPECT_GT(load(out())->ScanTpCount(2), 50u) << name;
    }
}

}  // namespace
