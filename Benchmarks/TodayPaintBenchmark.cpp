// Painting the whole Today page once (header, dial, prayer list, week rings and coming days, with
// a week of marks) at a device pixel ratio of 2 into an image, the page already laid out: the
// cost of one full redraw after the model's minute tick. Goal: at most 8 ms median.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "AppWindow/TodayView.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/TodayFixtures.h"

using namespace kestrivalon;

namespace {

void paintToday(benchmark::State& state)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, true);
    TodayView view(model);
    const int width = static_cast<int>(state.range(0));
    const QImage first = todayFixtures::render(view, width, Appearance::light);
    QImage image(first.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // The page paints its own background over the whole image, so the image is not cleared
    // between rounds: only the page's painting is measured.
    image.fill(Qt::white);
    for (auto _ : state) {
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["height"] = first.height() / 2.0;
}

} // namespace

BENCHMARK(paintToday)->Arg(790)->Arg(1190)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
