#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "CorePrinters.h"
#include "PrayerFixtures.h"
#include "Prayer/PrayerClock.h"

using namespace kestrivalon;
using namespace kestrivalon::fixtures;

namespace kestrivalon {

inline void PrintTo(const PrayerStatus& status, std::ostream* out)
{
    *out << "now ";
    PrintTo(status.now, out);
    *out << ", today " << status.today.day.description() << ", current ";
    if (status.current) {
        PrintTo(*status.current, out);
    } else {
        *out << "none";
    }
    *out << " ending ";
    if (status.currentEndsAt) {
        PrintTo(*status.currentEndsAt, out);
    } else {
        *out << "never";
    }
    *out << ", next ";
    PrintTo(status.next, out);
}

} // namespace kestrivalon

namespace {

// In the polar day, where only the timetable's rows give days. Its rows are laid out in UTC.
const LocalDay polarDay{2025, 6, 10};

Date on(LocalDay localDay, int hour, int minute, double second = 0.0)
{
    return utc(localDay.year, localDay.month, localDay.day, hour, minute, second);
}

DaySchedule standard(LocalDay localDay)
{
    return *standardRow().schedule(localDay, TimeZone::utc(), std::nullopt);
}

PrayerEvent event(PrayerName prayer, LocalDay localDay)
{
    return standard(localDay).event(prayer);
}

PrayerClock clockWithRows(std::initializer_list<int> offsets)
{
    std::vector<LocalDay> days;
    for (int offset : offsets) {
        days.push_back(polarDay.adding(offset));
    }
    return PrayerClock(rowsOnly(days));
}

std::vector<PrayerEvent> events(std::initializer_list<std::pair<PrayerName, int>> list)
{
    std::vector<PrayerEvent> result;
    for (const auto& [prayer, offset] : list) {
        result.push_back(event(prayer, polarDay.adding(offset)));
    }
    return result;
}

using P = PrayerName;

} // namespace

TEST(PrayerClockTest, StatusThroughTheDay)
{
    const PrayerClock clock = clockWithRows({-1, 0, 1});
    struct Case {
        const char* name;
        Date now;
        std::optional<PrayerEvent> current;
        std::optional<Date> endsAt;
        PrayerEvent next;
    };
    for (const Case& c : {
             Case{"at Dhuhr exactly", on(polarDay, 12, 0), event(P::dhuhr, polarDay), on(polarDay, 15, 0),
                 event(P::asr, polarDay)},
             Case{"at Fajr exactly", on(polarDay, 5, 0), event(P::fajr, polarDay), on(polarDay, 6, 30),
                 event(P::dhuhr, polarDay)},
             Case{"a second after sunrise", on(polarDay, 6, 30, 1), std::nullopt, std::nullopt,
                 event(P::dhuhr, polarDay)},
             Case{"just before Dhuhr", on(polarDay, 11, 59, 59), std::nullopt, std::nullopt,
                 event(P::dhuhr, polarDay)},
             Case{"after Isha", on(polarDay, 23, 0), event(P::isha, polarDay), on(polarDay.adding(1), 5, 0),
                 event(P::fajr, polarDay.adding(1))},
             Case{"before Fajr", on(polarDay, 2, 0), event(P::isha, polarDay.adding(-1)), on(polarDay, 5, 0),
                 event(P::fajr, polarDay)},
         }) {
        const auto status = clock.status(c.now);
        ASSERT_TRUE(status) << c.name;
        EXPECT_EQ(*status, (PrayerStatus{c.now, standard(polarDay), c.current, c.endsAt, c.next})) << c.name;
    }
    const auto evening = clock.status(on(polarDay, 23, 0));
    EXPECT_DOUBLE_EQ(evening->timeUntilNext(), 6 * 3600.0);
    EXPECT_EQ(evening->timeUntilCurrentEnds(), 6 * 3600.0);
    EXPECT_FALSE(clock.status(on(polarDay, 8, 0))->timeUntilCurrentEnds());
}

