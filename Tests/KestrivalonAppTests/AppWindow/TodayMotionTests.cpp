// The Today page's changes move while it is on screen, land on the new state, and take their
// plainer forms under reduce motion; an idle page runs no animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <QAccessible>
#include <QImage>
#include <QPushButton>

#include "AppWindow/AppWindowController.h"
#include "AppWindow/AppWindowView.h"
#include "AppWindow/DayMarks.h"
#include "AppWindow/PrayerDial.h"
#include "AppWindow/PrayersSection.h"
#include "AppWindow/TodayView.h"
#include "AppWindow/TrackerMarks.h"
#include "AppWindow/WeekRings.h"
#include "Design/ButtonMotion.h"
#include "Design/CrossFade.h"
#include "Design/Motion.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/TodayFixtures.h"

using namespace kestrivalon;

namespace {

const LocalDay today(2025, 5, 1);

bool anyMoving(const std::vector<MovingValue*>& values)
{
    return std::ranges::any_of(values, [](const MovingValue* value) { return value->isMoving(); });
}

// Steps every movement to its end, as the animation timer would.
void land(const std::vector<MovingValue*>& values)
{
    for (MovingValue* value : values) {
        if (value->isMoving()) {
            value->animation()->setCurrentTime(value->animation()->duration());
        }
    }
}

} // namespace

TEST(TodayMotionTest, EachChangeMovesAsItsViewSaysAndPlainerUnderReduceMotion)
{
    const Movement spring = Movement::by(Spring{0.3, 1.0, 0});
    const Movement reduced = Movement::along(Motion::easeOut, 0.15);
    const struct {
        const char* change;
        Movement (*movement)(bool);
        Movement normal;
        Movement plain;
    } cases[] = {
        {"dial glow", &PrayerDialMotion::glow, Movement::along(Motion::easeInOut, 0.6),
            Movement::along(Motion::easeInOut, 0.6)},
        {"dial arcs", &PrayerDialMotion::arcOpacity, Movement::along(Motion::easeInOut, 0.3),
            Movement::along(Motion::easeInOut, 0.3)},
        {"dial check", &PrayerDialMotion::check, Movement::along(Motion::entrance, 0.22), reduced},
        {"dial countdown", &PrayerDialMotion::countdown, Movement::along(Motion::entrance, 0.26),
            Movement::along(Motion::easeOut, 0.16)},
        {"list mark", &PrayerList::markChange, spring, reduced},
        {"ring marks", &WeekRings::marksChange, Movement::along(Motion::easeOut, 0.25),
            Movement::along(Motion::easeOut, 0.25)},
        {"week selection", &WeekRings::selection, spring, reduced},
        {"ring selected", &WeekRings::selectedBackground, reduced, reduced},
        {"week summary", &WeekRings::summaryChange, Movement::along(Motion::easeOut, 0.2), reduced},
        {"section switch", &AppWindowView::switchFade, Movement::along(Motion::easeInOut, 0.22), reduced},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.change);
        EXPECT_EQ(test.movement(false), test.normal);
        EXPECT_EQ(test.movement(true), test.plain);
    }
    // Motion that moves things is dropped under reduce motion; fades stay.
    EXPECT_DOUBLE_EQ(PrayerDialMotion::checkScale(0, false), 0.85);
    EXPECT_DOUBLE_EQ(PrayerDialMotion::checkScale(0, true), 1);
    EXPECT_DOUBLE_EQ(WeekRings::starScale(0, false), 0.3);
    EXPECT_DOUBLE_EQ(WeekRings::starScale(0.5, true), 1);
    EXPECT_GT(PrayerDialMotion::rollDistance(false), 0);
    EXPECT_EQ(PrayerDialMotion::rollDistance(true), 0);
    EXPECT_EQ(ButtonMotion::hoverMovement(), Movement::along(Motion::easeOut, 0.15));
    EXPECT_EQ(ButtonMotion::pressMovement(), Movement::along(Motion::easeOut, 0.1));
}

