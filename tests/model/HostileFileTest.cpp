// Files made to hurt the reader: headers that claim more than any database holds, files that are no
// regular file, and a machine without the memory a load needs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/ChildProcess.h"
#include "tests/support/DbFileBuilder.h"
#include "tests/support/DbTest.h"

namespace fs = std::filesystem;
using dbfile::DbFileBuilder;
using dbfile::writeLe;

namespace {

// The constant is widened to 64 bits before the shift, as 40 << 30 does not fit in an int.
constexpr uint64_t SparseLength = uint64_t{40} << 30;

// The cases fill this by position, so reordering the fields would silently change what each case
// claims.
struct Sizes {
    uint32_t version, transponders, channels, fav, satIndex, opaque, satEntries, satellites, scanTps;
    uint16_t bitsA, bitsB;
    uint8_t settings;
};

// Ten 32-bit words start at offset 0, the second of them left zero; scanTps, at index 9, lands at
// offset 36. Two 16-bit values follow at 40 and 42 and one byte at 44. The rest of the 128 bytes
// stays zero.
std::vector<uint8_t> header(const Sizes& s) {
    std::vector<uint8_t> h(128, 0);
    const uint32_t words[] = {s.version,  0,        s.transponders, s.channels,   s.fav,
                              s.satIndex, s.opaque, s.satEntries,   s.satellites, s.scanTps};
    for (unsigned i = 0; i < std::size(words); ++i) writeLe(h, 4 * i, words[i]);
    writeLe(h, 40, s.bitsA, 2);
    writeLe(h, 42, s.bitsB, 2);
    h[44] = s.settings;
    return h;
}

constexpr uint32_t Most = 0xFFFFFFFF;
// Twelve bytes come before the entries, which take 8 bytes each: 12 + 8 * 2096896 = 16775180.
constexpr uint32_t FullScanTps = 12 + 8 * TChannelDb::MaxScanTps;
// The largest sizes each version's reader takes from a header.
Sizes largestValid(uint32_t version) {
    const bool v1 = version == 1;
    return {version,
            600u * (v1 ? 180 : 88),
            4000u * (v1             ? 188u
                     : version == 2 ? 68u
                                    : 72u),
            4502,
            196,
            8000,
            v1 ? 40u : 48u,
            v1 ? 8u + 255 * 48 : 8u + 256 * 40,
            v1 ? FullScanTps - 8 * 15 : FullScanTps,
            500,
            500,
            12};
}

struct ClaimCase {
    const char* name;
    Sizes sizes;
    const char* reason;
};

// A database is loaded before each test, so that a refused load can be shown to leave the earlier
// contents alone.
class HostileFileTest : public DbTest {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("orbitax-hostile-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        ASSERT_EQ(load(DbFileBuilder().channels(5).transponders(2).satellites(4).scanTps(2).build()), 0);
        // The reference is the database's own output, not the built image, so later comparisons
        // set one save against another.
        ASSERT_EQ(db().SaveToBytes(before_), 0);
    }
    void TearDown() override { fs::remove_all(folder_); }

    int load(const std::vector<uint8_t>& image) { return db().LoadFromBytes(image.data(), image.size()); }
    std::string path(const char* name) const { return (folder_ / name).string(); }
    // The database still holds what SetUp loaded, byte for byte.
    void expectUnchanged() {
        std::vector<uint8_t> now;
        ASSERT_EQ(db().SaveToBytes(now), 0);
        EXPECT_TRUE(now == before_);
    }

    fs::path folder_;
    std::vector<uint8_t> before_;
};

class HeaderClaimTest : public HostileFileTest, public testing::WithParamInterface<ClaimCase> {};

// A 40 GB file of holes behind the header: nothing beyond what a valid database can hold is read.
TEST_P(HeaderClaimTest, IsRefusedFromTheHeaderWithAReason) {
    const std::string file = path("sparse.bin");
    const auto head = header(GetParam().sizes);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head.data()), 128);
    // Extending the file leaves a hole that reads as zeros and takes no disk space, so the file's
    // length bears out even the largest claims in the header.
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(SparseLength)), 0);
    EXPECT_EQ(db().LoadFromFile(file.c_str()), -1);
    EXPECT_NE(db().LastError().find(GetParam().reason), std::string::npos) << db().LastError();
    expectUnchanged();
}

