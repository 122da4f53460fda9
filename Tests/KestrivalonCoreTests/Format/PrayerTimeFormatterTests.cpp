/*
 * Formats fixed instants as clock times and compares the text across locales and zones. Both tests
 * build instants with utc() and look zones up with zone(), then pass instant, zone and locale to
 * the formatter, so the expected text rests on those arguments. The second test also changes ICU's
 * process-wide default zone for a while and has to put it back.
 */
#include <gtest/gtest.h>

#include <memory>

#include <unicode/timezone.h>

#include "Format/PrayerTimeFormatter.h"
#include "Support/Calendar.h"

using namespace kestrivalon;

namespace {

Date utc(int year, int month, int day, int hour, int minute)
{
    return Calendar::gregorianUTC().date(year, month, day, hour, minute);
}

TimeZone zone(const char* identifier)
{
    return *TimeZone::named(identifier);
}

} // namespace

TEST(PrayerTimeFormatterTest, ShortTimeOfTheLocaleInTheGivenZone)
{
    // 02:12:59 UTC is 05:12 in Riyadh (seconds are dropped, not rounded).
    const Date fajr = utc(2026, 11, 19, 2, 12) + 59.9;
    struct Case {
        const char* locale;
        const char* zone;
        const char* text;
    };
    const Case cases[] = {
        {"en_US", "Asia/Riyadh", "5:12\u202FAM"},
        {"en_GB", "Asia/Riyadh", "05:12"},
        {"de_DE", "Asia/Riyadh", "05:12"},
        {"en_US", "America/New_York", "9:12\u202FPM"},
        {"en_US", "Asia/Kolkata", "7:42\u202FAM"},
        // Mexico City dropped daylight saving in October 2022, after the zone data ICU
        // carries; the offset comes from the system's tz database: 02:12 UTC is 20:12.
        {"en_GB", "America/Mexico_City", "20:12"},
    };
    for (const auto& [locale, zoneName, text] : cases) {
        SCOPED_TRACE(std::string(locale) + " " + zoneName);
        EXPECT_EQ(PrayerTimeFormatter::string(fajr, zone(zoneName), icu::Locale(locale)), text);
    }
    // Noon UTC less six hours is 06:00; with daylight saving still in force in June the text would
    // be 07:00.
    const Date summer = utc(2023, 6, 1, 12, 0);
    EXPECT_EQ(PrayerTimeFormatter::string(summer, zone("America/Mexico_City"), icu::Locale("en_GB")), "06:00");
}

TEST(PrayerTimeFormatterTest, IgnoresTheProcessZone)
{
    const Date time = utc(2026, 11, 19, 2, 12);
    const std::string before = PrayerTimeFormatter::string(time, zone("Asia/Riyadh"), icu::Locale("en_GB"));
    // The default zone belongs to the whole process. adoptDefault takes ownership, so this saved
    // copy is released into it before the expectations run.
    std::unique_ptr<icu::TimeZone> saved(icu::TimeZone::createDefault());
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Pacific/Auckland"));
    const std::string during = PrayerTimeFormatter::string(time, zone("Asia/Riyadh"), icu::Locale("en_GB"));
    // French has not been formatted earlier in this test, so this also covers a formatter first
    // needed while Auckland is the default.
    const std::string fresh = PrayerTimeFormatter::string(time, zone("Asia/Riyadh"), icu::Locale("fr_FR"));
    icu::TimeZone::adoptDefault(saved.release());
    EXPECT_EQ(before, "05:12");
    EXPECT_EQ(during, "05:12");
    EXPECT_EQ(fresh, "05:12");
}
