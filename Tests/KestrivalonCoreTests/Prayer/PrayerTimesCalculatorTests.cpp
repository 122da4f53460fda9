#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "CorePrinters.h"
#include "PrayerFixtures.h"
#include "PrayerTimes/PrayerTimes.h"
#include "Prayer/PrayerTimesCalculator.h"

using namespace kestrivalon;
using namespace kestrivalon::fixtures;

namespace {

const LocalDay march7{2025, 3, 7};
const LocalDay midsummer{2025, 6, 21};

PrayerTimesCalculator calculator(double latitude, double longitude, const char* zone, PrayerSettings settings = {},
    std::optional<MosqueTimetable> mosque = std::nullopt)
{
    return PrayerTimesCalculator(Location("", latitude, longitude, zone), settings, std::move(mosque));
}

DaySchedule rowSchedule(LocalDay day, const MosqueDay& row)
{
    return *row.schedule(day, *TimeZone::named("UTC"), std::nullopt);
}

} // namespace

// The library is named the date whose solar noon falls on the wanted day of the zone.
TEST(PrayerTimesCalculatorTest, AdhanDayFollowsTheSolarNoonIntoTheZone)
{
    struct Case {
        double longitude;
        const char* zone;
        int shift;
    };
    for (const Case& c : {
             Case{0.0, "Europe/London", 0},
             Case{139.7, "Asia/Tokyo", 0},
             // Solar noon of a date there is about 22:30 UTC: already the next day at UTC+14.
             Case{-157.4, "Pacific/Kiritimati", -1},
             // About 00:40 UTC: still the day before at UTC-11.
             Case{170.0, "Pacific/Pago_Pago", 1},
             Case{std::numeric_limits<double>::quiet_NaN(), "UTC", 0},
             Case{std::numeric_limits<double>::infinity(), "UTC", 0},
         }) {
        EXPECT_EQ(calculator(1.9, c.longitude, c.zone).adhanDay(march7), march7.adding(c.shift)) << c.zone;
    }
}

TEST(PrayerTimesCalculatorTest, ScheduleCarriesTheAskedDayWithTheLibraryTimesOfTheNamedOne)
{
    const PrayerTimesCalculator kiritimati = calculator(1.87, -157.4, "Pacific/Kiritimati");
    const auto schedule = kiritimati.calculatedSchedule(march7);
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->day, march7);
    const auto library = prayertimes::PrayerTimes::calculate(
        {1.87, -157.4}, {2025, 3, 6}, kiritimati.settings().adhanParameters(1.87));
    ASSERT_TRUE(library);
    EXPECT_EQ(schedule->fajr, Date::fromUnixSeconds(static_cast<double>(library->fajr)));
    EXPECT_EQ(schedule->isha, Date::fromUnixSeconds(static_cast<double>(library->isha)));
}

// Whatever the zone's distance from solar time, and across a daylight-saving change, each
// day's Dhuhr lies on that day of the zone.
TEST(PrayerTimesCalculatorTest, DhuhrFallsOnItsOwnDayInEveryZone)
{
    struct Place {
        double latitude;
        double longitude;
        const char* zone;
    };
    for (const Place& place : {
             Place{1.87, -157.4, "Pacific/Kiritimati"},
             Place{-14.3, 170.0, "Pacific/Pago_Pago"},
             Place{51.5, -0.13, "Europe/London"},
             Place{35.7, 139.7, "Asia/Tokyo"},
             Place{-36.8, 174.8, "Pacific/Auckland"},
         }) {
        const PrayerTimesCalculator calc = calculator(place.latitude, place.longitude, place.zone);
        for (int offset = 0; offset < 14; ++offset) {
            const LocalDay day = LocalDay(2025, 3, 24).adding(offset);
            const auto schedule = calc.calculatedSchedule(day);
            ASSERT_TRUE(schedule) << place.zone << " " << day.description();
            EXPECT_EQ(LocalDay::containing(schedule->dhuhr, calc.timeZone()), day) << place.zone;
        }
    }
}

TEST(PrayerTimesCalculatorTest, CoordinatesThatAreNoNumbersGiveNoCalculatedDay)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(calculator(nan, 0.0, "UTC").calculatedSchedule(march7));
    EXPECT_FALSE(calculator(nan, 0.0, "UTC").schedule(march7));
    EXPECT_FALSE(calculator(51.5, std::numeric_limits<double>::infinity(), "UTC").schedule(march7));

    // A row with its own sunrise needs no calculation.
    const auto withRow = calculator(nan, 0.0, "UTC", {}, timetable({{march7, standardRow()}}));
    EXPECT_EQ(withRow.schedule(march7), rowSchedule(march7, standardRow()));
}

