// Loading and saving a version-3 file beside the plain limit of the same bytes: one read into memory,
// one write (with and without its flush to disk). Each load or save also reports x_plain, its time over
// the plain operation's, measured in the same iterations.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "bench/BenchDatabases.h"
#include "model/FileIo.h"
#include "model/Fingerprint.h"

namespace {

using Clock = std::chrono::steady_clock;

void plainRead(const std::string& path, std::vector<uint8_t>& into) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    benchmark::DoNotOptimize(::read(fd, into.data(), into.size()));
    ::close(fd);
}

void plainWrite(const std::string& path, const std::vector<uint8_t>& bytes, bool flush) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    if (flush) ::fsync(fd);
    ::close(fd);
}

// Times op; runs plain in the same iterations (not timed by the benchmark) for the ratio.
void paired(benchmark::State& state, const std::function<void()>& op, const std::function<void()>& plain) {
    Clock::duration opTime{}, plainTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        op();
        const auto t1 = Clock::now();
        state.PauseTiming();
        plain();
        plainTime += Clock::now() - t1;
        state.ResumeTiming();
        opTime += t1 - t0;
    }
    state.counters["x_plain"] =
        std::chrono::duration<double>(opTime) / std::chrono::duration<double>(plainTime);
}

void registerLoad(const BenchSize& size) {
    const std::string n = std::string("/") + size.name;
    benchmark::RegisterBenchmark(("Load" + n).c_str(), [&size](benchmark::State& state) {
        auto db = std::make_unique<TChannelDb>();
        const std::string& path = fileOnDisk(size);
        std::vector<uint8_t> buffer(fileImage(size).size());
        paired(
            state, [&] { benchmark::DoNotOptimize(db->LoadFromFile(path.c_str())); },
            [&] { plainRead(path, buffer); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("PlainRead" + n).c_str(), [&size](benchmark::State& state) {
        std::vector<uint8_t> buffer(fileImage(size).size());
        for (auto _ : state) plainRead(fileOnDisk(size), buffer);
    })->Unit(benchmark::kMicrosecond);
    // The load as the window opens a file: with the changed-on-disk fingerprint, whose hash reads every
    // byte again.
    benchmark::RegisterBenchmark(("LoadSeen" + n).c_str(), [&size](benchmark::State& state) {
        auto db = std::make_unique<TChannelDb>();
        const std::string& path = fileOnDisk(size);
        std::vector<uint8_t> buffer(fileImage(size).size());
        fileio::Fingerprint seen;
        paired(
            state, [&] { benchmark::DoNotOptimize(db->LoadFromFile(path.c_str(), &seen)); },
            [&] { plainRead(path, buffer); });
    })->Unit(benchmark::kMicrosecond);
    // The fingerprint alone, of the image in memory.
    benchmark::RegisterBenchmark(("FingerprintOf" + n).c_str(), [&size](benchmark::State& state) {
        const std::vector<uint8_t>& image = fileImage(size);
        struct stat st {};
        ::stat(fileOnDisk(size).c_str(), &st);
        for (auto _ : state) benchmark::DoNotOptimize(fileio::fingerprintOf(st, image.data(), image.size()));
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
    })->Unit(benchmark::kMicrosecond);
}

void registerFor(const BenchSize& size) {
    const std::string n = std::string("/") + size.name;
    registerLoad(size);
    for (const bool flush : {false, true}) {
        const std::string save = flush ? "Save" : "SaveNoFlush";
        const std::string plain = flush ? "PlainWriteFlush" : "PlainWrite";
        benchmark::RegisterBenchmark((save + n).c_str(), [&size, flush](benchmark::State& state) {
            auto db = makeDatabase(size);
            const std::string target = scratchPath("saved.bin"), other = scratchPath("plain.bin");
            const bool before = fileio::setFlushToDisk(flush);
            paired(
                state, [&] { benchmark::DoNotOptimize(db->SaveToFile(target.c_str())); },
                [&] { plainWrite(other, fileImage(size), flush); });
            fileio::setFlushToDisk(before);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((plain + n).c_str(), [&size, flush](benchmark::State& state) {
            const std::string other = scratchPath("plain.bin");
            for (auto _ : state) plainWrite(other, fileImage(size), flush);
        })->Unit(benchmark::kMicrosecond);
    }
}

const int registered = [] {
    registerFor(FullSize);
    registerFor(TypicalSize);
    // The loads only: their saves measure nothing the two above do not.
    registerLoad(DemoSize);
    registerLoad(MaximumSize);
    return 0;
}();

}  // namespace
