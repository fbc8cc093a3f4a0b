// The channel grid at full capacity (the TV view: 2667 of the 4000 channels): one keystroke in the find
// bar with the grid's repaint, a title click that sorts the rows shown, deleting every picked row through
// the Delete key, and the step that deletes all 4000 channels done and undone without a window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "bench/BenchDatabases.h"
#include "bench/BenchWindow.h"
#include "ui/channels/ChannelFindBar.h"
#include "ui/window/VELOX9_Editor.h"

namespace {

// The full database with a tenth of its channels, for the figures that must not grow with the rows.
const BenchSize Full400{"full400", 400, MaxTransponders, MaxSatellites, 20000, MaxFavLists};

struct ShownWindow {
    explicit ShownWindow(const BenchSize& size = FullSize)
        : db(std::make_unique<TChannelDb>()), form(std::make_unique<TEditorForm>(*db, quietPrompts())) {
        form->resize(1200, 760);
        form->show();
        form->Files->OpenPath(QString::fromStdString(fileOnDisk(size)));
        QApplication::processEvents();
    }
    std::unique_ptr<TChannelDb> db;
    std::unique_ptr<TEditorForm> form;
};

// "tv 12" typed key by key and taken back by Backspace: every key filters the view and repaints.
void FindKeystroke(benchmark::State& state) {
    ShownWindow w;
    QTest::keyClick(w.form->Channels->ChannelGrid, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* edit = w.form->Channels->FindBar->FindEdit;
    const QString typed = "tv 12";
    int step = 0;
    for (auto _ : state) {
        const int at = step % (2 * typed.size());
        if (at < typed.size())
            QTest::keyClick(edit, typed[at].toLatin1());
        else
            QTest::keyClick(edit, Qt::Key_Backspace);
        QApplication::processEvents();
        ++step;
    }
    state.counters["view"] = w.db->ViewCount();
}
BENCHMARK(FindKeystroke)->Unit(benchmark::kMillisecond);

// The "Name" title clicked: ascending, descending, the view's order, again.
void SortByTitle(benchmark::State& state) {
    ShownWindow w;
    QHeaderView* titles = w.form->Channels->ChannelGrid->horizontalHeader();
    const int col = channelcol::Name;
    const QPoint at(titles->sectionViewportPosition(col) + titles->sectionSize(col) / 2,
                    titles->height() / 2);
    for (auto _ : state) {
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    state.counters["view"] = w.db->ViewCount();
}
BENCHMARK(SortByTitle)->Unit(benchmark::kMillisecond);

// Ctrl+A and Delete on the whole TV view (2667 rows, or 267 of 400 channels), with the repaint; the undo
// is not timed.
void DeletePickedRows(benchmark::State& state) {
    ShownWindow w(state.range(0) == 400 ? Full400 : FullSize);
    for (auto _ : state) {
        w.form->Channels->ChannelGrid->SetRow(1);
        QTest::keyClick(w.form->Channels->ChannelGrid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.form->Channels->ChannelGrid, Qt::Key_Delete);
        QApplication::processEvents();
        state.PauseTiming();
        if (w.db->ViewCount() != 0) state.SkipWithError("the rows were not deleted");
        w.form->Edit->UndoAction->trigger();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = w.db->ViewCount();
}
BENCHMARK(DeletePickedRows)->Arg(4000)->Arg(400)->Unit(benchmark::kMillisecond);

// The step itself on a document no window shows: DeleteChannels of all 4000 and the bytes kept for undo,
// then the undo that writes them back.
void DeleteAllStep(benchmark::State& state, bool timeUndo) {
    auto db = makeDatabase(FullSize);
    Document doc(*db);
    std::vector<uint16_t> all(db->ChannelCount());
    for (unsigned c = 0; c < all.size(); ++c) all[c] = static_cast<uint16_t>(c);
    for (auto _ : state) {
        if (timeUndo) state.PauseTiming();
        doc.Push(new DeleteChannelCommand(doc, ChannelView{ViewTv, -1}, all, 1));
        if (timeUndo) state.ResumeTiming();
        if (!timeUndo) state.PauseTiming();
        doc.Stack->undo();
        if (!timeUndo) state.ResumeTiming();
    }
    state.counters["channels"] = static_cast<double>(all.size());
}
BENCHMARK_CAPTURE(DeleteAllStep, Do, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeleteAllStep, Undo, true)->Unit(benchmark::kMillisecond);

}  // namespace
