/*
 * Tests the look rules behind the notch: panel sizes, sky colour and the prayed check in Theme,
 * the outline path of NotchShape, and the colours and click areas of the buttons. Panel sizes and
 * clicks are tables run through a loop, whose messages name the failing row. Shapes are checked by
 * asking the path about single points chosen near a corner or an edge, so nothing has to be
 * rendered, and the buttons are clicked without being shown.
 */
#include <gtest/gtest.h>

#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>

#include "Notch/NotchButton.h"
#include "Notch/NotchIconButton.h"
#include "Notch/NotchShape.h"
#include "Notch/NotchTheme.h"
#include "TestSupport/NotchFixtures.h"

using namespace kestrivalon;
using namespace kestrivalon::notchFixtures;

namespace {

// Kind and prayer are the only parts that vary; both times are noon. Among the Friday reminders
// the prayer alone decides the height expected in the table below: 251 for fajr, 185 for dhuhr and
// 141 for maghrib.
Reminder noonReminder(ReminderKind kind, PrayerName prayer)
{
    return {"r", kind, prayer, at(12), at(12), day};
}

const NotchGeometry housing200{true, 200, 33, 76};

} // namespace

TEST(NotchThemeTest, PanelSizeOfEveryState)
{
    struct Case {
        const char* name;
        NotchState state;
        NotchGeometry geometry;
        NotchPanelSize expected;
    };
    // Ears of 0 leave the bare housing, 200 + 2 * 0 = 200; the imitated one gives 180 + 2 * 54 =
    // 288.
    const NotchGeometry tucked{true, 200, 33, 0};
    const NotchGeometry imitated{true, 180, 24, 54};
    const NotchGeometry wideHousing{true, 250, 33, 76};
    const NotchGeometry none{false, 0, 0, 76};
    // With a housing, its height is added to that of the card: peek is 158 without one, 158 + 33 =
    // 191 on the 33 high housing and 158 + 24 = 182 on the imitated one. The open widths follow
    // the housing as well: 200 + 192 = 392 and 180 + 192 = 372 for peek, and 250 + 192 = 442 for
    // expanded, which is more than the 440 it has on the 200 wide housing.
    const Case cases[] = {
        {"collapsed", NotchState::collapsed(), housing200, {{352, 33}, 352}},
        {"collapsed, tucked", NotchState::collapsed(), tucked, {{200, 33}, 200}},
        {"collapsed, imitated housing, compact ears", NotchState::collapsed(), imitated, {{288, 24}, 288}},
        {"peek", NotchState::peek(), housing200, {{392, 191}, 392}},
        {"expanded", NotchState::expanded(), housing200, {{440, 175}, 440}},
        {"alert", NotchState::alert(noonReminder(ReminderKind::prayerTime, PrayerName::asr)), housing200,
            {{392, 151}, 392}},
        {"note", NotchState::preReminder(noonReminder(ReminderKind::preReminder, PrayerName::asr)), housing200,
            {{392, 103}, 392}},
        {"question", NotchState::prayerQuestion({PrayerName::asr, at(16, 50), day}), housing200, {{392, 141}, 392}},
        {"tasbih", NotchState::tasbih(), housing200, {{392, 165}, 392}},
        {"friday, morning", NotchState::friday(noonReminder(ReminderKind::friday, PrayerName::fajr)), housing200,
            {{420, 251}, 420}},
        {"friday, before Jumu'ah", NotchState::friday(noonReminder(ReminderKind::friday, PrayerName::dhuhr)),
            housing200, {{420, 185}, 420}},
        {"friday, last hour", NotchState::friday(noonReminder(ReminderKind::friday, PrayerName::maghrib)),
            housing200, {{420, 141}, 420}},
        {"expanded on a wide housing", NotchState::expanded(), wideHousing, {{442, 175}, 442}},
        {"imitated housing", NotchState::peek(), imitated, {{372, 182}, 372}},
        {"peek without a housing", NotchState::peek(), none, {{360, 158}, 0}},
        {"collapsed without a housing", NotchState::collapsed(), none, {{168, 26}, 0}},
        {"note without a housing", NotchState::preReminder(noonReminder(ReminderKind::iqamah, PrayerName::asr)), none,
            {{320, 70}, 0}},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(Theme::panelShape(testCase.state, testCase.geometry), testCase.expected) << testCase.name;
    }
    EXPECT_EQ(Theme::earWidth(EarStyle::standard), 76);
    EXPECT_EQ(Theme::earWidth(EarStyle::compact), 54);
}

