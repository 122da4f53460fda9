#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <QImage>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "AppWindow/DayMarks.h"
#include "AppWindow/PrayerDial.h"
#include "AppWindow/PrayerDialGeometry.h"
#include "AppWindow/PrayersSection.h"
#include "AppWindow/SplitColumns.h"
#include "AppWindow/TodayView.h"
#include "AppWindow/WeekRings.h"
#include "Content/ContentViews/FlowLayout.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/TodayFixtures.h"

using namespace kestrivalon;

namespace {

// Subviews whose heights are fixed numbers whatever the width, so the rows' arithmetic shows.
SplitColumns::Measure fixedHeights(double first, double second)
{
    return [first, second](int index, double) { return index == 0 ? first : second; };
}

} // namespace

TEST(SplitColumnsTest, StandSideBySideFromTheBreakpointAndStackBelowIt)
{
    const SplitColumns dial = SplitColumns::dialAndPrayers();
    const auto measure = fixedHeights(440, 500);
    struct Case {
        std::optional<double> width;
        QSizeF size;
    };
    const Case cases[] = {
        {848, {848, 540}},          // side by side: the list's 500 plus its 40 inset
        {847, {847, 440 + 28 + 500}}, // stacked
        {std::nullopt, {848, 540}}, // an ideal-size query answers as at the breakpoint
        {1044, {1044, 540}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.width.value_or(-1));
        EXPECT_EQ(dial.sizeThatFits(test.width, 2, measure), test.size);
    }
    // A taller first column decides the height side by side.
    EXPECT_EQ(dial.sizeThatFits(900, 2, fixedHeights(600, 500)), QSizeF(900, 600));
    // Anything but two subviews wants nothing and gets no place.
    EXPECT_EQ(dial.sizeThatFits(900, 1, measure), QSizeF(0, 0));
    EXPECT_EQ(dial.sizeThatFits(900, 3, measure), QSizeF(0, 0));
    EXPECT_EQ(dial.place({0, 0}, 900, 3, measure), std::nullopt);
}

TEST(SplitColumnsTest, PlacesTheColumnsAtTheirSpots)
{
    const auto measure = fixedHeights(440, 500);
    const SplitColumns dial = SplitColumns::dialAndPrayers();
    const auto sideBySide = dial.place({10, 20}, 848, 2, measure);
    ASSERT_TRUE(sideBySide);
    EXPECT_EQ(sideBySide->first, (SplitColumns::Spot{{10, 20}, false, 480}));
    EXPECT_EQ(sideBySide->second, (SplitColumns::Spot{{10 + 480 + 48, 20 + 40}, false, 320}));

    const auto stacked = dial.place({10, 20}, 847, 2, measure);
    ASSERT_TRUE(stacked);
    EXPECT_EQ(stacked->first, (SplitColumns::Spot{{10 + 847 / 2.0, 20}, true, 847}));
    EXPECT_EQ(stacked->second, (SplitColumns::Spot{{10, 20 + 440 + 28}, false, 847}));

    const SplitColumns week = SplitColumns::weekAndComingUp();
    EXPECT_TRUE(week.sideBySide(960));
    EXPECT_FALSE(week.sideBySide(959));
    const auto weekStacked = week.place({0, 0}, 959, 2, measure);
    EXPECT_EQ(weekStacked->first, (SplitColumns::Spot{{0, 0}, false, 959}));
    const auto weekSide = week.place({0, 0}, 1044, 2, measure);
    EXPECT_EQ(weekSide->second, (SplitColumns::Spot{{680, 0}, false, 1044 - 680}));
}