TEST(PrayerTimesCalculatorTest, TimetableRowComesFirstWhenItGivesADay)
{
    const PrayerTimesCalculator polar(polarStation(), {}, timetable({
        {midsummer, standardRow()},
        {midsummer.adding(1), standardRow(std::nullopt)},
    }));
    ASSERT_FALSE(polar.calculatedSchedule(midsummer)) << "the sun should not set there in June";
    // Its own sunrise: used where the library has nothing.
    EXPECT_EQ(polar.schedule(midsummer), rowSchedule(midsummer, standardRow()));
    // No sunrise of its own and none calculated: no day at all.
    EXPECT_FALSE(polar.schedule(midsummer.adding(1)));

    const LocalDay winter{2025, 1, 15};
    MosqueDay unordered = standardRow();
    unordered.asr = unordered.dhuhr;
    const PrayerTimesCalculator london = calculator(51.5, -0.13, "Europe/London", {}, timetable({
        {winter, standardRow(std::nullopt)},
        {winter.adding(1), unordered},
    }));
    const auto calculated = london.calculatedSchedule(winter);
    ASSERT_TRUE(calculated);
    // Without a sunrise of its own the row borrows the calculated one.
    DaySchedule expected = rowSchedule(winter, standardRow());
    expected.sunrise = calculated->sunrise;
    EXPECT_EQ(london.schedule(winter), expected);
    // Times that do not rise: the row is passed over for the calculation.
    EXPECT_EQ(london.schedule(winter.adding(1)), london.calculatedSchedule(winter.adding(1)));
    // Days the table does not hold are calculated.
    EXPECT_EQ(london.schedule(winter.adding(2)), london.calculatedSchedule(winter.adding(2)));
}

TEST(PrayerTimesCalculatorTest, ScheduleContainingReadsTheInstantInTheLocationsZone)
{
    const PrayerTimesCalculator berlin = calculator(52.5, 13.4, "Europe/Berlin");
    const auto schedule = berlin.scheduleContaining(utc(2025, 1, 14, 23, 30));
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->day, LocalDay(2025, 1, 15));
}

TEST(HighLatitudeAdjustedTest, TellsWhichTimesARuleSets)
{
    using M = CalculationMethodOption;
    using O = HighLatitudeOption;
    const std::set<PrayerName> both{PrayerName::fajr, PrayerName::isha};
    const std::set<PrayerName> fajrOnly{PrayerName::fajr};
    const std::set<PrayerName> none;
    const LocalDay december{2025, 12, 10};
    struct Case {
        const char* name;
        double latitude;
        LocalDay day;
        M method;
        O option;
        std::int64_t fajrMinutes;
        std::set<PrayerName> expected;
    };
    for (const Case& c : {
             // A seventh of a short summer night bounds both times well inside the angles'.
             Case{"45 north, seventh", 45.0, midsummer, M::muslimWorldLeague, O::seventhOfTheNight, 0, both},
             Case{"45 south, seventh", -45.0, LocalDay(2025, 12, 21), M::muslimWorldLeague, O::seventhOfTheNight, 0,
                 both},
             Case{"below 45", 44.9, midsummer, M::muslimWorldLeague, O::seventhOfTheNight, 0, none},
             // The sun never reaches 18° or 17° below the horizon: any rule sets both.
             Case{"55, middle", 55.0, midsummer, M::muslimWorldLeague, O::middleOfTheNight, 0, both},
             Case{"55, seventh", 55.0, midsummer, M::muslimWorldLeague, O::seventhOfTheNight, 0, both},
             Case{"55, automatic", 55.0, midsummer, M::muslimWorldLeague, O::automatic, 0, both},
             Case{"55, Isha by interval", 55.0, midsummer, M::ummAlQura, O::automatic, 0, fajrOnly},
             Case{"46 in December", 46.0, december, M::muslimWorldLeague, O::automatic, 0, none},
             Case{"46, Fajr moved by the user", 46.0, december, M::muslimWorldLeague, O::automatic, 10, none},
             Case{"46, rounded up", 46.0, december, M::algeria, O::automatic, 0, none},
             Case{"46, official offsets", 46.0, december, M::malaysia, O::automatic, 0, none},
         }) {
        PrayerSettings settings;
        settings.method = c.method;
        settings.highLatitude = c.option;
        settings.adjustments.fajr = c.fajrMinutes;
        EXPECT_EQ(calculator(c.latitude, 10.0, "Europe/Berlin", settings).highLatitudeAdjusted(c.day), c.expected)
            << c.name;
    }
}

TEST(HighLatitudeAdjustedTest, NeverAppliesWhereItCannotBeAnswered)
{
    // A day the timetable holds, even with a row that gives no day and is calculated instead.
    MosqueDay unusable = standardRow(std::nullopt);
    unusable.isha = unusable.fajr;
    const auto covered = calculator(55.0, 10.0, "Europe/Berlin", {}, timetable({{midsummer, unusable}}));
    ASSERT_TRUE(covered.schedule(midsummer));
    EXPECT_TRUE(covered.highLatitudeAdjusted(midsummer).empty());
    EXPECT_FALSE(covered.highLatitudeAdjusted(midsummer.adding(1)).empty());

    EXPECT_TRUE(calculator(std::numeric_limits<double>::quiet_NaN(), 10.0, "UTC").highLatitudeAdjusted(midsummer).empty());
    // No times at all in the polar day.
    EXPECT_TRUE(PrayerTimesCalculator(polarStation(), {}).highLatitudeAdjusted(midsummer).empty());
}
