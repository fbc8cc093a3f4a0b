// The two kernels a load runs once the file's bytes are in memory: collecting the start view (the TV
// channels by number) and checking the order of the scan-transponder array, with and without noting
// each SatId's run.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/BenchDatabases.h"
#include "model/NumberedView.h"
#include "model/ScanTpOrder.h"

namespace {

const TChannelDb& database(const BenchSize& size) {
    static const auto full = makeDatabase(FullSize);
    if (&size == &FullSize) return *full;
    static const auto maximum = makeDatabase(MaximumSize);
    return *maximum;
}

// The records as a load hands them over, in blocks of 64.
void NumberedViewAdd(benchmark::State& state) {
    const TChannelDb& db = database(FullSize);
    for (auto _ : state) {
        NumberedView view(ViewTv);
        for (unsigned first = 0; first < db.ChannelCount(); first += 64)
            view.Add(db.Channels.data() + first, first, std::min(64u, db.ChannelCount() - first));
        benchmark::DoNotOptimize(view);
    }
}
BENCHMARK(NumberedViewAdd)->Unit(benchmark::kMicrosecond);

void NumberedViewFinish(benchmark::State& state) {
    const TChannelDb& db = database(FullSize);
    NumberedView view(ViewTv);
    view.Add(db.Channels.data(), 0, db.ChannelCount());
    std::array<uint16_t, MaxChannels> out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.Finish(out.data()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(NumberedViewFinish)->Unit(benchmark::kMicrosecond);

// range(0): 0 for the full database's 20000 entries, 1 for the largest file's 2,088,705; range(1): with
// the runs noted, as a load checks.
void ScanTpInOrder(benchmark::State& state) {
    const TChannelDb& db = database(state.range(0) ? MaximumSize : FullSize);
    const auto& entries = db.ScanTps();
    scantporder::Runs runs;
    for (auto _ : state) {
        const bool sorted =
            scantporder::inOrder(entries.data(), entries.size(), state.range(1) ? &runs : nullptr);
        benchmark::DoNotOptimize(sorted);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * entries.size() * sizeof(TScanTpRec)));
}
BENCHMARK(ScanTpInOrder)
    ->ArgNames({"maximum", "runs"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// Each version of the check on the full database's 20000 entries, the runs noted: range(0) is the
// instruction set (0 portable, 1 AVX2, 2 AVX-512).
void ScanTpInOrderIsa(benchmark::State& state) {
    const auto isa = static_cast<scantporder::Isa>(state.range(0));
    if (!scantporder::useIsa(isa)) return state.SkipWithError("the processor lacks this instruction set");
    const auto& entries = database(FullSize).ScanTps();
    scantporder::Runs runs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scantporder::inOrder(entries.data(), entries.size(), &runs));
        benchmark::ClobberMemory();
    }
    for (const auto widest : {scantporder::Isa::Avx512, scantporder::Isa::Avx2, scantporder::Isa::Portable})
        if (scantporder::useIsa(widest)) break;
}
BENCHMARK(ScanTpInOrderIsa)->ArgName("isa")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
