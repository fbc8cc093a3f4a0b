// Speed of the window at full capacity, offscreen: opening a file to filled grids, refilling the channel
// grid, one frequency edit (which refills it), and a transponder list of 8000 entries.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "DbFileBuilder.h"
#include "VELOX9_Editor.h"

namespace {

QString writeFile(const QTemporaryDir& dir, const char* name, const std::vector<uint8_t>& image) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    return path;
}

struct Window {
    Window() : db(std::make_unique<TChannelDb>()), form(std::make_unique<TEditorForm>(*db)) {
        form->ShowMessage = [](const QString&, const QString&) {};
        form->show();
    }
    std::unique_ptr<TChannelDb> db;
    std::unique_ptr<TEditorForm> form;
};

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

const QString& fullFile() {
    static const QString path = writeFile(folder(), "full.bin",
                                          dbfile::DbFileBuilder()
                                              .channels(4000)
                                              .transponders(600)
                                              .satellites(256)
                                              .scanTps(79)
                                              .favLists(20, 100)
                                              .build());
    return path;
}

void OpenFullFile(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        w.form->OpenPath(fullFile());
        QApplication::processEvents();
    }
}
BENCHMARK(OpenFullFile)->Unit(benchmark::kMillisecond);

void FillChannelGrid4000(benchmark::State& state) {
    Window w;
    w.form->OpenPath(fullFile());
    for (auto _ : state) {
        w.form->FillChannelGrid();
        QApplication::processEvents();
    }
}
BENCHMARK(FillChannelGrid4000)->Unit(benchmark::kMillisecond);

void EditOneFrequency(benchmark::State& state) {
    Window w;
    w.form->OpenPath(fullFile());
    int n = 0;
    for (auto _ : state) {
        w.form->ChannelGrid->EditCell(channelcol::Frequency, 1, QString::number(11000 + (n++ % 2)));
        QApplication::processEvents();
    }
}
BENCHMARK(EditOneFrequency)->Unit(benchmark::kMillisecond);

void FillTransponderGrid8000(benchmark::State& state) {
    Window w;
    static const QString path = writeFile(
        folder(), "scan.bin", dbfile::DbFileBuilder().channels(10).satellites(2).scanTps(8000).build());
    w.form->OpenPath(path);
    w.form->ShowPage(1);
    for (auto _ : state) {
        w.form->FillTransponderGrid(1);
        QApplication::processEvents();
    }
}
BENCHMARK(FillTransponderGrid8000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
