// One benchmark program for the model, the file and (when built with the window) the window offscreen.
#include <benchmark/benchmark.h>

#ifdef ORBITAX_BENCH_WINDOW
#include <QApplication>
#endif

int main(int argc, char** argv) {
#ifdef ORBITAX_BENCH_WINDOW
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
