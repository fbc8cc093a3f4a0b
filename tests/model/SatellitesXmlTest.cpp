// Reading satellites.xml: each code of each attribute, both attribute forms, entities, west positions, the
// line and reason of each kind of bad XML and unknown value, and what the receiver cannot hold. Every file
// is written here from the form's description.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/SatellitesXml.h"
#include "model/ScanImport.h"
#include "model/TransponderFile.h"
#include "tests/support/DbSetup.h"
#include "tests/support/TempDir.h"

namespace {

// One sat at 19.2 E holding the transponder tag given; the tag stands on line 3.
std::string oneTransponder(const std::string& tag) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<satellites>\n"
           "<sat name=\"Astra 19.2E\" flags=\"1\" position=\"192\">\n" +
           tag + "\n</sat>\n</satellites>\n";
}

// Frequency and symbol rate are fixed here to the same numbers as F and R below, so the cases name
// just the attribute under test. Change one of the two places and the other has to follow. The
// leading tab puts the element off the start of its line without moving it to another line.
std::string transponder(const std::string& attributes) {
    return "\t<transponder frequency=\"11494000\" symbol_rate=\"22000000\" " + attributes + "/>";
}

// One transponder element and the entry it must become. The cases fill this by position, so a
// field added or moved shifts the values in the suites that build an EntryCase.
struct EntryCase {
    const char* what;
    std::string tag;
    // Both are 64 bits wide because one case gives a frequency of 99000000000 kHz, far above the
    // 4294967295 that 32 bits can hold.
    uint64_t khz, symbolRate;
    unsigned polarisation, system, fec, pilot;
    // Name of a modulation the receiver does not know, such as "16APSK". When it is empty, the
    // entry has a known system and the test compares that too.
    std::string unheld;
};

class XmlEntry : public testing::TestWithParam<EntryCase> {};

// Parses a whole small file around the tag and checks the resulting entry field by field. Fatal
// ASSERT checks guard the indexing, EXPECT checks follow, so one wrong code still shows the state
// of the other fields.
TEST_P(XmlEntry, IsReadInTheListsCodes) {
    const EntryCase& c = GetParam();
    const SatellitesXml xml = ParseSatellitesXml(oneTransponder(c.tag));
    // The message indexes problems[0], which is valid there: the streamed part is evaluated only
    // when the check fails, and then the list has at least one element.
    ASSERT_TRUE(xml.problems.empty())
        << c.what << ": " << xml.problems[0].line << ": " << xml.problems[0].reason;
    ASSERT_EQ(xml.sats.size(), 1u);
    const ScanTable& table = xml.sats[0].table;
    // Problems come in two places: xml.problems holds what is wrong with the document itself, the
    // table of a sat holds values that could not be read. Both have to be empty here, since the
    // first check says nothing about the second.
    ASSERT_TRUE(table.problems.empty()) << c.what << ": " << table.problems[0].reason;
    ASSERT_EQ(table.entries.size(), 1u) << c.what;
    const ScanTableEntry& e = table.entries[0];
    // The line of an entry is the one its tag starts on. The case with attributes spread over
    // several lines also expects 4, not the line where the tag ends.
    EXPECT_EQ(e.line, 4u) << c.what;
    EXPECT_EQ(e.frequencyKhz, c.khz) << c.what;
    EXPECT_EQ(e.symbolRate, c.symbolRate) << c.what;
    EXPECT_EQ(e.polarisation, c.polarisation) << c.what;
    EXPECT_EQ(e.unheldSystem, c.unheld) << c.what;
    // With an unheld modulation the system code has no defined meaning for this test. Those cases
    // carry 0 in that field as a filler, so it is not compared.
    if (c.unheld.empty()) {
        EXPECT_EQ(e.system, c.system) << c.what;
    }
    EXPECT_EQ(e.fec, c.fec) << c.what;
    EXPECT_EQ(e.pilot, c.pilot) << c.what;
}

// The frequency in kHz and the rate in symbols per second that transponder() writes, here as the
// numbers expected back.
constexpr uint64_t F = 11494000, R = 22000000;

// Four codes fold into two: circular left is read as horizontal (2 becomes 0) and circular right
// as vertical (3 becomes 1). The entry therefore does not tell circular from linear.
INSTANTIATE_TEST_SUITE_P(Polarisations, XmlEntry,
                         testing::Values(EntryCase{"0 horizontal", transponder("polarization=\"0\""), F, R, 0,
                                                   SystemDvbS, FecCodeAuto, 0, ""},
                                         EntryCase{"1 vertical", transponder("polarization=\"1\""), F, R, 1,
                                                   SystemDvbS, FecCodeAuto, 0, ""},
                                         EntryCase{"2 circular left", transponder("polarization=\"2\""), F, R,
                                                   0, SystemDvbS, FecCodeAuto, 0, ""},
                                         EntryCase{"3 circular right", transponder("polarization=\"3\""), F,
                                                   R, 1, SystemDvbS, FecCodeAuto, 0, ""}));

