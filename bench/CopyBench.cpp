// Copying channels between full databases: 2000 channels planned and copied from a full database into
// one that lacks them (it is the full one with its second half deleted), with their transponders.
#include <benchmark/benchmark.h>

#include <numeric>

#include "bench/BenchDatabases.h"
#include "model/CopyChannels.h"

namespace {

const TChannelDb& full() {
    static const auto db = makeDatabase(FullSize);
    return *db;
}

const TChannelDb& halfFull() {
    static const auto db = [] {
        auto half = std::make_unique<TChannelDb>(full());
        std::vector<uint16_t> gone(2000);
        std::iota(gone.begin(), gone.end(), uint16_t{2000});
        half->DeleteChannels(gone.data(), static_cast<uint16_t>(gone.size()));
        return half;
    }();
    return *db;
}

// Every channel of the source chosen: half of them are present, the other 2000 are copied.
void CopyChannelsFull(benchmark::State& state) {
    std::vector<uint16_t> chosen(full().ChannelCount());
    std::iota(chosen.begin(), chosen.end(), uint16_t{0});
    auto db = std::make_unique<TChannelDb>();
    for (auto _ : state) {
        state.PauseTiming();
        *db = halfFull();
        state.ResumeTiming();
        const CopyPlan plan = PlanCopy(*db, full(), chosen, true);
        if (plan.added.size() != 2000 || ApplyCopy(*db, full(), plan) != 1) state.SkipWithError("not 2000");
        benchmark::DoNotOptimize(db->ChannelCount());
    }
}
BENCHMARK(CopyChannelsFull)->Unit(benchmark::kMicrosecond);

}  // namespace