// Each number of the countdown rolls only between two values it shows; the hours by their value,
// the minutes always downward, as a countdown's do. A number shown on one side only fades.
TEST(TodayMotionTest, TheCountdownsNumbersRollDownAsTheyCountAndFadeWhenTheyComeOrGo)
{
    using Kind = PrayerDialMotion::NumberChange::Kind;
    using PrayerDialMotion::CountdownPart;
    const struct {
        const char* change;
        PrayerDialGeometry::HoursAndMinutes from;
        PrayerDialGeometry::HoursAndMinutes to;
        PrayerDialMotion::NumberChange hours;
        PrayerDialMotion::NumberChange minutes;
    } cases[] = {
        {"2 h to 1 h 59 m", {2, 0}, {1, 59}, {Kind::rolls, -1}, {Kind::comesIn}},
        {"1 h 5 m to 1 h 4 m", {1, 5}, {1, 4}, {Kind::stays}, {Kind::rolls, -1}},
        {"1 h 1 m to 1 h", {1, 1}, {1, 0}, {Kind::stays}, {Kind::goes}},
        {"1 h to 59 m", {1, 0}, {0, 59}, {Kind::goes}, {Kind::comesIn}},
        {"45 m to 44 m", {0, 45}, {0, 44}, {Kind::absent}, {Kind::rolls, -1}},
        // The prayer came: the next one's countdown is longer, and still counts down.
        {"1 m to 3 h 25 m", {0, 1}, {3, 25}, {Kind::comesIn}, {Kind::rolls, -1}},
        {"1 h 1 m to 3 h 25 m", {1, 1}, {3, 25}, {Kind::rolls, 1}, {Kind::rolls, -1}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.change);
        EXPECT_EQ(PrayerDialMotion::numberChange(CountdownPart::hours, test.from, test.to), test.hours);
        EXPECT_EQ(PrayerDialMotion::numberChange(CountdownPart::minutes, test.from, test.to), test.minutes);
    }
}

TEST(TodayMotionTest, TheDialsCheckGlowArcsAndCountdownMoveOnTheirTriggers)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced" : "full");
        ModelHarness harness(todayFixtures::now);
        AppModel& model = todayFixtures::makeModel(harness, true, false);
        PrayerDial dial(model, *model.status(), reduce);
        dial.resize(480, 440);
        dial.show();
        dial.finishDrawIn();
        EXPECT_FALSE(dial.isMoving());

        // Marking the present prayer brings its check in.
        model.setMark(PrayerAnswer::prayed, PrayerName::asr, today);
        const std::vector<MovingValue*> values = dial.movements();
        ASSERT_TRUE(dial.isMoving());
        const auto moving = std::ranges::find_if(values, [](const MovingValue* value) { return value->isMoving(); });
        EXPECT_EQ((*moving)->animation()->duration(), reduce ? 150 : 220);
        land(values);
        EXPECT_FALSE(dial.isMoving());
        EXPECT_EQ((*moving)->value(), 1);

        // A minute later the countdown changes; at Maghrib the current prayer does too.
        model.recompute(todayFixtures::now + 60);
        dial.setStatus(*model.status());
        EXPECT_EQ(values[2]->animation()->duration(), reduce ? 160 : 260);
        land(values);
        model.recompute(todayFixtures::now + 3.5 * 3600);
        dial.setStatus(*model.status());
        EXPECT_TRUE(values[0]->isMoving());
        EXPECT_TRUE(values[1]->isMoving());
        EXPECT_EQ(values[0]->animation()->duration(), 600);
        EXPECT_EQ(values[1]->animation()->duration(), 300);
        land(values);
        EXPECT_EQ(values[0]->value(), 1);
        EXPECT_FALSE(dial.isMoving());
    }
}

