/*
 * Checks the wording, marks and selection rules of a page of daily prayers, first through
 * functions that take plain values and then, in the last three tests, through live widgets. The
 * value tests share one fixture day, 1 May 2025 in UTC, with Dhuhr at 13:00, Asr at 16:50, Maghrib
 * at 20:30 and Isha at 22:00; at(hour, minute) names a moment counted from its midnight, so at(26)
 * is 02:00 on 2 May. A typical test writes answers into a PrayerLog by prayer and day, then
 * derives rows, tallies or ring marks from the log, the day's events and a chosen moment. The
 * default QLocale is shared by the whole process, so tests with locale-dependent text set it
 * before they compare.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>

#include "AppWindow/AppTheme.h"
#include "AppWindow/ComingUpSection.h"
#include "AppWindow/PrayerDialGeometry.h"
#include "AppWindow/PrayersSection.h"
#include "AppWindow/TodayView.h"
#include "AppWindow/TrackerMarks.h"
#include "AppWindow/WeekGrid.h"
#include "AppWindow/WeekRings.h"
#include "TestSupport/ActiveWindow.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/TodayFixtures.h"

using namespace kestrivalon;
using namespace kestrivalon::notchFixtures;

namespace {

// Stands in for the app's clock formatter and is passed as a callback. It reads the time in UTC
// and pads with zeros, so 04:00 gives "04:00" whatever the machine's time zone. A plain %1 is not
// localised either, so the digits stay Latin when a test changes the default locale.
QString clockText(Date date)
{
    const WallClockFields fields = TimeZone::utc().wallClockFields(date);
    return QStringLiteral("%1:%2").arg(fields.hour, 2, 10, QLatin1Char('0')).arg(fields.minute, 2, 10, QLatin1Char('0'));
}

// Collects the fixture events in the order of WeekRings::prayers(), the order the ring marks
// follow, so index 2 is Asr and index 3 is Maghrib.
std::vector<PrayerEvent> prayerDay()
{
    const DaySchedule today = schedule();
    std::vector<PrayerEvent> events;
    for (const PrayerName prayer : WeekRings::prayers()) {
        events.push_back(today.event(prayer));
    }
    return events;
}

// Varies just the latitude and the method, which the high-latitude rule is tested against; the
// other settings keep their defaults.
AppSettings settingsAt(double latitude, CalculationMethodOption method = CalculationMethodOption::muslimWorldLeague)
{
    AppSettings settings;
    settings.location = Location("Somewhere", latitude, 10, "UTC", std::nullopt);
    settings.prayer.method = method;
    return settings;
}

// A timetable row whose times are all noon, because its users ask whether a row exists and not
// what it says.
MosqueDay mosqueRow()
{
    // ClockTime::make takes minutes after midnight and returns an optional; 12 * 60 is 720, which
    // is 12:00.
    const ClockTime noon = *ClockTime::make(12 * 60);
    return MosqueDay(noon, std::nullopt, noon, noon, noon, noon, {});
}

} // namespace

// At 14:00 Fajr and Dhuhr are due. The excused Fajr counts as marked and the Dhuhr answered with
// not prayed does not, which gives 1 of 2; the early Maghrib answer adds to neither number.
TEST(PrayerListTest, TallyCountsDueMarksOtherThanNotPrayed)
{
    PrayerLog log;
    log.set(PrayerAnswer::excused, PrayerName::fajr, day);
    log.set(PrayerAnswer::notPrayed, PrayerName::dhuhr, day);
    log.set(PrayerAnswer::prayed, PrayerName::maghrib, day); // not due yet: left out
    const PrayerList::Tally tally = PrayerList::tally(prayerDay(), log, at(14));
    EXPECT_EQ(tally, (PrayerList::Tally{1, 2}));
    EXPECT_EQ(PrayerList::tallyText(tally), QStringLiteral("1 of 2 marked"));
    // The tally runs over the events, not the log: without events it is 0 of 0 although the log
    // holds three answers.
    EXPECT_EQ(PrayerList::tally({}, log, at(14)), (PrayerList::Tally{0, 0}));
}

// Runs one status, 17:00, against different prayers and answers, and checks the four row flags
// together so that a change to one rule can't silently shift another.
TEST(PrayerListTest, RowStatesDecideTheControlTheHaloAndTheTasbihLink)
{
    const PrayerStatus status = statusAt(at(17)); // Asr current, Maghrib next
    struct Case {
        PrayerName prayer;
        std::optional<PrayerAnswer> answer;
        bool asks, menu, link, halo;
    };
    // Not prayed leaves the question open but takes away the halo, while the other answers swap
    // the question for the menu. The Tasbih link follows prayed, late and made up, not excused.
    // Maghrib is still to come at 17:00 and shows no control, even with an answer already in the
    // log.
    const Case cases[] = {
        {PrayerName::fajr, std::nullopt, false, true, false, false},
        {PrayerName::asr, std::nullopt, true, false, false, true},
        {PrayerName::asr, PrayerAnswer::notPrayed, true, false, false, false},
        {PrayerName::asr, PrayerAnswer::prayed, false, true, true, false},
        {PrayerName::asr, PrayerAnswer::late, false, true, true, false},
        {PrayerName::asr, PrayerAnswer::madeUp, false, true, true, false},
        {PrayerName::asr, PrayerAnswer::excused, false, true, false, false},
        {PrayerName::maghrib, std::nullopt, false, false, false, false},
        {PrayerName::maghrib, PrayerAnswer::prayed, false, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(rawValue(test.prayer)) + " " + (test.answer ? std::string(rawValue(*test.answer)) : "none"));
        PrayerLog log;
        // The log is new for each case, and writing an empty optional stands for no answer.
        log.set(test.answer, test.prayer, day);
        const PrayerList::Row row = PrayerList::row(schedule().event(test.prayer), status, log);
        EXPECT_EQ(row.asksForMark(), test.asks);
        EXPECT_EQ(row.showsMenu(), test.menu);
        EXPECT_EQ(row.showsTasbihLink(), test.link);
        EXPECT_EQ(row.showsHalo(), test.halo);
    }
}

// Builds each line from the event, the status and an optional iqamah. The current prayer shows a
// range, the next one carries a label, and an iqamah is added after the start.
TEST(PrayerListTest, TimeLinesShowTheEndOfTheCurrentTimeNextAndTheIqamah)
{
    // At 17:00 the current Asr runs until Maghrib begins, hence 16:50–20:30.
    const PrayerStatus asr = statusAt(at(17));
    EXPECT_EQ(PrayerList::timeLine(schedule().event(PrayerName::asr), asr, std::nullopt, clockText),
        QStringLiteral("16:50–20:30"));
    EXPECT_EQ(PrayerList::timeLine(schedule().event(PrayerName::maghrib), asr, std::nullopt, clockText),
        QStringLiteral("20:30 · Next"));
    EXPECT_EQ(PrayerList::timeLine(schedule().event(PrayerName::dhuhr), asr, at(13, 30), clockText),
        QStringLiteral("13:00 · iqamah 13:30"));
    // The current Isha shows its start alone.
    const PrayerStatus isha = statusAt(at(23));
    EXPECT_EQ(PrayerList::timeLine(schedule().event(PrayerName::isha), isha, at(22, 15), clockText),
        QStringLiteral("22:00 · iqamah 22:15"));
    // Beside Arabic-Indic digits, whose zero is a dot, the parts are parted by a dash.
    const QLocale before;
    // The locale changes the separator while the clock text stays the same, since clockText
    // doesn't localise its digits.
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    EXPECT_EQ(PrayerList::timeLine(schedule().event(PrayerName::maghrib), asr, std::nullopt, clockText),
        QStringLiteral("20:30 \u2013 Next"));
    // Puts back the default saved above. A failed EXPECT doesn't leave the test, so this line is
    // reached even when the comparison fails.
    QLocale::setDefault(before);

    // The trailing map holds iqamah times by prayer and is separate from the row's start times.
    // Asr starts at 17:00 here and its iqamah is 17 * 60 + 5 = 1025 minutes, or 17:05.
    const MosqueDay row(*ClockTime::make(4 * 60), std::nullopt, *ClockTime::make(13 * 60), *ClockTime::make(17 * 60),
        *ClockTime::make(20 * 60), *ClockTime::make(22 * 60), {{PrayerName::asr, *ClockTime::make(17 * 60 + 5)}});
    EXPECT_EQ(PrayerList::iqamah(schedule().event(PrayerName::asr), row, TimeZone::utc()), at(17, 5));
    // Fajr has a start time in the row but no iqamah entry, so the result is empty and does not
    // fall back to 04:00. A day without a row is empty too.
    EXPECT_EQ(PrayerList::iqamah(schedule().event(PrayerName::fajr), row, TimeZone::utc()), std::nullopt);
    EXPECT_EQ(PrayerList::iqamah(schedule().event(PrayerName::asr), std::nullopt, TimeZone::utc()), std::nullopt);
}

// Checks the rule shown to the user for automatic and explicit choices, then the sentence that
// explains it.
TEST(PrayerListTest, RuleNameIsTheRuleTheCalculationUses)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    struct Case {
        double latitude;
        CalculationMethodOption method;
        HighLatitudeOption option;
        const char* name;
    };
    // The first two cases sit on either side of the limit: exactly 48 degrees still gives the
    // middle of the night, and 48.01 gives the seventh. The last shows that an explicit choice
    // wins over the automatic one, because 60 degrees would otherwise be past the limit.
    const Case cases[] = {
        {48, CalculationMethodOption::muslimWorldLeague, HighLatitudeOption::automatic, "Middle of the night"},
        {48.01, CalculationMethodOption::muslimWorldLeague, HighLatitudeOption::automatic, "Seventh of the night"},
        // South of the equator the library does not turn to the seventh, whatever the latitude's size.
        {-55, CalculationMethodOption::muslimWorldLeague, HighLatitudeOption::automatic, "Middle of the night"},
        // An official method brings its own rule.
        {51, CalculationMethodOption::kazakhstan, HighLatitudeOption::automatic, "Twilight angle"},
        {60, CalculationMethodOption::muslimWorldLeague, HighLatitudeOption::middleOfTheNight, "Middle of the night"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.latitude);
        AppSettings settings = settingsAt(test.latitude, test.method);
        settings.prayer.highLatitude = test.option;
        EXPECT_EQ(PrayerList::ruleName(settings), QString::fromUtf8(test.name));
    }
    EXPECT_EQ(PrayerList::ruleExplanation({PrayerName::isha}, QStringLiteral("Seventh of the night")),
        QStringLiteral("Here, at this time of year, Isha is set by the high-latitude rule (Seventh of the night), not "
                       "by the sun's angle alone. You can change the rule in Settings → Calculation."));
    // Two prayers are joined with "and" and the verb becomes plural, so the list of names decides
    // the grammar.
    EXPECT_TRUE(PrayerList::ruleExplanation({PrayerName::fajr, PrayerName::isha}, QStringLiteral("x"))
                    .startsWith(QStringLiteral("Here, at this time of year, Fajr and Isha are set by")));
    // Default settings list no prayers as set by the rule, so there is nothing to explain.
    EXPECT_TRUE(PrayerList::ruleTimes(AppSettings{}, prayerDay()).empty());
}

// Turns [text](target) into an anchor with an inline colour and escapes the text around it, so a
// literal <b> shows as typed and isn't read as markup.
TEST(PrayerListTest, FootnoteLinksTakeTheGivenColourAndTheRestIsEscaped)
{
    const QColor green(0x1d, 0x6b, 0x2f);
    EXPECT_EQ(PrayerList::linkedText(QStringLiteral("Check <b>, or [use its timetable](kestrivalon-settings:mosque)."),
                  green),
        QStringLiteral("Check &lt;b&gt;, or <a href=\"kestrivalon-settings:mosque\" style=\"color: #1d6b2f; "
                       "text-decoration: none;\">use its timetable</a>."));
    // Brackets without a target in parentheses are not a link and pass through unchanged.
    EXPECT_EQ(PrayerList::linkedText(QStringLiteral("No link [here]"), green), QStringLiteral("No link [here]"));
}

// Pins the pen for each kind of mark, then the geometry of the arcs.
TEST(WeekRingsTest, StrokesAndTheirDashPhases)
{
    struct Case {
        RingMark mark;
        std::vector<double> dash;
        Qt::PenCapStyle cap;
        double width;
        double phase;
    };
    // Late and made up are the two dashed strokes. Not prayed differs from the solid ones by its
    // thin 2.5 line, and made up is the one with round caps and a phase other than 0.
    const Case cases[] = {
        {RingMark::answered(PrayerAnswer::prayed), {}, Qt::FlatCap, 6.5, 0},
        {RingMark::answered(PrayerAnswer::late), {3.8, 2.6}, Qt::FlatCap, 6.5, 0},
        {RingMark::answered(PrayerAnswer::madeUp), {0.1, 6.15}, Qt::RoundCap, 4.5, 3.75},
        {RingMark::answered(PrayerAnswer::excused), {}, Qt::FlatCap, 6.5, 0},
        {RingMark::answered(PrayerAnswer::notPrayed), {}, Qt::FlatCap, 2.5, 0},
        {RingMark::now(), {}, Qt::FlatCap, 6.5, 0},
        {RingMark::none(), {}, Qt::FlatCap, 6.5, 0},
        {RingMark::later(), {}, Qt::FlatCap, 6.5, 0},
    };
    for (const Case& test : cases) {
        const RingStroke stroke = WeekRings::stroke(test.mark);
        EXPECT_EQ(stroke.dash, test.dash);
        EXPECT_EQ(stroke.cap, test.cap);
        EXPECT_EQ(stroke.width, test.width);
        EXPECT_NEAR(stroke.dashPhase(), test.phase, 1e-12);
    }
    EXPECT_EQ(WeekRings::stroke(RingMark::answered(PrayerAnswer::late)).color, AppTheme::done);
    // Unanswered and upcoming prayers share a colour, so the ring doesn't tell them apart by it.
    EXPECT_EQ(WeekRings::stroke(RingMark::none()).color, WeekRings::stroke(RingMark::later()).color);

    // Five arcs share the circle, each with a fifth of the turn. On a diameter of 53.5 the
    // circumference is about 168.1, so a gap of 2 at each end is a fraction of about 0.0119, and
    // the first arc runs from about 0.0119 to 0.1881.
    const auto [start, end] = WeekRings::arcFractions(0);
    EXPECT_NEAR(start * 53.5 * M_PI, 2, 1e-9);
    EXPECT_NEAR((0.2 - end) * 53.5 * M_PI, 2, 1e-9);
    // The last arc stops one gap short of the full turn, which mirrors the gap at the start of the
    // first.
    EXPECT_NEAR(WeekRings::arcFractions(4).second, 1 - WeekRings::arcGapFraction, 1e-12);
}

// Follows one day from no answers to five, as today and as a past day. The boolean argument
// decides which it is; the date passed is the same throughout.
TEST(WeekRingsTest, TodaysRingTellsNowAndLaterAndAFullDayGetsTheStar)
{
    const PrayerStatus status = statusAt(at(17)); // Asr current
    PrayerLog log;
    const auto marks = WeekRings::marks(day, true, log, prayerDay(), at(17), status);
    // At 17:00 with an empty log, Fajr and Dhuhr have passed unanswered, Asr is current, and
    // Maghrib and Isha are still ahead.
    const std::array expected{RingMark::none(), RingMark::none(), RingMark::now(), RingMark::later(), RingMark::later()};
    EXPECT_EQ(marks, expected);
    // A prayer whose time equals now is not later.
    EXPECT_EQ(WeekRings::marks(day, true, log, prayerDay(), at(20, 30), statusAt(at(20, 30)))[3], RingMark::now());
    // A past day without answers is all track.
    EXPECT_EQ(WeekRings::marks(day, false, log, prayerDay(), at(17), status), (std::array<RingMark, 5>{}));

    log.set(PrayerAnswer::prayed, PrayerName::fajr, day);
    log.set(PrayerAnswer::prayed, PrayerName::dhuhr, day);
    log.set(PrayerAnswer::prayed, PrayerName::asr, day);
    log.set(PrayerAnswer::late, PrayerName::maghrib, day);
    log.set(PrayerAnswer::madeUp, PrayerName::isha, day);
    // Late and made up count as prayed here, so this mix of answers completes the day.
    const auto full = WeekRings::marks(day, false, log, prayerDay(), at(17), status);
    EXPECT_TRUE(WeekRings::isFullyPrayed(full));
    EXPECT_EQ(WeekRings::markedText(full), QStringLiteral("5 of 5 marked"));
    // Replaces the made-up answer for Isha. Excused is an answer, yet it doesn't count as prayed,
    // so the day is no longer full.
    log.set(PrayerAnswer::excused, PrayerName::isha, day);
    EXPECT_FALSE(WeekRings::isFullyPrayed(WeekRings::marks(day, false, log, prayerDay(), at(17), status)));
}

// Adds answers step by step and reads the summary after each stage. Groups with a count of 0 are
// left out of the text.
TEST(WeekRingsTest, SummaryCountsOnTimeLateAndNotPrayedOnly)
{
    // The seven days end on the given day, so index 0 is 25 April and index 6 is 1 May.
    const auto week = WeekGrid::days(day, 0);
    EXPECT_EQ(week.front(), LocalDay(2025, 4, 25));
    EXPECT_EQ(week.back(), day);

    PrayerLog log;
    EXPECT_EQ(WeekRings::summary(week, log), QStringLiteral("No marks yet this week"));
    // Made up and excused are left out of the summary, so it still reads as if the week had no
    // marks.
    log.set(PrayerAnswer::madeUp, PrayerName::fajr, week[0]);
    log.set(PrayerAnswer::excused, PrayerName::asr, week[1]);
    EXPECT_EQ(WeekRings::summary(week, log), QStringLiteral("No marks yet this week"));
    log.set(PrayerAnswer::late, PrayerName::isha, week[2]);
    EXPECT_EQ(WeekRings::summary(week, log), QStringLiteral("1 late"));
    log.set(PrayerAnswer::prayed, PrayerName::fajr, week[3]);
    log.set(PrayerAnswer::prayed, PrayerName::dhuhr, week[3]);
    log.set(PrayerAnswer::notPrayed, PrayerName::asr, week[6]);
    // A mark outside the week is not counted.
    log.set(PrayerAnswer::prayed, PrayerName::asr, week[0].adding(-1));
    EXPECT_EQ(WeekRings::summary(week, log), QStringLiteral("2 on time, 1 late, 1 not prayed"));
}

// Passes the current selection, the clicked day and today through a pure function. An empty result
// means that no day is open.
TEST(WeekRingsTest, ClicksOpenPastDaysAndTodayOnlyCloses)
{
    const auto week = WeekGrid::days(day, 0);
    const LocalDay today = week.back();
    // In turn: a click opens a past day, a second click on it closes it, a click on another past
    // day moves the selection there, and a click on today closes whatever is open.
    EXPECT_EQ(WeekRings::selectionAfterClick(std::nullopt, week[2], today), week[2]);
    EXPECT_EQ(WeekRings::selectionAfterClick(week[2], week[2], today), std::nullopt);
    EXPECT_EQ(WeekRings::selectionAfterClick(week[2], week[4], today), week[4]);
    EXPECT_EQ(WeekRings::selectionAfterClick(week[2], today, today), std::nullopt);
    // A remembered selection is dropped when it falls outside the shown week or has become today.
    EXPECT_EQ(WeekRings::shownSelection(week[0].adding(-1), week, today), std::nullopt);
    EXPECT_EQ(WeekRings::shownSelection(today, week, today), std::nullopt);
    // After midnight the week still ends on the prayer day.
    EXPECT_EQ(WeekGrid::today(prayerDay(), at(26), TimeZone::utc()), day);
    // Without events there is no prayer day to go by, so the calendar date at 02:00 counts, which
    // is 2 May.
    EXPECT_EQ(WeekGrid::today({}, at(26), TimeZone::utc()), day.adding(1));
}

// Covers the countdown words, the small date tile and the detail line for several kinds of day.
TEST(ComingUpTest, DistancesTilesAndDetails)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(ComingUp::distance(0), QStringLiteral("Today"));
    // A day already past reads as today, so negative distances never reach the text.
    EXPECT_EQ(ComingUp::distance(-1), QStringLiteral("Today"));
    EXPECT_EQ(ComingUp::distance(1), QStringLiteral("Tomorrow"));
    EXPECT_EQ(ComingUp::distance(7), QStringLiteral("in 7 days"));
    // Near ends at 6 days; the seventh would fall on the same weekday as today.
    EXPECT_TRUE(ComingUp::isNear(6));
    EXPECT_FALSE(ComingUp::isNear(7));
    // A tile one day away shows the weekday, and one eight days away shows the month, because a
    // weekday name alone would be ambiguous by then.
    EXPECT_EQ(ComingUp::tileLabel(LocalDay(2025, 5, 2), 1), QStringLiteral("Fri"));
    EXPECT_EQ(ComingUp::tileLabel(LocalDay(2025, 5, 9), 8), QStringLiteral("May"));

    AppSettings settings;
    const IslamicDay friday{IslamicDay::Kind::jumuah, LocalDay(2025, 5, 2), HijriDate(1446, 11, 4)};
    EXPECT_EQ(ComingUp::detail(friday, settings, TimeZone::utc()), QStringLiteral("Friday prayer"));
    settings.mosqueTimetable = MosqueTimetable("My mosque", {}, {*ClockTime::make(13 * 60), *ClockTime::make(14 * 60)});
    // Having a timetable isn't enough: its Friday times appear once useMosqueTimetable is also on.
    EXPECT_EQ(ComingUp::detail(friday, settings, TimeZone::utc()), QStringLiteral("Friday prayer"));
    settings.useMosqueTimetable = true;
    // 13 * 60 and 14 * 60 minutes become 1:00 PM and 2:00 PM. The narrow no-break space before PM
    // is what the en_US time format uses, so an ordinary space here would fail the comparison.
    EXPECT_EQ(ComingUp::detail(friday, settings, TimeZone::utc()), QString::fromUtf8("1:00\u202fPM and 2:00\u202fPM at My mosque"));

    // The event carries its first day, the 13th, and the detail widens it to the range 13–15.
    const IslamicDay white{IslamicDay::Kind::whiteDays, LocalDay(2025, 5, 11), HijriDate(1446, 11, 13)};
    EXPECT_EQ(ComingUp::detail(white, settings, TimeZone::utc()), QStringLiteral("13–15 Dhu al-Qa'dah"));
    const IslamicDay arafah{IslamicDay::Kind::arafah, LocalDay(2025, 6, 5), HijriDate(1446, 12, 9)};
    EXPECT_EQ(ComingUp::detail(arafah, settings, TimeZone::utc()),
        QStringLiteral("9 Dhu al-Hijjah · depends on the moon"));
    const IslamicDay fast{IslamicDay::Kind::mondayFast, LocalDay(2025, 5, 5), HijriDate(1446, 11, 7)};
    EXPECT_EQ(ComingUp::detail(fast, settings, TimeZone::utc()), QStringLiteral("Sunnah fast"));
}

// Checks the date title, the Ramadan countdown, the method line and the empty state, switching
// locale where the wording depends on it.
TEST(TodayTextTest, HeaderTexts)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(TodayText::dateText(at(12), TimeZone::utc()), QStringLiteral("Thursday, May 1"));
    // Weekdays written in lower case still open the title with a capital.
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(TodayText::dateText(at(12), TimeZone::utc()), QStringLiteral("Jeudi 1 mai"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // A past Ramadan moment counts down from 0, never below.
    const RamadanCountdown past{RamadanCountdown::Target::iftar, at(19), at(20)};
    EXPECT_EQ(TodayText::remaining(past.date, past.now), 0);
    // A date that is not a number gives 0 as well, so it can't spread into the countdown text.
    EXPECT_EQ(TodayText::remaining(Date(std::nan("")), at(20)), 0);
    const TodayText::RamadanLine iftar = TodayText::ramadanLine(past, clockText);
    EXPECT_EQ(iftar.symbol, QStringLiteral("sun.horizon.fill"));
    // The target lies an hour in the past. Just the start of the line is compared, which leaves
    // the wording of a zero remainder open.
    EXPECT_TRUE(iftar.text.startsWith(QStringLiteral("Iftar at 19:00 · in "))) << iftar.text.toStdString();
    const TodayText::RamadanLine suhoor
        = TodayText::ramadanLine({RamadanCountdown::Target::suhoorEnds, at(4), at(3, 15)}, clockText);
    // From 03:15 to 04:00 is 45 minutes, and the hours are left out when there are none.
    EXPECT_EQ(suhoor.text, QStringLiteral("Suhoor ends at 04:00 · in 45m"));
    EXPECT_EQ(suhoor.symbol, QStringLiteral("moon.stars.fill"));

    AppSettings settings;
    EXPECT_EQ(TodayText::methodText(settings, std::nullopt), QStringLiteral("Muslim World League · Standard Asr"));
    settings.prayer.asrMethod = AsrMethod::hanafi;
    EXPECT_EQ(TodayText::methodText(settings, std::nullopt), QStringLiteral("Muslim World League · Hanafi Asr"));
    settings.mosqueTimetable = MosqueTimetable("Al-Noor", {}, {});
    settings.useMosqueTimetable = true;
    // The mosque's name replaces the method when the switch is on and the day has a row. With the
    // switch off, the same row is ignored and the method text returns.
    EXPECT_EQ(TodayText::methodText(settings, mosqueRow()), QStringLiteral("Al-Noor timetable"));
    settings.useMosqueTimetable = false;
    EXPECT_EQ(TodayText::methodText(settings, mosqueRow()), QStringLiteral("Muslim World League · Hanafi Asr"));

    EXPECT_EQ(TodayText::emptyState(false).title, QStringLiteral("Set your location"));
    EXPECT_EQ(TodayText::emptyState(true).title, QStringLiteral("No prayer times today"));
}

// Reads the entries in order, then checks that setting a value from code stays silent while a
// user's choice is reported.
TEST(MarkPopUpTest, ListsTheMarksThenNoMarkAndReportsChoices)
{
    MarkPopUp menu(PrayerName::asr, std::nullopt);
    QStringList entries;
    for (int index = 0; index < menu.count(); ++index) {
        entries << menu.itemText(index);
    }
    // The empty text at index 5 is the separator between the five answers and the entry that
    // clears the mark.
    EXPECT_EQ(entries, (QStringList{"On time", "Late", "Made up", "Excused", "Not prayed", "", "No mark"}));
    EXPECT_EQ(menu.currentText(), QStringLiteral("No mark"));
    EXPECT_EQ(menu.width(), MarkPopUp::width());

    QSignalSpy chosen(&menu, &MarkPopUp::chosen);
    menu.setCurrent(PrayerAnswer::late);
    // Setting the current answer must not count as a choice; otherwise refreshing the menu from
    // the log would look like a new answer.
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(menu.current(), PrayerAnswer::late);
    // Emitting activated imitates a pick by the user. The last entry, No mark, arrives as an empty
    // optional.
    Q_EMIT menu.activated(menu.count() - 1);
    // An ASSERT, because the next line reads the first recorded signal and must not run without
    // one.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<std::optional<PrayerAnswer>>(), std::nullopt);
    Q_EMIT menu.activated(2);
    EXPECT_EQ(chosen.at(1).at(0).value<std::optional<PrayerAnswer>>(), PrayerAnswer::madeUp);

    EXPECT_EQ(MarkGlyph::color(PrayerAnswer::late), MarkGlyph::color(PrayerAnswer::prayed));
    EXPECT_EQ(MarkGlyph::color(PrayerAnswer::notPrayed), AppTheme::tertiaryText);
}

// "Calculated on this computer" is said only of calculated times: not on a day the mosque's
// timetable gives, and again when the switch goes off or the timetable has no row for the day.
TEST(PrayerListTest, TheFootnoteSaysCalculatedOnlyOnACalculatedDay)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, false);
    PrayersSection section(model, *model.status(), false);
    // Taken from the model's own prayer day, so the covered date in the table matches what the
    // section looks up.
    const LocalDay today = model.prayerDay().front().day;
    const ClockTime noon = *ClockTime::make(12 * 60);
    const MosqueDay row(noon, std::nullopt, noon, noon, noon, noon, {});
    struct Case {
        const char* name;
        std::optional<LocalDay> covered;
        bool inUse;
        bool saysCalculated;
    };
    const Case cases[] = {
        {"no timetable", std::nullopt, false, true},
        {"today from the mosque", today, true, false},
        {"the timetable switched off", today, false, true},
        {"today not in the timetable", today.adding(1), true, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        AppSettings settings = model.settings();
        // The settings come from the model and still hold the previous case's timetable, so it is
        // cleared before this case adds its own.
        settings.mosqueTimetable.reset();
        if (testCase.covered) {
            settings.mosqueTimetable = MosqueTimetable("Al-Noor", {{*testCase.covered, row}}, {});
        }
        settings.useMosqueTimetable = testCase.inUse;
        model.setSettings(settings);
        // The section is given the status again after the settings change, so that the note is
        // checked against the new settings.
        section.setStatus(*model.status());
        // isVisibleTo is used because the section is never shown on screen, where isVisible would
        // be false in every case.
        EXPECT_EQ(section.calculatedNote()->isVisibleTo(&section), testCase.saysCalculated);
    }
}

// Without a location the page shows its empty state; a settings write that leaves the location as
// it was keeps it, with the focus on its button.
TEST(TodayViewTest, ASettingsWriteKeepsTheEmptyStateAndTheFocusOnItsButton)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, false, false);
    TodayView view(model);
    // Keyboard focus is reported just for the active window, so the focus check below needs the
    // view shown and active.
    showInActiveWindow(view);
    // Looks the button up again at each call and skips hidden ones, so it finds what the page
    // shows at that moment.
    const auto openSettings = [&view] {
        for (QPushButton* button : view.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Open Settings") && button->isVisibleTo(&view)) {
                return button;
            }
        }
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<QPushButton*>(nullptr);
    };
    QPushButton* button = openSettings();
    ASSERT_NE(button, nullptr);
    button->setFocus();

    AppSettings settings = model.settings();
    // Flips an unrelated setting so that the write is a real change while the location stays
    // unset.
    settings.excusedDays = !settings.excusedDays;
    model.setSettings(settings);
    // Lets updates queued by the settings change run before the result is read.
    QCoreApplication::processEvents();
    // Compares pointers: an identical-looking button that had been rebuilt would fail here, and
    // the focus would have been lost with the old one.
    EXPECT_EQ(openSettings(), button);
    EXPECT_EQ(QApplication::focusWidget(), button);
}
