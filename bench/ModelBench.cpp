// The model's heavy operations on a database at full capacity: 4000 channels, 600 transponders,
// 20 full favourite lists, 256 satellites and their transponder lists.
#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <random>

#include "ChannelDb.h"
#include "DbFileBuilder.h"
#include "DbSetup.h"

namespace {

std::unique_ptr<TChannelDb> fullDatabase(unsigned satellites = 255) {
    auto db = std::make_unique<TChannelDb>();
    std::mt19937 random(42);
    dbsetup::addTransponders(*db, MaxTransponders);
    std::vector<uint16_t> numbers(MaxChannels);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    for (unsigned c = 0; c < MaxChannels; ++c)
        dbsetup::addChannel(*db, {.number = numbers[c],
                                  .videoPid = static_cast<uint16_t>(c % 3 ? 0x100 : 0),
                                  .serviceId = static_cast<uint16_t>(c),
                                  .tp = c % MaxTransponders});
    for (unsigned list = 0; list < MaxFavLists; ++list) {
        db->AddFavList();
        for (unsigned m = 0; m < MaxFavSlots; ++m)
            db->AddToFav(static_cast<uint8_t>(list), static_cast<uint16_t>(random() % MaxChannels));
    }
    std::vector<std::pair<uint32_t, std::string>> sats;
    for (unsigned s = 0; s < satellites; ++s)
        sats.emplace_back(128 + s, "Sat " + std::to_string(random() % 1000));
    dbsetup::setSatellites(*db, sats);
    std::vector<TScanTpRec> entries;
    for (unsigned s = 0; s < satellites; ++s)
        for (unsigned e = 0; e < 80; ++e)
            entries.push_back(dbsetup::makeScanTp(128 + s, static_cast<uint16_t>(10700 + random() % 2000)));
    dbsetup::setScanTps(*db, entries);
    return db;
}

void SelectTvView(benchmark::State& state) {
    auto db = fullDatabase();
    for (auto _ : state) {
        db->SelectView(1, 0);
        benchmark::DoNotOptimize(db->ViewCount());
    }
}
BENCHMARK(SelectTvView)->Unit(benchmark::kMicrosecond);

void MoveFirstRowToLast(benchmark::State& state) {
    auto db = fullDatabase();
    db->SelectView(0, 0);
    for (auto _ : state) db->MoveChannel(1, MaxChannels);
}
BENCHMARK(MoveFirstRowToLast)->Unit(benchmark::kMicrosecond);

// Times op on a fresh copy of the full database in every iteration; copying is not timed.
template <class Op>
void onFreshCopies(benchmark::State& state, const TChannelDb& full, Op op) {
    auto db = std::make_unique<TChannelDb>();
    for (auto _ : state) {
        state.PauseTiming();
        *db = full;
        state.ResumeTiming();
        op(*db);
    }
}

void DeleteOneChannel(benchmark::State& state) {
    onFreshCopies(state, *fullDatabase(), [](TChannelDb& db) {
        uint16_t channel = 17;
        db.DeleteChannels(&channel, 1);
    });
}
BENCHMARK(DeleteOneChannel)->Unit(benchmark::kMillisecond);

void DeleteEveryChannel(benchmark::State& state) {
    const auto full = fullDatabase();
    auto db = std::make_unique<TChannelDb>();
    std::vector<uint16_t> all(MaxChannels);
    for (auto _ : state) {
        state.PauseTiming();
        *db = *full;
        std::iota(all.begin(), all.end(), 0);
        state.ResumeTiming();
        db->DeleteChannels(all.data(), static_cast<uint16_t>(all.size()));
    }
}
BENCHMARK(DeleteEveryChannel)->Unit(benchmark::kMillisecond);

void AddTheLastSatellite(benchmark::State& state) {
    onFreshCopies(state, *fullDatabase(254),
                  [](TChannelDb& db) { benchmark::DoNotOptimize(db.AddSatellite("Eurobird")); });
}
BENCHMARK(AddTheLastSatellite)->Unit(benchmark::kMicrosecond);

void AddScanTransponder(benchmark::State& state) {
    onFreshCopies(state, *fullDatabase(), [](TChannelDb& db) { db.AddScanTp(100); });
}
BENCHMARK(AddScanTransponder)->Unit(benchmark::kMicrosecond);

}  // namespace

// --- The file, at full capacity: 4000 channels, 600 transponders, 256 satellites, 20000 scan TPs -----

const std::vector<uint8_t>& fullImage() {
    static const std::vector<uint8_t> image = dbfile::DbFileBuilder()
                                                  .channels(3000, 1000)
                                                  .transponders(600)
                                                  .satellites(256)
                                                  .scanTps(79)
                                                  .favLists(20, 100)
                                                  .build();
    return image;
}

void LoadFullFromMemory(benchmark::State& state) {
    auto db = std::make_unique<TChannelDb>();
    const auto& image = fullImage();
    for (auto _ : state) benchmark::DoNotOptimize(db->LoadFromBytes(image.data(), image.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(LoadFullFromMemory)->Unit(benchmark::kMicrosecond);

void SaveFullToMemory(benchmark::State& state) {
    auto db = std::make_unique<TChannelDb>();
    const auto& image = fullImage();
    db->LoadFromBytes(image.data(), image.size());
    std::vector<uint8_t> out;
    for (auto _ : state) benchmark::DoNotOptimize(db->SaveToBytes(out));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(SaveFullToMemory)->Unit(benchmark::kMicrosecond);