// The numbers of fec_inner are mapped to the FecCode constants by case, for example 9 to
// FecCode910. Codes 6 to 9 are tried together with system="1" and no modulation, which also shows
// that DVB-S2 without a modulation is taken as 8PSK. Codes 10 and 15 are known values without a
// counterpart: they give FecCodeAuto and raise no problem, unlike 11, which UnknownValue expects
// to be refused.
INSTANTIATE_TEST_SUITE_P(
    Fecs, XmlEntry,
    testing::Values(EntryCase{"0 auto", transponder("polarization=\"0\" fec_inner=\"0\""), F, R, 0,
                              SystemDvbS, FecCodeAuto, 0, ""},
                    EntryCase{"1 1/2", transponder("polarization=\"0\" fec_inner=\"1\""), F, R, 0, SystemDvbS,
                              FecCode12, 0, ""},
                    EntryCase{"2 2/3", transponder("polarization=\"0\" fec_inner=\"2\""), F, R, 0, SystemDvbS,
                              FecCode23, 0, ""},
                    EntryCase{"3 3/4", transponder("polarization=\"0\" fec_inner=\"3\""), F, R, 0, SystemDvbS,
                              FecCode34, 0, ""},
                    EntryCase{"4 5/6", transponder("polarization=\"0\" fec_inner=\"4\""), F, R, 0, SystemDvbS,
                              FecCode56, 0, ""},
                    EntryCase{"5 7/8", transponder("polarization=\"0\" fec_inner=\"5\""), F, R, 0, SystemDvbS,
                              FecCode78, 0, ""},
                    EntryCase{"6 8/9", transponder("polarization=\"0\" fec_inner=\"6\" system=\"1\""), F, R,
                              0, SystemDvbS28psk, FecCode89, 0, ""},
                    EntryCase{"7 3/5", transponder("polarization=\"0\" fec_inner=\"7\" system=\"1\""), F, R,
                              0, SystemDvbS28psk, FecCode35, 0, ""},
                    EntryCase{"8 4/5", transponder("polarization=\"0\" fec_inner=\"8\" system=\"1\""), F, R,
                              0, SystemDvbS28psk, FecCode45, 0, ""},
                    EntryCase{"9 9/10", transponder("polarization=\"0\" fec_inner=\"9\" system=\"1\""), F, R,
                              0, SystemDvbS28psk, FecCode910, 0, ""},
                    EntryCase{"10 6/7 is left to the search",
                              transponder("polarization=\"0\" fec_inner=\"10\""), F, R, 0, SystemDvbS,
                              FecCodeAuto, 0, ""},
                    EntryCase{"15 none is left to the search",
                              transponder("polarization=\"0\" fec_inner=\"15\""), F, R, 0, SystemDvbS,
                              FecCodeAuto, 0, ""}));

// System and modulation are read together. Modulation 2 wins over system="0" and gives DVB-S2
// 8PSK, and system="1" with modulation 0 is 8PSK as well. Modulations 3 to 5 are valid codes that
// the receiver lacks: the entry is kept and named in unheldSystem instead of being reported as a
// problem. Pilot has three codes but two results, since 2 (auto) becomes 0 just like off.
INSTANTIATE_TEST_SUITE_P(
    SystemsAndModulations, XmlEntry,
    testing::Values(EntryCase{"DVB-S, no modulation", transponder("polarization=\"0\" system=\"0\""), F, R, 0,
                              SystemDvbS, FecCodeAuto, 0, ""},
                    EntryCase{"DVB-S QPSK", transponder("polarization=\"0\" system=\"0\" modulation=\"1\""),
                              F, R, 0, SystemDvbS, FecCodeAuto, 0, ""},
                    EntryCase{"8PSK alone is DVB-S2",
                              transponder("polarization=\"0\" system=\"0\" modulation=\"2\""), F, R, 0,
                              SystemDvbS28psk, FecCodeAuto, 0, ""},
                    EntryCase{"DVB-S2 auto is 8PSK",
                              transponder("polarization=\"0\" system=\"1\" modulation=\"0\""), F, R, 0,
                              SystemDvbS28psk, FecCodeAuto, 0, ""},
                    EntryCase{"DVB-S2 QPSK", transponder("polarization=\"0\" system=\"1\" modulation=\"1\""),
                              F, R, 0, SystemDvbS2Qpsk, FecCodeAuto, 0, ""},
                    EntryCase{"DVB-S2 8PSK", transponder("polarization=\"0\" system=\"1\" modulation=\"2\""),
                              F, R, 0, SystemDvbS28psk, FecCodeAuto, 0, ""},
                    EntryCase{"16QAM", transponder("polarization=\"0\" system=\"1\" modulation=\"3\""), F, R,
                              0, 0, FecCodeAuto, 0, "16QAM"},
                    EntryCase{"16APSK", transponder("polarization=\"0\" system=\"1\" modulation=\"4\""), F, R,
                              0, 0, FecCodeAuto, 0, "16APSK"},
                    EntryCase{"32APSK", transponder("polarization=\"0\" system=\"1\" modulation=\"5\""), F, R,
                              0, 0, FecCodeAuto, 0, "32APSK"},
                    EntryCase{"pilot on", transponder("polarization=\"0\" system=\"1\" pilot=\"1\""), F, R, 0,
                              SystemDvbS28psk, FecCodeAuto, 1, ""},
                    EntryCase{"pilot auto is off", transponder("polarization=\"0\" system=\"1\" pilot=\"2\""),
                              F, R, 0, SystemDvbS28psk, FecCodeAuto, 0, ""},
                    EntryCase{"pilot off", transponder("polarization=\"0\" pilot=\"0\""), F, R, 0, SystemDvbS,
                              FecCodeAuto, 0, ""}));

