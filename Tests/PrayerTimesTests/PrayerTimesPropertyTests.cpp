#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "PrayerTimes/PrayerTimes.h"
#include "TimesAsArray.h"

using namespace prayertimes;

namespace {

constexpr std::array presets{
    CalculationMethod::muslimWorldLeague,
    CalculationMethod::moonsightingCommittee,
    CalculationMethod::northAmerica,
    CalculationMethod::egyptian,
    CalculationMethod::karachi,
    CalculationMethod::ummAlQura,
    CalculationMethod::dubai,
    CalculationMethod::kuwait,
    CalculationMethod::qatar,
    CalculationMethod::singapore,
    CalculationMethod::tehran,
    CalculationMethod::turkey,
};

std::string where(double latitude, double longitude, int dayOfYear, CalculationMethod method)
{
    std::ostringstream text;
    text << "latitude " << latitude << ", longitude " << longitude << ", day " << dayOfYear << " of 2025, method "
         << static_cast<int>(method);
    return text.str();
}

} // namespace

// Every 5 degrees of latitude within +-60, every 30 degrees of longitude, every day of 2025,
// the twelve presets taking turns day by day: the six times exist and rise strictly; the Hanafi
// school gives a later Asr and leaves the other five alone; Dhuhr stays near the mean noon of
// the longitude and moves by about a day from one date to the next, the date line included.
TEST(PrayerTimesPropertyTest, GridOfPlacesAndDaysGivesOrderedTimes)
{
    for (int latitudeStep = -12; latitudeStep <= 12; ++latitudeStep) {
        const double latitude = latitudeStep * 5.0;
        for (int longitudeStep = -6; longitudeStep < 6; ++longitudeStep) {
            const double longitude = longitudeStep * 30.0;
            const Coordinates place{latitude, longitude};
            std::optional<std::int64_t> previousDhuhr;
            for (int dayOfYear = 1; dayOfYear <= 365; ++dayOfYear) {
                const CalculationMethod method = presets[static_cast<std::size_t>(dayOfYear) % presets.size()];
                CalculationParameters parameters = CalculationParameters::preset(method);
                const DateComponents date{2025, 1, dayOfYear};
                const auto standard = PrayerTimes::calculate(place, date, parameters);
                parameters.asrSchool = AsrSchool::hanafi;
                const auto hanafi = PrayerTimes::calculate(place, date, parameters);
                ASSERT_TRUE(standard && hanafi) << where(latitude, longitude, dayOfYear, method);

                const auto times = asArray(*standard);
                for (std::size_t index = 1; index < times.size(); ++index) {
                    ASSERT_LT(times[index - 1], times[index])
                        << "time " << index << " at " << where(latitude, longitude, dayOfYear, method);
                }
                ASSERT_GT(hanafi->asr, standard->asr) << where(latitude, longitude, dayOfYear, method);
                PrayerTimes sameAsr = *hanafi;
                sameAsr.asr = standard->asr;
                ASSERT_EQ(sameAsr, *standard) << where(latitude, longitude, dayOfYear, method);

                const std::int64_t startOfDay = (20088LL + dayOfYear) * 86400;  // 2025-01-01 is day 20089
                const double meanNoon = static_cast<double>(startOfDay) + 43200.0 - longitude / 15.0 * 3600.0;
                ASSERT_LT(std::abs(static_cast<double>(standard->dhuhr) - meanNoon), 3600.0)
                    << where(latitude, longitude, dayOfYear, method);
                const std::int64_t solarDhuhr = standard->dhuhr - parameters.methodAdjustments.dhuhr * 60;
                if (previousDhuhr) {
                    ASSERT_NEAR(static_cast<double>(solarDhuhr - *previousDhuhr), 86400.0, 90.0)
                        << where(latitude, longitude, dayOfYear, method);
                }
                previousDhuhr = solarDhuhr;
            }
        }
    }
}

namespace {

struct Night {
    std::int64_t sunrise;
    std::int64_t sunset;
    std::int64_t length;  // from sunset to the next sunrise
};

// Sunrise, sunset and the night that follows, to the second.
Night nightAfter(const Coordinates& place, const DateComponents& date)
{
    CalculationParameters exact = CalculationParameters::preset(CalculationMethod::other);
    exact.rounding = Rounding::none;
    const auto today = PrayerTimes::calculate(place, date, exact);
    const auto tomorrow = PrayerTimes::calculate(place, {date.year, date.month, date.day + 1}, exact);
    EXPECT_TRUE(today && tomorrow);
    return {today->sunrise, today->maghrib, tomorrow->sunrise - today->maghrib};
}

PrayerTimes exactTimes(const Coordinates& place, const DateComponents& date, std::optional<HighLatitudeRule> rule)
{
    CalculationParameters parameters = CalculationParameters::preset(CalculationMethod::muslimWorldLeague);
    parameters.rounding = Rounding::none;
    parameters.highLatitudeRule = rule;
    const auto times = PrayerTimes::calculate(place, date, parameters);
    EXPECT_TRUE(times.has_value());
    return times.value_or(PrayerTimes{});
}

} // namespace