// Without a status the sky falls back to the sunrise colour, the same one expected at 9:00.
TEST(NotchThemeTest, SkyIsTheRunningPrayersColourOnBlack)
{
    EXPECT_EQ(Theme::sky(std::nullopt).color, Ink::prayerOnBlack(PrayerName::sunrise).dark);
    EXPECT_EQ(Theme::sky(statusAt(at(17))).color, Ink::prayerOnBlack(PrayerName::asr).dark);
    // Between sunrise and Dhuhr no prayer runs.
    EXPECT_EQ(Theme::sky(statusAt(at(9))).color, Ink::prayerOnBlack(PrayerName::sunrise).dark);
}

TEST(NotchThemeTest, RunningPrayedReadsTheLogForTheRunningPrayer)
{
    PrayerLog log;
    const PrayerStatus asr = statusAt(at(17));
    EXPECT_FALSE(Theme::isRunningPrayed(asr, log));
    log.set(PrayerAnswer::late, PrayerName::asr, day);
    EXPECT_TRUE(Theme::isRunningPrayed(asr, log));
    // A second answer for the same prayer and day replaces the first: late counts as prayed,
    // excused does not.
    log.set(PrayerAnswer::excused, PrayerName::asr, day);
    EXPECT_FALSE(Theme::isRunningPrayed(asr, log));
    // A sunrise "prayer" is never counted, whatever the log holds.
    PrayerStatus sunrise = statusAt(at(5, 50));
    sunrise.current = PrayerEvent{PrayerName::sunrise, at(5, 40), day};
    log.set(PrayerAnswer::prayed, PrayerName::sunrise, day);
    EXPECT_FALSE(Theme::isRunningPrayed(sunrise, log));
}

TEST(NotchShapeTest, WithoutShouldersSquareTopAndRoundedBottomCorners)
{
    const QRectF rect(0, 0, 352, 33);
    const QPainterPath path = NotchShape{10, 0, 33}.path(rect);
    EXPECT_EQ(path.boundingRect(), rect);
    EXPECT_EQ(path, NotchShape::plainPath(rect, 10));
    // Square top corners, bottom corners cut by a radius of 10.
    EXPECT_TRUE(path.contains(QPointF(0.2, 0.2)));
    EXPECT_TRUE(path.contains(QPointF(351.8, 0.2)));
    // The corner's centre is (10, 23); this point is about 12.7 away from it, more than the radius
    // of 10, so the corner cuts it off.
    EXPECT_FALSE(path.contains(QPointF(1, 32)));
    EXPECT_TRUE(path.contains(QPointF(10, 32.5)));
    // The radius is limited by half the height.
    const QPainterPath flat = NotchShape::plainPath(QRectF(0, 0, 100, 8), 18);
    // Half the height of 8 limits the requested radius of 18 to 4. This point is about 4.6 away
    // from the corner's centre (4, 4), so it is outside.
    EXPECT_FALSE(flat.contains(QPointF(1, 7.5)));
    EXPECT_TRUE(flat.contains(QPointF(4, 4)));
}