TEST(PrayerClockTest, StatusWithDaysThatHaveNoTimes)
{
    // Nothing for the day of `now`.
    EXPECT_FALSE(clockWithRows({-1, 1}).status(on(polarDay, 12, 0)));
    // No yesterday: before Fajr nothing is running.
    const auto early = clockWithRows({0}).status(on(polarDay, 2, 0));
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->current);
    EXPECT_EQ(early->next, event(P::fajr, polarDay));
    // No tomorrow: Isha runs without an end, and the next prayer is found up to a week ahead.
    const auto late = clockWithRows({0, 7}).status(on(polarDay, 23, 0));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->current, event(P::isha, polarDay));
    EXPECT_FALSE(late->currentEndsAt);
    EXPECT_EQ(late->next, event(P::fajr, polarDay.adding(7)));
    EXPECT_FALSE(clockWithRows({0, 8}).status(on(polarDay, 23, 0)));

    // Where the sun neither rises nor sets and no timetable helps: no status, no events.
    const PrayerClock polar(PrayerTimesCalculator(polarStation(), {}));
    EXPECT_FALSE(polar.status(on(polarDay, 12, 0)));
    EXPECT_TRUE(polar.upcomingEvents(on(polarDay, 12, 0), 6, true).empty());
    EXPECT_TRUE(polar.prayersEnded(on(polarDay, 0, 0), on(polarDay.adding(1), 0, 0)).empty());
}

// Calculated London days around midnight: yesterday's Isha runs on into the new day.
TEST(PrayerClockTest, IshaRunsAcrossMidnightUntilTheNextFajr)
{
    const PrayerClock london(PrayerTimesCalculator(Location::london(), {}));
    const LocalDay january15{2025, 1, 15};
    const auto tomorrow = london.calculator().schedule(january15.adding(1));
    ASSERT_TRUE(tomorrow);
    const auto beforeMidnight = london.status(utc(2025, 1, 15, 23, 59, 59));
    const auto afterMidnight = london.status(utc(2025, 1, 16, 0, 0, 0));
    ASSERT_TRUE(beforeMidnight && afterMidnight);
    EXPECT_EQ(beforeMidnight->today.day, january15);
    EXPECT_EQ(afterMidnight->today.day, january15.adding(1));
    for (const auto& status : {*beforeMidnight, *afterMidnight}) {
        ASSERT_TRUE(status.current);
        EXPECT_EQ(status.current->prayer, P::isha);
        EXPECT_EQ(status.current->day, january15);
        EXPECT_EQ(status.currentEndsAt, tomorrow->fajr);
        EXPECT_EQ(status.next, tomorrow->event(P::fajr));
    }
}

// On the morning the clocks go forward each time takes the offset in force at its own instant:
// Fajr at 00:30 is still GMT, sunrise at 06:00 is already summer time.
TEST(PrayerClockTest, DaylightSavingChangeTakesEachTimesOwnOffset)
{
    const LocalDay change{2025, 3, 30};
    const MosqueDay changeRow(at(0, 30), at(6, 0), at(13, 0), at(16, 0), at(19, 30), at(21, 0), {});
    const PrayerClock london(PrayerTimesCalculator(Location::london(), {}, timetable({
        {change.adding(-1), standardRow()},
        {change, changeRow},
        {change.adding(1), standardRow()},
    })));

    const auto afterFajr = london.status(utc(2025, 3, 30, 0, 45));
    ASSERT_TRUE(afterFajr);
    EXPECT_EQ(afterFajr->current->prayer, P::fajr);
    EXPECT_EQ(afterFajr->currentEndsAt, utc(2025, 3, 30, 5, 0));

    // 06:30 summer time: sunrise has passed and nothing runs until Dhuhr at 12:00 UTC.
    const auto morning = london.status(utc(2025, 3, 30, 5, 30));
    ASSERT_TRUE(morning);
    EXPECT_FALSE(morning->current);
    EXPECT_EQ(morning->next.date, utc(2025, 3, 30, 12, 0));

    // 23:30 UTC is already 00:30 of the next day in London.
    const auto night = london.status(utc(2025, 3, 30, 23, 30));
    ASSERT_TRUE(night);
    EXPECT_EQ(night->today.day, change.adding(1));
    EXPECT_EQ(night->current, (PrayerEvent{P::isha, utc(2025, 3, 30, 20, 0), change}));
    EXPECT_EQ(night->currentEndsAt, utc(2025, 3, 31, 4, 0));

    // Calculated days over the change list their events in order, each on the day it
    // belongs to, and Dhuhr moves from 12 to 13 o'clock on the wall.
    const PrayerClock calculated(PrayerTimesCalculator(Location::london(), {}));
    const auto list = calculated.upcomingEvents(utc(2025, 3, 29, 0, 0), 12, true);
    ASSERT_EQ(list.size(), 12u);
    for (const PrayerEvent& item : list) {
        EXPECT_EQ(LocalDay::containing(item.date, calculated.calculator().timeZone()), item.day);
    }
    EXPECT_TRUE(std::ranges::is_sorted(list, PrayerEvent::chronological));
    const TimeZone zone = Location::london().timeZone();
    EXPECT_EQ(zone.wallClockFields(list[2].date).hour, 12);
    EXPECT_EQ(zone.wallClockFields(list[8].date).hour, 13);
}

