// What the listing commands print: exact CSV lines of the fixture, the aligned tables, info and check.
#include <gtest/gtest.h>

#include <sstream>

#include "listings/Table.h"
#include "model/Names.h"
#include "tests/cli/CliTest.h"
#include "tests/support/CsvReader.h"
#include "tests/support/DbSetup.h"
#include "tests/support/ReceiverTexts.h"

namespace {

using Lines = std::vector<std::string>;

struct FieldCase {
    std::string field, csv;
};
class CsvFieldTest : public testing::TestWithParam<FieldCase> {};

// A comma, a double quote, CR or LF makes the field quoted, and inner quotes are doubled. A
// semicolon, a blank or an empty field changes nothing.
TEST_P(CsvFieldTest, QuotesOnlyWhatRfc4180Asks) {
    EXPECT_EQ(orbitax::csvField(GetParam().field), GetParam().csv);
}

// The shortest hard case is a lone quote: doubled it is two characters, and with the enclosing
// pair it becomes four.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvFieldTest,
    testing::Values(FieldCase{"Das Erste", "Das Erste"}, FieldCase{"", ""}, FieldCase{"a,b", "\"a,b\""},
                    FieldCase{"say \"hi\"", "\"say \"\"hi\"\"\""}, FieldCase{"\"", "\"\"\"\""},
                    FieldCase{"two\nlines", "\"two\nlines\""}, FieldCase{"cr\r", "\"cr\r\""},
                    FieldCase{"semi;colon", "semi;colon"}));

// The channels of the fixture as list --csv prints them after the row column, by channel index.
const Lines ChannelCells = {
    "0,2,Das Erste,0,11836,27500,H,5,101,102,103,104,105,106,28106",
    "1,1,\"Radio, \"\"One\"\"\",1,10714,22000,V,0,0,201,0,0,0,0,300",
    "2,3,Lost,9,,,,0,301,302,0,0,0,0,400",
    "3,4,Data,0,11836,27500,H,0,0,0,0,0,0,0,500",
};
// Has "row" in front, which ChannelCells leaves out because it depends on the view: Das Erste is
// row 1 in the TV view but row 2 in the view of all channels.
const std::string ChannelHeader =
    "row,index,number,name,tp,frequency_mhz,symbol_rate,polarisation,ca,video_pid,audio_pid,ac3_pid,ttx_pid,"
    "pcr_pid,pmt_pid,service_id";

struct ViewCase {
    std::vector<std::string> options;
    // Indexes into ChannelCells, so a value must stay below 4. An empty vector expects the header
    // alone.
    std::vector<unsigned> channels;  // in row order
};
class ListCsvTest : public CliTest, public testing::WithParamInterface<ViewCase> {};

// Whole lines are compared, header included, so an extra, missing or misplaced row fails as well
// as a wrong cell.
TEST_P(ListCsvTest, PrintsTheRowsOfTheViewInViewOrder) {
    std::vector<std::string> args{"list", "FILE", "--csv"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    Lines expected{ChannelHeader};
    // Rows are printed from 1 while the vector counts from 0.
    for (unsigned row = 0; row < GetParam().channels.size(); ++row)
        expected.push_back(std::to_string(row + 1) + "," + ChannelCells[GetParam().channels[row]]);
    const Result r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines(r.out), expected);
}

// The view of all channels runs by channel number, so index 1 with No. 1 comes first. A favourite
// list keeps its own order instead, 2 before 0, although Das Erste has the lower number. The
// option is tried both as two arguments and joined with "=".
INSTANTIATE_TEST_SUITE_P(Views, ListCsvTest,
                         testing::Values(ViewCase{{}, {0, 2}},  // the start view of the file: TV
                                         ViewCase{{"--view", "tv"}, {0, 2}}, ViewCase{{"--view=radio"}, {1}},
                                         ViewCase{{"--view", "all"}, {1, 0, 2, 3}},
                                         ViewCase{{"--view", "fav=0"}, {2, 0}},
                                         ViewCase{{"--view", "fav=1"}, {}}));

// The arguments of one command and its complete output, header line first.
struct ListingCase {
    std::vector<std::string> args;
    Lines expected;
};
class ListingCsvTest : public CliTest, public testing::WithParamInterface<ListingCase> {};

// Unlike the view test, nothing is computed here: the lines in the case are the expectation as
// they stand.
TEST_P(ListingCsvTest, PrintsExactLines) {
    const Result r = run(GetParam().args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines(r.out), GetParam().expected);
    EXPECT_EQ(r.err, "");
}

