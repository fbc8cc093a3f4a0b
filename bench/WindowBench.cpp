// The window offscreen, each figure at full capacity beside the same database with 400 channels: opening a
// file to the painted window, showing a view or a satellite's list, one cell edit, undo and redo of one
// edit and of deleting every channel, what 1000 steps of history hold, and the caption and status bar
// brought up to date after a change. Each iteration processes the events it caused, so
// the repaint is in the time.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <chrono>
#include <memory>

#include "bench/BenchDatabases.h"
#include "bench/BenchWindow.h"
#include "ui/grid/GridDelegate.h"
#include "ui/satellites/SatellitesPage.h"
#include "ui/window/VELOX9_Editor.h"

namespace {

using Clock = std::chrono::steady_clock;

// The full database with a tenth of its channels: what grows with the rows shows against it.
const BenchSize Full400{"full400", 400, MaxTransponders, MaxSatellites, 20000, MaxFavLists};
// The largest file a receiver takes: every satellite after the placeholder with a full list (17 MB).
const BenchSize Largest{"largest",
                        MaxChannels,
                        MaxTransponders,
                        MaxSatellites,
                        (MaxSatellites - 1) * TChannelDb::MaxScanTpsPerSatellite,
                        MaxFavLists};
constexpr int LargestArg = 0;  // the benchmark argument that names it

const BenchSize& sizeOf(const benchmark::State& state) {
    if (state.range(0) == LargestArg) return Largest;
    return state.range(0) == 400 ? Full400 : FullSize;
}

struct Window {
    Window() : db(std::make_unique<TChannelDb>()), form(std::make_unique<TEditorForm>(*db, quietPrompts())) {
        form->resize(1200, 760);
        form->show();
        QApplication::processEvents();
    }
    void open(const BenchSize& size) {
        form->Files->OpenPath(QString::fromStdString(fileOnDisk(size)));
        QApplication::processEvents();
    }
    std::unique_ptr<TChannelDb> db;
    std::unique_ptr<TEditorForm> form;
};

// As the first open of a run: the grids have laid out none of the texts they paint. x_load_paint is the
// open's time over what it cannot do without, measured in the same iterations (not timed by the
// benchmark): the model's load of the same file and a paint of the whole window showing it.
void OpenFile(benchmark::State& state) {
    Window w;
    const BenchSize& size = sizeOf(state);
    const std::string& path = fileOnDisk(size);
    Clock::duration openTime{}, floorTime{};
    for (auto _ : state) {
        GridDelegate::ForgetLaidOutTexts();
        const auto t0 = Clock::now();
        w.open(size);
        const auto t1 = Clock::now();
        state.PauseTiming();
        GridDelegate::ForgetLaidOutTexts();
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(w.db->LoadFromFile(path.c_str()));
        w.form->repaint();
        floorTime += Clock::now() - t2;
        state.ResumeTiming();
        openTime += t1 - t0;
    }
    state.counters["rows"] = w.db->ViewCount();
    state.counters["x_load_paint"] =
        std::chrono::duration<double>(openTime) / std::chrono::duration<double>(floorTime);
}
BENCHMARK(OpenFile)->Arg(4000)->Arg(400)->Arg(LargestArg)->Unit(benchmark::kMillisecond);

// TV, then radio, then TV again: the radio button's handler builds the view and the grid paints it.
void ShowView(benchmark::State& state) {
    Window w;
    w.open(sizeOf(state));
    bool radio = false;
    for (auto _ : state) {
        radio = !radio;
        if (radio)
            w.form->Channels->RadioButton2Click();
        else
            w.form->Channels->RadioButton1Click();
        QApplication::processEvents();
    }
    state.counters["channels"] = w.db->ChannelCount();
}
BENCHMARK(ShowView)->Arg(4000)->Arg(400)->Unit(benchmark::kMillisecond);

// One satellite's list of 8000 entries (or 800), shown again after the other satellite's.
void ShowSatellite(benchmark::State& state) {
    BenchSize size = TypicalSize;
    size.satellites = 3;
    size.scanTps = 2 * static_cast<unsigned>(state.range(0));  // as many on each satellite
    Window w;
    *w.db = *makeDatabase(size);
    w.form->Doc->FileLoaded = 1;
    w.form->ShowPage(1);
    unsigned satellite = 1;
    for (auto _ : state) {
        w.form->Satellites->FillTransponderGrid(satellite);
        satellite = 3 - satellite;
        QApplication::processEvents();
    }
    state.counters["rows"] = w.db->ScanTpCount(1);
}
BENCHMARK(ShowSatellite)->Arg(8000)->Arg(800)->Unit(benchmark::kMillisecond);

// Typed into the first row's editor and committed: a channel field, and a transponder field that every row
// on that transponder shows.
void EditOneCell(benchmark::State& state, int col, int base) {
    Window w;
    w.open(sizeOf(state));
    int n = 0;
    for (auto _ : state) {
        w.form->Channels->ChannelGrid->EditCell(col, 1, QString::number(base + (n++ % 2)));
        QApplication::processEvents();
    }
    state.counters["rows"] = w.db->ViewCount();
}
BENCHMARK_CAPTURE(EditOneCell, VideoPid, channelcol::VideoPid, 300)
    ->Arg(4000)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EditOneCell, Frequency, channelcol::Frequency, 11000)
    ->Arg(4000)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond);

