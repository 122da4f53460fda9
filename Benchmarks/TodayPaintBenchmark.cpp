// Painting the whole Today page once (header, dial, prayer list, week rings and coming days, with
// a week of marks) at a device pixel ratio of 2 into an image, the page already laid out: the
// cost of one full redraw after the model's minute tick; and one frame of the page while the
// present prayer's mark and yesterday's ring move (the dial's check, the list's row and tally, the
// ring's arcs and star, drawn without their kept pictures). Goal: at most 8 ms median.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include "AppWindow/TodayView.h"
#include "Design/Motion.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/TodayFixtures.h"

using namespace kestrivalon;

namespace {

// Paints the page into the image for every round. The page paints its own background over the
// whole image, so the image is not cleared between rounds: only the page's painting is measured.
void measurePaints(benchmark::State& state, TodayView& view, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    for (auto _ : state) {
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void paintToday(benchmark::State& state)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, true);
    TodayView view(model);
    const int width = static_cast<int>(state.range(0));
    const QImage first = todayFixtures::render(view, width, Appearance::light);
    measurePaints(state, view, first.size());
    state.counters["height"] = first.height() / 2.0;
}

void paintTodayWhileMoving(benchmark::State& state)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, true);
    TodayView view(model);
    const QImage first = todayFixtures::render(view, 1190, Appearance::light);
    for (QPushButton* button : view.findChildren<QPushButton*>()) {
        if (button->accessibleName() == QStringLiteral("Mark Asr as prayed")) {
            button->click();
        }
    }
    model.setMark(PrayerAnswer::prayed, PrayerName::maghrib, LocalDay(2025, 5, 1).adding(-1));
    // Held a third of the way: everything that moves is part-way.
    int moving = 0;
    for (MovingValue* value : view.movements()) {
        if (value->isMoving()) {
            value->animation()->pause();
            value->animation()->setCurrentTime(value->animation()->duration() / 3);
            ++moving;
        }
    }
    measurePaints(state, view, first.size());
    state.counters["moving"] = moving;
}

} // namespace

BENCHMARK(paintTodayWhileMoving)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(paintToday)->Arg(790)->Arg(1190)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
