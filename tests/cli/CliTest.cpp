/*
 * Builds the small database that the command tests work on and gives each test a scratch folder of
 * its own. SetUp makes the folder, saves the database there and adds a file that is no database;
 * TearDown removes it all. In between, run calls the tool inside the test process with string
 * streams for its input and output, and load, readBytes and files look at what it left on disk.
 * Tests name channels, lists and satellites by position, so the order of the calls in buildFixture
 * is part of what they rely on.
 */
#include "tests/cli/CliTest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/Commands.h"
#include "model/Names.h"
#include "tests/support/DbSetup.h"

namespace {

// The channel is added first, then read back, completed with its name and what more sets, and put
// again at the same index. As more is a plain function pointer, a lambda given here cannot
// capture.
void addNamedChannel(TChannelDb& db, const dbsetup::ChannelFields& fields, const char* name,
                     void (*more)(TChannelRec&) = nullptr) {
    const uint16_t index = dbsetup::addChannel(db, fields);
    TChannelRec r{};
    db.GetChannel(index, &r);
    storeName(r.Name, name, ChannelNameLength);
    if (more) more(r);
    db.PutChannel(&r, index);
}

void addTransponder(TChannelDb& db, uint32_t khz, uint16_t symbolRate, bool vertical) {
    TTransponderRec t{};
    t.FrequencyKhz = khz;
    t.SymbolRate = symbolRate;
    t.SatIndex = 1;
    setVertical(t, vertical);
    // The present count is the index of the new record; the count is raised only once the record
    // is in place.
    const auto index = static_cast<uint16_t>(db.TransponderCount());
    db.PutTransponder(&t, index);
    db.SetTransponderCount(static_cast<uint16_t>(index + 1));
}

constexpr auto scanTp = dbsetup::makeTunedScanTp;

// East is positive: 192 stands for 19.2E and -8 for 0.8W. Satellites count from 1.
void setPosition(TChannelDb& db, unsigned satellite, int16_t tenths) {
    const TSatPosition position{tenths, 0};
    db.SetSatellitePosition(satellite, &position);
}

}  // namespace

void buildFixture(TChannelDb& db) {
    addTransponder(db, 11836000, 27500, false);
    addTransponder(db, 10714250, 22000, true);
    addNamedChannel(db, {.number = 2, .videoPid = 101, .audioPid = 102, .ac3Pid = 103, .serviceId = 28106},
                    "Das Erste", [](TChannelRec& r) {
                        r.Ca = 5;
                        r.TtxPid = 104;
                        r.PcrPid = 105;
                        r.PmtPid = 106;
                    });
    addNamedChannel(db, {.number = 1, .videoPid = 0, .audioPid = 201, .serviceId = 300, .tp = 1},
                    "Radio, \"One\"");
    addNamedChannel(db, {.number = 3, .videoPid = 301, .audioPid = 302, .serviceId = 400, .tp = 9}, "Lost");
    addNamedChannel(db, {.number = 4, .videoPid = 0, .audioPid = 0, .serviceId = 500}, "Data");

    dbsetup::setSatellites(db, {{130, "Astra 19.2E"}, {131, "Thor 0.8W"}});
    setPosition(db, 1, 192);
    setPosition(db, 2, -8);
    dbsetup::setScanTps(db, {scanTp(130, 10714, 22000, 0, 2, 10, 0), scanTp(130, 11836, 27500, 1, 1, 2, 1),
                             scanTp(130, 12000, 30000, 2, 5, 12, 0), scanTp(131, 11000, 27500, 0, 0, 9, 0)});

    // Channel 2 goes in before channel 0, so the list's order differs from the index order and a
    // mix-up of the two shows.
    db.AddFavList();
    db.AddToFav(0, 2);
    db.AddToFav(0, 0);
    db.AddFavList();
    db.RenameFavList(1, "Kids \"Fun\", Late");
    db.Settings.StartView = ViewTv;
    db.Version = 3;
}

void CliTest::SetUp() {
    // mkdtemp needs the six X at the end and overwrites them in the string itself, which then
    // holds the folder's real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "orbitax-cli-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fixture_ = path("fixture.bin");
    auto db = std::make_unique<TChannelDb>();
    buildFixture(*db);
    ASSERT_EQ(db->SaveToFile(fixture_.c_str()), 0) << db->LastError();
    writeBytes(bad(), "no database at all");
}

void CliTest::TearDown() {
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

CliTest::Result CliTest::run(std::vector<std::string> args, const std::string& input) {
    // Only a whole argument is replaced, so a path that merely contains one of the words stays as
    // it is.
    for (std::string& arg : args) {
        if (arg == "FILE") arg = fixture();
        if (arg == "OUT") arg = out();
        if (arg == "BAD") arg = bad();
    }
    std::istringstream in(input);
    std::ostringstream outStream, errStream;
    const int status = orbitax::runOrbitax(args, {in, outStream, errStream});
    return {status, outStream.str(), errStream.str()};
}

std::unique_ptr<TChannelDb> CliTest::load(const std::string& file) {
    auto db = std::make_unique<TChannelDb>();
    EXPECT_EQ(db->LoadFromFile(file.c_str()), 0) << db->LastError();
    return db;
}

std::string CliTest::readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void CliTest::writeBytes(const std::string& file, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // when this returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> CliTest::lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    // CSV records end with CR LF; the tests compare the lines without it (and one test the bytes).
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r')) line.pop_back();
        result.push_back(line);
    }
    return result;
}

std::vector<std::string> CliTest::files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}
