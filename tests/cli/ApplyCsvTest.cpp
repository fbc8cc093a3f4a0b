// orbitax apply-csv: the counts and OUT on success; on a faulty sheet every fault as CSV:LINE, status 2
// and no OUT.
#include <sstream>

#include "listings/Listings.h"
#include "tests/cli/CliTest.h"

namespace {

// Exports the fixture's channels as a sheet, edits the text by search and replace, and has
// apply-csv write it back. Starting from a real export means that each difference in the counts,
// the saved database or the messages comes from the edit made in the test. On success the output
// is compared with the counts and OUT is loaded again; on a fault standard output stays empty and
// OUT must not exist.
class ApplyCsvTest : public CliTest {
  protected:
    std::string exportedCsv() {
        auto db = load(fixture());
        db->SelectView(ViewAll, 0);
        std::ostringstream out;
        orbitax::writeCsv(orbitax::channelTable(*db), out);
        return out.str();
    }
    // Each call overwrites the same list.csv, so a test has one sheet at a time.
    std::string sheet(const std::string& text) {
        writeBytes(path("list.csv"), text);
        return path("list.csv");
    }
};

// The text is compared whole, column spacing included. The last count is fixed at 0, since no
// sheet here adds a list.
std::string counts(unsigned rows, unsigned renumbered, unsigned renamed, unsigned pids) {
    return "Rows:                     " + std::to_string(rows) +
           "\nRenumbered:               " + std::to_string(renumbered) +
           "\nRenamed:                  " + std::to_string(renamed) +
           "\nNew PIDs:                 " + std::to_string(pids) + "\nNew favourite lists:      0\n";
}

TEST_F(ApplyCsvTest, AnUnchangedSheetSavesTheSameBytes) {
    const Result r = run({"apply-csv", "FILE", sheet(exportedCsv()), "OUT"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, counts(4, 0, 0, 0));
    EXPECT_EQ(readBytes(out()), readBytes(fixture()));
}

TEST_F(ApplyCsvTest, PrintsTheCountsOfTheEditsAndSavesThem) {
    std::string csv = exportedCsv();
    // Das Erste (2) and Lost (3) swap their numbers; Data is renamed.
    csv.replace(csv.find(",2,Das Erste,"), 13, ",3,Das Erste,");
    // After the first replacement two rows carry number 3, so the search needs the name to find
    // the right one. Text that is not found makes replace throw, so a changed export cannot pass
    // unnoticed.
    csv.replace(csv.find(",3,Lost,"), 8, ",2,Lost,");
    csv.replace(csv.find(",Data,"), 6, ",Daten,");
    const Result r = run({"apply-csv", "FILE", sheet(csv), "OUT"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, counts(4, 2, 1, 0));
    const auto db = load(out());
    // The channels keep their places in the array and only Number changes: Das Erste is still at
    // 0, Lost at 2.
    EXPECT_EQ(db->Channels[0].Number, 3);
    EXPECT_EQ(db->Channels[2].Number, 2);
    EXPECT_EQ(std::string(db->Channels[3].Name), "Daten");
}

TEST_F(ApplyCsvTest, TellsEveryFaultWithItsLineAndWritesNoOut) {
    std::string csv = exportedCsv();
    csv.replace(csv.find(",Das Erste,"), 11, ",\"" + std::string(30, 'x') + "\",");
    // The service id ends its row, so matching up to the line break keeps the search off a 500 in
    // another column.
    csv.replace(csv.find(",500\r\n"), 6, ",501\r\n");
    const std::string file = sheet(csv);
    const Result r = run({"apply-csv", "FILE", file, "OUT"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Both faults come out of one run, in the order of their lines, followed by one closing line.
    EXPECT_EQ(
        lines(r.err),
        (std::vector<std::string>{
            "orbitax: " + file + ":3: the name \"" + std::string(30, 'x') + "\" is longer than 23 characters",
            "orbitax: " + file + ":5: no channel with service id 501 on that transponder",
            "orbitax: nothing was applied from " + file + "; " + out() + " was not written"}));
    EXPECT_FALSE(std::filesystem::exists(out()));
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    int status;
};

class ApplyCsvUsageTest : public ApplyCsvTest, public testing::WithParamInterface<UsageCase> {};

TEST_P(ApplyCsvUsageTest, RefusesWithoutWritingOut) {
    writeBytes(path("list.csv"), exportedCsv());
    std::vector<std::string> args = GetParam().args;
    for (auto& a : args)
        if (a == "CSV") a = path("list.csv");
    const Result r = run(args);
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    EXPECT_NE(r.err, "");
    EXPECT_FALSE(std::filesystem::exists(out()));
}

// A file that cannot be opened, or is no database, gives 1; wrong usage or a faulty sheet gives 2.
// BAD therefore ends in 1 as the database and in 2 as the sheet.
INSTANTIATE_TEST_SUITE_P(
    Usage, ApplyCsvUsageTest,
    testing::Values(UsageCase{"TooFewArguments", {"apply-csv", "FILE", "CSV"}, 2},
                    UsageCase{"NoDatabase", {"apply-csv", "BAD", "CSV", "OUT"}, 1},
                    UsageCase{"NoSheet", {"apply-csv", "FILE", "/nonexistent/list.csv", "OUT"}, 1},
                    UsageCase{"NotASheet", {"apply-csv", "FILE", "BAD", "OUT"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