// These tags are written out in full because transponder() would fix the quotes and spacing under
// test. Unknown attributes such as inversion or note raise no problem, though their values must
// still be well formed. The last case shows that the parser does no range check: 99000000000 kHz
// passes here, and limits are applied later by PlanScanImport, as the UnheldEntry cases show.
INSTANTIATE_TEST_SUITE_P(
    AttributeForms, XmlEntry,
    testing::Values(
        EntryCase{"single quotes",
                  "<transponder frequency='10714000' symbol_rate='22000000' polarization='1'/>", 10714000,
                  22000000, 1, SystemDvbS, FecCodeAuto, 0, ""},
        EntryCase{
            "an empty element with an end tag",
            "<transponder frequency=\"10714000\" symbol_rate=\"22000000\" polarization=\"1\"></transponder>",
            10714000, 22000000, 1, SystemDvbS, FecCodeAuto, 0, ""},
        EntryCase{
            "blanks around the signs and in the tag, attributes over lines",
            "<transponder\tfrequency = \"10714000\"\n symbol_rate= '22000000'\r\n polarization =\"1\" />",
            10714000, 22000000, 1, SystemDvbS, FecCodeAuto, 0, ""},
        EntryCase{
            "quotes of the other kind inside a value, other attributes left alone",
            "<transponder frequency=\"10714000\" symbol_rate=\"22000000\" polarization=\"1\" inversion=\"2\" "
            "rolloff=\"0\" is_id=\"-1\" note='a \"quoted\" &amp; &#x41;'/>",
            10714000, 22000000, 1, SystemDvbS, FecCodeAuto, 0, ""},
        EntryCase{"values far out of the list's range are kept as given",
                  "<transponder frequency=\"99000000000\" symbol_rate=\"999000000\" polarization=\"1\"/>",
                  99000000000, 999000000, 1, SystemDvbS, FecCodeAuto, 0, ""}));

// The same transponder as satellites.xml and as a tuning file's line: the import makes the same entry.
struct SameAsTuningCase {
    // The attributes come without the brackets of the tag, which the test adds. The line is a
    // complete tuning file of one line.
    std::string attributes, line;
};
class SameAsTuningFile : public testing::TestWithParam<SameAsTuningCase> {};

// Runs two independent parsers on two spellings of one transponder and compares their entries. No
// expected number is written down, so a mistake shared by both parsers would pass here; the fixed
// values stand in the XmlEntry cases.
TEST_P(SameAsTuningFile, GivesTheSameEntry) {
    const SatellitesXml xml =
        ParseSatellitesXml(oneTransponder("<transponder " + GetParam().attributes + "/>"));
    const ScanTable tuning = ParseScanTable(GetParam().line);
    // at(0) throws when no sat was read, which fails the test cleanly. The plain index below
    // relies on this line having run first.
    ASSERT_EQ(xml.sats.at(0).table.entries.size(), 1u) << GetParam().line;
    ASSERT_EQ(tuning.entries.size(), 1u);
    const ScanTableEntry& a = xml.sats[0].table.entries[0];
    const ScanTableEntry& b = tuning.entries[0];
    EXPECT_EQ(a.frequencyKhz, b.frequencyKhz);
    EXPECT_EQ(a.symbolRate, b.symbolRate);
    EXPECT_EQ(a.polarisation, b.polarisation) << GetParam().line;
    EXPECT_EQ(a.system, b.system) << GetParam().line;
    EXPECT_EQ(a.fec, b.fec) << GetParam().line;
    // Agreement is asked of held(), not of the text in unheldSystem. The 32APSK pair is the case
    // where the modulation is one the receiver does not know.
    EXPECT_EQ(a.held(), b.held()) << GetParam().line;
}

// The pairs include the spots where a default or a folding is applied. L matches polarization 2
// and R matches 3. "S2 11362000 H 22000000" names no modulation on either side, so both parsers
// must fall back to the same system, which the XmlEntry cases fix as 8PSK.
INSTANTIATE_TEST_SUITE_P(
    Lines, SameAsTuningFile,
    testing::Values(
        SameAsTuningCase{"frequency=\"10719000\" symbol_rate=\"27500000\" polarization=\"1\" fec_inner=\"3\"",
                         "S 10719000 V 27500000 3/4"},
        SameAsTuningCase{"frequency=\"12188000\" symbol_rate=\"27500000\" polarization=\"2\"",
                         "S1 12188000 L 27500000"},
        SameAsTuningCase{"frequency=\"12188000\" symbol_rate=\"27500000\" polarization=\"3\" fec_inner=\"5\"",
                         "S 12188000 R 27500000 7/8"},
        SameAsTuningCase{"frequency=\"11362000\" symbol_rate=\"22000000\" polarization=\"0\" fec_inner=\"2\" "
                         "system=\"1\" modulation=\"2\"",
                         "S2 11362000 H 22000000 2/3 AUTO 8PSK"},
        SameAsTuningCase{"frequency=\"11362000\" symbol_rate=\"22000000\" polarization=\"0\" fec_inner=\"9\" "
                         "system=\"1\" modulation=\"1\"",
                         "S2 11362000 H 22000000 9/10 AUTO QPSK"},
        SameAsTuningCase{"frequency=\"11362000\" symbol_rate=\"22000000\" polarization=\"0\" system=\"1\"",
                         "S2 11362000 H 22000000"},
        SameAsTuningCase{"frequency=\"11000000\" symbol_rate=\"30000000\" polarization=\"0\" fec_inner=\"3\" "
                         "system=\"1\" modulation=\"5\"",
                         "S2 11000000 H 30000000 3/4 AUTO 32APSK"}));

// --- Sats ---------------------------------------------------------------------------------------------

struct SatCase {
    const char* what;
    // Just the opening tag. The test appends </sat>, so a tag that closes itself with "/>" would
    // make the document malformed.
    std::string tag;
    std::string name;
    // Tenths of a degree, east positive and west negative: 192 is 19.2 E and -50 is 5.0 W.
    std::optional<int> position;
};
class XmlSat : public testing::TestWithParam<SatCase> {};