TEST(PrayerClockTest, UpcomingEventsInTimeOrder)
{
    const PrayerClock clock = clockWithRows({-1, 0, 1, 2});
    const Date afternoon = on(polarDay, 13, 0);
    EXPECT_EQ(clock.upcomingEvents(afternoon, 6, true),
        events({{P::asr, 0}, {P::maghrib, 0}, {P::isha, 0}, {P::fajr, 1}, {P::sunrise, 1}, {P::dhuhr, 1}}));
    EXPECT_EQ(clock.upcomingEvents(afternoon, 6, false),
        events({{P::asr, 0}, {P::maghrib, 0}, {P::isha, 0}, {P::fajr, 1}, {P::dhuhr, 1}, {P::asr, 1}}));
    // An event at exactly the instant has already come.
    EXPECT_EQ(clock.upcomingEvents(on(polarDay, 15, 0), 1, false), events({{P::maghrib, 0}}));
    // Fewer than asked when the days run out.
    EXPECT_EQ(clock.upcomingEvents(afternoon, 100, false).size(), 13u);
    EXPECT_TRUE(clock.upcomingEvents(afternoon, 0, true).empty());
    EXPECT_TRUE(clock.upcomingEvents(afternoon, -5, true).empty());
}

// The days looked at: the day before and then limit / 5 + 10 more, but never more than 400
// days in all, so that an absurd limit cannot scan for ever.
TEST(PrayerClockTest, UpcomingEventsLooksAtABoundedNumberOfDays)
{
    constexpr std::int64_t absurd = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t limit;
        int offset;
        bool found;
    };
    for (const Case& c : {
             Case{1, 9, true},
             Case{1, 10, false},
             Case{12, 11, true},
             Case{12, 12, false},
             Case{absurd, 398, true},
             Case{absurd, 399, false},
         }) {
        const PrayerClock clock(rowsOnly(std::array{polarDay.adding(c.offset)}, nowhere()));
        const auto list = clock.upcomingEvents(on(polarDay, 0, 0), c.limit, false);
        EXPECT_EQ(!list.empty(), c.found) << "limit " << c.limit << ", row " << c.offset << " days ahead";
    }
}

TEST(PrayerClockTest, PreviousPrayerAndEndOfTime)
{
    const PrayerClock clock = clockWithRows({-1, 0, 1});
    EXPECT_EQ(clock.previousPrayer(event(P::fajr, polarDay)), event(P::isha, polarDay.adding(-1)));
    EXPECT_EQ(clock.previousPrayer(event(P::dhuhr, polarDay)), event(P::fajr, polarDay));
    EXPECT_EQ(clock.previousPrayer(event(P::isha, polarDay)), event(P::maghrib, polarDay));
    EXPECT_FALSE(clock.previousPrayer(event(P::sunrise, polarDay)));
    EXPECT_FALSE(clock.previousPrayer(event(P::fajr, polarDay.adding(-1))));

    EXPECT_EQ(clock.endOfTime(event(P::fajr, polarDay)), on(polarDay, 6, 30));
    EXPECT_EQ(clock.endOfTime(event(P::maghrib, polarDay)), on(polarDay, 21, 30));
    EXPECT_EQ(clock.endOfTime(event(P::isha, polarDay)), on(polarDay.adding(1), 5, 0));
    EXPECT_FALSE(clock.endOfTime(event(P::isha, polarDay.adding(1))));
    EXPECT_FALSE(clock.endOfTime(event(P::sunrise, polarDay)));
    EXPECT_FALSE(clock.endOfTime(event(P::dhuhr, polarDay.adding(3))));
}