TEST(PrayerDialGeometryTest, AnglesPutMidnightAtTheBottomAndRunClockwise)
{
    const std::pair<double, double> angles[] = {{0, 90}, {360, 180}, {720, 270}, {1080, 360}, {1439, 449.75}};
    for (const auto& [minutes, degrees] : angles) {
        EXPECT_DOUBLE_EQ(PrayerDialGeometry::angle(minutes), degrees) << minutes;
    }
    const QPointF noon = PrayerDialGeometry::point(140, PrayerDialGeometry::angle(720));
    EXPECT_NEAR(noon.x(), 240, 1e-9);
    EXPECT_NEAR(noon.y(), 80, 1e-9);
    const QPointF six = PrayerDialGeometry::point(154, PrayerDialGeometry::angle(360));
    EXPECT_NEAR(six.x(), 86, 1e-9);
    EXPECT_NEAR(six.y(), 220, 1e-9);

    using Side = PrayerDialGeometry::LabelSide;
    const std::pair<double, Side> sides[] = {
        {360, Side::extendsLeft},   // 06:00 on the left: the label's trailing edge on the anchor
        {1080, Side::extendsRight}, // 18:00 on the right
        {720, Side::centred},       // noon
        {0, Side::centred},         // midnight
        {720 + 80, Side::centred},  // |cos| still within 0.35
        {720 + 100, Side::extendsRight},
    };
    for (const auto& [minutes, side] : sides) {
        EXPECT_EQ(PrayerDialGeometry::labelSide(PrayerDialGeometry::angle(minutes)), side) << minutes;
    }
    EXPECT_DOUBLE_EQ(PrayerDialGeometry::scale(340), 340.0 / 480);
    EXPECT_DOUBLE_EQ(PrayerDialGeometry::scale(600), 1);
    EXPECT_DOUBLE_EQ(PrayerDialGeometry::heightForWidth(480), 440);
}

TEST(PrayerDialGeometryTest, HoursAndMinutesRoundUpAndReadBadSpansAsZero)
{
    using HM = PrayerDialGeometry::HoursAndMinutes;
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, HM> spans[] = {
        {7200, {2, 0}},
        {2700, {0, 45}},
        {3660, {1, 1}},
        {59, {0, 1}},
        {0, {0, 0}},
        {-30, {0, 0}},
        {600'000, {166, 40}},
        {5e9, {166, 40}},
        {infinity, {166, 40}},
        {-infinity, {0, 0}},
        {std::nan(""), {0, 0}},
    };
    for (const auto& [span, expected] : spans) {
        EXPECT_EQ(PrayerDialGeometry::hoursAndMinutes(span), expected) << span;
    }
}

// The countdown's numbers and the hour marks are part of the dial's drawing: plain decimal
// numerals in every language, where the times beside them take the locale's digits.
TEST(PrayerDialTest, DrawsItsCountdownAndHourMarksInPlainDigitsInEveryLanguage)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, false);
    // The dial in the locale, right to left in every case so that only the digits may differ.
    const auto draw = [&model](const char* locale) {
        LocalizationScope scope;
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        PrayerDial dial(model, *model.status(), true);
        dial.setLayoutDirection(Qt::RightToLeft);
        dial.resize(480, 440);
        dial.finishDrawIn();
        QImage image(dial.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        dial.render(&image);
        return image;
    };
    // The hour marks at radius 119 and the countdown's row (between the heading above it and
    // the now line, whose time is in the locale's digits, under it).
    const QRect parts[] = {{225, 331, 30, 16}, {106, 212, 30, 16}, {225, 93, 30, 16}, {344, 212, 30, 16},
        {135, 194, 210, 54}};
    const QImage english = draw("en");
    for (const char* locale : {"ar", "fa", "bn"}) {
        SCOPED_TRACE(locale);
        const QImage local = draw(locale);
        for (const QRect& part : parts) {
            EXPECT_TRUE(local.copy(part) == english.copy(part)) << "differs at " << part.x() << "," << part.y();
        }
    }
    // The numbers themselves: two digits for an hour mark.
    EXPECT_EQ(PrayerDialGeometry::hourMark(6), QStringLiteral("06"));
    EXPECT_EQ(PrayerDialGeometry::hourMark(18), QStringLiteral("18"));
    EXPECT_EQ(PrayerDialGeometry::number(166), QStringLiteral("166"));
}