TEST_P(XmlSat, IsReadWithItsNameAndPosition) {
    const SatCase& c = GetParam();
    const SatellitesXml xml = ParseSatellitesXml("<satellites>\n" + c.tag + "</sat></satellites>");
    ASSERT_TRUE(xml.problems.empty()) << c.what << ": " << xml.problems[0].reason;
    ASSERT_EQ(xml.sats.size(), 1u);
    EXPECT_EQ(xml.sats[0].line, 2u);
    EXPECT_EQ(xml.sats[0].name, c.name) << c.what;
    EXPECT_EQ(xml.sats[0].position, c.position) << c.what;
}

// -1800 is the lowest position accepted; SatProblem tries -1801 and expects a refusal. Numeric
// references are decoded to UTF-8, in decimal and in hexadecimal with either x or X: &#252;
// becomes the bytes C3 BC, &#x34; the digit 4 and &#X2013; the bytes E2 80 93. A sat without a
// name is read with an empty one and is no error of the document.
INSTANTIATE_TEST_SUITE_P(
    Sats, XmlSat,
    testing::Values(SatCase{"east", "<sat name=\"Astra 1KR/1L/1M/1N (19.2E)\" flags=\"1\" position=\"192\">",
                            "Astra 1KR/1L/1M/1N (19.2E)", 192},
                    SatCase{"west is negative",
                            "<sat name='Eutelsat 5 West B (5.0W)' flags='0' position='-50'>",
                            "Eutelsat 5 West B (5.0W)", -50},
                    SatCase{"the far west", "<sat name=\"W\" position=\"-1800\">", "W", -1800},
                    SatCase{"blanks around the number", "<sat name=\"Z\" position=\" 0 \">", "Z", 0},
                    SatCase{"the five entities",
                            "<sat name=\"A &amp; B &lt;1&gt; &quot;x&quot; &apos;y&apos;\" position=\"1\">",
                            "A & B <1> \"x\" 'y'", 1},
                    SatCase{"numeric references",
                            "<sat name=\"T&#252;rksat &#x34;A &#X2013;\" position=\"420\">",
                            "T\xC3\xBCrksat 4A \xE2\x80\x93", 420},
                    SatCase{"no name", "<sat position=\"130\">", "", 130}));

// Names are UTF-8 whichever of the two encodings the file declares.
TEST(SatellitesXmlText, ReadsLatin1NamesAsUtf8) {
    // The encoding name is matched in either case, and "latin1" is taken as another name for
    // ISO-8859-1. The raw byte FC and the reference &#xFC; mean the same character and must both
    // end as C3 BC. Converting the text after resolving references, instead of before or
    // separately, would encode the second one twice.
    for (const char* encoding : {"ISO-8859-1", "iso-8859-1", "latin1"}) {
        const SatellitesXml xml =
            ParseSatellitesXml(std::string("<?xml version='1.0' encoding='") + encoding +
                               "'?>\n<satellites><sat name=\"T\xFCrksat &#xFC;\" "
                               "position=\"420\"/></satellites>");
        ASSERT_TRUE(xml.problems.empty()) << encoding << ": " << xml.problems[0].reason;
        EXPECT_EQ(xml.sats.at(0).name, "T\xC3\xBCrksat \xC3\xBC") << encoding;
    }
    // With UTF-8 declared the two bytes C3 BC have to come through unchanged. Treating them as
    // Latin-1 would turn them into four bytes.
    const SatellitesXml utf8 = ParseSatellitesXml(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><satellites><sat name=\"T\xC3\xBCrksat\" "
        "position=\"420\"/>"
        "</satellites>");
    EXPECT_EQ(utf8.sats.at(0).name, "T\xC3\xBCrksat");
}

TEST(SatellitesXmlText, KeepsTheSatsAndTheirTranspondersInFileOrder) {
    const std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"                                                    // 1
        "<!-- written by hand\r\n for the test -->\r\n"                                              // 2-3
        "<satellites>\r\n"                                                                           // 4
        "  <sat name=\"Astra\" position=\"192\"><!-- one -->\r\n"                                    // 5
        "    <transponder frequency=\"10714000\" symbol_rate=\"22000000\" polarization=\"0\"/>\r\n"  // 6
        "    <transponder frequency=\"10729000\" symbol_rate=\"22000000\" polarization=\"1\"/>\r\n"  // 7
        "  </sat>\r\n"                                                                               // 8
        "  <sat name=\"Empty\" position=\"-300\"/>\r"                                                // 9
        "  <sat name=\"Hotbird\" position=\"130\">\r"                                                // 10
        "    <transponder frequency=\"10719000\" symbol_rate=\"27500000\" polarization=\"1\"/>\r"    // 11
        "  </sat>\n"                                                                                 // 12
        "</satellites>\n<!-- the end -->\n";
    const SatellitesXml xml = ParseSatellitesXml(text);
    ASSERT_TRUE(xml.problems.empty()) << xml.problems[0].line << ": " << xml.problems[0].reason;
    ASSERT_EQ(xml.sats.size(), 3u);
    EXPECT_EQ(xml.sats[0].name, "Astra");
    EXPECT_EQ(xml.sats[0].line, 5u);
    ASSERT_EQ(xml.sats[0].table.entries.size(), 2u);
    EXPECT_EQ(xml.sats[0].table.entries[0].line, 6u);
    EXPECT_EQ(xml.sats[0].table.entries[1].line, 7u);
    EXPECT_EQ(xml.sats[0].table.entries[1].frequencyKhz, 10729000u);
    EXPECT_EQ(xml.sats[1].position, -300);
    // A sat that closes itself is kept with an empty table. Dropping it would shift the indexes of
    // the sats behind it.
    EXPECT_TRUE(xml.sats[1].table.entries.empty());
    EXPECT_EQ(xml.sats[2].line, 10u);
    ASSERT_EQ(xml.sats[2].table.entries.size(), 1u);
    EXPECT_EQ(xml.sats[2].table.entries[0].line, 11u);
}