TEST(TodayMotionTest, AMarkChangesThePrayerRowsInPlaceAndTheyMove)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, false);
    PrayersSection section(model, *model.status(), false);
    section.resize(480, 400);
    section.show();
    const std::vector<QWidget*> rows = section.rows();
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_FALSE(anyMoving(section.movements()));

    QPushButton* prayed = nullptr;
    for (QPushButton* button : section.findChildren<QPushButton*>()) {
        if (button->accessibleName() == QStringLiteral("Mark Asr as prayed")) {
            prayed = button;
        }
    }
    ASSERT_NE(prayed, nullptr);
    ASSERT_TRUE(prayed->isVisibleTo(&section));
    prayed->click();

    // The same rows, moving: the node, the button going, the menu and the link coming.
    EXPECT_EQ(section.rows(), rows);
    EXPECT_TRUE(anyMoving(section.movements()));
    EXPECT_TRUE(prayed->isVisibleTo(&section));
    land(section.movements());
    EXPECT_FALSE(anyMoving(section.movements()));
    EXPECT_FALSE(prayed->isVisibleTo(&section));
    EXPECT_EQ(prayed->graphicsEffect(), nullptr);
    int menus = 0;
    for (const MarkPopUp* menu : section.findChildren<MarkPopUp*>()) {
        if (menu->isVisibleTo(&section)) {
            ++menus;
            EXPECT_EQ(menu->graphicsEffect(), nullptr);
        }
    }
    // Fajr, Dhuhr and now Asr.
    EXPECT_EQ(menus, 3);
    EXPECT_EQ(section.tallyText(), QStringLiteral("1 of 3 marked"));

    // A new day builds new rows.
    model.recompute(todayFixtures::now + 24 * 3600);
    section.setStatus(*model.status());
    EXPECT_NE(section.rows(), rows);
}

TEST(TodayMotionTest, AWeekRingMovesItsMarksStarAndSelectionAndSaysItIsSelected)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced" : "full");
        ModelHarness harness(todayFixtures::now);
        AppModel& model = todayFixtures::makeModel(harness, true, false);
        WeekSection week(model, reduce);
        week.resize(480, 300);
        week.show();
        week.finishAnimations();
        EXPECT_FALSE(anyMoving(week.movements()));
        DayRing* yesterday = week.rings()[5];

        // A whole day marked: the arcs change and the star comes in, each in 0.25 s.
        for (const PrayerName prayer : WeekRings::prayers()) {
            model.setMark(PrayerAnswer::prayed, prayer, yesterday->day());
        }
        const std::vector<MovingValue*> ring = yesterday->movements();
        EXPECT_TRUE(ring[1]->isMoving());
        EXPECT_EQ(ring[1]->animation()->duration(), 250);
        EXPECT_TRUE(anyMoving(week.movements()));
        land(week.movements());
        EXPECT_EQ(ring[1]->value(), 1);

        // Opening the day: the ring's fill eases and the day's marks fade in under the spring.
        week.select(yesterday->day());
        EXPECT_TRUE(ring[2]->isMoving());
        ASSERT_NE(week.dayMarksHolder(), nullptr);
        EXPECT_NE(week.dayMarksHolder()->graphicsEffect(), nullptr);
        land(week.movements());
        EXPECT_EQ(week.dayMarksHolder()->graphicsEffect(), nullptr);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(yesterday)->state().selected);
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(week.rings()[4])->state().selected);

        // Closing it: the marks fade out and then go.
        QWidget* open = week.dayMarksHolder();
        week.select(yesterday->day());
        EXPECT_TRUE(open->isVisibleTo(&week));
        land(week.movements());
        EXPECT_FALSE(open->isVisibleTo(&week));
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(yesterday)->state().selected);
        EXPECT_FALSE(anyMoving(week.movements()));
    }
}