// The line under the countdown, and the dial between sunrise and Dhuhr, when no prayer is
// current: no glow, and the line says when the sun rose.
TEST(PrayerDialTest, TheNowLineAndTheGlowFollowTheCurrentPrayer)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, false);
    const auto timeText = [&model](Date instant) { return model.timeText(instant); };
    const DaySchedule day = model.status()->today;
    // A point inside the glow disc that no text covers.
    const QPoint inGlow(180, 300);
    const struct {
        const char* moment;
        Date at;
        QString line;
        bool glows;
    } cases[] = {
        {"morning", day.sunrise + 3 * 3600, QStringLiteral("Sunrise was at ") + timeText(day.sunrise), false},
        {"Asr", todayFixtures::now, QStringLiteral("Asr now, until ") + timeText(day.maghrib), true},
        {"Isha", day.isha + 600, QStringLiteral("Isha now"), true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.moment);
        model.recompute(test.at);
        EXPECT_EQ(PrayerDialGeometry::nowLine(*model.status(), timeText), test.line);
        PrayerDial dial(model, *model.status(), true);
        dial.resize(480, 440);
        dial.finishDrawIn();
        QImage image(dial.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        dial.render(&image);
        // The glow tints the disc; without it the disc is the dial's background, as in a corner.
        EXPECT_EQ(image.pixelColor(inGlow) != image.pixelColor(5, 5), test.glows);
        notchFixtures::saveRender(image, std::string("today-dial-") + test.moment);
    }
}

TEST(PrayerDialGeometryTest, PeriodsWrapThroughMidnightAndDropArcsShorterThanTheGap)
{
    const TimeZone utc = TimeZone::utc();
    const LocalDay day{2025, 6, 21};
    const Date midnight = Date::fromUnixSeconds(1'750'464'000);
    const auto at = [&](double minutes) { return midnight.addingTimeInterval(minutes * 60); };
    // A high-latitude summer day: Isha after midnight, Fajr soon after it.
    const DaySchedule schedule{day, at(150), at(155), at(13 * 60), at(17 * 60), at(22 * 60), at(23 * 60 + 30)};
    const auto periods = PrayerDialGeometry::periods(schedule.events(), utc);
    ASSERT_EQ(periods.size(), 6u);
    EXPECT_EQ(periods[0].prayer, PrayerName::fajr);
    EXPECT_DOUBLE_EQ(periods[0].startAngle, 150.0 / 1440 * 360 + 90);
    // Fajr to sunrise is 5 minutes: about 3 points of ring, less than the gap.
    EXPECT_EQ(periods[0].fraction, 0);
    // Isha (23:30) to the day's Fajr (02:30) runs through midnight: 180 minutes.
    EXPECT_EQ(periods[5].prayer, PrayerName::isha);
    EXPECT_NEAR(periods[5].fraction, (180.0 / 1440 * PrayerDialGeometry::circumference - 5)
            / PrayerDialGeometry::circumference, 1e-12);
}

// Today's chips take clicks within the rounded rectangle they draw (corner radius 8), a week
// ring's whole cell within its rounded rectangle of radius 16; the corners outside go past them.
// Points are pixels from a corner, so (3, 3) lies within a radius of 8 but not of 16. (None is
// (0, 0), which a test's click reads as the button's centre.)
TEST(TodayHitShapeTest, ChipsAndRingsTakeClicksOnlyWithinTheirRoundedRectangles)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, false);
    ChipButton chip(QStringLiteral("clock"), QStringLiteral("Muslim World League · Standard Asr"));
    chip.resize(chip.sizeHint());
    DayRing ring(model, LocalDay(2025, 5, 1).adding(-1), 0, true);
    ring.resize(80, 102);
    const struct {
        QAbstractButton* button;
        QList<QPoint> inside;
        QList<QPoint> outside;
    } cases[] = {
        {&chip, {{3, 3}, {0, 15}, {20, 0}}, {{1, 1}, {1, 0}}},
        {&ring, {{5, 5}, {0, 51}, {40, 0}, {16, 1}}, {{3, 3}, {1, 1}}},
    };
    for (const auto& [button, inside, outside] : cases) {
        SCOPED_TRACE(button->metaObject()->className());
        const int right = button->width() - 1;
        const int bottom = button->height() - 1;
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        const auto clicked = [&](QPoint at) {
            clicks.clear();
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
            return clicks.size() == 1;
        };
        // Each point in all four corners of the button, mirrored.
        for (const auto& [points, takes] : {std::pair(inside, true), std::pair(outside, false)}) {
            for (const QPoint& point : points) {
                for (const QPoint& at : {point, QPoint(right - point.x(), point.y()),
                         QPoint(point.x(), bottom - point.y()), QPoint(right - point.x(), bottom - point.y())}) {
                    EXPECT_EQ(clicked(at), takes) << at.x() << "," << at.y();
                }
            }
        }
    }
}