// --- Bad XML ------------------------------------------------------------------------------------------

struct BadXmlCase {
    // A document and the single problem it must give. The reason is compared word for word, so
    // rewording a message in the parser means changing it here.
    const char* what;
    std::string text;
    unsigned line;
    std::string reason;
};
class BadXml : public testing::TestWithParam<BadXmlCase> {};

// Exactly one problem is expected, even where the rest of the text holds further oddities, so the
// parser has to stop at the first error of form. What was read into sats before that point is not
// checked.
TEST_P(BadXml, IsOneProblemWithItsLine) {
    const BadXmlCase& c = GetParam();
    const SatellitesXml xml = ParseSatellitesXml(c.text);
    ASSERT_EQ(xml.problems.size(), 1u) << c.what;
    EXPECT_EQ(xml.problems[0], (ScanTableProblem{c.line, c.reason}))
        << c.what << ": " << xml.problems[0].reason;
}

const std::string Head = "<?xml version=\"1.0\"?>\n<satellites>\n<sat name=\"A\" position=\"192\">\n";  // 1-3
const std::string Good =
    "<transponder frequency=\"10714000\" symbol_rate=\"22000000\" polarization=\"0\"/>\n";
// Closes the sat and the root that Head opened. A case that opens a further sat after Head appends
// it twice.
const std::string Tail = "</sat>\n</satellites>\n";

// The line reported is where the fault lies: an unclosed tag gives the line it opens on, a
// repeated attribute the line of the second one (5), a "<" in a value the line of that character.
// Excerpts after a bad spot in a tag stop after 12 characters, and a newline or an unprintable
// byte is shown as "?", as in "< sat>?</sat". The garbage string is built with a length of 3,
// since its last byte is a NUL that would otherwise end it. Doctype and CDATA are legal XML but
// refused here.
INSTANTIATE_TEST_SUITE_P(
    Syntax, BadXml,
    testing::Values(
        BadXmlCase{"an unclosed tag", Head + Good + "<transponder frequency=\"1\"\n", 5,
                   "the tag <transponder> is never closed"},
        BadXmlCase{"an unclosed end tag", Head + Good + "</sat", 5, "the tag </sat> is never closed"},
        BadXmlCase{"an unclosed comment", Head + "<!-- no end\n" + Good + Tail, 4,
                   "the comment is never closed"},
        BadXmlCase{"an unclosed declaration", "<?xml version=\"1.0\"\n<satellites/>", 1,
                   "the XML declaration is never closed"},
        BadXmlCase{"an unquoted value", Head + "<transponder frequency=10714000/>\n" + Tail, 4,
                   "the attribute frequency of <transponder> has a value without quotes"},
        BadXmlCase{"no value", Head + "<transponder frequency/>\n" + Tail, 4,
                   "the attribute frequency of <transponder> has no \"=\" and value"},
        BadXmlCase{"an unclosed value", Head + "<transponder frequency=\"10714000/>\n" + Tail, 4,
                   "the attribute frequency of <transponder> has a value that is never closed"},
        BadXmlCase{"an attribute twice",
                   Head + "<transponder polarization=\"0\"\n polarization=\"1\"/>\n" + Tail, 5,
                   "the attribute polarization of <transponder> is given twice"},
        BadXmlCase{"attributes without a blank",
                   Head + "<transponder frequency=\"1\"symbol_rate=\"2\"/>\n" + Tail, 4,
                   "the tag <transponder> has a bad attribute at \"symbol_rate=\""},
        BadXmlCase{"a bad attribute name", Head + "<transponder 1frequency=\"1\"/>\n" + Tail, 4,
                   "the tag <transponder> has a bad attribute at \"1frequency=\"\""},
        BadXmlCase{"an unknown entity", Head + "<sat name=\"A &nbsp; B\" position=\"1\">\n" + Tail + Tail, 4,
                   "the attribute name of <sat> holds an unknown entity \"&nbsp; B\""},
        BadXmlCase{"a lone ampersand", Head + "<transponder frequency=\"1\" note=\"A & B\"/>\n" + Tail, 4,
                   "the attribute note of <transponder> holds an unknown entity \"& B\""},
        BadXmlCase{"a reference to no character", Head + "<transponder note=\"&#0;\"/>\n" + Tail, 4,
                   "the attribute note of <transponder> holds an unknown entity \"&#0;\""},
        BadXmlCase{"a \"<\" in a value", Head + "<transponder note=\"a\n<b\"/>\n" + Tail, 5,
                   "the attribute note of <transponder> holds a \"<\""},
        BadXmlCase{"a \"/\" without \">\"", Head + "<transponder frequency=\"1\" / >\n" + Tail, 4,
                   "\"/\" in the tag <transponder> is not followed by \">\""},
        BadXmlCase{"an end tag with attributes", Head + Good + "</sat position=\"1\">\n</satellites>", 5,
                   "the end tag </sat> holds more than its name"},
        BadXmlCase{"a \"<\" that opens no tag", Head + Good + "< sat>\n" + Tail, 5,
                   "\"<\" opens no tag: \"< sat>?</sat\""},
        BadXmlCase{"garbage between the tags", Head + Good + "11494000 H 22000000\n" + Tail, 5,
                   "text \"11494000 H 22000000\" is no part of satellites.xml"},
        BadXmlCase{"garbage bytes", Head + std::string("\x01\xff\x00", 3) + Tail, 4,
                   "text \"???\" is no part of satellites.xml"},
        BadXmlCase{"another encoding", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<satellites/>", 1,
                   "the encoding \"UTF-16\" is none of UTF-8 and ISO-8859-1"},
        BadXmlCase{"a doctype", "<!DOCTYPE satellites>\n<satellites/>", 1,
                   "markup \"<!DOCTYPE\" is no part of satellites.xml"},
        BadXmlCase{"CDATA", Head + "<![CDATA[x]]>\n" + Tail, 4,
                   "markup \"<![CDATA[\" is no part of satellites.xml"},
        BadXmlCase{
            "a declaration after the start", "\n<?xml version=\"1.0\"?>\n<satellites/>", 2,
            "a processing instruction (\"<?\") is no part of satellites.xml, and the XML declaration stands "
            "only at the start"}));

