// Every model operation on the full-capacity database: 4000 channels, 600 transponders, 256 satellites,
// 20000 scan transponders and 20 full favourite lists.
#include <benchmark/benchmark.h>

#include <numeric>

#include "bench/BenchDatabases.h"
#include "model/Checks.h"

namespace {

const TChannelDb& full() {
    static const auto db = makeDatabase(FullSize);
    return *db;
}

// Times op on a fresh copy of the database in every iteration; the copy is not timed.
template <class Op>
void onFreshCopies(benchmark::State& state, const TChannelDb& from, Op op) {
    auto db = std::make_unique<TChannelDb>();
    for (auto _ : state) {
        state.PauseTiming();
        *db = from;
        state.ResumeTiming();
        op(*db);
    }
}

void SelectView(benchmark::State& state) {
    auto db = std::make_unique<TChannelDb>(full());
    const auto kind = static_cast<uint8_t>(state.range(0));
    for (auto _ : state) {
        db->SelectView(kind, 0);
        benchmark::DoNotOptimize(db->ViewCount());
    }
}
BENCHMARK(SelectView)
    ->ArgName("kind")
    ->Arg(ViewAll)
    ->Arg(ViewTv)
    ->Arg(ViewRadio)
    ->Arg(ViewFavourite)
    ->Unit(benchmark::kMicrosecond);

// From the first row of the all-channel view to its last, and back: every number between is rotated.
void MoveChannel(benchmark::State& state) {
    auto db = std::make_unique<TChannelDb>(full());
    db->SelectView(ViewAll, 0);
    const bool down = state.range(0) != 0;
    for (auto _ : state) down ? db->MoveChannel(1, MaxChannels) : db->MoveChannel(MaxChannels, 1);
}
BENCHMARK(MoveChannel)->ArgName("down")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void DeleteChannels(benchmark::State& state) {
    const auto n = static_cast<uint16_t>(state.range(0));
    std::vector<uint16_t> channels(n);
    onFreshCopies(state, full(), [&](TChannelDb& db) {
        for (uint16_t i = 0; i < n; ++i) channels[i] = static_cast<uint16_t>(i * (MaxChannels / n));
        db.DeleteChannels(channels.data(), n);
    });
}
BENCHMARK(DeleteChannels)->ArgName("n")->Arg(1)->Arg(100)->Arg(4000)->Unit(benchmark::kMillisecond);

// The TV view (2667 channels) renumbered by name, by frequency, and descending by number.
void SortChannels(benchmark::State& state) {
    const auto key = static_cast<ChannelSortKey>(state.range(0));
    onFreshCopies(state, full(), [&](TChannelDb& db) {
        benchmark::DoNotOptimize(db.SortChannels(1, 0, key, key == ChannelSortKey::Number));
    });
}
BENCHMARK(SortChannels)
    ->ArgName("key")
    ->Arg(static_cast<int>(ChannelSortKey::Name))
    ->Arg(static_cast<int>(ChannelSortKey::Frequency))
    ->Arg(static_cast<int>(ChannelSortKey::Number))
    ->Unit(benchmark::kMicrosecond);

void DeleteFavList(benchmark::State& state) {
    onFreshCopies(state, full(), [](TChannelDb& db) { benchmark::DoNotOptimize(db.DeleteFavList(0)); });
}
BENCHMARK(DeleteFavList)->Unit(benchmark::kMicrosecond);

// The first satellite with its 79 scan transponders, once no transponder names it: 254 satellites and
// 20000 entries move down.
void DeleteSatellite(benchmark::State& state) {
    auto unused = std::make_unique<TChannelDb>(full());
    for (unsigned t = 0; t < unused->TransponderCount(); ++t) unused->Transponders[t].SatIndex = 2;
    onFreshCopies(state, *unused, [](TChannelDb& db) { benchmark::DoNotOptimize(db.DeleteSatellite(1)); });
}
BENCHMARK(DeleteSatellite)->Unit(benchmark::kMicrosecond);

// Half the transponders have lost their channels, so half the table moves.
void CompactTransponders(benchmark::State& state) {
    auto thinned = std::make_unique<TChannelDb>(full());
    std::vector<uint16_t> onOdd;
    for (unsigned c = 0; c < thinned->ChannelCount(); ++c)
        if (thinned->ChannelTransponder(static_cast<uint16_t>(c)) % 2)
            onOdd.push_back(static_cast<uint16_t>(c));
    thinned->DeleteChannels(onOdd.data(), static_cast<uint16_t>(onOdd.size()));
    onFreshCopies(state, *thinned, [](TChannelDb& db) { db.CompactTransponders(); });
}
BENCHMARK(CompactTransponders)->Unit(benchmark::kMicrosecond);

void AddSatellite(benchmark::State& state) {
    BenchSize size = FullSize;
    size.satellites = MaxSatellites - 1;  // the new one is the 256th record
    const auto db255 = makeDatabase(size);
    onFreshCopies(state, *db255,
                  [](TChannelDb& db) { benchmark::DoNotOptimize(db.AddSatellite("Eurobird")); });
}
BENCHMARK(AddSatellite)->Unit(benchmark::kMicrosecond);

// Each add benchmark ends with a read of the array, so the merge of the waiting adds is timed too.
void AddScanTp(benchmark::State& state) {
    onFreshCopies(state, full(), [](TChannelDb& db) {
        benchmark::DoNotOptimize(db.AddScanTp(100));
        benchmark::DoNotOptimize(db.ScanTps().data());
    });
}
BENCHMARK(AddScanTp)->Unit(benchmark::kMicrosecond);

// One add at a time, as a script of 20000 AddScanTp lines runs, spread over every satellite: the array
// grows from 20000 to 40000 entries.
void AddScanTp20000(benchmark::State& state) {
    onFreshCopies(state, full(), [](TChannelDb& db) {
        for (unsigned i = 0; i < 20000; ++i) db.AddScanTp(1 + i % (MaxSatellites - 1));
        benchmark::DoNotOptimize(db.ScanTps().data());
    });
}
BENCHMARK(AddScanTp20000)->Unit(benchmark::kMillisecond);

// A long script's worth: 100,000 single adds spread over every satellite, 20000 to 120000 entries.
void AddScanTp100000(benchmark::State& state) {
    onFreshCopies(state, full(), [](TChannelDb& db) {
        for (unsigned i = 0; i < 100000; ++i) db.AddScanTp(1 + i % (MaxSatellites - 1));
        benchmark::DoNotOptimize(db.ScanTps().data());
    });
}
BENCHMARK(AddScanTp100000)->Unit(benchmark::kMillisecond);

void DeleteScanTp(benchmark::State& state) {
    onFreshCopies(state, full(), [](TChannelDb& db) { benchmark::DoNotOptimize(db.DeleteScanTp(100, 0)); });
}
BENCHMARK(DeleteScanTp)->Unit(benchmark::kMicrosecond);

// An edit of an entry's frequency: the first entry of satellite 100's list to the list's end (arg 1), or
// a FEC edit, which keeps it in place (arg 0). Either way the whole array is as a load leaves it after.
void PutScanTp(benchmark::State& state) {
    const bool moves = state.range(0) != 0;
    onFreshCopies(state, full(), [moves](TChannelDb& db) {
        TScanTpRec entry{};
        db.GetScanTp(100, 0, &entry);
        if (moves)
            entry.FrequencyMhz = 13875;
        else
            setFec(entry, 5);
        benchmark::DoNotOptimize(db.PutScanTp(100, 0, &entry));
    });
}
BENCHMARK(PutScanTp)->ArgName("moves")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void AddToFav(benchmark::State& state) {
    auto db = std::make_unique<TChannelDb>(full());
    const uint16_t last = db->Fav.Slots[0][MaxFavSlots - 1];
    db->RemoveFromFav(0, last);
    for (auto _ : state) {
        db->AddToFav(0, last);  // appended at slot 100 after a search of the 99 others
        state.PauseTiming();
        db->RemoveFromFav(0, last);
        state.ResumeTiming();
    }
}
BENCHMARK(AddToFav)->Unit(benchmark::kMicrosecond);

void RemoveFromFav(benchmark::State& state) {
    onFreshCopies(state, full(), [](TChannelDb& db) { db.RemoveFromFav(0, db.Fav.Slots[0][0]); });
}
BENCHMARK(RemoveFromFav)->Unit(benchmark::kMicrosecond);

void MoveInFav(benchmark::State& state) {
    auto db = std::make_unique<TChannelDb>(full());
    for (auto _ : state) benchmark::DoNotOptimize(db->MoveInFav(0, 1, MaxFavSlots));
}
BENCHMARK(MoveInFav)->Unit(benchmark::kMicrosecond);

void RecountFavs(benchmark::State& state) {
    auto db = std::make_unique<TChannelDb>(full());
    for (auto _ : state) db->RecountFavs();
}
BENCHMARK(RecountFavs)->Unit(benchmark::kMicrosecond);

// What the editor runs before every "&Save to".
void CheckDatabase(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(::CheckDatabase(full()).size());
}
BENCHMARK(CheckDatabase)->Unit(benchmark::kMicrosecond);

}  // namespace
