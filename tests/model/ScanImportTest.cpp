// Importing a tuning file into a satellite's list: what is added, what is there already, what the receiver
// cannot hold or has no room for; and the batch add that must leave the array as single adds do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "model/ChannelDb.h"
#include "model/ScanImport.h"
#include "tests/support/DbSetup.h"
#include "tests/support/DbTest.h"

namespace {

using dbsetup::listFrequencies;
using dbsetup::makeScanTp;
using Freqs = std::vector<uint16_t>;

// Gives the entries as raw bytes, so a comparison covers whole records and not only the fields
// that have an accessor. The empty case skips the copy because data() of an empty vector may be
// null, which memcpy must not be given even for a length of 0.
std::vector<uint8_t> bytesOf(const std::vector<TScanTpRec>& entries) {
    std::vector<uint8_t> bytes(entries.size() * sizeof(TScanTpRec));
    if (!entries.empty()) std::memcpy(bytes.data(), entries.data(), bytes.size());
    return bytes;
}

// Satellites 1 (Id 300) and 2 (Id 301) with lists; 3 (Id 600) is one no 9-bit SatId can name.
class ScanImport : public DbTest {
  protected:
    // The cases below rely on these values. Satellite 1 holds 10719 MHz V 27500 as TP# 1 and 11000
    // MHz with the stored polarisation 2 as TP# 2; satellite 2 holds just 12000 MHz. The total of
    // three entries is checked again by the test of refused batches.
    void SetUp() override {
        dbsetup::setSatellites(db(), {{300, "A"}, {301, "B"}, {600, "Wide"}});
        dbsetup::setScanTps(db(), {makeScanTp(300, 10719, 27500, 1), makeScanTp(300, 11000, 22000, 2),
                                   makeScanTp(301, 12000, 27500, 0)});
    }
    // Parses the text and plans it against the fixture's lists without applying anything. The
    // check is EXPECT_EQ because a fatal assertion cannot be used in a function that returns a
    // value; after a failure the caller still gets the plan, in whatever state it was left.
    ScanImportPlan plan(const std::string& text, unsigned satellite = 1) {
        ScanImportPlan p;
        EXPECT_EQ(PlanScanImport(db(), satellite, ParseScanTable(text), p), ScanImportPlanned);
        return p;
    }
};

enum class Goes { Add, Present, CannotHold };

// One transponder line, the part of the plan it must land in and the exact reason given there. An
// entry to be added has an empty reason.
struct PlaceCase {
    const char* what;
    std::string line;
    Goes goes;
    std::string reason;
};

class OneEntryGoes : public ScanImport, public testing::WithParamInterface<PlaceCase> {};

// The three parts must hold one entry between them and the expected part must hold one, so the
// other two are proved empty. The room check is separate: the list is nearly empty here, so
// nothing may be turned away for lack of space.
TEST_P(OneEntryGoes, ToItsPartOfThePlan) {
    const PlaceCase& c = GetParam();
    const ScanImportPlan p = plan(c.line);
    const auto& part = c.goes == Goes::Add ? p.toAdd : (c.goes == Goes::Present ? p.present : p.cannotHold);
    EXPECT_EQ(p.toAdd.size() + p.present.size() + p.cannotHold.size(), 1u) << c.what;
    ASSERT_EQ(part.size(), 1u) << c.what;
    EXPECT_EQ(part[0].reason, c.reason) << c.what;
    EXPECT_TRUE(p.noRoom.empty());
}

// The end of the reason that both APSK cases share. The name of the modulation goes in front,
// which gives "16APSK: the receiver knows ...".
const std::string NotHeld = ": the receiver knows DVB-S and DVB-S2 with QPSK or 8PSK only";

// Units are cut down to whole MHz and kS/s before comparing and range checking: 10719999 kHz is
// 10719 MHz and matches TP# 1, 13875999 kHz is 13875 MHz and still fits, 924999 kHz is 924 MHz and
// does not. The range must be checked before the value is narrowed to 16 bits, since 70000 MHz
// would wrap to 4464 and look valid. FEC, system and modulation do not make an entry new: R 8PSK
// 2/3 still matches the stored V entry.
INSTANTIATE_TEST_SUITE_P(
    Satellite1, OneEntryGoes,
    testing::Values(
        PlaceCase{"a new frequency", "S 11500000 H 27500000 3/4", Goes::Add, ""},
        PlaceCase{"the same, other polarisation", "S 10719000 H 27500000 3/4", Goes::Add, ""},
        PlaceCase{"the same, other symbol rate", "S 10719000 V 22000000 3/4", Goes::Add, ""},
        PlaceCase{"another satellite's entry", "S 12000000 H 27500000", Goes::Add, ""},
        PlaceCase{"the same three values", "S 10719000 V 27500000 5/6", Goes::Present,
                  "already in the list as TP# 1"},
        PlaceCase{"the same to the whole MHz and kS/s", "S2 10719999 R 27500999 2/3 AUTO 8PSK", Goes::Present,
                  "already in the list as TP# 1"},
        PlaceCase{"V against a stored polarisation 2, which the page shows as V", "S 11000000 V 22000000",
                  Goes::Present, "already in the list as TP# 2"},
        PlaceCase{"16APSK", "S2 11500000 H 27500000 3/4 AUTO 16APSK", Goes::CannotHold, "16APSK" + NotHeld},
        PlaceCase{"32APSK", "S2 11500000 H 27500000 3/4 AUTO 32APSK", Goes::CannotHold, "32APSK" + NotHeld},
        PlaceCase{"below the lowest frequency", "S 924999 H 27500000", Goes::CannotHold,
                  "frequency 924 MHz is outside 925 to 13875 MHz"},
        PlaceCase{"above the highest frequency", "S 13876000 H 27500000", Goes::CannotHold,
                  "frequency 13876 MHz is outside 925 to 13875 MHz"},
        PlaceCase{"a frequency beyond 16 bits", "S 70000000 H 27500000", Goes::CannotHold,
                  "frequency 70000 MHz is outside 925 to 13875 MHz"},
        PlaceCase{"below the lowest symbol rate", "S 11500000 H 999999", Goes::CannotHold,
                  "symbol rate 999 kS/s is outside 1000 to 45000 kS/s"},
        PlaceCase{"above the highest symbol rate", "S 11500000 H 45001000", Goes::CannotHold,
                  "symbol rate 45001 kS/s is outside 1000 to 45000 kS/s"},
        PlaceCase{"the lowest values", "S 925000 H 1000000", Goes::Add, ""},
        PlaceCase{"the highest values", "S 13875999 V 45000999", Goes::Add, ""}));

// The text of a section's four values and the codes the planned entry must carry for them. FEC and
// system are checked together because the same FEC text gives different codes under different
// systems.
struct RuleCase {
    std::string system, modulation, fec, pilot;
    unsigned systemCode, fecCode, pilotBit;
};

class ImportRules : public ScanImport, public testing::WithParamInterface<RuleCase> {};

// Frequency, symbol rate and polarisation are the same in each case, so only the coding rules
// vary. The entry must already carry SatId 300, the Id of satellite 1, when it is planned, and not
// first when it is applied.
TEST_P(ImportRules, AreThoseOfAnEntryMadeByHand) {
    const RuleCase& c = GetParam();
    const ScanImportPlan p =
        plan("[x]\nDELIVERY_SYSTEM = " + c.system + "\nFREQUENCY = 11500000\nPOLARIZATION = V\n" +
             "SYMBOL_RATE = 27500000\nMODULATION = " + c.modulation + "\nINNER_FEC = " + c.fec +
             "\nPILOT = " + c.pilot + "\n");
    ASSERT_EQ(p.toAdd.size(), 1u);
    const TScanTpRec& e = p.toAdd[0].entry;
    EXPECT_EQ(e.FrequencyMhz, 11500);
    EXPECT_EQ(e.SymbolRate, 27500);
    EXPECT_EQ(polarisation(e), 1u);
    EXPECT_EQ(systemCode(e), c.systemCode);
    EXPECT_EQ(fec(e), c.fecCode);
    EXPECT_EQ(pilot(e), c.pilotBit);
    EXPECT_EQ(bit2(e), 1u) << "as a new entry of the page";
    EXPECT_EQ(satId(e), 300u);
    EXPECT_EQ(spare21(e), 0u);
}

// A FEC that the system does not offer is replaced, not refused. Under DVB-S2 it becomes 3/4: 7/8
// and AUTO with QPSK, 1/2 and 4/5 with 8PSK. Under DVB-S it becomes automatic, as 3/5, 9/10 and
// 1/4 show. A FEC that does fit is kept, such as 9/10 with DVB-S2 QPSK or 7/8 with DVB-S.
INSTANTIATE_TEST_SUITE_P(
    SystemsAndFecs, ImportRules,
    testing::Values(RuleCase{"DVBS2", "QPSK", "7/8", "OFF", SystemDvbS2Qpsk, FecCode34, 0},
                    RuleCase{"DVBS2", "QPSK", "AUTO", "OFF", SystemDvbS2Qpsk, FecCode34, 0},
                    RuleCase{"DVBS2", "QPSK", "9/10", "ON", SystemDvbS2Qpsk, FecCode910, 1},
                    RuleCase{"DVBS2", "PSK/8", "1/2", "OFF", SystemDvbS28psk, FecCode34, 0},
                    RuleCase{"DVBS2", "PSK/8", "4/5", "OFF", SystemDvbS28psk, FecCode34, 0},
                    RuleCase{"DVBS2", "PSK/8", "3/5", "ON", SystemDvbS28psk, FecCode35, 1},
                    RuleCase{"DVBS", "QPSK", "3/5", "OFF", SystemDvbS, FecCodeAuto, 0},
                    RuleCase{"DVBS", "QPSK", "9/10", "OFF", SystemDvbS, FecCodeAuto, 0},
                    RuleCase{"DVBS", "QPSK", "7/8", "OFF", SystemDvbS, FecCode78, 0},
                    RuleCase{"DVBS", "AUTO", "1/4", "OFF", SystemDvbS, FecCodeAuto, 0}));

TEST_F(ScanImport, ARepeatWithinTheFileIsPresentAndNamesTheFirstLine) {
    const ScanImportPlan p = plan(
        "S 11500000 H 27500000 3/4\n"
        "S 11600000 H 27500000 3/4\n"
        "S2 11500500 L 27500000 2/3 AUTO 8PSK\n"
        "S 11500000 H 27500000 3/4\n");
    ASSERT_EQ(p.toAdd.size(), 2u);
    ASSERT_EQ(p.present.size(), 2u);
    EXPECT_EQ(p.present[0].source.line, 3u);
    EXPECT_EQ(p.present[0].reason, "repeats the transponder of line 1");
    EXPECT_EQ(p.present[1].source.line, 4u);
    EXPECT_EQ(p.present[1].reason, "repeats the transponder of line 1");
}

TEST_F(ScanImport, AnEntryTheReceiverCannotHoldDoesNotHideALaterRepeat) {
    const ScanImportPlan p = plan("S2 11500000 H 27500000 3/4 AUTO 16APSK\nS 11500000 H 27500000 3/4\n");
    ASSERT_EQ(p.toAdd.size(), 1u);
    EXPECT_EQ(p.toAdd[0].source.line, 2u);
}

TEST_F(ScanImport, AFullListTakesWhatFitsAndSaysWhatDidNot) {
    std::vector<TScanTpRec> entries;
    // Fills the list to two below the limit of 8191, so 8189 entries from 1000 to 9188 MHz, each
    // at 2000 kS/s. The modulo and the division keep the entries distinct and below 13000 MHz even
    // if the limit should grow past 12000, so they cannot meet the 13800 MHz lines of the file.
    for (unsigned i = 0; i < TChannelDb::MaxScanTpsPerSatellite - 2; ++i)
        entries.push_back(makeScanTp(300, static_cast<uint16_t>(1000 + i % 12000),
                                     static_cast<uint16_t>(2000 + i / 12000)));
    dbsetup::setScanTps(db(), entries);
    const ScanImportPlan p = plan(
        "S 1000000 H 2000000\n"  // present: the first entry
        "S 13800000 V 44000000\nS 13801000 V 44000000\nS 13802000 V 44000000\nS 13803000 V 44000000\n");
    EXPECT_EQ(p.present.size(), 1u);
    ASSERT_EQ(p.toAdd.size(), 2u);
    ASSERT_EQ(p.noRoom.size(), 2u);
    EXPECT_EQ(p.noRoom[0].source.line, 4u);
    EXPECT_EQ(p.noRoom[0].reason, "the list would hold more than 8191 entries");
    ASSERT_EQ(ApplyScanImport(db(), 1, p), 0);
    EXPECT_EQ(db().ScanTpCount(1), TChannelDb::MaxScanTpsPerSatellite);
}

// Each case has one ground for refusal, and both the code and its text are checked. Id 600 is too
// wide because nine bits reach only 511. In the last case the good first line does not help: one
// line that cannot be read refuses the whole file.
TEST_F(ScanImport, IsRefusedForWhatCannotTakeIt) {
    struct Case {
        unsigned satellite;
        std::string text;
        int result;
        std::string says;
    };
    for (const Case& c : {Case{0, "S 11500000 H 27500000", ScanImportNoSatellite,
                               "satellite 0 is the placeholder, which has no transponder list"},
                          Case{4, "S 11500000 H 27500000", ScanImportNoSatellite, "there is no satellite 4"},
                          Case{3, "S 11500000 H 27500000", ScanImportIdTooWide,
                               "satellite 3 has the Id 600, which is wider than the 9 bits by which a "
                               "transponder entry names its "
                               "satellite"},
                          Case{1, "S 11500000 H 27500000\nnonsense\n", ScanImportFileProblems,
                               "the file has lines that are no part of a tuning file"}}) {
        ScanImportPlan p;
        // A marker entry in the plan: if planning cleared or filled the plan before it refused,
        // the size would no longer be 1.
        p.toAdd.resize(1);
        EXPECT_EQ(PlanScanImport(db(), c.satellite, ParseScanTable(c.text), p), c.result) << c.says;
        EXPECT_EQ(p.toAdd.size(), 1u) << "a refused plan is left alone";
        EXPECT_EQ(ScanImportRefusalText(db(), c.satellite, c.result), c.says);
    }
}

// --- The batch add -------------------------------------------------------------------------------------

// The entry AddScanTp appends: found again by its bytes to put the wanted one in its place.
TScanTpRec defaultEntry(uint32_t id) {
    // These values must match what AddScanTp writes byte for byte. If its defaults change, the
    // search in addOneByOne finds no row, the wanted entry is not written, and the batch
    // comparison fails.
    return dbsetup::makeTunedScanTp(id, 1000, 27500, 0, SystemDvbS, FecCodeAuto, 0);
}

// The reference for the batch add: adds a default entry, finds its row by its bytes and overwrites
// it with the wanted entry, once per entry. The row is searched for so that nothing is assumed
// about where the new entry ends up. It works only while no other row equals the default; the test
// data keeps to this, with 950 MHz or 10700 MHz and up against the default's 1000 MHz. The entries
// are copied because their SatId is overwritten.
void addOneByOne(TChannelDb& db, unsigned satellite, const std::vector<TScanTpRec>& entries) {
    const TScanTpRec fresh = defaultEntry(db.Satellites[satellite].Id);
    for (TScanTpRec entry : entries) {
        ASSERT_EQ(db.AddScanTp(satellite), 0);
        setSatId(entry, db.Satellites[satellite].Id);
        for (unsigned row = 0; row < db.ScanTpCount(satellite); ++row) {
            TScanTpRec r{};
            db.GetScanTp(satellite, row, &r);
            if (std::memcmp(&r, &fresh, sizeof r) == 0) {
                db.PutScanTp(satellite, row, &entry);
                break;
            }
        }
    }
}

// The ScanTps and ScanTpBytes values of each satellite, starting with index 0, the placeholder.
// They are compared as well as the array because equal entries do not prove that the satellites
// refer to the same parts of it.
std::vector<std::pair<uint32_t, uint16_t>> runs(const TChannelDb& db) {
    std::vector<std::pair<uint32_t, uint16_t>> out;
    for (unsigned s = 0; s < db.SatelliteCount(); ++s)
        out.emplace_back(db.Satellites[s].ScanTps, db.Satellites[s].ScanTpBytes);
    return out;
}

struct BatchCase {
    const char* what;
    unsigned existing;  // entries spread over the satellites
    unsigned added;     // into satellite 2
    bool editedBefore;  // an entry written out of its place by hand since the last sort
};

class BatchAdd : public ScanImport, public testing::WithParamInterface<BatchCase> {};

// Builds a random array, copies the database, then adds the same entries one by one to the copy
// and as one batch to the original. Count, bytes and satellite runs must agree afterwards.
TEST_P(BatchAdd, LeavesTheArrayAsSingleAddsDo) {
    const BatchCase& c = GetParam();
    // The seed comes from the case, for example 300 * 31 + 120 = 9420, so with the same standard
    // library a failing case gets the same data again.
    std::mt19937 random(c.existing * 31 + c.added);
    std::uniform_int_distribution<unsigned> mhz(10700, 12750), rate(2000, 30000), pol(0, 3), satellite(0, 3);
    // 600 & 0x1FF is 88, what nine bits keep of satellite 3's Id. Entries with 7 or 88 match no
    // satellite's Id, so the batch also has to cope with entries that belong to no list.
    const uint32_t ids[] = {300, 301, 7, 600 & 0x1FF};  // 7 is no satellite's
    std::vector<TScanTpRec> existing;
    std::set<std::tuple<unsigned, unsigned, unsigned, unsigned>> keys;
    for (unsigned i = 0; i < c.existing; ++i) {
        TScanTpRec e =
            dbsetup::makeTunedScanTp(ids[satellite(random)], static_cast<uint16_t>(mhz(random)),
                                     static_cast<uint16_t>(rate(random)), pol(random), i % 3, i % 11, i % 2);
        existing.push_back(e);
        keys.insert({satId(e), e.FrequencyMhz, e.SymbolRate, polarisation(e)});
    }
    dbsetup::setScanTps(db(), existing);
    // Puts 950 MHz, lower than the rest, in the last row of satellite 2, so its list is out of
    // order when the adds begin. The case needs at least one entry there, as the row is the count
    // minus 1.
    if (c.editedBefore) {
        TScanTpRec last{};
        db().GetScanTp(2, db().ScanTpCount(2) - 1, &last);
        last.FrequencyMhz = 950;
        dbsetup::overwriteScanTp(db(), 2, db().ScanTpCount(2) - 1, last);
    }
    std::vector<TScanTpRec> added;
    // Draws again until the four values are new, so an added entry equals no existing or added one
    // in SatId, frequency, symbol rate and polarisation. The outcome then does not hang on the
    // order of such equals among the added entries.
    while (added.size() < c.added) {
        TScanTpRec e = dbsetup::makeTunedScanTp(301, static_cast<uint16_t>(mhz(random)),
                                                static_cast<uint16_t>(rate(random)), pol(random),
                                                added.size() % 3, added.size() % 11, 0);
        if (keys.insert({301, e.FrequencyMhz, e.SymbolRate, polarisation(e)}).second) added.push_back(e);
    }
    // The copy must be taken after the edit above and before the batch add, so that both ways
    // start from the same state.
    auto single = std::make_unique<TChannelDb>(db());
    addOneByOne(*single, 2, added);
    ASSERT_EQ(db().AddScanTps(2, added.data(), static_cast<unsigned>(added.size())), 0);
    EXPECT_EQ(uint32_t{db().ScanTpHeader.Count}, uint32_t{single->ScanTpHeader.Count}) << c.what;
    EXPECT_EQ(bytesOf(db().ScanTps()), bytesOf(single->ScanTps())) << c.what;
    EXPECT_EQ(runs(db()), runs(*single)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Arrays, BatchAdd,
                         testing::Values(BatchCase{"into an empty array", 0, 40, false},
                                         BatchCase{"one entry", 60, 1, false},
                                         BatchCase{"among other satellites' runs", 300, 120, false},
                                         BatchCase{"after an edit out of place", 300, 50, true}));

// The entry comes in with SatId 77 and must be listed under satellite 2, ahead of 12000 MHz: the
// batch sets the SatId and puts the entry in its place by frequency.
TEST_F(ScanImport, ABatchTakesTheSatellitesSatId) {
    const TScanTpRec foreign = makeScanTp(77, 11111);
    ASSERT_EQ(db().AddScanTps(2, &foreign, 1), 0);
    EXPECT_EQ(listFrequencies(db(), 2), (Freqs{11111, 12000}));
}

// Satellite 2 holds one entry already, so a batch of 8191 would make 8192, one over the limit. A
// count of 0 is a success, not a refusal. The state is compared once at the end, which covers all
// five calls.
TEST_F(ScanImport, ABatchThatCannotBeTakenChangesNothing) {
    const std::vector<TScanTpRec> before = db().ScanTps();
    const std::vector<TScanTpRec> tooMany(TChannelDb::MaxScanTpsPerSatellite, makeScanTp(301, 11111));
    const TScanTpRec one = makeScanTp(300, 11111);
    EXPECT_EQ(db().AddScanTps(2, tooMany.data(), static_cast<unsigned>(tooMany.size())), -1)
        << "one too many";
    EXPECT_EQ(db().AddScanTps(3, &one, 1), -1) << "Id 600";
    EXPECT_EQ(db().AddScanTps(4, &one, 1), -1) << "no satellite 4";
    EXPECT_EQ(db().AddScanTps(1, nullptr, 1), -1) << "no entries";
    EXPECT_EQ(db().AddScanTps(1, &one, 0), 0) << "nothing to add";
    EXPECT_EQ(bytesOf(db().ScanTps()), bytesOf(before));
    EXPECT_EQ(uint32_t{db().ScanTpHeader.Count}, 3u);
}

// --- The package's files ------------------------------------------------------------------------------

const std::string PackageFolder = "/usr/share/dvb/dvb-s";

// Lines that start with the text: sections start with "[".
unsigned linesStartingWith(const std::string& path, const std::string& text) {
    // A file that cannot be opened gives 0. Leading blanks are skipped because the keys of a
    // section are indented, and a line of blanks only is not counted.
    std::ifstream in(path);
    unsigned n = 0;
    for (std::string line; std::getline(in, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        n += start != std::string::npos && line.compare(start, text.size(), text) == 0;
    }
    return n;
}

class PackageFile : public ScanImport, public testing::WithParamInterface<const char*> {};

// Each file into satellite 2: every section is planned once; the APSK ones cannot be held; once
// imported, the list holds the new entries in order and a second import of the same file adds none.
TEST_P(PackageFile, ImportsOnceAndThenFindsEverythingPresent) {
    const std::string path = PackageFolder + "/" + GetParam();
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << path << " is missing: install Debian's dtv-scan-tables";
    const ScanTableFile file = ReadScanTableFile(path);
    ASSERT_TRUE(file.ok()) << file.error;
    ScanImportPlan p;
    ASSERT_EQ(PlanScanImport(db(), 2, file.table, p), ScanImportPlanned);
    // Each section must appear in one of the three parts; one lost or planned twice would upset
    // the sum. With one entry in satellite 2's list beforehand, room cannot run out.
    EXPECT_EQ(p.toAdd.size() + p.present.size() + p.cannotHold.size(), linesStartingWith(path, "["));
    EXPECT_TRUE(p.noRoom.empty());
    unsigned apsk = 0;
    // "APSK: " matches the reasons for both 16APSK and 32APSK but not those about frequency or
    // symbol rate, so the count can be held against the file's own APSK lines.
    for (const PlannedScanTp& e : p.cannotHold) apsk += e.reason.find("APSK: ") != std::string::npos;
    EXPECT_EQ(apsk, linesStartingWith(path, "MODULATION = APSK"));

    ASSERT_EQ(ApplyScanImport(db(), 2, p), 0);
    const Freqs listed = listFrequencies(db(), 2);
    // The one extra entry is the 12000 MHz one that the fixture gave satellite 2.
    EXPECT_EQ(listed.size(), p.toAdd.size() + 1);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_EQ(listFrequencies(db(), 1), (Freqs{10719, 11000})) << "other lists are untouched";

    // Plans the same parsed table again. What was added is now present, and the repeats within the
    // file are still present, hence the sum; what could not be held is refused again.
    ScanImportPlan again;
    ASSERT_EQ(PlanScanImport(db(), 2, file.table, again), ScanImportPlanned);
    EXPECT_TRUE(again.toAdd.empty());
    EXPECT_EQ(again.present.size(), p.toAdd.size() + p.present.size());
    EXPECT_EQ(again.cannotHold.size(), p.cannotHold.size());
}

INSTANTIATE_TEST_SUITE_P(DtvScanTables, PackageFile,
                         testing::Values("Astra-19.2E", "Hotbird-13.0E", "Astra-28.2E", "Astra-3B-23.5E",
                                         "Eutelsat-16A-16.0E", "Eutelsat5_5.0W", "Astra-1L-19.2E"));

TEST_F(ScanImport, ThePackagesEutelsat5WestFileNamesItsRepeatsAndItsApskEntry) {
    const std::string path = PackageFolder + "/Eutelsat5_5.0W";
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << path << " is missing: install Debian's dtv-scan-tables";
    ScanImportPlan p;
    ASSERT_EQ(PlanScanImport(db(), 2, ReadScanTableFile(path).table, p), ScanImportPlanned);
    // Looks for an entry by its line and the beginning of its reason, so the checks below can
    // leave out the rest of the text, such as the limits after "is outside".
    const auto has = [](const std::vector<PlannedScanTp>& part, unsigned line, const std::string& reason) {
        return std::any_of(part.begin(), part.end(), [&](const PlannedScanTp& e) {
            return e.source.line == line && e.reason.starts_with(reason);
        });
    };
    EXPECT_TRUE(has(p.present, 48, "repeats the transponder of line 33")) << "11012 MHz V, another stream";
    EXPECT_TRUE(has(p.cannotHold, 11, "16APSK: "));
    EXPECT_TRUE(has(p.cannotHold, 262, "symbol rate 542 kS/s is outside"));
}

}  // namespace
