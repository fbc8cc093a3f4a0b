// The window at full capacity, offscreen: opening a file to filled pages, refilling the channel grid,
// one frequency edit (which refills it), a transponder list of 8000 entries, and the caption and status
// bar brought up to date after a change. Each iteration also processes the events it caused, so the
// repaint is in the time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "BenchDatabases.h"
#include "VELOX9_Editor.h"

namespace {

struct Window {
    Window() : db(std::make_unique<TChannelDb>()), form(std::make_unique<TEditorForm>(*db)) {
        form->ShowMessage = [](const QString&, const QString&) {};
        form->show();
    }
    void open(const BenchSize& size) { form->OpenPath(QString::fromStdString(fileOnDisk(size))); }
    std::unique_ptr<TChannelDb> db;
    std::unique_ptr<TEditorForm> form;
};

void OpenFile(benchmark::State& state, const BenchSize& size) {
    Window w;
    for (auto _ : state) {
        w.open(size);
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(OpenFile, full, FullSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFile, typical, TypicalSize)->Unit(benchmark::kMillisecond);

void FillChannelGrid(benchmark::State& state) {
    Window w;
    w.open(FullSize);
    w.db->SelectView(ViewAll, 0);
    w.form->SizeChannelGrid();
    for (auto _ : state) {
        w.form->FillChannelGrid();
        QApplication::processEvents();
    }
    state.counters["rows"] = w.db->ViewCount();
}
BENCHMARK(FillChannelGrid)->Unit(benchmark::kMillisecond);

void EditOneFrequency(benchmark::State& state) {
    Window w;
    w.open(FullSize);
    int n = 0;
    for (auto _ : state) {
        w.form->ChannelGrid->EditCell(channelcol::Frequency, 1, QString::number(11000 + (n++ % 2)));
        QApplication::processEvents();
    }
}
BENCHMARK(EditOneFrequency)->Unit(benchmark::kMillisecond);

void FillTransponderGrid(benchmark::State& state) {
    BenchSize size = TypicalSize;
    size.satellites = 3;
    size.scanTps = 16000;  // 8000 on each satellite
    Window w;
    const auto db = makeDatabase(size);
    *w.db = *db;
    w.form->FileLoaded = 1;
    w.form->ShowPage(1);
    for (auto _ : state) {
        w.form->FillTransponderGrid(1);
        QApplication::processEvents();
    }
    state.counters["rows"] = w.db->ScanTpCount(1);
}
BENCHMARK(FillTransponderGrid)->Unit(benchmark::kMillisecond);

// After every change: the caption's modified mark compares the whole file image with the saved one.
void RefreshWindowState(benchmark::State& state) {
    Window w;
    w.open(FullSize);
    for (auto _ : state) w.form->RefreshWindowState();
}
BENCHMARK(RefreshWindowState)->Unit(benchmark::kMicrosecond);

}  // namespace
