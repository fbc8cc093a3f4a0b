// Benchmark databases: shuffled numbers, channels spread over every transponder, full favourite lists.
#include "bench/BenchDatabases.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <random>

#include "demo/DemoDatabase.h"
#include "tests/support/DbSetup.h"

const BenchSize FullSize{"full", MaxChannels, MaxTransponders, MaxSatellites, 20000, MaxFavLists};
const BenchSize TypicalSize{"typical", 800, 120, 40, 2000, 5};
// The zeros are not used as sizes: makeDatabase branches off to the demo builder before it reads
// them.
const BenchSize DemoSize{"demo", 0, 0, 0, 0, 0};
const BenchSize MaximumSize{"maximum",  MaxChannels, MaxTransponders, MaxSatellites, TChannelDb::MaxScanTps,
                            MaxFavLists};

std::unique_ptr<TChannelDb> makeDatabase(const BenchSize& size) {
    auto db = std::make_unique<TChannelDb>();
    // Compared by address, not by value: a copy of DemoSize would go on to the code below and get
    // no channels.
    if (&size == &DemoSize) {
        if (BuildDemoDatabase(*db, DefaultScanTablesDir()) != 0) std::abort();
        return db;
    }
    // The fixed seed gives each run the same data. The shuffle, the favourites and the scan
    // entries draw from this one generator in turn, so an added or moved draw changes everything
    // after it.
    std::mt19937 random(42);
    dbsetup::addTransponders(*db, size.transponders);
    std::vector<uint16_t> numbers(size.channels);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    // Each third channel, from 0 on, has no video PID and so counts as radio. Transponders are
    // dealt out in turn: with 800 channels on 120 transponders, the first 80 carry seven and the
    // others six.
    for (unsigned c = 0; c < size.channels; ++c)
        dbsetup::addChannel(*db, {.number = numbers[c],
                                  .videoPid = static_cast<uint16_t>(c % 3 ? 0x100 : 0),
                                  .serviceId = static_cast<uint16_t>(c),
                                  .tp = c % size.transponders});
    for (unsigned list = 0; list < size.favLists; ++list) {
        db->AddFavList();
        // Runs on the list's count, not on a number of draws, so a draw that adds nothing is
        // simply followed by another.
        while (db->FavCount(static_cast<uint8_t>(list)) < MaxFavSlots)
            db->AddToFav(static_cast<uint8_t>(list), static_cast<uint16_t>(random() % size.channels));
    }
    std::vector<std::pair<uint32_t, std::string>> sats;
    // Starts at 1 because index 0 is the placeholder; the numbers run from 129, and the scan
    // entries below rely on that.
    for (unsigned s = 1; s < size.satellites; ++s)
        sats.emplace_back(128 + s, "Sat " + std::to_string(1000 + s));
    dbsetup::setSatellites(*db, sats);
    std::vector<TScanTpRec> entries;
    // At least two satellites are needed when there are scan entries, or the remainder below would
    // divide by zero. With 40 satellites there are 39 owners, 129 to 167, and entry 39 is back at
    // 129.
    const unsigned owners = size.satellites - 1;
    for (unsigned e = 0; e < size.scanTps; ++e)
        entries.push_back(
            dbsetup::makeScanTp(128 + 1 + e % owners, static_cast<uint16_t>(10700 + random() % 2000)));
    dbsetup::setScanTps(*db, entries);
    db->Version = 3;
    db->SelectView(ViewTv, 0);
    return db;
}

const std::vector<uint8_t>& fileImage(const BenchSize& size) {
    // Keyed by name, so two sizes must not share one. A map keeps its elements in place, so
    // references handed out earlier stay valid as sizes are added.
    static std::map<std::string, std::vector<uint8_t>> images;
    auto& image = images[size.name];
    if (image.empty()) makeDatabase(size)->SaveToBytes(image);
    return image;
}

namespace {
const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("orbitax-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return d;
    }();
    return dir;
}
}  // namespace

// Written on the first call only, so a benchmark that saved over this file would change the input
// of later ones; saves belong at scratchPath.
const std::string& fileOnDisk(const BenchSize& size) {
    static std::map<std::string, std::string> paths;
    auto& path = paths[size.name];
    if (path.empty()) {
        path = (folder() / (std::string(size.name) + ".bin")).string();
        const auto& image = fileImage(size);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), image.size());
    }
    return path;
}

std::string scratchPath(const char* name) { return (folder() / name).string(); }
