// The Today page keeps drawings between paints; a repaint after a change must look like a page
// made anew in the changed state, never like the state before it.
#include <gtest/gtest.h>

#include <memory>

#include <QImage>

#include "AppWindow/PrayerDial.h"
#include "AppWindow/WeekRings.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/TodayFixtures.h"

using namespace kestrivalon;

namespace {

// Renders the widget off screen at two pixels per point, so a 480 by 440 size gives a 960 by 880
// image. Palette and size are set on the widget itself and stay there, so calling this twice on
// one widget repaints it after a change, while a new widget gets its first paint.
QImage picture(QWidget& widget, Appearance appearance, QSize size)
{
    widget.setPalette(todayFixtures::paletteFor(appearance));
    widget.resize(size);
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // A new QImage holds uninitialised pixels; without the fill, whatever the widget leaves
    // unpainted could make two equal pictures differ.
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

} // namespace

TEST(TodayRedrawTest, TheDialRepaintsAChangeLikeANewDial)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, true);
    // Copied, because the recompute below moves the model on to the next day and both states are
    // needed side by side.
    const PrayerStatus asr = *model.status();
    // The next day at 14:10: other times, and Dhuhr current instead of Asr.
    model.recompute(todayFixtures::now + 21 * 3600);
    const PrayerStatus nextDay = *model.status();
    // If the two statuses agreed here, the "day and current prayer" case would change nothing and
    // prove nothing.
    ASSERT_NE(nextDay.today, asr.today);
    ASSERT_NE(nextDay.current, asr.current);

    struct State {
        PrayerStatus status;
        Appearance appearance;
        QSize size;
    };
    const State before{asr, Appearance::light, {480, 440}};
    const struct {
        const char* change;
        State after;
    } cases[] = {
        {"appearance", {asr, Appearance::dark, {480, 440}}},
        {"day and current prayer", {nextDay, Appearance::light, {480, 440}}},
        {"size", {asr, Appearance::light, {360, 330}}},
    };
    for (const auto& [change, after] : cases) {
        SCOPED_TRACE(change);
        PrayerDial changed(model, before.status, true);
        changed.finishDrawIn();
        // This first paint gives the dial a drawing of the old state to hold on to; without it the
        // second paint would be a first one too.
        const QImage first = picture(changed, before.appearance, before.size);
        changed.setStatus(after.status);
        const QImage repainted = picture(changed, after.appearance, after.size);

        PrayerDial fresh(model, after.status, true);
        fresh.finishDrawIn();
        // The change has to show at all, or a dial stuck on its old picture could still equal the
        // new one.
        EXPECT_NE(repainted, first);
        EXPECT_EQ(repainted, picture(fresh, after.appearance, after.size));
    }
}

TEST(TodayRedrawTest, ARingRepaintsANewMarkLikeANewRing)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, false);
    const LocalDay yesterday = LocalDay(2025, 5, 1).adding(-1);
    // Each call builds a ring from the model as it stands then: the kept ring predates the mark,
    // the one compared at the end follows it.
    const auto ring = [&] {
        auto made = std::make_unique<DayRing>(model, yesterday, 0, true);
        made->finishDrawIn();
        return made;
    };
    const QSize size(64, 90);
    const auto kept = ring();
    const QImage unmarked = picture(*kept, Appearance::light, size);
    // Nothing is called on the kept ring after this, so it has to take the new mark from the model
    // by itself.
    model.setMark(PrayerAnswer::late, PrayerName::asr, yesterday);
    const QImage marked = picture(*kept, Appearance::light, size);
    EXPECT_NE(marked, unmarked);
    EXPECT_EQ(marked, picture(*ring(), Appearance::light, size));
}

TEST(TodayRedrawTest, TodaysRingRepaintsTheNextPrayerTimeLikeANewRing)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, false);
    const auto ring = [&] {
        auto made = std::make_unique<DayRing>(model, LocalDay(2025, 5, 1), 0, true);
        made->setState(true, false);
        made->finishDrawIn();
        return made;
    };
    const QSize size(64, 102);
    const auto kept = ring();
    const QImage asrTime = picture(*kept, Appearance::light, size);
    // 20:40: Asr's arc is past and unmarked, Maghrib's is the present one.
    model.recompute(todayFixtures::now + 3.5 * 3600);
    const QImage maghribTime = picture(*kept, Appearance::light, size);
    EXPECT_NE(maghribTime, asrTime);
    EXPECT_EQ(maghribTime, picture(*ring(), Appearance::light, size));
    // The kept ring was last painted in light, so a drawing reused without regard to the
    // appearance would fail here.
    EXPECT_EQ(picture(*kept, Appearance::dark, size), picture(*ring(), Appearance::dark, size));
}