TEST(PrayerClockTest, PrayersEndedInTheOrderTheyEnded)
{
    const PrayerClock clock = clockWithRows({-1, 0, 1});
    const Date evening = on(polarDay, 20, 0);
    const Date nextMorning = on(polarDay.adding(1), 6, 0);
    EXPECT_TRUE(clock.prayersEnded(evening, evening).empty());
    EXPECT_TRUE(clock.prayersEnded(nextMorning, evening).empty());
    EXPECT_EQ(clock.prayersEnded(evening, nextMorning), events({{P::maghrib, 0}, {P::isha, 0}}));
    // An end at exactly `through` is in, one at exactly `after` is out.
    EXPECT_EQ(clock.prayersEnded(evening, on(polarDay, 21, 30)), events({{P::maghrib, 0}}));
    EXPECT_EQ(clock.prayersEnded(on(polarDay, 21, 30), nextMorning), events({{P::isha, 0}}));
    // Yesterday's Isha ends at this morning's Fajr.
    EXPECT_EQ(clock.prayersEnded(on(polarDay, 4, 0), on(polarDay, 5, 30)), events({{P::isha, -1}}));

    // Three days: every prayer whose end is known, earliest end first.
    const auto all = clock.prayersEnded(on(polarDay.adding(-1), 0, 0), on(polarDay.adding(1), 23, 59));
    EXPECT_EQ(all,
        events({{P::fajr, -1}, {P::dhuhr, -1}, {P::asr, -1}, {P::maghrib, -1}, {P::isha, -1}, {P::fajr, 0},
            {P::dhuhr, 0}, {P::asr, 0}, {P::maghrib, 0}, {P::isha, 0}, {P::fajr, 1}, {P::dhuhr, 1}, {P::asr, 1},
            {P::maghrib, 1}}));
}

TEST(PrayerClockTest, StartOfNextMinute)
{
    struct Case {
        Date date;
        Date expected;
    };
    for (const Case& c : {
             Case{utc(2025, 6, 10, 12, 0, 0), utc(2025, 6, 10, 12, 1, 0)},
             Case{utc(2025, 6, 10, 12, 0, 59.9), utc(2025, 6, 10, 12, 1, 0)},
             Case{utc(2025, 6, 10, 23, 59, 30), utc(2025, 6, 11, 0, 0, 0)},
             // Before the reference date the minute still rounds towards the past.
             Case{Date(-30.5), Date(0)},
             Case{Date(-60), Date(0)},
         }) {
        EXPECT_EQ(PrayerClock::startOfNextMinute(c.date), c.expected);
    }
}

// A place that names no zone has the system zone's days, which move across the date line with
// it. Its prayers are filed under the date their times are calculated for, so each real prayer
// keeps one day whatever the system's zone, and the clock still finds its neighbours.
TEST(PrayerClockTest, APlaceWithoutAZoneFilesEachRealPrayerUnderOneDayInEverySystemZone)
{
    const Location greenwich("Greenwich", 51.48, 0.0, "");
    std::map<Date, LocalDay> filed;
    for (const char* zone : {"Pacific/Kiritimati", "Etc/GMT+12", "Pacific/Auckland", "Pacific/Honolulu", "UTC"}) {
        const PrayerClock clock(PrayerTimesCalculator(greenwich, {}, std::nullopt, TimeZone::named(zone)));
        const std::vector<PrayerEvent> events = clock.upcomingEvents(utc(2026, 5, 2, 0, 0), 30, false);
        ASSERT_EQ(events.size(), 30U) << zone;
        std::set<std::pair<LocalDay, PrayerName>> names;
        for (std::size_t index = 0; index < events.size(); ++index) {
            const PrayerEvent& event = events[index];
            EXPECT_EQ(filed.try_emplace(event.date, event.day).first->second, event.day)
                << zone << ": " << rawValue(event.prayer) << " moved to another day";
            EXPECT_TRUE(names.emplace(event.day, event.prayer).second)
                << zone << ": " << event.day.description() << " " << rawValue(event.prayer) << " names two prayers";
            if (index > 0) {
                const PrayerEvent& before = events[index - 1];
                EXPECT_EQ(clock.previousPrayer(event), before) << zone;
                // Each time ends where the next begins, Fajr's at sunrise before Dhuhr.
                const std::optional<Date> end = clock.endOfTime(before);
                ASSERT_TRUE(end) << zone;
                if (before.prayer == PrayerName::fajr) {
                    EXPECT_TRUE(*end > before.date && *end < event.date) << zone;
                } else {
                    EXPECT_EQ(*end, event.date) << zone;
                }
            }
        }
    }
    // The Dhuhr of 4 May, by the sun there.
    EXPECT_EQ(filed.lower_bound(utc(2026, 5, 4, 11, 0))->second, LocalDay(2026, 5, 4));

    // A place with a zone of its own files its prayers under the days of that zone, as always.
    const PrayerTimesCalculator kiritimati(
        Location("Kiritimati", 1.87, -157.4, "Pacific/Kiritimati"), {}, std::nullopt, TimeZone::named("UTC"));
    for (const LocalDay day : {LocalDay(2026, 5, 4), LocalDay(2026, 12, 31)}) {
        EXPECT_EQ(kiritimati.schedule(day)->prayerDay(), day);
        EXPECT_EQ(kiritimati.scheduleDay(day), day);
    }
}