// Positions in CSV are the stored tenths of a degree, 192 and -8, with negative values to the
// west. Satellites start at index 1, as index 0 is the placeholder, and the entries of a satellite
// are numbered from 1. One case puts --csv ahead of the command to show that the order is free.
INSTANTIATE_TEST_SUITE_P(
    Commands, ListingCsvTest,
    testing::Values(ListingCase{{"satellites", "FILE", "--csv"},
                                {"index,id,name,position,scan_tp_count", "1,130,Astra 19.2E,192,3",
                                 "2,131,Thor 0.8W,-8,1"}},
                    // System 5 and FEC 12 have no text on the page, so their cells stay empty.
                    ListingCase{{"transponders", "FILE", "1", "--csv"},
                                {"entry,frequency_mhz,symbol_rate,polarisation,standard,modulation,fec,pilot",
                                 "1,10714,22000,H,DVB-S,QPSK,Auto,Off", "2,11836,27500,V,DVB-S2,8PSK,3/4,On",
                                 "3,12000,30000,V,,,,Off"}},
                    ListingCase{{"--csv", "transponders", "FILE", "2"},
                                {"entry,frequency_mhz,symbol_rate,polarisation,standard,modulation,fec,pilot",
                                 "1,11000,27500,H,DVB-S2,QPSK,9/10,Off"}},
                    ListingCase{{"favourites", "FILE", "--csv"},
                                {"list,name,count,members", "0,Favorite 1,2,2 0",
                                 "1,\"Kids \"\"Fun\"\", Late\",0,"}}));

// The same positions that CSV gives as 192 and -8 appear here as "19.2 E" and "0.8 W": the sign
// becomes a letter.
TEST_F(CliTest, AlignedTablesPadColumnsAndShowPositionsInDegrees) {
    EXPECT_EQ(lines(run({"satellites", "FILE"}).out), (Lines{
                                                          "Index   Id  Name         Position  TPs",
                                                          "    1  130  Astra 19.2E    19.2 E    3",
                                                          "    2  131  Thor 0.8W       0.8 W    1",
                                                      }));
    // The list without members ends right after its count, with no blanks trailing into the last
    // column.
    EXPECT_EQ(lines(run({"favourites", "FILE"}).out), (Lines{
                                                          "List  Name              Count  Members",
                                                          "   0  Favorite 1            2  2 0",
                                                          "   1  Kids \"Fun\", Late      0",
                                                      }));
}

// Lost refers to transponder 9 and only 0 and 1 exist. The number 9 itself is still shown, while
// MHz, SR and Pol, which would come from the transponder, are blank.
TEST_F(CliTest, AlignedListNamesTheViewAndLeavesUnknownTransponderCellsBlank) {
    EXPECT_EQ(
        lines(run({"list", "FILE"}).out),
        (Lines{
            "View kind 1 (TV): 2 channels",
            "Row  Index  No.  Name       TP    MHz     SR  Pol  CA  Video  Audio  AC3  TTX  PCR  PMT    SID",
            "  1      0    2  Das Erste   0  11836  27500  H     5    101    102  103  104  105  106  28106",
            "  2      2    3  Lost        9                      0    301    302    0    0    0    0    400",
        }));
    // A single entry is headed "1 transponder", in the singular; satellite 1 with three entries
    // has the plural in the test of UTF-8 names.
    EXPECT_EQ(lines(run({"transponders", "FILE", "2"}).out),
              (Lines{
                  "Satellite 2 \"Thor 0.8W\" at 0.8 W: 1 transponder",
                  "TP#    MHz     SR  Pol  Standard  Modulation  FEC   Pilot",
                  "  1  11000  27500  H    DVB-S2    QPSK        9/10  Off",
              }));
}

