// The printed channel list at full capacity: the TV view (2667 channels) made into rows and written as
// a PDF, as "Export PDF..." and --pdf do.
#include <benchmark/benchmark.h>

#include "bench/BenchDatabases.h"
#include "model/ReceiverRules.h"
#include "ui/window/ChannelPrint.h"

namespace {

void ExportPdfOfTheTvView(benchmark::State& state) {
    auto db = makeDatabase(FullSize);
    db->SelectView(ViewTv, 0);
    const std::vector<unsigned> rows = allViewRows(*db);
    const QString path = QString::fromStdString(scratchPath("tv.pdf"));
    for (auto _ : state) {
        const ChannelPrintJob job = channelPrintJob(*db, {ViewTv, -1}, rows, "full.bin");
        if (!writeChannelPdf(path, job).isEmpty()) state.SkipWithError("the PDF could not be written");
    }
    state.counters["channels"] = double(rows.size());
}
BENCHMARK(ExportPdfOfTheTvView)->Unit(benchmark::kMillisecond);

}  // namespace
