#include <benchmark/benchmark.h>

#include <QApplication>

// The main of the benchmarks that draw widgets: one QApplication on the offscreen platform, so
// the figures do not depend on a display or a window manager.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
