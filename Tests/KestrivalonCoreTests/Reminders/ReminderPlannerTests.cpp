#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "CorePrinters.h"
#include "PrayerFixtures.h"
#include "Reminders/ReminderPlanner.h"

using namespace kestrivalon;
using namespace kestrivalon::fixtures;

namespace kestrivalon {

inline void PrintTo(const Reminder& reminder, std::ostream* out)
{
    *out << reminder.id << " fires ";
    PrintTo(reminder.fireDate, out);
    *out << " about ";
    PrintTo(reminder.prayerDate, out);
}

} // namespace kestrivalon

namespace {

// ----- Rows of a mosque timetable at the polar station (UTC), in its polar day, where the
// rows are the only days with times: every time below is exactly what the row says.

// June 2017 is Ramadan 1438 (1 Ramadan is 27 May, 21 Ramadan Friday 16 June, 1 Shawwal
// Sunday 25 June); July 2017 is Shawwal.
const LocalDay ramadanDay{2017, 6, 10};
const LocalDay shawwalDay{2017, 7, 5}; // a Wednesday

std::string hhmm(Date date)
{
    const WallClockFields fields = TimeZone::utc().wallClockFields(date);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", fields.hour, fields.minute);
    return text;
}

// "2017-07-05.dhuhr.preReminder 11:50>12:00": the id, the fire time and the prayer time.
std::vector<std::string> described(const std::vector<Reminder>& reminders)
{
    std::vector<std::string> result;
    for (const Reminder& reminder : reminders) {
        result.push_back(reminder.id + " " + hhmm(reminder.fireDate) + ">" + hhmm(reminder.prayerDate));
    }
    return result;
}

std::vector<std::string> ids(const std::vector<Reminder>& reminders)
{
    std::vector<std::string> result;
    for (const Reminder& reminder : reminders) {
        result.push_back(reminder.id);
    }
    return result;
}

Date on(LocalDay day, int hour, int minute)
{
    return utc(day.year, day.month, day.day, hour, minute);
}

// Everything off, so that a test switches on only what it looks at.
ReminderSettings::Values quiet()
{
    return ReminderSettings::Values{
        .preReminderMinutes = 0,
        .alertAtPrayerTime = false,
        .adhkarReminders = false,
        .endOfTimeMinutes = 0,
        .friday = FridayReminderSettings({.enabled = false}),
    };
}

struct Plan {
    std::map<LocalDay, MosqueDay> rows;
    ReminderSettings::Values settings = quiet();
    std::optional<RamadanSettings> ramadan = std::nullopt;
    HijriCalendar hijri{0, false};
    std::vector<ClockTime> jumuah = {};
    Location place = polarStation();

