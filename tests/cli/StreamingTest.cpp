// The listings and diff write their rows as they make them: the output of a mid-sized pair of databases
// stays byte for byte what it was when the rows were collected first, and the two largest legal files
// (every scan transponder differing) are compared and listed in bounded memory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/cli/CliTest.h"
#include "tests/support/DbFileBuilder.h"

namespace {

using Lines = std::vector<std::string>;
using dbfile::DbFileBuilder;
using dbfile::Section;

void writeImage(const std::string& file, const std::vector<uint8_t>& image) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

// FNV-1a: a fixed checksum, so the table below pins the bytes without holding them.
uint64_t checksum(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// --- The output as it was ---------------------------------------------------------------------------------

// A is the fixture; B has other channels, lists and satellites, so every kind of diff row shows up.
class MidSizedPair : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        writeImage(path("a.bin"), DbFileBuilder()
                                      .channels(300, 100)
                                      .transponders(60)
                                      .satellites(20)
                                      .scanTps(50)
                                      .favLists(5, 40)
                                      .build());
        writeImage(path("b.bin"), DbFileBuilder()
                                      .channels(280, 130)
                                      .transponders(55)
                                      .satellites(23)
                                      .scanTps(45)
                                      .favLists(6, 30)
                                      .build());
    }
};

struct PinnedCase {
    const char* what;
    Lines args;  // A and B stand for the two files
    size_t bytes;
    uint64_t sum;
};
class PinnedOutputTest : public MidSizedPair, public testing::WithParamInterface<PinnedCase> {};

TEST_P(PinnedOutputTest, IsTheSameBytesAsWhenTheRowsWereCollectedFirst) {
    Lines args = GetParam().args;
    for (std::string& arg : args)
        if (arg == "A" || arg == "B") arg = path(arg == "A" ? "a.bin" : "b.bin");
    const Result r = run(args);
    EXPECT_LE(r.status, 1) << r.err;
    EXPECT_EQ(r.out.size(), GetParam().bytes);
    EXPECT_EQ(checksum(r.out), GetParam().sum) << r.out.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PinnedOutputTest,
    testing::Values(PinnedCase{"Diff", {"diff", "A", "B"}, 74737, 6529519101503082781ull},
                    PinnedCase{"DiffCsv", {"diff", "A", "B", "--csv"}, 47538, 8868696687114130428ull},
                    PinnedCase{"List", {"list", "A"}, 28927, 11506980988159685476ull},
                    PinnedCase{"ListCsv", {"list", "A", "--csv"}, 20417, 2196141742825741545ull},
                    PinnedCase{"ListAll", {"list", "B", "--view", "all"}, 40730, 16359960831358556752ull},
                    PinnedCase{"Satellites", {"satellites", "A"}, 680, 17044009459117890263ull},
                    PinnedCase{"SatellitesCsv", {"satellites", "B", "--csv"}, 548, 16836467057079019134ull},
                    PinnedCase{"Transponders", {"transponders", "A", "3"}, 2883, 10465836320607456361ull},
                    PinnedCase{
                        "TranspondersCsv", {"transponders", "B", "7", "--csv"}, 1748, 3008184735995843784ull},
                    PinnedCase{"Favourites", {"favourites", "A"}, 706, 16200466107673574629ull},
                    PinnedCase{"FavouritesCsv", {"favourites", "B", "--csv"}, 610, 738399820098155270ull}),
    [](const auto& info) { return std::string(info.param.what); });

// --- Peak memory on the largest files ---------------------------------------------------------------------

constexpr unsigned EntriesPerSatellite = 8191;  // a full list: 16-bit byte count, 8 bytes an entry
constexpr unsigned Satellites = 256;

