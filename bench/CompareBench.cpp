// Comparing two full databases: the matching, planning and applying an order, and the whole diff. The
// second database is the first rescanned: every channel renumbered, every transponder 1 MHz off, every
// tenth channel renamed, and one entry of every satellite's list changed.
#include <benchmark/benchmark.h>

#include <numeric>
#include <random>

#include "bench/BenchDatabases.h"
#include "model/ChannelMatch.h"
#include "model/ChannelOrder.h"
#include "model/DbDiff.h"
#include "model/Names.h"

namespace {

const TChannelDb& full() {
    static const auto db = makeDatabase(FullSize);
    return *db;
}

const TChannelDb& rescanned() {
    static const auto db = [] {
        auto r = std::make_unique<TChannelDb>(full());
        std::vector<uint16_t> numbers(r->ChannelCount());
        std::iota(numbers.begin(), numbers.end(), 1);
        std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
        for (unsigned c = 0; c < r->ChannelCount(); ++c) {
            r->Channels[c].Number = numbers[c];
            if (c % 10 == 0) storeName(r->Channels[c].Name, ("Renamed " + std::to_string(c)).c_str(), 23);
        }
        for (unsigned t = 0; t < r->TransponderCount(); ++t) r->Transponders[t].FrequencyKhz += 1000;
        for (unsigned s = 1; s < r->SatelliteCount(); ++s)
            if (r->ScanTpCount(s)) r->EditScanTps()[r->Satellites[s].ScanTps].SymbolRate = 30000;
        return r;
    }();
    return *db;
}

void MatchChannelsFull(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MatchChannels(rescanned(), full()).matched);
}
BENCHMARK(MatchChannelsFull)->Unit(benchmark::kMicrosecond);

// Planned and applied on a fresh copy each time; the copy is not timed.
void ApplyOrderFull(benchmark::State& state) {
    auto db = std::make_unique<TChannelDb>();
    for (auto _ : state) {
        state.PauseTiming();
        *db = rescanned();
        state.ResumeTiming();
        const OrderPlan plan = PlanOrder(*db, full(), true);
        benchmark::DoNotOptimize(ApplyOrder(*db, plan));
    }
}
BENCHMARK(ApplyOrderFull)->Unit(benchmark::kMicrosecond);

void DiffDatabasesFull(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DiffDatabases(full(), rescanned()).Equal());
}
BENCHMARK(DiffDatabasesFull)->Unit(benchmark::kMicrosecond);

}  // namespace
