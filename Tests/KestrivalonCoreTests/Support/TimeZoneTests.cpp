#include <gtest/gtest.h>

#include <cstdlib>

#include "Support/Calendar.h"
#include "Support/TimeZone.h"

using namespace kestrivalon;

namespace {

Date utc(int year, int month, int day, int hour = 0, int minute = 0)
{
    return Calendar::gregorianUTC().date(year, month, day, hour, minute);
}

TimeZone zone(const char* identifier)
{
    auto result = TimeZone::named(identifier);
    EXPECT_TRUE(result.has_value()) << identifier;
    return *result;
}

} // namespace

TEST(DateTest, ReferenceDateIsTheStartOf2001)
{
    EXPECT_EQ(Date(0).unixSeconds(), 978'307'200.0);
    EXPECT_EQ(utc(2001, 1, 1), Date(0));
    EXPECT_EQ(Date::fromUnixSeconds(0).timeIntervalSinceReferenceDate(), -978'307'200.0);
}

TEST(TimeZoneTest, UnknownNamesGiveNothingOrTheCurrentZone)
{
    EXPECT_FALSE(TimeZone::named("Mars/Olympus_Mons").has_value());
    EXPECT_FALSE(TimeZone::named("").has_value());
    // The tests run with TZ=UTC, so the current zone is UTC.
    EXPECT_EQ(TimeZone::namedOrCurrent("Not/AZone").identifier(), TimeZone::current().identifier());
    EXPECT_EQ(TimeZone::namedOrCurrent("Asia/Riyadh").identifier(), "Asia/Riyadh");
}

TEST(TimeZoneTest, OffsetsComeFromTheSystemDatabaseAtTheInstant)
{
    const TimeZone london = zone("Europe/London");
    EXPECT_EQ(london.secondsFromGMT(utc(2025, 1, 15, 12)), 0);
    EXPECT_EQ(london.secondsFromGMT(utc(2025, 7, 15, 12)), 3600);
    // Mexico dropped daylight saving in 2022; ICU 72's bundled data still has it.
    EXPECT_EQ(zone("America/Mexico_City").secondsFromGMT(utc(2025, 7, 1)), -6 * 3600);
}

TEST(TimeZoneTest, SkippedAndRepeatedWallClockTimes)
{
    const TimeZone newYork = zone("America/New_York");
    // 2025-03-09 02:30 does not exist in New York: read with the old offset, it is 03:30 EDT.
    EXPECT_EQ(newYork.instantOf(2025, 3, 9, 2, 30), utc(2025, 3, 9, 7, 30));
    // 2025-11-02 01:30 happens twice: the earlier (EDT) instant.
    EXPECT_EQ(newYork.instantOf(2025, 11, 2, 1, 30), utc(2025, 11, 2, 5, 30));
    // Out-of-range fields roll over.
    EXPECT_EQ(newYork.instantOf(2025, 13, 1, 12), newYork.instantOf(2026, 1, 1, 12));
}

TEST(TimeZoneTest, StartOfADayWhoseMidnightIsSkipped)
{
    // Santiago moved its clocks from 00:00 to 01:00 on 2024-09-08.
    const TimeZone santiago = zone("America/Santiago");
    const Date noon = santiago.instantOf(2024, 9, 8, 12);
    const Date start = santiago.startOfDay(noon);
    EXPECT_EQ(start, utc(2024, 9, 8, 4));
    EXPECT_EQ(santiago.wallClockFields(start).hour, 1);
}

TEST(TimeZoneTest, WallClockFieldsBeforeTheEpochAndWeekdays)
{
    const WallClockFields fields = TimeZone::utc().wallClockFields(Date::fromUnixSeconds(-1.5));
    EXPECT_EQ((std::tuple{fields.year, fields.month, fields.day, fields.hour, fields.minute}),
        (std::tuple{1969, 12, 31, 23, 59}));
    EXPECT_DOUBLE_EQ(fields.second, 58.5);
    EXPECT_EQ(Calendar::gregorianUTC().weekday(utc(2025, 3, 7)), 6); // a Friday
}

TEST(CalendarTest, WholeDayArithmeticInUtc)
{
    const Calendar& calendar = Calendar::gregorianUTC();
    EXPECT_EQ(calendar.timeZone().identifier(), "UTC");
    EXPECT_EQ(&calendar, &Calendar::gregorianUTC());
    EXPECT_EQ(calendar.addingDays(1, utc(2024, 2, 28, 6)), utc(2024, 2, 29, 6));
    EXPECT_EQ(calendar.daysBetween(utc(2024, 12, 31, 23), utc(2025, 1, 1, 1)), 1);
}