// The cases pass one check to reach the next. 4294967295 is 88 * 48806446 + 47, so the first fails
// as no whole number of records; 48806446 whole records pass that and fail the limit of 600.
// Version 4 carries the same bad sizes, yet the version is what must be reported. The scan cases
// are one entry over: FullScanTps + 8 gives 2096897, and for version 1 FullScanTps - 112 gives
// 2096896 - 14 = 2096882.
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderClaimTest,
    testing::Values(
        ClaimCase{"EverySizeAtItsMost",
                  {3, Most, Most, Most, Most, Most, Most, Most, Most, 0xFFFF, 0xFFFF, 0xFF},
                  "transponder section of 4294967295 bytes is not a whole number of 88-byte records"},
        ClaimCase{"Version4",
                  {4, Most, Most, Most, Most, Most, Most, Most, Most, 0xFFFF, 0xFFFF, 0xFF},
                  "version word 4 is not 1, 2 or 3"},
        ClaimCase{"WholeRecordsBeyondTheTable",
                  {3, 88 * 48806446u, 72, 0, 0, 0, 0, 8, 12, 0, 0, 0},
                  "holds 48806446 records, more than the 600"},
        ClaimCase{"SatellitesBeyondTheArray",
                  {2, 0, 0, 0, 0, 0, 0, 8 + 40 * 100000000u, 12, 0, 0, 0},
                  "satellite section holds 100000000 satellites"},
        ClaimCase{"ScanTpsBeyondTheirBound",
                  {3, 0, 0, 0, 0, 0, 0, 8, FullScanTps + 8, 0, 0, 0},
                  "scan-transponder section holds 2096897 entries, more than the 2096896 a file may hold"},
        ClaimCase{"V1ScanTpsBeyondTheirBound",
                  {1, 0, 0, 0, 0, 0, 0, 8 + 30 * 48, FullScanTps - 112, 0, 0, 0},
                  "holds 2096882 entries, more than the 2096881"},
        // Sizes a full database has, over zeros: read up to the largest valid file, then refused.
        ClaimCase{"LargestValidV1", largestValid(1), "satellite section says 0 satellites but holds 255"},
        ClaimCase{"LargestValidV2", largestValid(2), "satellite section says 0 satellites but holds 256"},
        ClaimCase{"LargestValidV3", largestValid(3), "satellite section says 0 satellites but holds 256"}),
    [](const auto& info) { return std::string(info.param.name); });

// A FIFO would block the open until a writer came; a socket or device is no database either.
TEST_F(HostileFileTest, FifoSocketAndDeviceAreRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = path("socket");
    // sun_path is a fixed array; the strict comparison keeps room for the terminating zero that
    // strcpy adds.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const std::string& file : {path("fifo"), socketPath, std::string("/dev/zero")}) {
        EXPECT_EQ(db().LoadFromFile(file.c_str()), -1) << file;
        EXPECT_EQ(db().LastError(), "it is not a regular file") << file;
        expectUnchanged();
    }
    ::close(sock);
}

// Address space is limited in a child so that the load's allocation fails: it is refused with a reason,
// and the database is as it was. (AddressSanitizer reserves far more address space than any limit.)
TEST_F(HostileFileTest, LoadAndSaveWithoutTheMemoryTheyNeedAreRefused) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space limits do not work under AddressSanitizer";
#else
    // Channels, transponders and satellites are at the limits largestValid uses, and 256 * 8191 is
    // 2096896, the bound on scan entries.
    const auto full = DbFileBuilder().channels(4000).transponders(600).satellites(256).scanTps(8191).build();
    std::ofstream(path("full.bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(full.data()), static_cast<std::streamsize>(full.size()));
    // Loaded here, while there is memory, so that the child can try to save a full database it
    // could not have loaded itself.
    auto big = std::make_unique<TChannelDb>();
    ASSERT_EQ(big->LoadFromBytes(full.data(), full.size()), 0);
    // The limit ends with the child and does not touch later tests. An answer of 0 means the
    // function returned true.
    const int answer = runInChild([&] {
        if (!starveMemory()) return false;
        const bool loadRefused = db().LoadFromFile(path("full.bin").c_str()) == -1 &&
                                 db().LastError() == "there is not enough memory to load the file";
        std::vector<uint8_t> now;
        // The small database must still save under the same limit, which also shows that the
        // refused load left it whole.
        const bool unchanged = db().SaveToBytes(now) == 0 && now == before_;
        const bool saveRefused = big->SaveToFile(path("out.bin").c_str()) == -1 &&
                                 big->LastError() == "there is not enough memory to save the file";
        return loadRefused && unchanged && saveRefused;
    });
    EXPECT_EQ(answer, 0) << "1: a load or save without memory was not refused as such";
    // The refused save must not leave even an empty target behind.
    EXPECT_FALSE(fs::exists(path("out.bin")));
#endif
}

}  // namespace