// Undo, then redo, then undo...: each iteration is one of them with its repaint.
void undoRedo(benchmark::State& state, Window& w) {
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            w.form->Edit->UndoAction->trigger();
        else
            w.form->Edit->RedoAction->trigger();
        undo = !undo;
        QApplication::processEvents();
    }
}

void UndoRedoOneEdit(benchmark::State& state) {
    Window w;
    w.open(sizeOf(state));
    w.form->Channels->ChannelGrid->EditCell(channelcol::VideoPid, 1, "300");
    undoRedo(state, w);
}
BENCHMARK(UndoRedoOneEdit)->Arg(4000)->Arg(400)->Unit(benchmark::kMillisecond);

void UndoRedoDeleteAll(benchmark::State& state) {
    Window w;
    w.open(sizeOf(state));
    std::vector<uint16_t> all(w.db->ChannelCount());
    for (unsigned c = 0; c < all.size(); ++c) all[c] = static_cast<uint16_t>(c);
    w.form->Doc->Push(new DeleteChannelCommand(*w.form->Doc, w.form->Channels->ShownView(), all, 1));
    QApplication::processEvents();
    undoRedo(state, w);
    state.counters["channels"] = static_cast<double>(all.size());
}
BENCHMARK(UndoRedoDeleteAll)->Arg(4000)->Arg(400)->Unit(benchmark::kMillisecond);

// Heap in use (glibc's count of allocated bytes, small and mapped blocks alike).
double heapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// 1000 steps made through the window: 300 name edits and 300 PID edits (on changing cells, so few merge),
// 200 favourite ticks, 100 moves by drag and 100 channel deletes. The figure is the heap in use after them
// minus the heap in use with the same file open and an empty history, both after the events were processed.
void History1000Steps(benchmark::State& state) {
    double bytes = 0;
    int steps = 0;
    for (auto _ : state) {
        Window w;
        w.open(sizeOf(state));
        StringGrid* grid = w.form->Channels->ChannelGrid;
        malloc_trim(0);
        const double empty = heapBytes();
        int row = 1;
        for (int i = 0; i < 1000; ++i) {
            const int rows = grid->RowCount() - 1;
            // The lists are full: a box is cleared and then ticked again, two steps on one row.
            if (i % 10 != 7) row = 1 + (i * 37) % rows;
            if (i % 10 < 3)
                grid->EditCell(channelcol::Name, row, QString("Step %1").arg(i));
            else if (i % 10 < 6)
                grid->EditCell(channelcol::VideoPid, row, QString::number(i));
            else if (i % 10 < 8)
                grid->ClickCheckBox(channelcol::Favorite, row);
            else if (i % 10 == 8)
                grid->DragRow(row, 1 + (row * 7) % rows);
            else {
                grid->SetRow(row);
                w.form->Channels->DeleteChannel1Click();
            }
            QApplication::processEvents();
        }
        malloc_trim(0);
        bytes = heapBytes() - empty;
        steps = w.form->Doc->Stack->count();
    }
    state.counters["history_MB"] = bytes / (1024.0 * 1024.0);
    state.counters["steps"] = steps;
}
BENCHMARK(History1000Steps)->Arg(4000)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond);

// After every change: the caption's modified mark compares the whole file image with the saved one.
void RefreshWindowState(benchmark::State& state) {
    Window w;
    w.open(FullSize);
    for (auto _ : state) w.form->RefreshWindowState();
}
BENCHMARK(RefreshWindowState)->Unit(benchmark::kMicrosecond);

}  // namespace
