// What keeping a backup adds to a save: reading what a load reads of the file, writing it into the
// backups folder through a flushed temporary, and pruning, with a clock a minute further on each time so
// that every iteration keeps one.
#include <benchmark/benchmark.h>

#include "backups/BackupStore.h"
#include "bench/BenchDatabases.h"

namespace {

void registerFor(const BenchSize& size) {
    benchmark::RegisterBenchmark((std::string("KeepBackup/") + size.name).c_str(), [&size](benchmark::State&
                                                                                               state) {
        backups::TimePoint now{};
        backups::Store store(scratchPath("backups"), [&now] { return now += std::chrono::seconds(61); });
        const std::string& file = fileOnDisk(size);
        for (auto _ : state) benchmark::DoNotOptimize(store.Keep(file).kept);
    })->Unit(benchmark::kMicrosecond);
}

const int registered = [] {
    registerFor(FullSize);
    registerFor(TypicalSize);
    registerFor(MaximumSize);
    return 0;
}();

}  // namespace
