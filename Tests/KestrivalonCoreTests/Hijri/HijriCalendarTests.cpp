/*
 * Converts instants to Hijri dates and checks them against known dates, shifted offsets, the
 * Maghrib switch, different zones and ICU's own Umm al-Qura calendar. The table-driven tests go
 * through hijriOf(), which fixes zone and hour so that just the day and the offset vary; the
 * others call HijriCalendar::date directly with an instant, a zone and an optional Maghrib. The
 * ICU comparison first gathers day numbers and then runs each one through both calendars. The last
 * test covers the texts and JSON of HijriDate alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "CorePrinters.h"
#include "Hijri/HijriCalendar.h"
#include "Prayer/LocalDay.h"
#include "Support/Calendar.h"

using namespace kestrivalon;

namespace kestrivalon {

// GoogleTest finds PrintTo through the namespace of its argument, so this has to stay in
// kestrivalon. A failed comparison then shows a date such as 1445-9-30.
inline void PrintTo(const HijriDate& date, std::ostream* out)
{
    *out << date.year << '-' << date.month << '-' << date.day;
}

} // namespace kestrivalon

namespace {

TimeZone zone(const char* identifier)
{
    return *TimeZone::named(identifier);
}

Date utc(int year, int month, int day, int hour = 12, int minute = 0)
{
    return Calendar::gregorianUTC().date(year, month, day, hour, minute);
}

// Asks at noon in Riyadh, far from either midnight, with the Maghrib switch off and no Maghrib
// given, so the result depends on the day and the offset alone.
HijriDate hijriOf(LocalDay day, std::int64_t offset = 0)
{
    const TimeZone riyadh = zone("Asia/Riyadh");
    return HijriCalendar(offset, false).date(day.noon(riyadh), riyadh, std::nullopt);
}

} // namespace

TEST(HijriCalendarTest, KnownUmmAlQuraDates)
{
    struct Case {
        LocalDay gregorian;
        HijriDate hijri;
    };
    const Case cases[] = {
        // 1 Ramadan and 1 Shawwal.
        {{2023, 3, 23}, {1444, 9, 1}},
        {{2023, 4, 21}, {1444, 10, 1}},
        {{2024, 3, 11}, {1445, 9, 1}},
        {{2024, 4, 10}, {1445, 10, 1}},
        {{2025, 3, 1}, {1446, 9, 1}},
        {{2025, 3, 30}, {1446, 10, 1}},
        {{2026, 2, 18}, {1447, 9, 1}},
        {{2026, 3, 20}, {1447, 10, 1}},
        // 1 Muharram.
        {{2018, 9, 11}, {1440, 1, 1}},
        {{2019, 8, 31}, {1441, 1, 1}},
        {{2020, 8, 20}, {1442, 1, 1}},
        {{2022, 7, 30}, {1444, 1, 1}},
        {{2023, 7, 19}, {1445, 1, 1}},
        {{2024, 7, 7}, {1446, 1, 1}},
        {{2025, 6, 26}, {1447, 1, 1}},
        // Eid al-Adha, and the last days of months of either length.
        {{2023, 6, 28}, {1444, 12, 10}},
        {{2024, 6, 16}, {1445, 12, 10}},
        {{2025, 6, 6}, {1446, 12, 10}},
        {{2023, 4, 20}, {1444, 9, 29}},
        {{2024, 4, 9}, {1445, 9, 30}},
        {{2025, 6, 25}, {1446, 12, 29}},
    };
    for (const auto& [gregorian, hijri] : cases) {
        EXPECT_EQ(hijriOf(gregorian), hijri) << gregorian.description();
    }
}

TEST(HijriCalendarTest, OffsetMovesTheDayAndKeepsTheMonthLengths)
{
    struct Case {
        LocalDay gregorian;
        std::int64_t offset;
        HijriDate hijri;
    };
    // An offset acts like looking up a neighbouring Gregorian day, not like adding to the Hijri
    // day number. 20 April 2023 is 29 Ramadan 1444; one day on is 1 Shawwal, because that month
    // has no 30th.
    const Case cases[] = {
        // Ramadan 1444 had 29 days, Ramadan 1445 had 30.
        {{2023, 4, 20}, 1, {1444, 10, 1}},
        {{2024, 4, 8}, 1, {1445, 9, 30}},
        {{2024, 4, 9}, 1, {1445, 10, 1}},
        {{2023, 4, 21}, -1, {1444, 9, 29}},
        {{2024, 4, 10}, -1, {1445, 9, 30}},
        {{2026, 3, 18}, 2, {1447, 10, 1}},
        {{2026, 3, 22}, -2, {1447, 10, 1}},
        // Across the year boundary (Dhu al-Hijjah 1446 had 29 days).
        {{2025, 6, 25}, 1, {1447, 1, 1}},
        {{2025, 6, 26}, -1, {1446, 12, 29}},
        // Out-of-range offsets act as the nearest bound.
        {{2026, 3, 18}, 5, {1447, 10, 1}},
        {{2026, 3, 22}, -7, {1447, 10, 1}},
    };
    for (const auto& [gregorian, offset, hijri] : cases) {
        EXPECT_EQ(hijriOf(gregorian, offset), hijri) << gregorian.description() << " offset " << offset;
    }

    // The constructor and the setter both clamp to -2...2, so 5 is stored as 2 and -7 as -2. The
    // equality below holds because the clamped value is what gets compared.
    HijriCalendar calendar(5, true);
    EXPECT_EQ(calendar.dayOffset(), 2);
    calendar.setDayOffset(-7);
    EXPECT_EQ(calendar.dayOffset(), -2);
    EXPECT_EQ(HijriCalendar(-2, true), calendar);
}

TEST(HijriCalendarTest, MaghribSwitchTurnsTheDayAtMaghrib)
{
    // 30 Ramadan 1445 in Riyadh; Maghrib at 18:20 local.
    const TimeZone riyadh = zone("Asia/Riyadh");
    const Date maghrib = utc(2024, 4, 9, 15, 20);
    const HijriDate lastOfRamadan(1445, 9, 30);
    const HijriDate eid(1445, 10, 1);
    const HijriCalendar atMaghrib(0, true);
    const HijriCalendar atMidnight(0, false);

    EXPECT_EQ(atMaghrib.date(utc(2024, 4, 9, 5, 0), riyadh, maghrib), lastOfRamadan);
    // The new day begins at the instant of Maghrib itself: one second earlier is still 30 Ramadan,
    // and the exact instant is already 1 Shawwal.
    EXPECT_EQ(atMaghrib.date(maghrib - 1, riyadh, maghrib), lastOfRamadan);
    EXPECT_EQ(atMaghrib.date(maghrib, riyadh, maghrib), eid);
    EXPECT_EQ(atMaghrib.date(utc(2024, 4, 9, 20, 0), riyadh, maghrib), eid);
    // 20:00 UTC is 23:00 in Riyadh, well after Maghrib. Without a Maghrib time the switch has
    // nothing to compare with, and the day turns at midnight as if it were off.
    EXPECT_EQ(atMaghrib.date(utc(2024, 4, 9, 20, 0), riyadh, std::nullopt), lastOfRamadan);
    EXPECT_EQ(atMidnight.date(utc(2024, 4, 9, 20, 0), riyadh, maghrib), lastOfRamadan);
    // The offset and the Maghrib rule add up: three days on.
    EXPECT_EQ(HijriCalendar(2, true).date(maghrib, riyadh, maghrib), HijriDate(1445, 10, 3));
}

TEST(HijriCalendarTest, TheZoneDecidesTheDay)
{
    // 23:30 and 00:30 in Riyadh are both 9 April in UTC.
    const HijriCalendar calendar(0, false);
    EXPECT_EQ(calendar.date(utc(2024, 4, 9, 20, 30), zone("Asia/Riyadh"), std::nullopt), HijriDate(1445, 9, 30));
    EXPECT_EQ(calendar.date(utc(2024, 4, 9, 21, 30), zone("Asia/Riyadh"), std::nullopt), HijriDate(1445, 10, 1));
    // The same instant as the line above is 14:30 on 9 April in Los Angeles, so the date there is
    // still the 30th.
    EXPECT_EQ(calendar.date(utc(2024, 4, 9, 21, 30), zone("America/Los_Angeles"), std::nullopt), HijriDate(1445, 9, 30));
    // Kiritimati is 14 hours ahead of UTC, so 10:30 UTC is already 00:30 on 10 April there.
    EXPECT_EQ(calendar.date(utc(2024, 4, 9, 10, 30), zone("Pacific/Kiritimati"), std::nullopt), HijriDate(1445, 10, 1));
}

// The month-start table must give what ICU itself gives for every day, inside its years,
// across their edges and beyond them.
TEST(HijriCalendarTest, AgreesWithIcuInsideAndOutsideItsTable)
{
    // ICU calls do nothing once this holds a failure, so one variable shared by both lambdas keeps
    // the first error and a check after each loop is enough.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> icuCalendar(icu::Calendar::createInstance(
        *icu::TimeZone::getGMT(), icu::Locale("@calendar=islamic-umalqura"), status));
    ASSERT_TRUE(U_SUCCESS(status));
    // Half a day is added to land on noon UTC, away from the edges of the day. ICU counts months
    // from zero, hence the + 1.
    const auto icuDate = [&](long long dayNumber) {
        icuCalendar->setTime((static_cast<double>(dayNumber) + 0.5) * 86'400'000.0, status);
        return HijriDate(icuCalendar->get(UCAL_EXTENDED_YEAR, status), icuCalendar->get(UCAL_MONTH, status) + 1,
            icuCalendar->get(UCAL_DATE, status));
    };
    // clear() drops the time of day, so the result is midnight and divides into whole days.
    // Without it the cast would cut off a fraction, and for days before 1970, which are negative,
    // that would round up to the next day.
    const auto firstOfMuharram = [&](int year) {
        icuCalendar->clear();
        icuCalendar->set(year, 0, 1);
        return static_cast<long long>(icuCalendar->getTime(status) / 86'400'000.0);
    };

    std::vector<long long> days;
    // Each day of twelve years in a row, so that no month start among them is skipped.
    for (long long day = civil::daysFromCivil(2020, 1, 1); day < civil::daysFromCivil(2032, 1, 1); ++day) {
        days.push_back(day);
    }
    // A step of 37 days is longer than a month and no multiple of 29 or 30, so the samples wander
    // through the days of the month over four centuries.
    for (long long day = civil::daysFromCivil(1850, 1, 1); day < civil::daysFromCivil(2250, 1, 1); day += 37) {
        days.push_back(day);
    }
    // Eighty days in a row around each of these new years take in a whole month on both sides,
    // which the 37-day steps could jump over.
    for (const int year : {1300, 1601}) {
        for (long long day = firstOfMuharram(year) - 40; day < firstOfMuharram(year) + 40; ++day) {
            days.push_back(day);
        }
    }
    days.push_back(civil::daysFromCivil(622, 7, 20));
    days.push_back(civil::daysFromCivil(3000, 1, 1));
    // If finding a new year failed, the list above would hold meaningless days, so the test stops
    // before comparing.
    ASSERT_TRUE(U_SUCCESS(status));

    const HijriCalendar calendar(0, false);
    const TimeZone utcZone = TimeZone::utc();
    for (const long long day : days) {
        const auto ymd = civil::civilFromDays(day);
        const LocalDay local(static_cast<int>(ymd.year), ymd.month, ymd.day);
        // An assertion, not an expectation: one wrong month start would otherwise report a failure
        // for each of its days.
        ASSERT_EQ(calendar.date(local.noon(utcZone), utcZone, std::nullopt), icuDate(day)) << local.description();
    }
    ASSERT_TRUE(U_SUCCESS(status));
}

TEST(HijriDateTest, TextsAndStrictJson)
{
    EXPECT_EQ(HijriDate(1448, 5, 2).description(), "2 Jumada al-Ula 1448 AH");
    EXPECT_EQ(HijriDate(1447, 9, 1).description(), "1 Ramadan 1447 AH");
    EXPECT_EQ(HijriDate(1446, 12, 30).monthName(), "Dhu al-Hijjah");
    EXPECT_EQ(HijriDate(1446, 1, 1).monthName(), "Muharram");
    // A month outside 1...12 gets a numbered name instead of an error, so a date with a bad month
    // can still be shown.
    EXPECT_EQ(HijriDate(1446, 13, 1).monthName(), "Month 13");
    EXPECT_EQ(HijriDate(1446, 0, 1).monthName(), "Month 0");
    EXPECT_EQ(HijriDate(1446, -1, 1).monthName(), "Month -1");
    EXPECT_TRUE(HijriDate(1447, 9, 1).isRamadan());
    EXPECT_FALSE(HijriDate(1447, 10, 1).isRamadan());

    const Json written = HijriDate(1446, 1, 10).toJson();
    EXPECT_EQ(written.dump(), R"({"year":1446,"month":1,"day":10})");
    EXPECT_EQ(HijriDate::fromJson(written), HijriDate(1446, 1, 10));
    // In turn: a missing day, a fractional day, a month given as a string, and an array in place
    // of an object.
    for (const char* text : {R"({"year": 1446, "month": 1})", R"({"year": 1446, "month": 1, "day": 1.5})",
             R"({"year": 1446, "month": "1", "day": 1})", "[1446, 1, 1]"}) {
        EXPECT_THROW(HijriDate::fromJson(Json::parse(text)), DecodingError) << text;
    }
}