    ReminderPlanner planner() const
    {
        return ReminderPlanner(
            PrayerClock(PrayerTimesCalculator(place, PrayerSettings{}, MosqueTimetable("Test mosque", rows, jumuah))),
            ReminderSettings(settings), ramadan, hijri);
    }
    // Every reminder planned for the day (those firing on the neighbouring days included).
    std::vector<Reminder> of(LocalDay day) const
    {
        auto all = planner().reminders(on(day, 0, 0) - 86'400.0, on(day, 0, 0) + 2 * 86'400.0);
        std::erase_if(all, [day](const Reminder& reminder) { return reminder.day != day; });
        return all;
    }
};

std::map<LocalDay, MosqueDay> standardRows(LocalDay first, int count)
{
    std::map<LocalDay, MosqueDay> rows;
    for (int offset = 0; offset < count; ++offset) {
        rows.emplace(first.adding(offset), standardRow());
    }
    return rows;
}

MosqueDay row(ClockTime fajr, ClockTime sunrise, ClockTime dhuhr, ClockTime asr, ClockTime maghrib, ClockTime isha,
    const std::map<PrayerName, ClockTime>& iqamah = {})
{
    return MosqueDay(fajr, sunrise, dhuhr, asr, maghrib, isha, iqamah);
}

// ----- The order and ids of whole days and weeks.

TEST(ReminderPlannerTests, OneDayInFiringOrderWithTheDefaultSettings)
{
    Plan plan{.rows = standardRows(shawwalDay, 2), .settings = {}};
    EXPECT_EQ(described(plan.of(shawwalDay)), (std::vector<std::string>{
        "2017-07-05.fajr.preReminder 04:50>05:00",
        "2017-07-05.fajr.prayerTime 05:00>05:00",
        "2017-07-05.fajr.adhkar 05:15>05:00",
        "2017-07-05.fajr.endOfTime 06:20>06:30",
        "2017-07-05.dhuhr.preReminder 11:50>12:00",
        "2017-07-05.dhuhr.prayerTime 12:00>12:00",
        // At 14:50 both the end of Dhuhr's time and Asr's pre-reminder are due: the day's
        // notes are planned before the prayers, so the pre-reminder is the last one shown.
        "2017-07-05.dhuhr.endOfTime 14:50>15:00",
        "2017-07-05.asr.preReminder 14:50>15:00",
        "2017-07-05.asr.prayerTime 15:00>15:00",
        "2017-07-05.asr.adhkar 15:15>15:00",
        "2017-07-05.asr.endOfTime 18:50>19:00",
        "2017-07-05.maghrib.preReminder 18:50>19:00",
        "2017-07-05.maghrib.prayerTime 19:00>19:00",
        "2017-07-05.maghrib.endOfTime 21:20>21:30",
        "2017-07-05.isha.preReminder 21:20>21:30",
        "2017-07-05.isha.prayerTime 21:30>21:30",
        // Isha's time ends at the next day's Fajr; the note keeps the planned day's id.
        "2017-07-05.isha.endOfTime 04:50>05:00",
    }));
}

// The reminders a day plans with the default settings (and, on a Friday, its three notes).
std::set<std::string> defaultIds(LocalDay day, bool friday)
{
    std::set<std::string> result;
    for (const PrayerName prayer : prayers) {
        for (const ReminderKind kind : {ReminderKind::preReminder, ReminderKind::prayerTime, ReminderKind::endOfTime}) {
            result.insert(Reminder::makeID(day, prayer, kind));
        }
    }
    result.insert(Reminder::makeID(day, PrayerName::fajr, ReminderKind::adhkar));
    result.insert(Reminder::makeID(day, PrayerName::asr, ReminderKind::adhkar));
    if (friday) {
        for (const PrayerName prayer : {PrayerName::fajr, PrayerName::dhuhr, PrayerName::maghrib}) {
            result.insert(Reminder::makeID(day, prayer, ReminderKind::friday));
        }
    }
    return result;
}

void expectWellFormed(const std::vector<Reminder>& reminders)
{
    EXPECT_TRUE(std::ranges::is_sorted(reminders, ReminderPlanner::chronological));
    std::set<std::string> unique;
    for (const Reminder& reminder : reminders) {
        EXPECT_EQ(reminder.id, Reminder::makeID(reminder.day, reminder.prayer, reminder.kind));
        EXPECT_TRUE(unique.insert(reminder.id).second) << "twice: " << reminder.id;
    }
}

// A real week in London with calculated times, Monday to Sunday: every day plans its
// reminders once, the Friday adds its three notes, and the span takes the Isha note of the
// Sunday before (due on Monday morning) but not that of its own Sunday (due on the next Monday).
void expectLondonWeek(LocalDay monday)
{
    const TimeZone zone = *TimeZone::named("Europe/London");
    const ReminderPlanner planner(PrayerClock(PrayerTimesCalculator(Location::london(), PrayerSettings{})),
        ReminderSettings(), std::nullopt, HijriCalendar(0, false));
    const auto week = planner.reminders(monday.startDate(zone), monday.adding(7).startDate(zone));
    expectWellFormed(week);

    std::set<std::string> expected{Reminder::makeID(monday.adding(-1), PrayerName::isha, ReminderKind::endOfTime)};
    for (int offset = 0; offset < 7; ++offset) {
        expected.merge(defaultIds(monday.adding(offset), offset == 4));
    }
    expected.erase(Reminder::makeID(monday.adding(6), PrayerName::isha, ReminderKind::endOfTime));
    const auto planned = ids(week);
    EXPECT_EQ(std::set<std::string>(planned.begin(), planned.end()), expected);

    // Each alert is at its day's prayer time.
    for (const Reminder& reminder : week) {
        if (reminder.kind == ReminderKind::prayerTime) {
            EXPECT_EQ(reminder.fireDate, planner.clock().calculator().schedule(reminder.day)->time(reminder.prayer))
                << reminder.id;
        }
    }
}

TEST(ReminderPlannerTests, ANormalWeekInLondon)
{
    expectLondonWeek(LocalDay(2025, 6, 2));
}

TEST(ReminderPlannerTests, AWeekWithTheChangeToSummerTime)
{
    // The clocks go forward at 01:00 UTC on Sunday 30 March 2025: the week is an hour short.
    expectLondonWeek(LocalDay(2025, 3, 24));

    const TimeZone zone = *TimeZone::named("Europe/London");
    const ReminderPlanner planner(PrayerClock(PrayerTimesCalculator(Location::london(), PrayerSettings{})),
        ReminderSettings(), std::nullopt, HijriCalendar(0, false));
    const auto localDhuhr = [&](LocalDay day) {
        const auto all = planner.reminders(day.startDate(zone), day.adding(1).startDate(zone));
        const auto alert = std::ranges::find(all, Reminder::makeID(day, PrayerName::dhuhr, ReminderKind::prayerTime), &Reminder::id);
        EXPECT_NE(alert, all.end());
        const auto pre = std::ranges::find(all, Reminder::makeID(day, PrayerName::dhuhr, ReminderKind::preReminder), &Reminder::id);
        EXPECT_EQ(alert->fireDate - pre->fireDate, 600.0); // ten minutes, across the change too
        return zone.wallClockFields(alert->fireDate).hour;
    };
    EXPECT_EQ(localDhuhr(LocalDay(2025, 3, 29)), 12);
    EXPECT_EQ(localDhuhr(LocalDay(2025, 3, 30)), 13);
}

TEST(ReminderPlannerTests, APlaceWhoseDaysHaveNoTimesPlansNothing)
{
    const Date noon = on(shawwalDay, 12, 0);
    for (const Location& place : {nowhere(), polarStation()}) {
        const Plan plan{.rows = {}, .settings = {}, .ramadan = RamadanSettings(RamadanSettings::Mode::on, 10, 30, true), .place = place};
        EXPECT_TRUE(plan.planner().reminders(noon - 7 * 86'400.0, noon + 7 * 86'400.0).empty()) << place.name;
        EXPECT_FALSE(plan.planner().nextReminder(noon)) << place.name;
        EXPECT_FALSE(plan.planner().missedReminder(noon - 86'400.0, noon)) << place.name;
    }
}

TEST(ReminderPlannerTests, ADayWithoutTimesLeavesOnlyItsOwnGapAndTheEndsThatNeedIt)
{
    // Rows for Monday and Wednesday only: Tuesday plans nothing, and Monday's Isha, whose
    // time ends at Tuesday's Fajr, has no end-of-time note.
    const LocalDay monday{2017, 7, 3};
    Plan plan{.rows = {{monday, standardRow()}, {monday.adding(2), standardRow()}}, .settings = {}};
    EXPECT_TRUE(plan.of(monday.adding(1)).empty());
    auto expected = defaultIds(monday, false);
    expected.erase(Reminder::makeID(monday, PrayerName::isha, ReminderKind::endOfTime));
    const auto planned = ids(plan.of(monday));
    EXPECT_EQ(std::set<std::string>(planned.begin(), planned.end()), expected);
}

// ----- Prayers and their own settings.

TEST(ReminderPlannerTests, PerPrayerOptionsOverrideTheMinutes)
{
    Plan plan{.rows = standardRows(shawwalDay, 1)};
    plan.settings.preReminderMinutes = 20;
    plan.settings.prayerOptions = {
        {PrayerName::dhuhr, PrayerReminderOptions(0, ReminderSound::tone("Ping"))},
        {PrayerName::asr, PrayerReminderOptions(25, ReminderSound::tone("Hero"))},
        // A sound of its own keeps the minutes it was stored with.
        {PrayerName::fajr, PrayerReminderOptions(10, ReminderSound::silent())},
    };
    EXPECT_EQ(described(plan.of(shawwalDay)), (std::vector<std::string>{
        "2017-07-05.fajr.preReminder 04:50>05:00",
        "2017-07-05.asr.preReminder 14:35>15:00",
        "2017-07-05.maghrib.preReminder 18:40>19:00",
        "2017-07-05.isha.preReminder 21:10>21:30",
    }));
    const ReminderSettings settings(plan.settings);
    EXPECT_EQ(settings.sound(PrayerName::fajr), ReminderSound::silent());
    EXPECT_EQ(settings.sound(PrayerName::asr), ReminderSound::tone("Hero"));
    EXPECT_EQ(settings.sound(PrayerName::maghrib), ReminderSound::tone("Glass"));
}

TEST(ReminderPlannerTests, ADisabledPrayerLosesItsOwnRemindersButNotItsAdhkar)
{
    const std::map<PrayerName, ClockTime> iqamah{{PrayerName::dhuhr, at(12, 15)}, {PrayerName::asr, at(15, 20)}};
    Plan plan{.rows = {{shawwalDay, row(at(5, 0), at(6, 30), at(12, 0), at(15, 0), at(19, 0), at(21, 30), iqamah)}},
        .settings = {}};
    plan.settings.iqamahReminderMinutes = 5;
    plan.settings.enabledPrayers = {PrayerName::dhuhr, PrayerName::maghrib};
    EXPECT_EQ(ids(plan.of(shawwalDay)), (std::vector<std::string>{
        "2017-07-05.fajr.adhkar",
        "2017-07-05.dhuhr.preReminder",
        "2017-07-05.dhuhr.prayerTime",
        "2017-07-05.dhuhr.iqamah",
        "2017-07-05.dhuhr.endOfTime",
        "2017-07-05.asr.adhkar",
        "2017-07-05.maghrib.preReminder",
        "2017-07-05.maghrib.prayerTime",
        "2017-07-05.maghrib.endOfTime",
    }));

    // Sunrise is never a prayer, even when the set names it.
    plan.settings.enabledPrayers = {PrayerName::sunrise};
    EXPECT_EQ(ids(plan.of(shawwalDay)), (std::vector<std::string>{"2017-07-05.fajr.adhkar", "2017-07-05.asr.adhkar"}));
}

TEST(ReminderPlannerTests, IqamahNotesComeFromTheTimetableRowOfTheDay)
{
    const LocalDay day = LocalDay(2025, 6, 4);
    const std::map<PrayerName, ClockTime> iqamah{{PrayerName::dhuhr, at(13, 45)}};
    Plan plan{.rows = {{day, row(at(3, 0), at(4, 45), at(13, 0), at(17, 0), at(21, 15), at(22, 45), iqamah)}},
        .place = Location::london()};
    plan.settings.iqamahReminderMinutes = 5;
    const auto notes = plan.of(day);
    ASSERT_EQ(ids(notes), std::vector<std::string>{"2025-06-04.dhuhr.iqamah"});
    EXPECT_EQ(notes[0].fireDate, day.startDate(*TimeZone::named("Europe/London")) + (13 * 60 + 40) * 60.0);
    EXPECT_EQ(notes[0].prayerDate - notes[0].fireDate, 300.0);
    // The next day is calculated, not covered by the timetable: no iqamah there.
    EXPECT_TRUE(plan.of(day.adding(1)).empty());
    plan.settings.iqamahReminderMinutes = 0;
    EXPECT_TRUE(plan.of(day).empty());
}

TEST(ReminderPlannerTests, EndOfTimeNotesComeOnlyWellAfterThePrayersOwnTime)
{
    Plan plan{.rows = {{shawwalDay, row(at(5, 0), at(6, 30), at(12, 0), at(15, 0), at(18, 0), at(19, 15))}}};
    plan.settings.enabledPrayers = {PrayerName::maghrib};
    plan.settings.endOfTimeMinutes = 10;
    EXPECT_EQ(described(plan.of(shawwalDay)), std::vector<std::string>{"2017-07-05.maghrib.endOfTime 19:05>19:15"});

    // Isha 18:30, 30 minutes: the note would come at Maghrib itself.
    plan.rows = {{shawwalDay, row(at(5, 0), at(6, 30), at(12, 0), at(15, 0), at(18, 0), at(18, 30))}};
    plan.settings.endOfTimeMinutes = 30;
    EXPECT_TRUE(plan.of(shawwalDay).empty());
    // 29 minutes: one minute after Maghrib is not enough either; 28 is.
    plan.settings.endOfTimeMinutes = 29;
    EXPECT_TRUE(plan.of(shawwalDay).empty());
    plan.settings.endOfTimeMinutes = 28;
    EXPECT_EQ(described(plan.of(shawwalDay)), std::vector<std::string>{"2017-07-05.maghrib.endOfTime 18:02>18:30"});
}

TEST(ReminderPlannerTests, AdhkarNotesComeBeforeTheEndOfTheirPrayersTime)
{
    Plan plan{.rows = {{shawwalDay, row(at(5, 0), at(6, 20), at(12, 0), at(15, 0), at(16, 0), at(21, 30))}}};
    plan.settings.adhkarReminders = true;
    plan.settings.adhkarDelayMinutes = 15;
    EXPECT_EQ(described(plan.of(shawwalDay)),
        (std::vector<std::string>{"2017-07-05.fajr.adhkar 05:15>05:00", "2017-07-05.asr.adhkar 15:15>15:00"}));
    // 80 minutes reach sunrise exactly; 90 pass it; Asr's hour to Maghrib is shorter still.
    for (const int delay : {80, 90}) {
        plan.settings.adhkarDelayMinutes = delay;
        EXPECT_TRUE(plan.of(shawwalDay).empty()) << delay;
    }
}

TEST(ReminderPlannerTests, AtEqualInstantsTheOrderOfPlanningDecides)
{
    // With no delay the Fajr adhkar note and the Fajr alert share both instants: the note is
    // planned first, so the alert is the last of the span and the one shown.
    Plan plan{.rows = standardRows(shawwalDay, 1)};
    plan.settings.adhkarReminders = true;
    plan.settings.adhkarDelayMinutes = 0;
    plan.settings.alertAtPrayerTime = true;
    plan.settings.enabledPrayers = {PrayerName::fajr};
    const auto both = plan.planner().reminders(on(shawwalDay, 5, 0), on(shawwalDay, 5, 0) + 1.0);
    EXPECT_EQ(ids(both), (std::vector<std::string>{"2017-07-05.fajr.adhkar", "2017-07-05.fajr.prayerTime"}));

    const auto reminder = [](ReminderKind kind, Date fire, Date about) {
        return Reminder{"", kind, PrayerName::dhuhr, fire, about, shawwalDay};
    };
    const Date noon = on(shawwalDay, 12, 0);
    EXPECT_TRUE(ReminderPlanner::chronological(reminder(ReminderKind::iqamah, noon, noon), reminder(ReminderKind::iqamah, noon + 1, noon)));
    EXPECT_TRUE(ReminderPlanner::chronological(reminder(ReminderKind::prayerTime, noon, noon - 1), reminder(ReminderKind::preReminder, noon, noon)));
    EXPECT_TRUE(ReminderPlanner::chronological(reminder(ReminderKind::preReminder, noon, noon), reminder(ReminderKind::prayerTime, noon, noon)));
    EXPECT_FALSE(ReminderPlanner::chronological(reminder(ReminderKind::prayerTime, noon, noon), reminder(ReminderKind::preReminder, noon, noon)));
    EXPECT_FALSE(ReminderPlanner::chronological(reminder(ReminderKind::adhkar, noon, noon), reminder(ReminderKind::prayerTime, noon, noon)));
    EXPECT_FALSE(ReminderPlanner::chronological(reminder(ReminderKind::prayerTime, noon, noon), reminder(ReminderKind::adhkar, noon, noon)));
}

// ----- Friday.

struct FridayCase {
    const char* name;
    FridayReminderSettings::Values friday;
    MosqueDay row;
    std::vector<std::string> expected;
};

void PrintTo(const FridayCase& fridayCase, std::ostream* out)
{
    *out << fridayCase.name;
}

class FridayNotes : public testing::TestWithParam<FridayCase> {};

// Friday 7 July 2017.
const LocalDay friday{2017, 7, 7};

MosqueDay fridayRow(ClockTime sunrise = at(6, 0), ClockTime asr = at(15, 45))
{
    return row(at(4, 30), sunrise, at(12, 30), asr, at(17, 0), at(18, 30));
}

TEST_P(FridayNotes, EachMomentFollowsItsSwitch)
{
    Plan plan{.rows = {{friday, GetParam().row}}};
    plan.settings.friday = FridayReminderSettings(GetParam().friday);
    EXPECT_EQ(described(plan.of(friday)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FridayNotes,
    testing::Values(
        FridayCase{"allOn", {}, fridayRow(),
            {"2017-07-07.fajr.friday 06:30>12:30", "2017-07-07.dhuhr.friday 11:30>12:30", "2017-07-07.maghrib.friday 16:00>17:00"}},
        FridayCase{"masterSwitchOff", {.enabled = false}, fridayRow(), {}},
        FridayCase{"morningOff", {.morning = false}, fridayRow(),
            {"2017-07-07.dhuhr.friday 11:30>12:30", "2017-07-07.maghrib.friday 16:00>17:00"}},
        FridayCase{"beforeJumuahOff", {.beforeJumuah = false}, fridayRow(),
            {"2017-07-07.fajr.friday 06:30>12:30", "2017-07-07.maghrib.friday 16:00>17:00"}},
        FridayCase{"lastHourOff", {.lastHour = false}, fridayRow(),
            {"2017-07-07.fajr.friday 06:30>12:30", "2017-07-07.dhuhr.friday 11:30>12:30"}},
        // Three hours before Jumu'ah is 09:30; the morning note (09:20) is not half an hour before it.
        FridayCase{"morningTooCloseToTheNoteBeforeJumuah", {.beforeJumuahMinutes = 180}, fridayRow(at(8, 50)),
            {"2017-07-07.dhuhr.friday 09:30>12:30", "2017-07-07.maghrib.friday 16:00>17:00"}},
        FridayCase{"morningMeasuredAgainstJumuahWhenThatNoteIsOff", {.beforeJumuah = false, .beforeJumuahMinutes = 180},
            fridayRow(at(8, 50)), {"2017-07-07.fajr.friday 09:20>12:30", "2017-07-07.maghrib.friday 16:00>17:00"}},
        // The note before Jumu'ah (09:30) must come after Fajr, here at 09:30 too.
        FridayCase{"beforeJumuahNotAfterFajr", {.morning = false, .beforeJumuahMinutes = 180},
            row(at(9, 30), at(10, 0), at(12, 30), at(15, 45), at(17, 0), at(18, 30)), {"2017-07-07.maghrib.friday 16:00>17:00"}},
        FridayCase{"lastHourNotBeforeAsr", {}, fridayRow(at(6, 0), at(16, 20)),
            {"2017-07-07.fajr.friday 06:30>12:30", "2017-07-07.dhuhr.friday 11:30>12:30", "2017-07-07.maghrib.friday 16:20>17:00"}}),
    [](const testing::TestParamInfo<FridayCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ReminderPlannerTests, OnlyAFridayHasFridayNotes)
{
    Plan plan{.rows = {{friday.adding(-1), fridayRow()}, {friday.adding(1), fridayRow()}}};
    plan.settings.friday = FridayReminderSettings();
    EXPECT_TRUE(plan.of(friday.adding(-1)).empty());
    EXPECT_TRUE(plan.of(friday.adding(1)).empty());
    const DaySchedule schedule = *fridayRow().schedule(friday, TimeZone::utc(), std::nullopt);
    EXPECT_EQ(plan.planner().fridayReminders(friday, schedule, TimeZone::utc()).size(), 3u);
    EXPECT_TRUE(plan.planner().fridayReminders(friday.adding(1), schedule, TimeZone::utc()).empty());
}

TEST(ReminderPlannerTests, JumuahFollowsTheTimetablesFirstTimeOnEveryFriday)
{
    // The timetable lists 13:15 and 14:00 for Jumu'ah but has no row for the Friday after.
    Plan plan{.rows = {{friday, fridayRow()}}, .jumuah = {at(14, 0), at(13, 15)}};
    plan.settings.friday = FridayReminderSettings({.morning = false, .lastHour = false});
    EXPECT_EQ(described(plan.of(friday)), std::vector<std::string>{"2017-07-07.dhuhr.friday 12:15>13:15"});
    const DaySchedule nextWeek = *fridayRow().schedule(friday.adding(7), TimeZone::utc(), std::nullopt);
    EXPECT_EQ(plan.planner().jumuahTime(friday.adding(7), nextWeek), on(friday.adding(7), 13, 15));

    plan.jumuah = {};
    EXPECT_EQ(plan.planner().jumuahTime(friday.adding(7), nextWeek), nextWeek.dhuhr);
}

// ----- Ramadan and the sunnah fasts.

TEST(ReminderPlannerTests, SuhoorReminderWhileRamadanIsActive)
{
    const MosqueDay early = row(at(4, 30), at(6, 0), at(12, 0), at(15, 0), at(19, 0), at(21, 0));
    Plan plan{.rows = {{ramadanDay, early}, {shawwalDay, early}}, .ramadan = RamadanSettings()};
    EXPECT_EQ(described(plan.of(ramadanDay)), std::vector<std::string>{"2017-06-10.fajr.suhoor 03:50>04:20"});
    EXPECT_TRUE(plan.of(shawwalDay).empty());

    plan.ramadan->setMode(RamadanSettings::Mode::on);
    EXPECT_EQ(described(plan.of(shawwalDay)), std::vector<std::string>{"2017-07-05.fajr.suhoor 03:50>04:20"});
    plan.ramadan->setMode(RamadanSettings::Mode::off);
    EXPECT_TRUE(plan.of(ramadanDay).empty());

    plan.ramadan = RamadanSettings(RamadanSettings::Mode::automatic, 10, 0, true);
    EXPECT_TRUE(plan.of(ramadanDay).empty());
    plan.ramadan.reset();
    EXPECT_TRUE(plan.of(ramadanDay).empty());
}

TEST(ReminderPlannerTests, TheLastTenNightsBeginOnTheEveningBefore21Ramadan)
{
    // 15 June 2017 is 20 Ramadan: its evening begins the night of the 21st.
    Plan plan{.rows = standardRows(LocalDay(2017, 6, 14), 2), .ramadan = RamadanSettings(RamadanSettings::Mode::automatic, 10, 0, true)};
    EXPECT_TRUE(plan.of(LocalDay(2017, 6, 14)).empty());
    EXPECT_EQ(described(plan.of(LocalDay(2017, 6, 15))), std::vector<std::string>{"2017-06-15.isha.adhkar 21:50>21:30"});

    // A Hijri offset of +1 makes 14 June the eve of the 21st.
    plan.hijri = HijriCalendar(1, false);
    EXPECT_EQ(ids(plan.of(LocalDay(2017, 6, 14))), std::vector<std::string>{"2017-06-14.isha.adhkar"});

    plan.hijri = HijriCalendar(0, false);
    plan.ramadan->setLastTenNightsReminder(false);
    EXPECT_TRUE(plan.of(LocalDay(2017, 6, 15)).empty());
    plan.ramadan = RamadanSettings(RamadanSettings::Mode::off, 10, 0, true);
    EXPECT_TRUE(plan.of(LocalDay(2017, 6, 15)).empty());
    // Mode on still needs the Hijri month to be Ramadan.
    plan.ramadan->setMode(RamadanSettings::Mode::on);
    plan.rows = standardRows(shawwalDay, 1);
    EXPECT_TRUE(plan.of(shawwalDay).empty());
}

TEST(ReminderPlannerTests, ARamadanDayInMeccaCountsDownToImsakAndIftar)
{
    // 10 March 2025 is 10 Ramadan 1446.
    const LocalDay day{2025, 3, 10};
    const PrayerClock clock(PrayerTimesCalculator(Location::mecca(), PrayerSettings{}));
    const ReminderPlanner planner(clock, ReminderSettings(), RamadanSettings(), HijriCalendar(0, true));
    const TimeZone& zone = clock.calculator().timeZone();
    const DaySchedule schedule = *clock.calculator().schedule(day);

    auto planned = planner.reminders(day.startDate(zone), day.adding(1).startDate(zone));
    expectWellFormed(planned);
    std::erase_if(planned, [day](const Reminder& reminder) { return reminder.day != day; });
    const auto suhoor = std::ranges::find(planned, ReminderKind::suhoor, &Reminder::kind);
    ASSERT_NE(suhoor, planned.end());
    EXPECT_EQ(suhoor->id, "2025-03-10.fajr.suhoor");
    EXPECT_EQ(suhoor->prayerDate, schedule.fajr - 600.0);
    EXPECT_EQ(suhoor->fireDate, schedule.fajr - 2'400.0);
    EXPECT_EQ(planned.front().id, suhoor->id); // the first note of the day
    const auto iftar = std::ranges::find(planned, "2025-03-10.maghrib.prayerTime", &Reminder::id);
    ASSERT_NE(iftar, planned.end());
    EXPECT_EQ(iftar->fireDate, schedule.maghrib);
    // No last-ten-nights note yet, and no sunnah fast note inside Ramadan.
    EXPECT_EQ(std::ranges::count(planned, ReminderKind::adhkar, &Reminder::kind), 2);

    const auto atNoon = clock.ramadanCountdown(day.noon(zone), 10);
    ASSERT_TRUE(atNoon);
    EXPECT_EQ(atNoon->target, RamadanCountdown::Target::iftar);
    EXPECT_EQ(atNoon->date, iftar->fireDate);
    const auto beforeImsak = clock.ramadanCountdown(suhoor->fireDate, 10);
    ASSERT_TRUE(beforeImsak);
    EXPECT_EQ(beforeImsak->target, RamadanCountdown::Target::suhoorEnds);
    EXPECT_EQ(beforeImsak->date, suhoor->prayerDate);
}

TEST(ReminderPlannerTests, SunnahFastDays)
{
    const Plan plan;
    const struct {
        LocalDay day;
        bool fast;
    } cases[] = {
        {LocalDay(2017, 7, 3), true}, // Monday, 9 Shawwal
        {LocalDay(2017, 7, 6), true}, // Thursday
        {LocalDay(2017, 7, 4), false}, // Tuesday
        {LocalDay(2017, 7, 7), false}, // Friday
        {LocalDay(2017, 6, 12), false}, // Monday in Ramadan
        {LocalDay(2022, 5, 2), false}, // Monday, 1 Shawwal
        {LocalDay(2017, 9, 4), false}, // Monday, 13 Dhu al-Hijjah
        {LocalDay(2017, 9, 7), true}, // Thursday, 16 Dhu al-Hijjah
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(plan.planner().isSunnahFast(expected.day, TimeZone::utc()), expected.fast) << expected.day.description();
    }
}

TEST(ReminderPlannerTests, SunnahFastNoteOnTheEveningBefore)
{
    const LocalDay sunday{2017, 7, 2};
    const LocalDay sundayInRamadan{2017, 6, 11};
    Plan plan{.rows = {{sunday, standardRow()}, {sundayInRamadan, standardRow()}, {sunday.adding(2), standardRow()}}};
    plan.settings.sunnahFastReminders = true;
    EXPECT_EQ(described(plan.of(sunday)), std::vector<std::string>{"2017-07-02.maghrib.sunnahFast 19:30>19:00"});
    EXPECT_TRUE(plan.of(sundayInRamadan).empty());
    EXPECT_TRUE(plan.of(sunday.adding(2)).empty()); // a Tuesday
    plan.settings.sunnahFastReminders = false;
    EXPECT_TRUE(plan.of(sunday).empty());
}

// ----- The span, the next reminder and the missed one.

TEST(ReminderPlannerTests, TheSpanIncludesItsStartAndExcludesItsEnd)
{
    Plan plan{.rows = standardRows(shawwalDay, 1)};
    plan.settings.alertAtPrayerTime = true;
    const Date dhuhr = on(shawwalDay, 12, 0);
    EXPECT_TRUE(plan.planner().reminders(dhuhr, dhuhr).empty());
    EXPECT_TRUE(plan.planner().reminders(dhuhr + 1, dhuhr).empty());
    EXPECT_EQ(ids(plan.planner().reminders(dhuhr, dhuhr + 1)), std::vector<std::string>{"2017-07-05.dhuhr.prayerTime"});
    EXPECT_TRUE(plan.planner().reminders(dhuhr - 60, dhuhr).empty());
    // An endless side plans nothing rather than every day since 1970.
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(plan.planner().reminders(Date(-infinity), dhuhr + 1).empty());
    EXPECT_TRUE(plan.planner().reminders(dhuhr, Date(infinity)).empty());
}

TEST(ReminderPlannerTests, TheNextReminderIsTheEarliestStrictlyAfterTheInstant)
{
    Plan plan{.rows = standardRows(shawwalDay, 2), .settings = {}};
    const auto next = [&](Date after) { return plan.planner().nextReminder(after)->id; };
    EXPECT_EQ(next(on(shawwalDay, 11, 0)), "2017-07-05.dhuhr.preReminder");
    EXPECT_EQ(next(on(shawwalDay, 11, 50)), "2017-07-05.dhuhr.prayerTime");
    // Two notes at 14:50: the first of the sorted list.
    EXPECT_EQ(next(on(shawwalDay, 14, 0)), "2017-07-05.dhuhr.endOfTime");
    // After the second day's last alert, its Isha note at the third day's Fajr is missing
    // (the third day has no times): nothing more within two days.
    EXPECT_EQ(next(on(shawwalDay.adding(1), 21, 0)), "2017-07-06.maghrib.endOfTime");
    EXPECT_EQ(next(on(shawwalDay.adding(1), 21, 20)), "2017-07-06.isha.prayerTime");
    EXPECT_FALSE(plan.planner().nextReminder(on(shawwalDay.adding(1), 21, 30)));
}

TEST(ReminderPlannerTests, TheNextReminderLooksTwoDaysAhead)
{
    // Only a Friday note, on a Friday that has times.
    Plan plan{.rows = {{friday, fridayRow()}}};
    plan.settings.friday = FridayReminderSettings({.morning = false, .beforeJumuah = false});
    const Date note = on(friday, 16, 0);
    const auto found = plan.planner().nextReminder(note - 172'799.5);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, "2017-07-07.maghrib.friday");
    // A reminder exactly two days ahead lies at the end of the span, outside it.
    EXPECT_FALSE(plan.planner().nextReminder(note - 172'800.0));
    EXPECT_FALSE(plan.planner().nextReminder(note));
}

TEST(ReminderPlannerTests, TheNextReminderMatchesAWiderPlanThroughARealWeek)
{
    const TimeZone zone = *TimeZone::named("Europe/London");
    const ReminderPlanner planner(PrayerClock(PrayerTimesCalculator(Location::london(), PrayerSettings{})),
        ReminderSettings({.sunnahFastReminders = true}), RamadanSettings(), HijriCalendar(0, false));
    const Date start = LocalDay(2025, 3, 27).startDate(zone);
    const auto wide = planner.reminders(start - 86'400.0, start + 8 * 86'400.0);
    // Every 37 minutes through the week of the change to summer time.
    for (Date after = start; after < start + 5 * 86'400.0; after += 37 * 60.0) {
        const auto expected = std::ranges::find_if(wide, [after](const Reminder& reminder) { return reminder.fireDate > after; });
        ASSERT_NE(expected, wide.end());
        EXPECT_EQ(planner.nextReminder(after), *expected);
    }
}

TEST(ReminderPlannerTests, APlaceWithoutAZoneKeepsOneIdPerRealPrayerWhenTheSystemZoneCrossesTheDateLine)
{
    // A place on the prime meridian that names no zone: its days are the system zone's.
    const Location place("Greenwich", 51.48, 0.0, "");
    // The ids each real prayer (its instant) gets, and the instants each id is given to.
    const auto idsOf = [&](const char* zone) {
        const ReminderPlanner planner(
            PrayerClock(PrayerTimesCalculator(place, PrayerSettings{}, std::nullopt, TimeZone::named(zone))),
            ReminderSettings(ReminderSettings::Values{}), std::nullopt, HijriCalendar(0, false));
        std::map<Date, std::string> ids;
        for (const Reminder& reminder : planner.reminders(utc(2026, 5, 2, 0, 0), utc(2026, 5, 8, 0, 0))) {
            // The day the tracker files the prayer under is the id's.
            EXPECT_TRUE(reminder.id.starts_with(reminder.day.description() + ".")) << reminder.id;
            EXPECT_EQ(reminder.event().day, reminder.day);
            if (reminder.kind == ReminderKind::prayerTime) {
                ids.emplace(reminder.prayerDate, reminder.id);
            }
        }
        return ids;
    };
    const auto east = idsOf("Pacific/Kiritimati"); // UTC+14
    const auto west = idsOf("Etc/GMT+12"); // UTC-12
    const auto london = idsOf("Europe/London");

    int shared = 0;
    for (const auto* other : {&west, &london}) {
        for (const auto& [instant, id] : east) {
            if (const auto found = other->find(instant); found != other->end()) {
                EXPECT_EQ(found->second, id) << "the same prayer, named alike in every zone";
                ++shared;
            }
        }
    }
    EXPECT_GT(shared, 20);
    for (const auto* plan : {&east, &west, &london}) {
        std::set<std::string> distinct;
        for (const auto& [instant, id] : *plan) {
            EXPECT_TRUE(distinct.insert(id).second) << id << " names two prayers";
        }
    }
    // Named by the date the sun gives them there, as in the place's own day.
    const auto dhuhr = std::ranges::find_if(east, [](const auto& entry) {
        return entry.second.ends_with(".dhuhr.prayerTime") && entry.first > utc(2026, 5, 4, 11, 0)
            && entry.first < utc(2026, 5, 4, 13, 0);
    });
    ASSERT_NE(dhuhr, east.end());
    EXPECT_EQ(dhuhr->second, "2026-05-04.dhuhr.prayerTime");
}

TEST(ReminderPlannerTests, TheMissedReminderIsTheAlertOfThePrayerCurrentNow)
{
    Plan plan{.rows = standardRows(shawwalDay, 2), .settings = {}};
    const auto missed = [&](Date lastCheck, Date now) -> std::string {
        const auto reminder = plan.planner().missedReminder(lastCheck, now);
        return reminder ? reminder->id : "none";
    };
    EXPECT_EQ(missed(on(shawwalDay, 11, 50), on(shawwalDay, 13, 10)), "2017-07-05.dhuhr.prayerTime");
    // Dhuhr's and Asr's alerts both fell in the gap; Asr's time is running.
    EXPECT_EQ(missed(on(shawwalDay, 11, 50), on(shawwalDay, 16, 0)), "2017-07-05.asr.prayerTime");
    // Across midnight: yesterday's Isha is still running.
    EXPECT_EQ(missed(on(shawwalDay, 21, 0), on(shawwalDay.adding(1), 1, 0)), "2017-07-05.isha.prayerTime");
    // At the alert's own instant it is already missed.
    EXPECT_EQ(missed(on(shawwalDay, 14, 0), on(shawwalDay, 15, 0)), "2017-07-05.asr.prayerTime");
    // Between sunrise and Dhuhr nothing is current.
    EXPECT_EQ(missed(on(shawwalDay, 4, 0), on(shawwalDay, 10, 0)), "none");
    // The current prayer's alert came before the gap.
    EXPECT_EQ(missed(on(shawwalDay, 12, 5), on(shawwalDay, 13, 10)), "none");
    // The alert at the last check itself was already handled.
    EXPECT_EQ(missed(on(shawwalDay, 12, 0), on(shawwalDay, 13, 10)), "none");
    EXPECT_EQ(missed(on(shawwalDay, 13, 10), on(shawwalDay, 13, 10)), "none");
    EXPECT_EQ(missed(on(shawwalDay, 14, 10), on(shawwalDay, 13, 10)), "none");

    plan.settings.enabledPrayers = {PrayerName::fajr, PrayerName::asr};
    EXPECT_EQ(missed(on(shawwalDay, 11, 50), on(shawwalDay, 13, 10)), "none");
    plan.settings.alertAtPrayerTime = false;
    EXPECT_EQ(missed(on(shawwalDay, 11, 50), on(shawwalDay, 16, 0)), "none");
}

} // namespace