TEST(MarkRowLayoutTest, StacksTheMenuUnderTheLabelWhenTheRowIsTooNarrow)
{
    const MarkRowLayout layout(32, 6, 8);
    const MarkRowLayout::Measures measures{{120, 20}, {110, 24}};
    EXPECT_TRUE(layout.sideBySide(262, measures));
    EXPECT_EQ(layout.height(400, measures, 20), 24);
    EXPECT_FALSE(layout.sideBySide(261, measures));
    EXPECT_EQ(layout.height(100, measures, 40), 8 + 40 + 6 + 24 + 8);
}

TEST(FlowLayoutTest, WrapsItemsOntoNewLines)
{
    int height = 0;
    const QList<QRect> places = FlowLayout::arrange({{50, 10}, {50, 12}, {50, 10}}, 120, 16, 6, &height);
    EXPECT_EQ(places, (QList<QRect>{{0, 0, 50, 10}, {66, 0, 50, 12}, {0, 18, 50, 10}}));
    EXPECT_EQ(height, 28);
}

// Pieces of a time line on one line: the time (150 wide), the joiner (10) and the link (80).
TEST(PrayerListTest, OneLineSharesItsRoomNarrowestPieceFirst)
{
    const std::vector<double> pieces{150, 10, 80};
    const struct {
        const char* what;
        double room;
        std::vector<double> shares;
    } cases[] = {
        {"all fit", 240, {150, 10, 80}},
        {"room to spare", 400, {150, 10, 80}},
        {"the link fits its half: the time gives way", 200, {110, 10, 80}},
        {"neither fits its half: both are cut", 110, {50, 10, 50}},
        {"even the joiner's third is too small", 24, {8, 8, 8}},
        {"no room", 0, {0, 0, 0}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(PrayerList::lineShares(pieces, test.room), test.shares) << test.what;
    }
}

// In a narrow column the current prayer's time line (start–end, iqamah) and its after-salah link
// stay on one line of text, the row at its least height; the time gives way, cut at its end.
TEST(PrayerListTest, TheTimeLineKeepsToOneLineInANarrowColumn)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeMosqueModel(harness);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        PrayersSection section(model, *model.status(), true);
        section.setLayoutDirection(direction);
        section.resize(240, 600);
        section.show();
        QApplication::processEvents();
        const std::vector<QWidget*> rows = section.rows();
        ASSERT_EQ(rows.size(), 5U);
        QWidget* asr = rows[2];
        auto* link = asr->findChild<LinkButton*>();
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(link->isVisible());
        QWidget* line = link->parentWidget();
        const QList<QWidget*> pieces = line->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(pieces.size(), 3);
        QWidget* time = pieces.front();
        EXPECT_TRUE(time->accessibleName().contains(QStringLiteral("iqamah"))) << time->accessibleName().toStdString();
        int lineHeight = 0;
        for (const QWidget* piece : pieces) {
            lineHeight = std::max(lineHeight, piece->sizeHint().height());
        }
        EXPECT_EQ(line->height(), lineHeight);
        for (const QWidget* piece : pieces) {
            EXPECT_NEAR(piece->geometry().center().y(), line->rect().center().y(), 1);
        }
        EXPECT_LT(time->width(), time->sizeHint().width());
        if (direction == Qt::LeftToRight) {
            EXPECT_LE(time->geometry().right(), link->geometry().left());
        } else {
            EXPECT_LE(link->geometry().right(), time->geometry().left());
        }
        // One line of text: the row keeps its one-line height (the link's focus ring margin included).
        EXPECT_EQ(asr->height(), 58);
    }
}