// Opening another day while one is open changes the content of the one place under the legend:
// the old day fades as the new one comes, and the section never grows to hold both.
TEST(TodayMotionTest, AnotherOpenDayCrossFadesInThePlaceOfTheFirst)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, true);
    WeekSection week(model, false);
    week.resize(480, 300);
    week.show();
    week.finishAnimations();
    const auto height = [&] {
        week.layout()->activate();
        return week.layout()->totalHeightForWidth(week.width());
    };
    const int closed = height();

    week.select(week.rings()[5]->day());
    land(week.movements());
    const int open = height();
    ASSERT_GT(open, closed + 100);
    QWidget* place = week.dayMarksHolder();
    auto* marks = place->findChild<DayMarks*>();
    ASSERT_NE(marks, nullptr);

    const LocalDay other = week.rings()[3]->day();
    week.select(other);
    EXPECT_EQ(week.dayMarksHolder(), place);
    EXPECT_EQ(place->findChildren<DayMarks*>(), QList<DayMarks*>{marks});
    EXPECT_EQ(marks->day(), other);
    QAbstractAnimation* fade = CrossFade::running(marks);
    ASSERT_NE(fade, nullptr);
    for (const double part : {0.0, 0.25, 0.5, 0.75}) {
        SCOPED_TRACE(part);
        fade->setCurrentTime(static_cast<int>(part * fade->duration()));
        land(week.movements());
        EXPECT_EQ(height(), open);
        if (part > 0) {
            const std::optional<Look> look = CrossFade::lookOf(marks);
            ASSERT_TRUE(look.has_value());
            EXPECT_GT(look->opacity, 0);
            EXPECT_LT(look->opacity, 1);
        }
    }
    fade->setCurrentTime(fade->duration());
    EXPECT_EQ(height(), open);
    EXPECT_EQ(CrossFade::running(marks), nullptr);

    // Closed and opened again before it has faded out: still the one place.
    week.select(other);
    week.select(week.rings()[2]->day());
    EXPECT_EQ(week.dayMarksHolder(), place);
    land(week.movements());
    EXPECT_EQ(height(), open);
    EXPECT_EQ(marks->day(), week.rings()[2]->day());
}

TEST(TodayMotionTest, TheWindowTitleFollowsTheSectionAndPagesTakeTheReduceMotionAnswer)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, false);
    bool reduce = true;
    AppWindowController controller(model, harness.defaults, [&reduce] { return reduce; });
    controller.show();
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("Today — Kestrivalon"));
    // Under reduce motion the dial is whole the moment it is shown.
    auto* dial = controller.view()->page()->findChild<PrayerDial*>();
    ASSERT_NE(dial, nullptr);
    EXPECT_TRUE(dial->isDrawn());

    controller.view()->setSelection(AppSection::feelings);
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("Quran for feelings — Kestrivalon"));
    // The desktop's setting changed meanwhile: the next page follows it.
    reduce = false;
    controller.view()->setSelection(AppSection::today);
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("Today — Kestrivalon"));
    dial = controller.view()->page()->findChild<PrayerDial*>();
    ASSERT_NE(dial, nullptr);
    EXPECT_FALSE(dial->isDrawn());
}

// Frames of marking the present prayer (the list, the dial's check, the tally) and of yesterday's
// ring taking its last mark (its arc and its star), every 60 ms, with motion and reduced, for a
// person to look through.
TEST(TodayMotionRenderTest, FramesOfMarkingAPrayerAndOfARingChanging)
{
    for (const bool reduce : {false, true}) {
        ModelHarness harness(todayFixtures::now);
        AppModel& model = todayFixtures::makeModel(harness, true, true);
        TodayView view(model, reduce);
        todayFixtures::render(view, 1190, Appearance::light);
        for (QPushButton* button : view.findChildren<QPushButton*>()) {
            if (button->accessibleName() == QStringLiteral("Mark Asr as prayed")) {
                button->click();
            }
        }
        model.setMark(PrayerAnswer::prayed, PrayerName::maghrib, today.adding(-1));
        const std::vector<MovingValue*> values = view.movements();
        ASSERT_TRUE(anyMoving(values));
        for (int milliseconds = 0; milliseconds <= 360; milliseconds += 60) {
            for (MovingValue* value : values) {
                if (value->isMoving()) {
                    value->animation()->setCurrentTime(std::min(milliseconds, value->animation()->duration()));
                }
            }
            QImage image(QSize(1190, view.height()) * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(Qt::white);
            view.render(&image);
            notchFixtures::saveRender(image,
                std::string("today-motion-") + (reduce ? "reduced-" : "full-") + std::to_string(milliseconds));
        }
        land(values);
        EXPECT_FALSE(anyMoving(values));
    }
}
