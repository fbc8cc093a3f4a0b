// Importing a tuning file or a satellites.xml at full capacity: 8000 transponders into one satellite of the
// full database, whose array already holds 20000 entries.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchDatabases.h"
#include "model/ScanImport.h"
#include "model/TransponderFile.h"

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

// The same 8000 transponders as one sat of a satellites.xml, at the satellite's position, between two
// other sats of 100 entries each, as a file of many satellites has them.
const std::string& satellitesXmlText() {
    static const std::string text = [] {
        TSatPosition position{};
        full().GetSatellitePosition(Satellite, &position);
        const auto sat = [](int tenths, unsigned entries) {
            std::string t = "\t<sat name=\"Sat at " + std::to_string(tenths) + "\" flags=\"1\" position=\"" +
                            std::to_string(tenths) + "\">\n";
            for (unsigned i = 0; i < entries; ++i) {
                const unsigned mhz = 10700 + (i * 7919) % 2000;
                const unsigned rate = 1000 + 17 * (i / 2000) + 3;
                t += "\t\t<transponder frequency=\"" + std::to_string(mhz) + "000\" symbol_rate=\"" +
                     std::to_string(rate) + "000\" polarization=\"" + (i % 2 ? "1" : "0") +
                     "\" fec_inner=\"3\" system=\"1\" modulation=\"2\"/>\n";
            }
            return t + "\t</sat>\n";
        };
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n" +
               sat(position.Position - 10, 100) + sat(position.Position, ImportedEntries) +
               sat(position.Position + 10, 100) + "</satellites>\n";
    }();
    return text;
}

// The whole import of a satellites.xml after the file is read: parse, find the sat, plan, add.
void ImportSatellitesXml(benchmark::State& state) {
    auto db = std::make_unique<TChannelDb>();
    TSatPosition position{};
    full().GetSatellitePosition(Satellite, &position);
    std::size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *db = full();
        state.ResumeTiming();
        const TransponderFile file = ParseTransponderText(satellitesXmlText());
        const auto sat = SatAtPosition(file.satellites, position.Position);
        ScanImportPlan plan;
        PlanScanImport(*db, Satellite, file.satellites.sats.at(sat.value_or(0)).table, plan);
        benchmark::DoNotOptimize(ApplyScanImport(*db, Satellite, plan));
        added = plan.toAdd.size();
    }
    state.counters["bytes"] = static_cast<double>(satellitesXmlText().size());
    state.counters["added"] = static_cast<double>(added);
}
BENCHMARK(ImportSatellitesXml)->Unit(benchmark::kMillisecond);

}  // namespace
