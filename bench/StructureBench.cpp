// The window's structural steps at full capacity, each with its repaint: deleting a favourite list,
// deleting a satellite, and taking the channel order of another full database (its preview plan, and
// the step). Each iteration runs the step and its undo, so the database is the same for every one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/BenchDatabases.h"
#include "bench/BenchWindow.h"
#include "ui/commands/ApplyOrderCommand.h"
#include "ui/commands/DeleteCommands.h"
#include "ui/window/VELOX9_Editor.h"

namespace {

struct Window {
    Window() : db(std::make_unique<TChannelDb>()), form(std::make_unique<TEditorForm>(*db, quietPrompts())) {
        form->resize(1200, 760);
        form->show();
        QApplication::processEvents();
        form->Files->OpenPath(QString::fromStdString(fileOnDisk(FullSize)));
        QApplication::processEvents();
    }
    // The step, then its undo, each with the events it caused.
    void stepAndUndo(QUndoCommand* step) {
        form->Doc->Push(step);
        QApplication::processEvents();
        form->Edit->UndoAction->trigger();
        QApplication::processEvents();
    }
    std::unique_ptr<TChannelDb> db;
    std::unique_ptr<TEditorForm> form;
};

// The first of 20 full lists: every later list moves down.
void DeleteFavListStep(benchmark::State& state) {
    Window w;
    w.form->Channels->FavRadioBtnClick();  // the favourite view is rebuilt too
    for (auto _ : state) w.stepAndUndo(new DeleteFavListCommand(*w.form->Doc, 0, 0));
    state.counters["lists"] = w.db->FavListCount();
}
BENCHMARK(DeleteFavListStep)->Unit(benchmark::kMillisecond);

// The first satellite that no transponder names: the later ones move down with their lists.
void DeleteSatelliteStep(benchmark::State& state) {
    Window w;
    unsigned s = 1;
    while (s < w.db->SatelliteCount() && w.db->TranspondersOnSatellite(s) != 0) ++s;
    if (s >= w.db->SatelliteCount()) {
        state.SkipWithError("every satellite is in use");
        return;
    }
    for (auto _ : state) w.stepAndUndo(new DeleteSatelliteCommand(*w.form->Doc, s));
    state.counters["satellite"] = s;
    state.counters["scanTps"] = w.db->ScanTpHeader.Count;
}
BENCHMARK(DeleteSatelliteStep)->Unit(benchmark::kMillisecond);

// A reference with every channel numbered the other way round.
std::unique_ptr<TChannelDb> reversedReference() {
    auto reference = makeDatabase(FullSize);
    const unsigned n = reference->ChannelCount();
    for (unsigned c = 0; c < n; ++c)
        reference->SetChannelNumber(static_cast<uint16_t>(c),
                                    reference->ChannelNumber(static_cast<uint16_t>(n - 1 - c)));
    return reference;
}

void ApplyOrderPreview(benchmark::State& state) {
    Window w;
    const auto reference = reversedReference();
    for (auto _ : state) benchmark::DoNotOptimize(PlanOrder(*w.db, *reference, true));
}
BENCHMARK(ApplyOrderPreview)->Unit(benchmark::kMillisecond);

void ApplyOrderStep(benchmark::State& state) {
    Window w;
    const auto reference = reversedReference();
    const OrderPlan plan = PlanOrder(*w.db, *reference, true);
    for (auto _ : state)
        w.stepAndUndo(new ApplyOrderCommand(*w.form->Doc, plan, w.form->Channels->ShownView(), -1));
    state.counters["matched"] = plan.matched;
    state.counters["lists"] = static_cast<double>(plan.favourites.size());
}
BENCHMARK(ApplyOrderStep)->Unit(benchmark::kMillisecond);

}  // namespace