// Every code of every field, each on its own entry, must read as the satellite page shows it.
TEST_F(CliTest, TransponderListingShowsEachCodeAsItsText) {
    auto db = load(fixture());
    std::vector<TScanTpRec> entries;
    // Standard, modulation and FEC run through all 16 codes, while polarisation repeats after 4
    // and pilot after 2. The frequency carries the code as well, so a row out of order shows up:
    // code 5 is at 10005 MHz with polarisation 1 and pilot 1. The Id 130 ties every entry to the
    // satellite at index 1.
    for (unsigned code = 0; code < 16; ++code)
        entries.push_back(dbsetup::makeTunedScanTp(130, static_cast<uint16_t>(10000 + code), 27500, code % 4,
                                                   code, code, code % 2));
    dbsetup::setScanTps(*db, entries);
    const std::string file = path("codes.bin");
    // LastError is printed with the failure, since the status alone doesn't say why the save
    // failed.
    ASSERT_EQ(db->SaveToFile(file.c_str()), 0) << db->LastError();

    const Result r = run({"transponders", file, "1", "--csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Lines rows = lines(r.out);
    // A header and 16 entries. It has to be an ASSERT because the loop below reads up to rows[16].
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0], "entry,frequency_mhz,symbol_rate,polarisation,standard,modulation,fec,pilot");
    namespace rt = receivertexts;
    for (unsigned code = 0; code < 16; ++code) {
        std::ostringstream want;
        // Entry numbers start at 1, so code 0 is entry 1. The sums need no brackets, as + binds
        // tighter than <<.
        want << code + 1 << ',' << 10000 + code << ",27500," << rt::Polarisation[code % 4] << ','
             << rt::Standard[code] << ',' << rt::Modulation[code] << ',' << rt::Fec[code] << ','
             << rt::Pilot[code % 2];
        EXPECT_EQ(rows[code + 1], want.str()) << "code " << code;
    }
}

