// An edited channel export read back: an unchanged one changes no byte, each edit a user makes in a
// spreadsheet gives exactly that change, and each fault is told with its line while nothing is applied.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "listings/ChannelCsv.h"
#include "listings/CsvRead.h"
#include "listings/Listings.h"
#include "model/Names.h"
#include "tests/cli/CliTest.h"

using orbitax::applyChannelCsv;

namespace {

// The export's records, edited by channel index and column name, and written again as the export does.
class Sheet {
  public:
    // Only the fields of each record are kept, with the header as rows[0], so that cells can be
    // looked up by column name.
    explicit Sheet(const std::string& csv) {
        for (auto& r : orbitax::readCsv(csv).records) rows.push_back(r.fields);
    }
    // Gives a reference, so a test edits the cell in place. The row is found by what its index
    // cell holds at that moment, so an edit of "index" has to be the last one on its row: once it
    // is "", a further cell(1, ...) finds nothing and reports a failure.
    std::string& cell(unsigned channel, const std::string& column) {
        return rows[place(channel)][col(column)];
    }
    unsigned line(unsigned channel) const { return static_cast<unsigned>(place(channel)) + 1; }
    // The value is asked for by the row's index cell and not by its position, because the rows do
    // not stand in channel order. Call it before any edit of "index", as std::stoul throws on an
    // empty cell.
    void addColumn(const std::string& name, const std::function<std::string(unsigned)>& value) {
        rows[0].push_back(name);
        for (size_t r = 1; r < rows.size(); ++r) rows[r].push_back(value(std::stoul(rows[r][col("index")])));
    }
    void dropColumn(const std::string& name) {
        // Looked up once before the loop, since the first pass already takes the name out of the
        // header.
        const size_t c = col(name);
        for (auto& r : rows) r.erase(r.begin() + static_cast<long>(c));
    }
    // As the export writes it, or as a spreadsheet of a semicolon locale does: every field quoted.
    std::string csv(char separator = ',') const {
        std::ostringstream out;
        for (const auto& r : rows) {
            // The comma form goes through the export's own writer, so it quotes just as the export
            // does. Any other separator is written by hand below.
            if (separator == ',') {
                orbitax::writeCsvRecord(r, out);
                continue;
            }
            for (size_t f = 0; f < r.size(); ++f) {
                std::string quoted = "\"";
                // A quote inside a field is doubled, so Radio, "One" is written as "Radio,
                // ""One""" and reads back as one field.
                for (char ch : r[f]) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
                // The string already begins with its opening quote, so only the closing one is
                // added here. The separator precedes every field but the first.
                out << (f ? std::string(1, separator) : std::string()) << quoted << '"';
            }
            out << "\r\n";
        }
        return out.str();
    }

