// Reading an edited channel export back: the whole 4000-row sheet of the full database parsed, each row
// matched and applied. Every tenth row is renamed and every tenth pair of numbers swapped, so the apply
// does work; half the rows find their channel without an index, by service id and transponder.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/BenchDatabases.h"
#include "listings/ChannelCsv.h"
#include "listings/CsvRead.h"
#include "listings/Listings.h"

namespace {

std::string editedSheet(TChannelDb& db) {
    db.SelectView(ViewAll, 0);
    std::ostringstream exported;
    orbitax::writeCsv(orbitax::channelTable(db), exported);
    auto records = orbitax::readCsv(exported.str()).records;
    for (size_t r = 1; r < records.size(); ++r) {
        auto& f = records[r].fields;  // row, index, number, name, ...
        if (r % 10 == 1) f[3] = "Renamed " + std::to_string(r);
        if (r % 20 == 2 && r + 1 < records.size()) std::swap(f[2], records[r + 1].fields[2]);
        if (r % 2 == 0) f[1].clear();
    }
    std::ostringstream out;
    for (const auto& record : records) orbitax::writeCsvRecord(record.fields, out);
    return out.str();
}

void ReadBackChannelCsv(benchmark::State& state) {
    auto db = makeDatabase(FullSize);
    const std::string csv = editedSheet(*db);
    for (auto _ : state) {
        const orbitax::ChannelCsvResult result = orbitax::applyChannelCsv(*db, csv, "bench.csv");
        if (!result.db || result.counts.rows != MaxChannels)
            state.SkipWithError(result.errors.front().c_str());
        benchmark::DoNotOptimize(result.db.get());
    }
}
BENCHMARK(ReadBackChannelCsv)->Unit(benchmark::kMillisecond);

}  // namespace