// An end tag that does not match is reported at its own line, 5, and names the line of the element
// still open, 3. When the text runs out instead, the innermost open element is reported at its
// opening line: 3 for the sat, 1 for a bare root. With no element at all the line is that of the
// end of the text, so two newlines give 3 and an empty file gives 1.
INSTANTIATE_TEST_SUITE_P(
    Structure, BadXml,
    testing::Values(
        BadXmlCase{"a sat never closed", Head + Good + "</satellites>\n", 5,
                   "</satellites> does not close <sat> of line 3"},
        BadXmlCase{"the file ends inside a sat", Head + Good, 3, "<sat> is never closed"},
        BadXmlCase{"the file ends inside the root", "<satellites>\n\n", 1, "<satellites> is never closed"},
        BadXmlCase{"an end tag of nothing", "<satellites/>\n</sat>\n", 2, "</sat> closes no open element"},
        BadXmlCase{"another root", "<channels>\n</channels>\n", 1,
                   "the file's first element is <channels>, not <satellites>"},
        BadXmlCase{"a second root", "<satellites/>\n<satellites/>\n", 2,
                   "<satellites> stands after the end of <satellites>"},
        BadXmlCase{"a transponder outside a sat", "<satellites>\n" + Good + "</satellites>", 2,
                   "<transponder> stands inside <satellites>, where only <sat> may"},
        BadXmlCase{"an unknown element in a sat", Head + "<cable frequency=\"1\"/>\n" + Tail, 4,
                   "<cable> stands inside <sat>, where only <transponder> may"},
        BadXmlCase{"something inside a transponder", Head + "<transponder>\n<x/></transponder>\n" + Tail, 5,
                   "<x> stands inside <transponder>, which holds nothing"},
        BadXmlCase{"no element at all", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n", 3,
                   "the file has no <satellites> element"},
        BadXmlCase{"an empty file", "", 1, "the file has no <satellites> element"}));

// --- Unknown values -----------------------------------------------------------------------------------

struct UnknownCase {
    const char* what;
    std::string tags;  // on line 4 on
    // The whole list in the order found. One transponder may add several problems, as the case
    // without attributes does.
    std::vector<ScanTableProblem> problems;
    unsigned entries;  // read all the same
};
class UnknownValue : public testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownValue, IsAProblemOfItsSatWithItsLine) {
    const UnknownCase& c = GetParam();
    const SatellitesXml xml = ParseSatellitesXml(Head + c.tags + Tail);
    EXPECT_TRUE(xml.problems.empty()) << c.what << ": " << xml.problems[0].reason;
    ASSERT_EQ(xml.sats.size(), 1u);
    EXPECT_EQ(xml.sats[0].table.problems, c.problems) << c.what;
    EXPECT_EQ(xml.sats[0].table.entries.size(), c.entries) << c.what;
}

std::string withAttribute(const std::string& attribute) {
    return "<transponder frequency=\"10714000\" symbol_rate=\"22000000\" polarization=\"0\"\n  " + attribute +
           "/>\n";
}

INSTANTIATE_TEST_SUITE_P(
    Values, UnknownValue,
    testing::Values(
        UnknownCase{
            "polarization 4",
            Good + "<transponder frequency=\"1\" symbol_rate=\"2\" polarization=\"4\"/>\n",
            {{5,
              "polarization \"4\" is none of 0 (horizontal), 1 (vertical), 2 (circular left), 3 (circular "
              "right)"}},
            1},
        UnknownCase{
            "polarization H",
            "<transponder frequency=\"1\" symbol_rate=\"2\" polarization=\"H\"/>\n",
            {{4,
              "polarization \"H\" is none of 0 (horizontal), 1 (vertical), 2 (circular left), 3 (circular "
              "right)"}},
            0},
        UnknownCase{"fec_inner 11",
                    withAttribute("fec_inner=\"11\""),
                    {{5, "fec_inner \"11\" is none of 0 to 10 and 15"}},
                    0},
        UnknownCase{"fec_inner 3/4",
                    withAttribute("fec_inner=\"3/4\""),
                    {{5, "fec_inner \"3/4\" is none of 0 to 10 and 15"}},
                    0},
        UnknownCase{"system 2",
                    withAttribute("system=\"2\""),
                    {{5, "system \"2\" is none of 0 (DVB-S), 1 (DVB-S2)"}},
                    0},
        UnknownCase{
            "modulation 6",
            withAttribute("modulation=\"6\""),
            {{5,
              "modulation \"6\" is none of 0 (auto), 1 (QPSK), 2 (8PSK), 3 (16QAM), 4 (16APSK), 5 (32APSK)"}},
            0},
        UnknownCase{"pilot -1",
                    withAttribute("pilot=\"-1\""),
                    {{5, "pilot \"-1\" is none of 0 (off), 1 (on), 2 (auto)"}},
                    0},
        UnknownCase{"a frequency in MHz with a point",
                    "<transponder frequency=\"11494.5\" symbol_rate=\"22000000\" polarization=\"0\"/>\n",
                    {{4, "frequency \"11494.5\" is no number of kHz"}},
                    0},
        UnknownCase{"a negative symbol rate",
                    "<transponder frequency=\"11494000\" symbol_rate=\"-22000000\" polarization=\"0\"/>\n",
                    {{4, "symbol_rate \"-22000000\" is no number of symbols per second"}},
                    0},
        UnknownCase{
            "a frequency beyond 64 bits",
            "<transponder frequency=\"99999999999999999999999\" symbol_rate=\"1\" polarization=\"0\"/>\n",
            {{4, "frequency \"99999999999999999999999\" is no number of kHz"}},
            0},
        UnknownCase{"what a transponder lacks",
                    "<transponder\n note=\"\"/>\n",
                    {{4, "the transponder has no frequency"},
                     {4, "the transponder has no symbol_rate"},
                     {4, "the transponder has no polarization"}},
                    0}));