TEST(NotchShapeTest, ShouldersWidenTheBodyBelowTheStrip)
{
    const QRectF rect(0, 0, 392, 191);
    const QPainterPath path = NotchShape{18, 40, 33}.path(rect);
    EXPECT_EQ(path.boundingRect(), rect);
    // The strip runs from 40 to 352 at the top; beside it, above the body, is empty.
    EXPECT_TRUE(path.contains(QPointF(41, 1)));
    EXPECT_FALSE(path.contains(QPointF(20, 1)));
    EXPECT_FALSE(path.contains(QPointF(372, 20)));
    // The body below the strip spans the width, its top corners rounded by 10.
    EXPECT_TRUE(path.contains(QPointF(1, 60)));
    EXPECT_FALSE(path.contains(QPointF(0.5, 33.5)));
    // The concave fillet of radius 8 where the strip meets the body.
    EXPECT_TRUE(path.contains(QPointF(38.5, 32.5)));
    // The fillet's centre is (32, 25), and the filled side lies outside its circle. The point
    // before is about 9.9 away and filled; this one, about 2.8 away, is in the empty hollow.
    EXPECT_FALSE(path.contains(QPointF(34, 27)));
}

TEST(NotchButtonTest, ProminentButtonsAreFilledWithTheirTintUnderABlackLabel)
{
    NotchButton plain(QStringLiteral("Later"));
    NotchButton prominent(QStringLiteral("Stop"), true);
    NotchButton tinted(QStringLiteral("Stop"), true, QColor(Qt::magenta));
    EXPECT_EQ(plain.fillColor(), QColor(Theme::buttonBackground));
    EXPECT_EQ(plain.labelColor(), QColor(Theme::primaryText));
    EXPECT_EQ(prominent.fillColor(), QColor(Theme::accent));
    EXPECT_EQ(prominent.labelColor(), QColor(Qt::black));
    EXPECT_EQ(tinted.fillColor(), QColor(Qt::magenta));
    EXPECT_EQ(prominent.hoverOverlayOpacity(), 0.14);
    EXPECT_EQ(plain.hoverOverlayOpacity(), 0.06);
    EXPECT_EQ(plain.focusPolicy(), Qt::NoFocus);
    // The label with 14 points on each side.
    EXPECT_GT(prominent.sizeHint().width(), 28);
    prominent.setMinimumScale(0.8);
    EXPECT_LT(prominent.minimumSizeHint().width(), prominent.sizeHint().width());
}

TEST(NotchButtonTest, CapsuleButtonsTakeOnlyTheClicksOnTheirCapsule)
{
    // A click just outside a capsule's rounded end belongs to the card under it (on an alert it
    // stops the alert; it must not snooze it).
    NotchButton button(QStringLiteral("Later · 10 min"));
    // At 120 by 30 the ends have a radius of 15, the left one centred at (15, 15): the point (1,
    // 1) is about 19.8 away and outside, while (60, 1) lies on the straight part.
    button.resize(120, 30);
    NotchIconButton tab(QStringLiteral("clock"), QStringLiteral("Today"), NotchIconButton::Look::tab);
    NotchIconButton glyph(QStringLiteral("xmark"), QStringLiteral("Close"), NotchIconButton::Look::glyph);
    struct Case {
        const char* what;
        QAbstractButton* button;
        QPoint at;
        bool clicks;
    };
    const Case cases[] = {
        {"button centre", &button, {60, 15}, true},
        {"button's straight edge", &button, {60, 1}, true},
        {"outside the button's rounded end", &button, {1, 1}, false},
        {"tab centre", &tab, {18, 14}, true},
        {"outside the tab's rounded end", &tab, {1, 26}, false},
        {"a glyph's corner", &glyph, {1, 1}, true},
    };
    for (const Case& test : cases) {
        // A new spy for each row starts at 0, which matters because the same button is clicked in
        // several rows.
        QSignalSpy clicked(test.button, &QAbstractButton::clicked);
        QTest::mouseClick(test.button, Qt::LeftButton, {}, test.at);
        EXPECT_EQ(clicked.count(), test.clicks ? 1 : 0) << test.what;
    }
}
