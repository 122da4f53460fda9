/*
 * Checks a calendar date that carries no time zone: its arithmetic, its conversion to and from
 * instants in a given zone, and its ordering, text and JSON forms. Most tests walk a table of
 * cases, with expected instants written in UTC so that the zone's offset can be read from each
 * row. The locale test changes process-wide state and has to put it back before it returns.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "CorePrinters.h"
#include "Prayer/LocalDay.h"
#include "PrayerFixtures.h"
#include "Support/Calendar.h"

using namespace kestrivalon;
using fixtures::utc;

namespace {

// The lookup result is dereferenced unchecked, so the identifier must be one the zone data knows.
TimeZone namedZone(const char* identifier)
{
    return *TimeZone::named(identifier);
}

} // namespace

TEST(LocalDayTest, DayArithmetic)
{
    struct Case {
        LocalDay start;
        int days;
        LocalDay expected;
    };
    // The leap rule is pinned at both century cases: 1900 has no 29 February, 2000 has one. Going
    // back 366 days from 2025-01-01 crosses leap year 2024 to 2024-01-01, and the 367th day gives
    // 2023-12-31. Adding 0 still normalises the fields, so 30 February 2025, two days past the
    // 28th, becomes 2 March.
    const Case cases[] = {
        {{2024, 2, 28}, 1, {2024, 2, 29}},
        {{2024, 3, 1}, -1, {2024, 2, 29}},
        {{2023, 2, 28}, 1, {2023, 3, 1}},
        {{2025, 3, 7}, 0, {2025, 3, 7}},
        {{2024, 12, 31}, 1, {2025, 1, 1}},
        {{2025, 1, 1}, -367, {2023, 12, 31}},
        {{1900, 2, 28}, 1, {1900, 3, 1}},
        {{2000, 2, 28}, 1, {2000, 2, 29}},
        // Unchecked fields roll over the way the calendar reads them.
        {{2025, 2, 30}, 0, {2025, 3, 2}},
        {{2025, 13, 1}, 0, {2026, 1, 1}},
    };
    for (const auto& [start, days, expected] : cases) {
        EXPECT_EQ(start.adding(days), expected) << start.description() << " + " << days;
    }
    // The year is 647 below the largest signed 32-bit value, while a million days is about 2,738
    // years, so the sum cannot fit.
    const LocalDay far(2'147'483'000, 12, 31);
    EXPECT_EQ(far.adding(1'000'000), far) << "a result that does not fit keeps the day";
}

TEST(LocalDayTest, DaysUntilCountsWholeDays)
{
    // The count runs from the receiver to the argument, so it is negative when the argument is
    // earlier.
    EXPECT_EQ(LocalDay(2024, 12, 31).days(LocalDay(2025, 1, 1)), 1);
    EXPECT_EQ(LocalDay(2025, 1, 1).days(LocalDay(2024, 12, 31)), -1);
    // Across the New York and London spring changes: still whole days.
    EXPECT_EQ(LocalDay(2025, 3, 8).days(LocalDay(2025, 4, 1)), 24);
    EXPECT_EQ(LocalDay(2024, 1, 1).days(LocalDay(2025, 1, 1)), 366);
}

TEST(LocalDayTest, DayOfAnInstantInZonesFarFromUtc)
{
    struct Case {
        Date instant;
        const char* zone;
        LocalDay expected;
    };
    // At UTC+14, 10:00 UTC is exactly midnight and already belongs to the new day, while 09:59 is
    // still 23:59 of the old one. Riyadh at UTC+3 reads 22:30 UTC as 01:30 on the 7th.
    const Case cases[] = {
        {utc(2025, 3, 6, 22, 30), "Asia/Riyadh", {2025, 3, 7}},
        {utc(2025, 3, 6, 22, 30), "Europe/London", {2025, 3, 6}},
        {utc(2025, 3, 6, 10, 30), "Pacific/Kiritimati", {2025, 3, 7}}, // UTC+14
        {utc(2025, 3, 6, 10, 30), "Pacific/Pago_Pago", {2025, 3, 5}}, // UTC-11
        {utc(2025, 3, 6, 10, 0), "Pacific/Kiritimati", {2025, 3, 7}},
        {utc(2025, 3, 6, 9, 59), "Pacific/Kiritimati", {2025, 3, 6}},
    };
    for (const auto& [instant, zoneName, expected] : cases) {
        EXPECT_EQ(LocalDay::containing(instant, namedZone(zoneName)), expected) << zoneName;
    }
}

TEST(LocalDayTest, NoonAndStartOfDay)
{
    const LocalDay day(2025, 3, 7);
    EXPECT_EQ(day.noon(namedZone("Asia/Riyadh")), utc(2025, 3, 7, 9));
    EXPECT_EQ(day.startDate(namedZone("Asia/Riyadh")), utc(2025, 3, 6, 21));
}

TEST(LocalDayTest, DaysThatBeginOrEndInADaylightSavingChange)
{
    struct Case {
        const char* zone;
        LocalDay day;
        Date start;
        Date nextStart;
    };
    const Case cases[] = {
        // London springs forward at 01:00 UTC on 2025-03-30: a 23-hour day.
        {"Europe/London", {2025, 3, 30}, utc(2025, 3, 30, 0), utc(2025, 3, 30, 23)},
        // New York falls back on 2025-11-02: a 25-hour day.
        {"America/New_York", {2025, 11, 2}, utc(2025, 11, 2, 4), utc(2025, 11, 3, 5)},
        // Sydney (southern): clocks go back on 2025-04-06 and forward on 2025-10-05.
        {"Australia/Sydney", {2025, 4, 6}, utc(2025, 4, 5, 13), utc(2025, 4, 6, 14)},
        {"Australia/Sydney", {2025, 10, 5}, utc(2025, 10, 4, 14), utc(2025, 10, 5, 13)},
        // Santiago skips midnight on 2024-09-08: the day starts at 01:00 local time.
        {"America/Santiago", {2024, 9, 8}, utc(2024, 9, 8, 4), utc(2024, 9, 9, 3)},
    };
    for (const auto& [zoneName, day, start, nextStart] : cases) {
        const TimeZone timeZone = namedZone(zoneName);
        EXPECT_EQ(day.startDate(timeZone), start) << zoneName << ' ' << day.description();
        // The next day must start at its own local midnight, not 24 hours after this one: Sydney's
        // 6 April lasts 25 hours, from 13:00 UTC to 14:00 UTC.
        EXPECT_EQ(day.adding(1).startDate(timeZone), nextStart) << zoneName << ' ' << day.description();
        EXPECT_EQ(LocalDay::containing(start, timeZone), day);
        // A day includes its start and excludes the next start, so one second before that is still
        // inside.
        EXPECT_EQ(LocalDay::containing(nextStart - 1, timeZone), day);
        EXPECT_EQ(LocalDay::containing(day.noon(timeZone), timeZone), day);
    }
}

TEST(LocalDayTest, TextFormAndOrdering)
{
    EXPECT_EQ(LocalDay(5, 3, 7).description(), "0005-03-07");
    EXPECT_EQ(LocalDay(2025, 12, 1).description(), "2025-12-01");
    EXPECT_EQ(LocalDay(12345, 1, 2).description(), "12345-01-02");
    // The sign counts towards the four-character year, hence three digits after it.
    EXPECT_EQ(LocalDay(-5, 1, 2).description(), "-005-01-02");

    EXPECT_LT(LocalDay(2024, 12, 31), LocalDay(2025, 1, 1));
    EXPECT_LT(LocalDay(2025, 1, 1), LocalDay(2025, 1, 2));
    EXPECT_LT(LocalDay(2025, 1, 2), LocalDay(2025, 10, 1));
    // Months compare as numbers; as unpadded text, 9 would sort after 10.
    EXPECT_LT(LocalDay(2025, 9, 30), LocalDay(2025, 10, 1));
}

TEST(LocalDayTest, TextFormIgnoresTheProcessLocale)
{
    // A locale that groups digits and writes a decimal comma must not reach stored values.
    struct GroupingPunctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the facet and deletes it, so the bare new needs no matching delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingPunctuation));
    const bool hasGermanCLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    // These checks must not be ASSERTs, which would return early and leave the changed locale to
    // later tests.
    EXPECT_EQ(LocalDay(12345, 1, 2).description(), "12345-01-02");
    EXPECT_EQ(Date(1234567.25).toJson().dump(), "1234567.25");
    EXPECT_EQ(LocalDay(2025, 3, 7).toJson().dump(), R"({"year":2025,"month":3,"day":7})");
    if (hasGermanCLocale) {
        std::setlocale(LC_ALL, "C");
    }
    std::locale::global(previous);
}

TEST(LocalDayTest, StrictJson)
{
    const LocalDay day(2025, 3, 7);
    EXPECT_EQ(LocalDay::fromJson(day.toJson()), day);
    // A missing field, a number in quotes, a fraction and a value that is not an object are each
    // refused rather than converted.
    for (const char* text : {R"({"year": 2025, "month": 3})", R"({"year": 2025, "month": "3", "day": 7})",
             R"({"year": 2025, "month": 3.5, "day": 7})", R"([2025, 3, 7])", R"("2025-03-07")"}) {
        EXPECT_THROW(LocalDay::fromJson(Json::parse(text)), DecodingError) << text;
    }
}