  private:
    // A wrong column name fails the test without stopping it, as a function that returns a value
    // cannot use ASSERT. The 0 returned keeps the caller's reference inside the row.
    size_t col(const std::string& name) const {
        for (size_t c = 0; c < rows[0].size(); ++c)
            if (rows[0][c] == name) return c;
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
    // Starts after the header and compares text, so an emptied index cell matches no channel. On
    // failure it returns 0, the header row, which exists in every sheet made from an export.
    size_t place(unsigned channel) const {
        for (size_t r = 1; r < rows.size(); ++r)
            if (rows[r][col("index")] == std::to_string(channel)) return r;
        ADD_FAILURE() << "no row for channel " << channel;
        return 0;
    }
    // The header, then the records in the order of the file. Each row must be as wide as the
    // header, since a column's position is taken from there and used on all rows.
    std::vector<std::vector<std::string>> rows;
};

// The view of all channels is selected because the tests also edit channels 1 and 3, which are not
// TV and would be absent from the fixture's TV view.
std::unique_ptr<TChannelDb> fixtureDb() {
    auto db = std::make_unique<TChannelDb>();
    buildFixture(*db);
    db->SelectView(ViewAll, 0);
    return db;
}

std::string exported(const TChannelDb& db) {
    std::ostringstream out;
    orbitax::writeCsv(orbitax::channelTable(db), out);
    return out.str();
}

// The lists that hold the channel, from 0, as the favourites column takes them.
std::string memberships(const TChannelDb& db, unsigned channel) {
    // Ascending and parted by one blank. In the fixture channels 0 and 2 give "0", while channels
    // 1 and 3 give an empty cell.
    std::string lists;
    for (unsigned l = 0; l < db.FavListCount(); ++l)
        if (db.IsInFav(static_cast<uint8_t>(l), static_cast<uint16_t>(channel)))
            lists += (lists.empty() ? "" : " ") + std::to_string(l);
    return lists;
}

// Comparing the saved bytes covers the whole database at once, so a side effect on a field that no
// test names shows up too.
std::vector<uint8_t> saved(TChannelDb& db) {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(db.SaveToBytes(bytes), 0);
    return bytes;
}

// Takes Latin-1 bytes, not the UTF-8 of the CSV. The limit of 23 is the same one the NameTooLong
// case expects in its message.
void setName(TChannelDb& db, unsigned c, const char* name) { storeName(db.Channels[c].Name, name, 23); }

TEST(ChannelCsvRoundTrip, AnUnchangedExportChangesNoByteInEachSpreadsheetForm) {
    auto db = fixtureDb();
    Sheet sheet(exported(*db));
    // The bare export in the loop below goes without this column and the other three forms carry
    // it, so both a missing column and unchanged lists must leave the memberships alone.
    sheet.addColumn("favourites", [&](unsigned c) { return memberships(*db, c); });
    // The UTF-8 byte order mark, which some spreadsheets put before the header. Left in place, it
    // would become part of the first column's name.
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& csv : {exported(*db), sheet.csv(), sheet.csv(';'), bom + sheet.csv(';')}) {
        const auto result = applyChannelCsv(*db, csv, "f.csv");
        ASSERT_TRUE(result.db) << testing::PrintToString(result.errors);
        EXPECT_EQ(saved(*result.db), saved(*db));
        // All four rows are counted as read although none changes anything; the other counts take
        // changes only.
        EXPECT_EQ(result.counts.rows, 4u);
        EXPECT_EQ(result.counts.renumbered + result.counts.renamed + result.counts.newPids +
                      result.counts.newFavourites,
                  0u);
    }
}

struct EditCase {
    // Becomes the end of the test's name, where gtest accepts only letters, digits and
    // underscores, and must differ from the other cases.
    const char* name;
    std::function<void(Sheet&)> edit;       // in the spreadsheet
    std::function<void(TChannelDb&)> made;  // the same change made in the model
};

class ChannelCsvEditTest : public testing::TestWithParam<EditCase> {};

// Makes the same change twice, through the CSV and directly in a copy of the model, and compares
// the saved bytes of both.
TEST_P(ChannelCsvEditTest, GivesExactlyTheEdit) {
    auto db = fixtureDb();
    Sheet sheet(exported(*db));
    sheet.addColumn("favourites", [&](unsigned c) { return memberships(*db, c); });
    GetParam().edit(sheet);
    const auto result = applyChannelCsv(*db, sheet.csv(), "f.csv");
    ASSERT_TRUE(result.db) << testing::PrintToString(result.errors);
    auto expected = std::make_unique<TChannelDb>(*db);
    GetParam().made(*expected);
    EXPECT_EQ(saved(*result.db), saved(*expected));
    // Guards against a case whose two halves both do nothing, which would pass the comparison
    // above.
    EXPECT_NE(saved(*result.db), saved(*db));
}

// The CSV holds the letter as the two UTF-8 bytes C3 B6, and the database must hold the single
// Latin-1 byte F6.
void renamed(Sheet& s) { s.cell(0, "name") = "Das Zw\xC3\xB6lfte"; }
void renamedDb(TChannelDb& db) { setName(db, 0, "Das Zw\xF6lfte"); }
// Channel 0 goes from 2 to 3 and channel 2 from 3 to 2. Halfway through, both would hold the same
// number, so the case passes only if repeats are judged after all rows are taken in.
void swapped(Sheet& s) { std::swap(s.cell(0, "number"), s.cell(2, "number")); }
// The receiver stays on Das Erste, its current channel (row 1 of the TV view), now on row 2.
void swappedDb(TChannelDb& db) {
    std::swap(db.Channels[0].Number, db.Channels[2].Number);
    // The argument is a row of the view, not a channel index: channel 2 is Lost, which moves to
    // row 1.
    db.SetCurrentChannel(2);
}
// Touches two rows, with audio_pid going from 201 to 211 and ca from 5 to 0, so a value that is
// cleared counts as an edit like one that is replaced.
void pids(Sheet& s) {
    s.cell(1, "audio_pid") = "211";
    s.cell(1, "pmt_pid") = "77";
    s.cell(0, "ca") = "0";
}
void pidsDb(TChannelDb& db) {
    db.Channels[1].AudioPid = 211;
    db.Channels[1].PmtPid = 77;
    db.Channels[0].Ca = 0;
}
// Channel 1 starts in no list. It joins list 0 behind its members 2 and 0, and becomes the first
// member of list 1.
void favAdded(Sheet& s) { s.cell(1, "favourites") = "0 1"; }
void favAddedDb(TChannelDb& db) {
    db.AddToFav(0, 1);
    db.AddToFav(1, 1);
}
// An empty cell takes the channel out of its lists, here list 0, which keeps channel 0. That
// differs from a missing column, which changes nothing.
void favGone(Sheet& s) { s.cell(2, "favourites") = ""; }
void favGoneDb(TChannelDb& db) { db.RemoveFromFav(0, 2); }

INSTANTIATE_TEST_SUITE_P(
    Edits, ChannelCsvEditTest,
    testing::Values(EditCase{"RenamedLatin1", renamed, renamedDb},
                    EditCase{"RenumberedPair", swapped, swappedDb}, EditCase{"ChangedPids", pids, pidsDb},
                    EditCase{"FavouriteAdded", favAdded, favAddedDb},
                    EditCase{"FavouriteTakenAway", favGone, favGoneDb},
                    EditCase{"AllAtOnce",
                             [](Sheet& s) {
                                 renamed(s);
                                 swapped(s);
                                 pids(s);
                                 favAdded(s);
                                 favGone(s);
                             },
                             [](TChannelDb& db) {
                                 renamedDb(db);
                                 swappedDb(db);
                                 pidsDb(db);
                                 favAddedDb(db);
                                 favGoneDb(db);
                             }},
                    // Without an index (or with one that now names another service) the service id and
                    // transponder find the channel; the transponder columns themselves change nothing.
                    EditCase{"MatchedWithoutIndex",
                             [](Sheet& s) {
                                 renamed(s);
                                 s.cell(1, "name") = "R1";
                                 // Comes after the row's name edit, because cell finds the row by
                                 // this value. Service id 300 and its transponder must now lead to
                                 // channel 1.
                                 s.cell(1, "index") = "";
                                 // The fixture has 11836 here, so the row is still expected to
                                 // find Das Erste with the frequency 1 MHz off and another symbol
                                 // rate and tp, and its transponder must stay as it was.
                                 s.cell(0, "frequency_mhz") = "11837";
                                 s.cell(0, "symbol_rate") = "1000";
                                 s.cell(0, "tp") = "1";
                                 // Index 3 is Data with service id 500, while this row says 28106,
                                 // so the index must give way to the service id.
                                 s.cell(0, "index") = "3";
                             },
                             [](TChannelDb& db) {
                                 renamedDb(db);
                                 setName(db, 1, "R1");
                             }},
                    EditCase{"TvBecomesRadioOnAFreeNumber",
                             [](Sheet& s) {
                                 // The audio PID 102 stays, which makes the channel radio once its
                                 // video PID is 0. No channel of the fixture holds number 7.
                                 s.cell(0, "video_pid") = "0";
                                 s.cell(0, "number") = "7";
                             },
                             [](TChannelDb& db) {
                                 db.Channels[0].VideoPid = 0;
                                 db.Channels[0].Number = 7;
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    std::function<void(Sheet&)> edit;
    std::vector<std::pair<int, std::string>> errors;  // channel whose row is at fault (-1 the header)
};

class ChannelCsvFaultTest : public testing::TestWithParam<FaultCase> {};

// The whole error list is compared, so an extra fault, a missing one or a different order fails
// the case as much as a wrong text does.
TEST_P(ChannelCsvFaultTest, TellsEveryFaultWithItsLineAndAppliesNothing) {
    auto db = fixtureDb();
    Sheet sheet(exported(*db));
    sheet.addColumn("favourites", [&](unsigned c) { return memberships(*db, c); });
    // A copy from before the edit, because line() needs the index cells, which some cases empty or
    // change.
    Sheet lines = sheet;
    GetParam().edit(sheet);
    const auto result = applyChannelCsv(*db, sheet.csv(), "dir/f.csv");
    EXPECT_FALSE(result.db);
    std::vector<std::string> expected;
    for (const auto& [channel, why] : GetParam().errors)
        expected.push_back("dir/f.csv:" + std::to_string(channel < 0 ? 1 : lines.line(channel)) + ": " + why);
    EXPECT_EQ(result.errors, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ChannelCsvFaultTest,
    testing::Values(
        FaultCase{"MatchesNothing",
                  [](Sheet& s) { s.cell(3, "service_id") = "501"; },
                  {{3, "no channel with service id 501 on that transponder"}}},
        FaultCase{"OtherTransponder",
                  [](Sheet& s) {
                      // Data is on transponder 0, which is horizontal. With V and no index,
                      // nothing on 11836 V carries service id 500.
                      s.cell(3, "polarisation") = "V";
                      s.cell(3, "index") = "";
                  },
                  {{3, "no channel with service id 500 on that transponder"}}},
        FaultCase{"NumberOutOfRange",
                  [](Sheet& s) { s.cell(0, "number") = "0"; },
                  {{0, "number \"0\" is no number from 1 to 65535"}}},
        FaultCase{"PidNoNumber",
                  [](Sheet& s) { s.cell(1, "ttx_pid") = "12a"; },
                  {{1, "ttx_pid \"12a\" is no number from 0 to 65535"}}},
        FaultCase{"PidTooLarge",
                  [](Sheet& s) { s.cell(1, "video_pid") = "65536"; },
                  {{1, "video_pid \"65536\" is no number from 0 to 65535"}}},
        FaultCase{"NameNotLatin1",
                  [](Sheet& s) { s.cell(0, "name") = "\xCE\xA9mega"; },
                  {{0, "the name \"\xCE\xA9mega\" is not Latin-1 text"}}},
        FaultCase{"NameWithControl",
                  [](Sheet& s) { s.cell(0, "name") = "a\tb"; },
                  {{0, "the name \"a\tb\" is not Latin-1 text"}}},
        FaultCase{"NameTooLong",
                  [](Sheet& s) { s.cell(0, "name") = std::string(24, 'x'); },
                  {{0, "the name \"" + std::string(24, 'x') + "\" is longer than 23 characters"}}},
        FaultCase{"RepeatedNumber",
                  [](Sheet& s) { s.cell(2, "number") = "2"; },
                  {{2, "number 2 is held by 1 other channel(s) of the TV view"}}},
        FaultCase{"RepeatedByBecomingTv",
                  [](Sheet& s) {
                      // Channel 1 is radio until it gets a video PID. Only then does its number 2
                      // clash with Das Erste in the TV view.
                      s.cell(1, "video_pid") = "99";
                      s.cell(1, "number") = "2";
                  },
                  {{1, "number 2 is held by 1 other channel(s) of the TV view"}}},
        // Data (4) is neither TV nor radio; Lost, without its PIDs, joins it and takes its number.
        FaultCase{"RepeatedAmongTheRest",
                  [](Sheet& s) {
                      s.cell(2, "number") = "4";
                      s.cell(2, "video_pid") = "0";
                      s.cell(2, "audio_pid") = "0";
                  },
                  {{2, "number 4 is held by 1 other channel(s) that is neither TV nor radio"}}},
        FaultCase{"SameChannelTwice",
                  [](Sheet& s) {
                      s.cell(3, "service_id") = "28106";
                      s.cell(3, "index") = "0";
                  },
                  {{3, "the channel of line 3 again"}}},
        FaultCase{"NoSuchFavouriteList",
                  [](Sheet& s) { s.cell(1, "favourites") = "0 2"; },
                  {{1, "favourites \"0 2\": \"2\" names no favourite list (the file has 2, from 0)"}}},
        FaultCase{"MissingColumn",
                  [](Sheet& s) { s.dropColumn("number"); },
                  {{-1, "the column \"number\" is missing"}}},
        FaultCase{"EveryFaultNotOnlyTheFirst",
                  [](Sheet& s) {
                      s.cell(0, "name") = std::string(30, 'y');
                      s.cell(1, "pcr_pid") = "-1";
                      s.cell(2, "number") = "2";
                      s.cell(3, "service_id") = "1";
                  },
                  {{1, "pcr_pid \"-1\" is no number from 0 to 65535"},
                   {0, "the name \"" + std::string(30, 'y') + "\" is longer than 23 characters"},
                   {2, "number 2 is held by 1 other channel(s) of the TV view"},
                   {3, "no channel with service id 1 on that transponder"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
