// The duplicate search at full capacity: a file without twins, and one where every second channel is the
// twin of the one before it (2000 pairs), so the groups are built too.
#include <benchmark/benchmark.h>

#include "bench/BenchDatabases.h"
#include "model/Checks.h"
#include "model/Duplicates.h"

namespace {

const TChannelDb& full() {
    static const auto db = makeDatabase(FullSize);
    return *db;
}

const TChannelDb& twinned() {
    static const auto db = [] {
        auto d = std::make_unique<TChannelDb>(full());
        for (unsigned c = 1; c < d->ChannelCount(); c += 2) {
            d->Channels[c].ServiceId = d->Channels[c - 1].ServiceId;
            setTpIndex(d->Channels[c], tpIndex(d->Channels[c - 1]));
        }
        return d;
    }();
    return *db;
}

void FindDuplicatesFull(benchmark::State& state) {
    const TChannelDb& db = state.range(0) != 0 ? twinned() : full();
    for (auto _ : state) benchmark::DoNotOptimize(FindDuplicates(db).channels.size());
    state.counters["groups"] = static_cast<double>(FindDuplicates(db).groupCount());
}
BENCHMARK(FindDuplicatesFull)->ArgName("twinned")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What orbitax check and the save checks pay for them, with every other check.
void CheckDatabaseTwinned(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CheckDatabase(twinned()).size());
}
BENCHMARK(CheckDatabaseTwinned)->Unit(benchmark::kMicrosecond);

}  // namespace