// At 59.3 degrees north around midsummer the Sun never sinks to 18 or 17 degrees: each rule puts
// Fajr its portion of the night before sunrise and Isha the same portion after sunset.
TEST(PrayerTimesHighLatitudeTest, EachRuleBoundsFajrAndIshaByItsPortionOfTheNight)
{
    const Coordinates stockholm{59.3, 18.1};
    const DateComponents midsummer{2025, 6, 21};
    const Night night = nightAfter(stockholm, midsummer);
    ASSERT_GT(night.length, 4 * 3600);
    ASSERT_LT(night.length, 8 * 3600);

    struct Case {
        HighLatitudeRule rule;
        double fajrPortion;
        double ishaPortion;
    };
    for (const Case& rule : {Case{HighLatitudeRule::middleOfTheNight, 0.5, 0.5},
             Case{HighLatitudeRule::seventhOfTheNight, 1.0 / 7.0, 1.0 / 7.0},
             Case{HighLatitudeRule::twilightAngle, 18.0 / 60.0, 17.0 / 60.0}}) {
        const PrayerTimes times = exactTimes(stockholm, midsummer, rule.rule);
        EXPECT_NEAR(static_cast<double>(times.fajr),
            static_cast<double>(night.sunrise) - rule.fajrPortion * static_cast<double>(night.length), 1.0)
            << static_cast<int>(rule.rule);
        EXPECT_NEAR(static_cast<double>(times.isha),
            static_cast<double>(night.sunset) + rule.ishaPortion * static_cast<double>(night.length), 1.0)
            << static_cast<int>(rule.rule);
        EXPECT_EQ(times.sunrise, night.sunrise);
    }
}

// In midwinter at the same place the angles are reached well inside half and three tenths of
// the long night, so those rules change nothing; a seventh of it still cuts Fajr short.
TEST(PrayerTimesHighLatitudeTest, BoundsLeaveTimesTheSunGivesAlone)
{
    const Coordinates stockholm{59.3, 18.1};
    const DateComponents midwinter{2025, 12, 21};
    const PrayerTimes middle = exactTimes(stockholm, midwinter, HighLatitudeRule::middleOfTheNight);
    EXPECT_EQ(exactTimes(stockholm, midwinter, HighLatitudeRule::twilightAngle), middle);
    const PrayerTimes seventh = exactTimes(stockholm, midwinter, HighLatitudeRule::seventhOfTheNight);
    EXPECT_GT(seventh.fajr, middle.fajr);
    EXPECT_EQ(seventh.isha, middle.isha);
}

// With no rule given: seventh of the night above 48 degrees, middle of the night elsewhere, the
// south included, by the signed latitude.
TEST(PrayerTimesHighLatitudeTest, AutomaticRuleFollowsTheSignedLatitude)
{
    using enum HighLatitudeRule;
    const CalculationParameters none = CalculationParameters::preset(CalculationMethod::muslimWorldLeague);
    EXPECT_EQ(none.effectiveHighLatitudeRule(59.3), seventhOfTheNight);
    EXPECT_EQ(none.effectiveHighLatitudeRule(48.01), seventhOfTheNight);
    EXPECT_EQ(none.effectiveHighLatitudeRule(48.0), middleOfTheNight);
    EXPECT_EQ(none.effectiveHighLatitudeRule(-50.0), middleOfTheNight);
    EXPECT_EQ(none.effectiveHighLatitudeRule(-89.0), middleOfTheNight);
    CalculationParameters given = none;
    given.highLatitudeRule = twilightAngle;
    EXPECT_EQ(given.effectiveHighLatitudeRule(10.0), twilightAngle);

    const Coordinates north{59.3, 18.1};
    const DateComponents june{2025, 6, 21};
    EXPECT_EQ(exactTimes(north, june, std::nullopt), exactTimes(north, june, seventhOfTheNight));
    EXPECT_NE(exactTimes(north, june, std::nullopt), exactTimes(north, june, middleOfTheNight));

    // 50 degrees south at its midsummer, where the Sun stays above 18 degrees below the horizon.
    const Coordinates south{-50.0, -70.0};
    const DateComponents december{2025, 12, 21};
    EXPECT_EQ(exactTimes(south, december, std::nullopt), exactTimes(south, december, middleOfTheNight));
    EXPECT_NE(exactTimes(south, december, std::nullopt), exactTimes(south, december, seventhOfTheNight));
}