struct SatProblemCase {
    std::string tag;
    ScanTableProblem problem;
};
class SatProblem : public testing::TestWithParam<SatProblemCase> {};

// A position that cannot be used leaves the optional empty, yet the sat and its transponder are
// still read. Code that uses a sat therefore has to check position before reading it.
TEST_P(SatProblem, IsAProblemOfTheSat) {
    const SatellitesXml xml = ParseSatellitesXml("<satellites>\n" + GetParam().tag + "\n" + Good + Tail);
    ASSERT_TRUE(xml.problems.empty()) << xml.problems[0].reason;
    ASSERT_EQ(xml.sats.size(), 1u);
    EXPECT_FALSE(xml.sats[0].position.has_value());
    EXPECT_EQ(xml.sats[0].table.problems, (std::vector<ScanTableProblem>{GetParam().problem}));
    EXPECT_EQ(xml.sats[0].table.entries.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SatProblem,
    testing::Values(SatProblemCase{"<sat name=\"A\">", {2, "the sat has no position"}},
                    SatProblemCase{"<sat name=\"A\"\n position=\"19.2E\">",
                                   {3, "position \"19.2E\" is no number of tenths of a degree"}},
                    SatProblemCase{"<sat name=\"A\" position=\"3560\">",
                                   {2, "position 3560 is outside -1800 to 1800 tenths of a degree"}},
                    SatProblemCase{"<sat name=\"A\" position=\"-1801\">",
                                   {2, "position -1801 is outside -1800 to 1800 tenths of a degree"}}));

// --- What the receiver cannot hold --------------------------------------------------------------------

struct UnheldCase {
    std::string tag;
    std::string reason;
};
class UnheldEntry : public testing::TestWithParam<UnheldCase> {};

// Takes an entry from the XML through to the import plan. Such entries do not make planning fail:
// the result is still ScanImportPlanned, and the entry is listed in cannotHold with its reason.
TEST_P(UnheldEntry, IsPlannedAsOneTheListCannotHold) {
    const auto db = std::make_unique<TChannelDb>();
    dbsetup::setSatellites(*db, {{128, "A"}});
    const SatellitesXml xml = ParseSatellitesXml(oneTransponder(GetParam().tag));
    ASSERT_TRUE(xml.problems.empty());
    ScanImportPlan plan;
    ASSERT_EQ(PlanScanImport(*db, 1, xml.sats.at(0).table, plan), ScanImportPlanned);
    ASSERT_EQ(plan.cannotHold.size(), 1u) << GetParam().tag;
    EXPECT_EQ(plan.cannotHold[0].reason, GetParam().reason);
    // The source entry travels with the refusal, so the line of the file, 4, can still be shown
    // after planning.
    EXPECT_EQ(plan.cannotHold[0].source.line, 4u);
    // An entry that cannot be held must not be offered for adding as well.
    EXPECT_TRUE(plan.toAdd.empty());
}

// The first three fail on the modulation name that the parser stored in unheldSystem. The last two
// fail on limits checked after converting units: 14000000 kHz is 14000 MHz, above 13875, and
// 999000 symbols per second are 999 kS/s, just under the minimum of 1000.
INSTANTIATE_TEST_SUITE_P(
    Entries, UnheldEntry,
    testing::Values(
        UnheldCase{transponder("polarization=\"0\" system=\"1\" modulation=\"4\""),
                   "16APSK: the receiver knows DVB-S and DVB-S2 with QPSK or 8PSK only"},
        UnheldCase{transponder("polarization=\"0\" system=\"1\" modulation=\"5\""),
                   "32APSK: the receiver knows DVB-S and DVB-S2 with QPSK or 8PSK only"},
        UnheldCase{transponder("polarization=\"0\" system=\"1\" modulation=\"3\""),
                   "16QAM: the receiver knows DVB-S and DVB-S2 with QPSK or 8PSK only"},
        UnheldCase{"<transponder frequency=\"14000000\" symbol_rate=\"27500000\" polarization=\"0\"/>",
                   "frequency 14000 MHz is outside 925 to 13875 MHz"},
        UnheldCase{"<transponder frequency=\"11000000\" symbol_rate=\"999000\" polarization=\"0\"/>",
                   "symbol rate 999 kS/s is outside 1000 to 45000 kS/s"}));

// --- Cut files ----------------------------------------------------------------------------------------

// A file cut anywhere (a download broken off, a full disk) is either a whole document up to its cut, or
// one problem; no cut reads past the text or loses the line count.
TEST(SatellitesXmlCut, EveryPrefixIsReadOrRefusedWithOneProblem) {
    // The note holds a named entity, a numeric one and another named one, and the attributes use
    // both kinds of quotes, so the cuts also fall inside references and quoted values.
    const std::string text =
        oneTransponder(transponder("polarization='1' note=\"&amp;&#x41;&lt;\"")) + "<!-- after the end -->\n";
    // One more than the newlines, because a problem at the end of the text stands on the line
    // after the last newline. This text has 7 newlines, so the highest line allowed is 8.
    const unsigned lines = static_cast<unsigned>(std::count(text.begin(), text.end(), '\n')) + 1;
    // Offset just behind the root's end tag, the shortest prefix that is a complete document.
    const std::size_t end = text.find("</satellites>") + std::string("</satellites>").size();
    // Runs from the empty text up to and including the whole one, hence "<=".
    for (std::size_t n = 0; n <= text.size(); ++n) {
        // The prefix is a view into the full text, so no NUL marks the cut: the next byte in
        // memory is still the rest of the document. A parser that ignored the length would read on
        // and find tags that the prefix does not contain.
        const SatellitesXml xml = ParseSatellitesXml(std::string_view(text).substr(0, n));
        // After the end tag only a cut inside the trailing comment refuses.
        if (n >= end && xml.problems.empty()) {
            ASSERT_EQ(xml.sats.size(), 1u) << n;
            EXPECT_EQ(xml.sats[0].table.entries.size(), 1u) << n;
            continue;
        }
        // A prefix shorter than end also gets here when it was read without a problem, and then
        // fails, because a document whose root is not closed must be refused.
        ASSERT_EQ(xml.problems.size(), 1u) << "cut after " << n << " bytes";
        EXPECT_GE(xml.problems[0].line, 1u) << n;
        EXPECT_LE(xml.problems[0].line, lines) << n;
    }
}

// --- The form and the file ----------------------------------------------------------------------------

TEST(TransponderFileForm, IsToldFromTheContent) {
    struct Case {
        std::string text;
        TransponderFileForm form;
    };
    // The decision rests on the first character after an optional byte order mark and blanks: "<"
    // means satellites.xml. A tag name later in the text does not count, as the line starting with
    // "#" shows, and an empty text is taken as a tuning file.
    for (const Case& c :
         {Case{"<satellites/>", TransponderFileForm::SatellitesXml},
          Case{"\xEF\xBB\xBF \r\n\t<?xml version=\"1.0\"?><satellites/>", TransponderFileForm::SatellitesXml},
          Case{"<!-- x --><satellites/>", TransponderFileForm::SatellitesXml},
          Case{"S 10714000 H 22000000\n", TransponderFileForm::TuningFile},
          Case{"# <satellites>\n[x]\n", TransponderFileForm::TuningFile},
          Case{"", TransponderFileForm::TuningFile}}) {
        EXPECT_EQ(ParseTransponderText(c.text).form, c.form) << c.text;
    }
}

// The size limit for tuning files must not apply to satellites.xml, so the reader has to tell the
// form from the content before it refuses a file for its size.
TEST(TransponderFileRead, TakesASatellitesXmlLargerThanATuningFile) {
    TempDir folder;
    std::string large = "<satellites><sat name=\"A\" position=\"192\">\n";
    while (large.size() <= MaxScanTableBytes) large += Good;
    // The loop above ends as soon as the text passes the limit, so the closing tags only add to a
    // file that is already too large for a tuning file.
    large += Tail;
    const TransponderFile xml = ReadTransponderFile(folder.write("satellites.xml", large));
    EXPECT_EQ(xml.error, "");
    EXPECT_EQ(xml.form, TransponderFileForm::SatellitesXml);
    EXPECT_TRUE(xml.satellites.problems.empty());
    // Each copy of Good is 76 bytes long, so passing 1 MiB takes about 13800 of them. The bound of
    // 10000 shows that the file was read far beyond its beginning without depending on the exact
    // count.
    EXPECT_GT(xml.satellites.sats.at(0).table.entries.size(), 10000u);
    // One byte over the limit, the smallest size that must be refused. The leading "#" makes the
    // content a tuning file, and the name has no extension that could hint at a form.
    const TransponderFile tuning =
        ReadTransponderFile(folder.write("large", std::string(MaxScanTableBytes + 1, '#')));
    EXPECT_EQ(tuning.error, "it is larger than 1 MiB, which no tuning file is");
    // A path that cannot be read as a file is answered with a text in error, not with an
    // exception.
    EXPECT_EQ(ReadTransponderFile(folder.path()).error, "it is a folder");
}

// The lookup returns an index into xml.sats in file order and gives nothing when the answer is not
// unique. The caller must test the optional itself, since index 0 is a valid hit.
TEST(SatAtPosition, IsTheOneSatThere) {
    const SatellitesXml xml = ParseSatellitesXml(
        "<satellites><sat name=\"A\" position=\"192\"/><sat name=\"B\" position=\"-50\"/>"
        "<sat name=\"C\" position=\"130\"/><sat name=\"D\" position=\"130\"/><sat name=\"E\"/></satellites>");
    // The sat "E" lacks a position, but that problem belongs to its own table, so the document as
    // a whole still counts as read.
    ASSERT_TRUE(xml.problems.empty());
    EXPECT_EQ(SatAtPosition(xml, 192), std::optional<std::size_t>(0));
    EXPECT_EQ(SatAtPosition(xml, -50), std::optional<std::size_t>(1));
    EXPECT_EQ(SatAtPosition(xml, 50), std::nullopt) << "5.0 W is not 5.0 E";
    EXPECT_EQ(SatAtPosition(xml, 130), std::nullopt) << "two sats stand there";
    // An unset position must not be compared as if it were 0, or "E" would be found at 0.0
    // degrees.
    EXPECT_EQ(SatAtPosition(xml, 0), std::nullopt) << "a sat without position stands nowhere";
}

}  // namespace