// The four scan transponders are the three of satellite 1 and the one of satellite 2.
TEST_F(CliTest, InfoCountsSatellitesWithoutThePlaceholder) {
    const Result r = run({"info", "FILE"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines(r.out), (Lines{
                                "File:               " + fixture(),
                                "Version:            3",
                                "Channels:           4",
                                "Transponders:       2",
                                "Satellites:         2 (not counting the placeholder at index 0)",
                                "Scan transponders:  4",
                                "Favourite lists:    2",
                            }));
}

TEST_F(CliTest, CheckTellsWhetherTheEditorOpensTheFile) {
    // The fixture with its one finding mended: "Lost" moved to a transponder that exists.
    auto db = load(fixture());
    TChannelRec lost{};
    // The whole record is read first and written back with one field changed, so the name, number
    // and PIDs of the channel survive the PutChannel.
    db->GetChannel(2, &lost);
    // Any index below the transponder count of 2 would mend the finding.
    setTpIndex(lost, 1);
    db->PutChannel(&lost, 2);
    const std::string clean = path("clean.bin");
    ASSERT_EQ(db->SaveToFile(clean.c_str()), 0) << db->LastError();

    const Result good = run({"check", clean});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, clean + ": the editor opens this file (version 3)\n");
    EXPECT_EQ(good.err, "");
    const Result refused = run({"check", "BAD"});
    // A file that can't be loaded gives 1 here, whereas diff answers 2 for the same file, because
    // there 1 already means "different".
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(lines(refused.err).size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the reason after it open.
    EXPECT_EQ(refused.err.rfind("orbitax: cannot load " + bad() + ": ", 0), 0u) << refused.err;
}

// Status 3 sets a file that opens but has findings apart from a sound one (0) and a refused one
// (1). The finding names the channel by its number, so index 2 is reported as channel 3.
TEST_F(CliTest, CheckListsEachFindingOnALineOfItsOwnAndExitsWithThree) {
    const Result r = run({"check", "FILE"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(lines(r.out), (Lines{fixture() + ": the editor opens this file (version 3)",
                                   "channel 3 \"Lost\": its transponder 9 does not exist (there are 2)"}));
    EXPECT_EQ(r.err, "");
}

// Names are Latin-1 bytes in the file and UTF-8 in every listing: "Café Zürich" stored as 0xE9 and 0xFC.
TEST_F(CliTest, ListingsWriteNamesAsUtf8) {
    auto db = load(fixture());
    TChannelRec first{};
    db->GetChannel(0, &first);
    storeName(first.Name, "Caf\xE9 Z\xFCrich", 23);
    db->PutChannel(&first, 0);
    // The literal is split because a hex escape takes every hex digit that follows: the "d" would
    // otherwise become part of \xFC.
    db->RenameSatellite(1,
                        "S\xFC"
                        "d, \"Ost\"");
    // Thor's entry still carries Id 131, which no satellite has from now on. That yields the
    // second finding at the end of this test.
    db->Satellites[2].Id = 200;  // and leave Thor's scan transponder without a satellite
    const std::string latin = path("latin.bin");
    ASSERT_EQ(db->SaveToFile(latin.c_str()), 0) << db->LastError();

    EXPECT_EQ(lines(run({"list", latin, "--csv"}).out).at(1),
              "1,0,2,Caf\u00e9 Z\u00fcrich,0,11836,27500,H,5,101,102,103,104,105,106,28106");
    EXPECT_EQ(lines(run({"satellites", latin, "--csv"}).out).at(1), "1,130,\"S\u00fcd, \"\"Ost\"\"\",192,3");
    EXPECT_EQ(lines(run({"transponders", latin, "1"}).out).at(0),
              "Satellite 1 \"S\u00fcd, \"Ost\"\" at 19.2 E: 3 transponders");
    const Lines aligned = lines(run({"list", latin}).out);
    // The name starts at column 17, after Row, Index and No. with their gaps. The 11 characters
    // take 13 bytes in UTF-8, and with the gap of 2 and the TP column of 2 that makes the 17 bytes
    // compared.
    EXPECT_EQ(aligned.at(2).substr(17, 17), "Caf\u00e9 Z\u00fcrich   0");
    // "Lost" is filled up to the 11 characters of the longest name, then come the gap and " 9",
    // which makes 15. Padding to its 13 bytes would push the 9 two columns to the right.
    EXPECT_EQ(aligned.at(3).substr(17, 15), "Lost          9") << "padded by characters, not bytes";
    const Result check = run({"check", latin});
    EXPECT_EQ(check.status, 3);
    EXPECT_EQ(lines(check.out).at(1).rfind("channel 3 \"Lost\"", 0), 0u);
    // Entry 2 because the verdict on the file and the channel finding come before it. The scan
    // transponder is counted from 0 here: the last of four is 3.
    EXPECT_EQ(lines(check.out).at(2),
              "scan transponder 3 (11000 MHz H, 27500 kS/s): no satellite has its Id 131");
}

// The reader the export tests trust: it takes what RFC 4180 allows and nothing else.
struct CsvReadCase {
    std::string text;
    std::vector<csv::Record> records;
    // When false, the reader has to set an error and return no records, not even those read before
    // the fault.
    bool wellFormed;
};
class CsvReaderTest : public testing::TestWithParam<CsvReadCase> {};

TEST_P(CsvReaderTest, ReadsOnlyWellFormedCsv) {
    const csv::Document doc = csv::read(GetParam().text);
    EXPECT_EQ(doc.error.empty(), GetParam().wellFormed) << doc.error;
    EXPECT_EQ(doc.records, GetParam().records);
}

// The second case has a comma, a doubled quote and a line break in one field, all of which must
// come back as data. Refused are a bare LF as line end, a last record without CR LF, a quote
// inside an unquoted field, text after a closing quote, a quote never closed and a lone CR.
INSTANTIATE_TEST_SUITE_P(
    Texts, CsvReaderTest,
    testing::Values(CsvReadCase{"a,b\r\n,c\r\n", {{"a", "b"}, {"", "c"}}, true},
                    CsvReadCase{"\"x,\"\"y\"\"\r\nz\",1\r\n", {{"x,\"y\"\r\nz", "1"}}, true},
                    CsvReadCase{"a,b\n", {}, false}, CsvReadCase{"a,b", {}, false},
                    CsvReadCase{"a\"b\r\n", {}, false}, CsvReadCase{"\"a\"b\r\n", {}, false},
                    CsvReadCase{"\"open\r\n", {}, false}, CsvReadCase{"a\rb\r\n", {}, false}));

// Takes the listing through the reader and back to plain names: the doubled quotes of the radio
// channel have to be single again, and its comma must not split the field. The order is that of
// channel numbers.
TEST_F(CliTest, ListCsvReadsBackWithTheNamesAsStored) {
    const csv::Document doc = csv::read(run({"list", "FILE", "--csv", "--view", "all"}).out);
    EXPECT_EQ(doc.error, "");
    EXPECT_EQ(csv::column(doc, "name"),
              (std::vector<std::string>{"Radio, \"One\"", "Das Erste", "Lost", "Data"}));
}

// RFC 4180: every record, the header's too, ends with CR LF, and a line break inside a field is kept.
TEST(CsvRecords, EndWithCrLf) {
    std::ostringstream out;
    // The rows are not stored in the table but pushed into the sink by a function when it is
    // written. Of each column's two titles, CSV prints the first, so the header is "a,b" and not
    // "A,B".
    const orbitax::Table table{{{"a", "A"}, {"b", "B"}}, [](const orbitax::RowSink& sink) {
                                   sink({"1", "two\nlines"});
                                   sink({"", "x"});
                               }};
    orbitax::writeCsv(table, out);
    // The break within the quoted field stays a single LF while the records end in CR LF, and the
    // empty first cell of the last row leaves just its comma.
    EXPECT_EQ(out.str(), "a,b\r\n1,\"two\nlines\"\r\n,x\r\n");
}

}  // namespace
