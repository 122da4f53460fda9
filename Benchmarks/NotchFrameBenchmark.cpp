// The notch's drawing cost: one frame of the opening animation (the outline growing and the alert
// card coming in, blurred and scaled) painted at a device pixel ratio of 2, which must stay well
// under the 16.7 ms of a 60-Hz frame (goal: a median of 2 ms); one frame of the peek card while its
// countdown rolls and its bar moves after the minute tick (same goal); and how often the resting notch
// repaints in a minute when nothing but the clock moves.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QTest>

#include "Notch/NotchRootView.h"
#include "Notch/PeekCard.h"
#include "Notch/NotchTheme.h"
#include "PrayerFixtures.h"
#include "TestSupport/ModelHarness.h"

using namespace kestrivalon;

namespace {

const Date asrTime = fixtures::utc(2026, 5, 4, 16, 50);

const Reminder& asrAlert()
{
    static const Reminder reminder{"2026-05-04.asr.prayerTime", ReminderKind::prayerTime, PrayerName::asr, asrTime,
        asrTime, LocalDay(2026, 5, 4)};
    return reminder;
}

// The model and the notch of a user in London, resting.
struct Notch {
    explicit Notch(Date now)
        : harness(now)
    {
        harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
        harness.make().recompute(now);
        harness.model->setGeometry({true, 180, 24, 76});
        root = std::make_unique<NotchRootView>(*harness.model);
        root->resize(372, 142);
        root->show();
        if (!QTest::qWaitForWindowExposed(root.get())) {
            throw std::runtime_error("the notch's root view was never shown");
        }
    }

    ModelHarness harness;
    std::unique_ptr<NotchRootView> root;
};

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }

    int paints = 0;
};

void openingFrame(benchmark::State& state)
{
    Notch notch(asrTime);
    notch.root->setNextTransition(Theme::openAnimation);
    notch.harness.model->setPresentedState(NotchState::alert(asrAlert()));
    // Midway: the outline still growing, the card blurred, scaled and half transparent.
    notch.root->holdAnimationsAt(NotchRootView::revealDelay + NotchRootView::revealDuration / 3);
    QImage frame(QSize(372, 142) * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    for (auto _ : state) {
        frame.fill(Qt::transparent);
        notch.root->render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void peekMinuteFrame(benchmark::State& state)
{
    ModelHarness harness(asrTime);
    harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    AppModel& model = harness.make();
    model.recompute(asrTime);
    PeekCard card(model);
    card.resize(360, 158);
    card.show();
    model.recompute(asrTime + 60);
    for (MovingValue* value : card.movements()) {
        if (value->isMoving()) {
            value->animation()->pause();
            value->animation()->setCurrentTime(value->animation()->duration() / 3);
        }
    }
    QImage frame(QSize(360, 158) * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    for (auto _ : state) {
        frame.fill(Qt::black);
        card.render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void idleRepaintsPerMinute(benchmark::State& state)
{
    Notch notch(fixtures::utc(2026, 5, 4, 12, 0, 5));
    PaintCounter counter;
    notch.root->installEventFilter(&counter);
    for (QObject* child : notch.root->children()) {
        child->installEventFilter(&counter);
    }
    constexpr int idleSeconds = 3;
    for (auto _ : state) {
        counter.paints = 0;
        // Nothing moves but the event loop...
        QTest::qWait(idleSeconds * 1000);
        const int idle = counter.paints;
        // ...and the minute tick, which moves the countdown on.
        notch.harness.model->recompute(notch.harness.clock.current + 60);
        QTest::qWait(500);
        state.counters["repaints_per_minute"] = idle * (60.0 / idleSeconds) + (counter.paints - idle);
    }
}

} // namespace

BENCHMARK(openingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(peekMinuteFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(idleRepaintsPerMinute)->Unit(benchmark::kMillisecond)->Iterations(1);
