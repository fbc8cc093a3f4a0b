// Importing a tuning file at full capacity: 8000 transponders into one satellite of the full database,
// whose array already holds 20000 entries.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchDatabases.h"
#include "model/ScanImport.h"

namespace {

constexpr unsigned ImportedEntries = 8000;
constexpr unsigned Satellite = 100;

const TChannelDb& full() {
    static const auto db = makeDatabase(FullSize);
    return *db;
}

// 8000 lines of distinct transponders, in no order, none of which the satellite has.
const std::string& tuningText() {
    static const std::string text = [] {
        std::string t;
        for (unsigned i = 0; i < ImportedEntries; ++i) {
            const unsigned mhz = 10700 + (i * 7919) % 2000;
            const unsigned rate = 1000 + 17 * (i / 2000) + 3;
            t += "S2 " + std::to_string(mhz) + "000 " + (i % 2 ? "V " : "H ") + std::to_string(rate) +
                 "000 3/4 AUTO 8PSK\n";
        }
        return t;
    }();
    return text;
}

void AddScanTps(benchmark::State& state) {
    ScanImportPlan plan;
    PlanScanImport(full(), Satellite, ParseScanTable(tuningText()), plan);
    std::vector<TScanTpRec> entries;
    for (const PlannedScanTp& p : plan.toAdd) entries.push_back(p.entry);
    auto db = std::make_unique<TChannelDb>();
    for (auto _ : state) {
        state.PauseTiming();
        *db = full();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            db->AddScanTps(Satellite, entries.data(), static_cast<unsigned>(entries.size())));
    }
    state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK(AddScanTps)->Unit(benchmark::kMillisecond);

// The whole import after the file is read: parse, plan, add.
void ImportScanTable(benchmark::State& state) {
    auto db = std::make_unique<TChannelDb>();
    for (auto _ : state) {
        state.PauseTiming();
        *db = full();
        state.ResumeTiming();
        ScanImportPlan plan;
        PlanScanImport(*db, Satellite, ParseScanTable(tuningText()), plan);
        benchmark::DoNotOptimize(ApplyScanImport(*db, Satellite, plan));
    }
}
BENCHMARK(ImportScanTable)->Unit(benchmark::kMillisecond);

}  // namespace