// Places and inputs the astronomy cannot serve give nothing, and never a time that is not one.
TEST(PrayerTimesInputTest, ImpossibleInputsGiveNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const CalculationParameters parameters = CalculationParameters::preset(CalculationMethod::muslimWorldLeague);
    struct Case {
        Coordinates place;
        DateComponents date;
        const char* what;
    };
    for (const Case& input : {
             Case{{90.5, 0.0}, {2025, 3, 20}, "latitude beyond 90"},
             Case{{-91.0, 0.0}, {2025, 3, 20}, "latitude beyond -90"},
             Case{{1000.0, 10.0}, {2025, 3, 20}, "latitude far beyond 90"},
             Case{{nan, 10.0}, {2025, 3, 20}, "latitude not a number"},
             Case{{10.0, nan}, {2025, 3, 20}, "longitude not a number"},
             Case{{infinity, 10.0}, {2025, 3, 20}, "infinite latitude"},
             Case{{10.0, -infinity}, {2025, 3, 20}, "infinite longitude"},
             Case{{78.2, 15.6}, {2025, 6, 21}, "midnight sun"},
             Case{{78.2, 15.6}, {2025, 12, 21}, "polar night"},
             Case{{90.0, 0.0}, {2025, 6, 21}, "the pole"},
             Case{{21.4, 39.8}, {4'000'000'000LL, 1, 1}, "a year far out of range"},
         }) {
        EXPECT_EQ(PrayerTimes::calculate(input.place, input.date, parameters), std::nullopt) << input.what;
    }

    CalculationParameters huge = parameters;
    huge.adjustments.isha = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(PrayerTimes::calculate({21.4, 39.8}, {2025, 1, 1}, huge), std::nullopt);
    huge.adjustments.isha = std::numeric_limits<std::int64_t>::max() / 60;
    EXPECT_EQ(PrayerTimes::calculate({21.4, 39.8}, {2025, 1, 1}, huge), std::nullopt);
}

TEST(PrayerTimesInputTest, LongitudesAndDatesOutsideTheirRangesWrap)
{
    const CalculationParameters parameters = CalculationParameters::preset(CalculationMethod::karachi);
    const Coordinates place{24.9, 67.0};
    const auto times = PrayerTimes::calculate(place, {2025, 3, 1}, parameters);
    ASSERT_TRUE(times.has_value());
    EXPECT_EQ(PrayerTimes::calculate({24.9, 67.0 + 720.0}, {2025, 3, 1}, parameters), times);
    EXPECT_EQ(PrayerTimes::calculate(place, {2025, 2, 29}, parameters), times);
    EXPECT_EQ(PrayerTimes::calculate(place, {2024, 15, 1}, parameters), times);
    EXPECT_EQ(PrayerTimes::calculate(place, {2025, 4, 0}, parameters),
        PrayerTimes::calculate(place, {2025, 3, 31}, parameters));
    EXPECT_EQ(PrayerTimes::calculate(place, {2025, 0, 1}, parameters),
        PrayerTimes::calculate(place, {2024, 12, 1}, parameters));
}

// An angle that is not a number is refused rather than taken for one the Sun never reaches,
// which would quietly give the high-latitude bounds.
TEST(PrayerTimesInputTest, AnglesThatAreNotNumbersGiveNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const CalculationParameters preset = CalculationParameters::preset(CalculationMethod::tehran);
    const Coordinates place{35.7, 51.4};
    const DateComponents date{2025, 3, 21};
    ASSERT_TRUE(PrayerTimes::calculate(place, date, preset).has_value());
    CalculationParameters parameters = preset;
    parameters.fajrAngle = nan;
    EXPECT_EQ(PrayerTimes::calculate(place, date, parameters), std::nullopt);
    parameters = preset;
    parameters.ishaAngle = infinity;
    EXPECT_EQ(PrayerTimes::calculate(place, date, parameters), std::nullopt);
    parameters = preset;
    parameters.maghribAngle = nan;
    EXPECT_EQ(PrayerTimes::calculate(place, date, parameters), std::nullopt);
}
