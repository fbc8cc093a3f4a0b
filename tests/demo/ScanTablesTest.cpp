// Reading a folder of tuning files into the demo's satellites.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "demo/ScanTables.h"
#include "tests/support/TempDir.h"

namespace {

// Checks that a folder of tuning files becomes a list of demo satellites within the demo's limits,
// and that the built-in set is usable too. The folder tests write small files into a temporary
// directory, pass its path to ReadScanTables and compare the result. legacyLines makes bulk input,
// one line per MHz from firstMhz up, so no two lines repeat a transponder. frequencies reduces a
// satellite to its kHz values in list order.
std::string legacyLines(unsigned n, uint32_t firstMhz = 10700) {
    std::string text;
    for (unsigned i = 0; i < n; ++i)
        text += "S " + std::to_string((firstMhz + i) * 1000) + " H 27500000 3/4\n";
    return text;
}

std::vector<uint32_t> frequencies(const DemoSatellite& satellite) {
    std::vector<uint32_t> out;
    for (const TuningEntry& e : satellite.transponders) out.push_back(e.frequencyKhz);
    return out;
}

// Thor is written first but expected second, so the names set the order. The README has no tuning
// line, the dot file is hidden and Astra-28.2E is a directory, so none of them gives a satellite.
// Positions are tenths of a degree, west negative: 1.0W is -10.
TEST(ScanTables, OneSatellitePerUsableFileInNameOrder) {
    TempDir dir;
    dir.write("Thor-1.0W", "S 10872000 V 25000000 3/4\nS 11216000 V 24500000 7/8\n");
    dir.write("Hotbird-13.0E",
              "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n\tPOLARIZATION = VERTICAL\n"
              "\tSYMBOL_RATE = 27500000\n\tINNER_FEC = 3/4\n");
    dir.write("README", "Initial tuning files for satellites.\n");
    dir.write(".Astra-19.2E", "S 11362000 H 22000000 2/3\n");
    std::filesystem::create_directory(std::filesystem::path(dir.path()) / "Astra-28.2E");

    const std::vector<DemoSatellite> satellites = ReadScanTables(dir.path());

    ASSERT_EQ(satellites.size(), 2u);
    EXPECT_EQ(satellites[0].name, "Hotbird 13.0E");
    EXPECT_EQ(satellites[0].position, 130);
    EXPECT_EQ(frequencies(satellites[0]), (std::vector<uint32_t>{10719000}));
    EXPECT_EQ(satellites[1].name, "Thor 1.0W");
    EXPECT_EQ(satellites[1].position, -10);
    EXPECT_EQ(frequencies(satellites[1]), (std::vector<uint32_t>{10872000, 11216000}));
}

// Stream ids and kHz offsets repeat a transponder that the receiver's list would show as one row.
TEST(ScanTables, KeepsOneEntryPerFrequencySymbolRateAndPolarisation) {
    TempDir dir;
    // The third line, 11012500 kHz, shares its whole MHz with the first and is dropped like the
    // second, even with another FEC. The last two differ in polarisation or symbol rate and stay.
    dir.write("Sat-1.0E",
              "S2 11012000 V 30000000 3/5 AUTO 8PSK 2\nS2 11012000 V 30000000 3/5 AUTO 8PSK 11\n"
              "S 11012500 V 30000000 3/4\nS 11012000 H 30000000 3/4\nS 11012000 V 29900000 3/4\n");
    const std::vector<DemoSatellite> satellites = ReadScanTables(dir.path());
    ASSERT_EQ(satellites.size(), 1u);
    EXPECT_EQ(frequencies(satellites[0]), (std::vector<uint32_t>{11012000, 11012000, 11012000}));
}

TEST(ScanTables, CapsSatellitesKeepingTheLongestListsAndCapsEachList) {
    TempDir dir;
    // 300 files: the first 46 with one transponder, the others with two; one with far too many.
    for (unsigned i = 0; i < 300; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Sat%03u-%u.0E", i, i % 180);
        dir.write(name, legacyLines(i < 46 ? 1 : 2));
    }
    dir.write("Zeta-9.0E", legacyLines(5000));

    const std::vector<DemoSatellite> satellites = ReadScanTables(dir.path());

    // The 254 two-line files and Zeta make 255 with more than one transponder. List length decides
    // which satellites stay, but the result is in name order, so Zeta comes last despite the
    // longest list.
    ASSERT_EQ(satellites.size(), MaxDemoSatellites);
    EXPECT_EQ(satellites.front().name, "Sat046 46.0E");
    EXPECT_EQ(satellites.back().name, "Zeta 9.0E");
    EXPECT_EQ(satellites.back().transponders.size(), MaxDemoScanTps);
    for (const DemoSatellite& s : satellites) EXPECT_GE(s.transponders.size(), 2u) << s.name;
}

TEST(ScanTables, MissingOrEmptyFolderGivesNothing) {
    TempDir dir;
    EXPECT_TRUE(ReadScanTables("").empty());
    // Has to come before the write below, while the folder is still empty.
    EXPECT_TRUE(ReadScanTables(dir.path()).empty());
    EXPECT_TRUE(ReadScanTables(dir.path() + "/no-such-folder").empty());
    dir.write("Astra-19.2E", "S 11362000 H 22000000 2/3\n");
    EXPECT_TRUE(ReadScanTables(dir.path() + "/Astra-19.2E").empty()) << "a file is not a folder";
}

TEST(ScanTables, BuiltinSetIsUsableAsItStands) {
    const std::vector<DemoSatellite> satellites = BuiltinSatellites();
    ASSERT_GE(satellites.size(), 5u);
    for (const DemoSatellite& s : satellites) {
        EXPECT_LE(s.name.size(), 24u);
        EXPECT_GE(s.transponders.size(), 3u) << s.name;
        for (const TuningEntry& e : s.transponders) {
            EXPECT_GE(e.frequencyKhz / 1000, TuningLimitsMhz.min) << s.name;
            // System codes end at 2, plain DVB-S, and FEC codes at 10, automatic.
            EXPECT_LE(e.system, 2) << s.name;
            EXPECT_LE(e.fec, 10) << s.name;
        }
    }
}

}  // namespace