// Every satellite, the placeholder too, with a full sorted list; symbolRateBase sets the files apart so
// that no entry of one is in the other.
std::vector<uint8_t> fullScanTps(unsigned symbolRateBase) {
    std::vector<uint8_t> out(12 + 8 * Satellites * EntriesPerSatellite);
    const auto put = [&](size_t at, uint32_t value, unsigned width) {
        for (unsigned i = 0; i < width; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    put(0, 0x0C0FFEE0, 4);
    put(4, Satellites * EntriesPerSatellite, 4);
    size_t at = 12;
    for (unsigned s = 0; s < Satellites; ++s)
        for (unsigned j = 0; j < EntriesPerSatellite; ++j, at += 8) {
            put(at, 1000 + 7 * j, 2);
            put(at + 2, symbolRateBase + j % 1000, 2);
            put(at + 4, (j % 2) | 1u << 2 | (j % 3) << 3 | (j % 11) << 7 | s << 12, 4);
        }
    return out;
}

std::vector<uint8_t> largestFile(unsigned symbolRateBase) {
    return DbFileBuilder()
        .channels(2667, 1333)
        .transponders(600)
        .satellites(Satellites)
        .favLists(20, 100)
        .section(Section::ScanTps, fullScanTps(symbolRateBase))
        .build();
}

constexpr long BoundKb = 64 * 1024;

class LargestPair : public CliTest {
  protected:
    static void SetUpTestSuite() {
        dir_ = (std::filesystem::temp_directory_path() / ("orbitax-largest-" + std::to_string(::getpid())));
        std::filesystem::create_directories(dir_);
        writeImage((dir_ / "a.bin").string(), largestFile(20000));
        writeImage((dir_ / "b.bin").string(), largestFile(30000));
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static std::string file(const char* name) { return (dir_ / name).string(); }
    static inline std::filesystem::path dir_;
};

struct MemoryCase {
    const char* what;
    Lines args;  // A and B stand for the two files
};
class PeakMemoryTest : public LargestPair, public testing::WithParamInterface<MemoryCase> {};

// The kernel's count of the largest resident set, as GNU time reports it; -1 when it cannot be had.
long peakKb(const std::string& command, const std::string& report) {
    const int status = std::system(("/usr/bin/time -v -o '" + report + "' " + command).c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return -1;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) {
        const std::string key = "Maximum resident set size (kbytes): ";
        const size_t at = line.find(key);
        if (at != std::string::npos) return std::stol(line.substr(at + key.size()));
    }
    return -1;
}

TEST_P(PeakMemoryTest, StaysUnder64MB) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory and quarantine count in the resident set";
#endif
    if (std::system("/usr/bin/time -v true > /dev/null 2>&1") != 0) GTEST_SKIP() << "no GNU time";
    std::string command = "'" + std::string(ORBITAX_EXECUTABLE) + "'";
    for (const std::string& arg : GetParam().args)
        command += " '" + (arg == "A" ? file("a.bin") : arg == "B" ? file("b.bin") : arg) + "'";
    const long kb = peakKb(command + " > '" + file("out.txt") + "'", file("time.txt"));
    if (kb < 0) GTEST_SKIP() << "GNU time gave no maximum resident set size";
    RecordProperty("peak_kB", std::to_string(kb));
    std::cout << "peak " << kb << " kB\n";
    EXPECT_LT(kb, BoundKb);
    // The run did its work: a diff lists every entry of both files (satellites 1 to 255).
    if (GetParam().args[0] == "diff") {
        EXPECT_GT(std::filesystem::file_size(file("out.txt")), 2u * 255 * EntriesPerSatellite * 30);
    }
}

INSTANTIATE_TEST_SUITE_P(LargestFiles, PeakMemoryTest,
                         testing::Values(MemoryCase{"Diff", {"diff", "A", "B"}},
                                         MemoryCase{"DiffCsv", {"diff", "A", "B", "--csv"}},
                                         MemoryCase{"List", {"list", "A", "--view", "all"}},
                                         MemoryCase{"ListCsv", {"list", "A", "--view", "all", "--csv"}},
                                         MemoryCase{"Satellites", {"satellites", "A"}},
                                         MemoryCase{"SatellitesCsv", {"satellites", "A", "--csv"}},
                                         MemoryCase{"Transponders", {"transponders", "A", "255"}},
                                         MemoryCase{"TranspondersCsv", {"transponders", "A", "255", "--csv"}},
                                         MemoryCase{"Favourites", {"favourites", "B"}},
                                         MemoryCase{"FavouritesCsv", {"favourites", "B", "--csv"}}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
