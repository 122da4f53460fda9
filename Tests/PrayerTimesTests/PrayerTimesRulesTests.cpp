#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

#include "PrayerTimes/PrayerTimes.h"
#include "TimesAsArray.h"
#include "PrayerTimes/SeasonalTwilight.h"

using namespace prayertimes;

namespace {

const Coordinates makkah{21.4225, 39.8262};

PrayerTimes calculated(const Coordinates& place, const DateComponents& date, const CalculationParameters& parameters)
{
    const auto times = PrayerTimes::calculate(place, date, parameters);
    EXPECT_TRUE(times.has_value());
    return times.value_or(PrayerTimes{});
}

} // namespace

// Where every time comes from the Sun's angle, the unrounded times are whole seconds: nearest
// takes 30 seconds and more to the next minute, up always goes to the next minute (also from a
// whole minute), and minute adjustments move the time before it is rounded.
TEST(PrayerTimesRoundingTest, NearestUpAndAdjustmentsOnWholeSeconds)
{
    CalculationParameters parameters = CalculationParameters::preset(CalculationMethod::muslimWorldLeague);
    parameters.methodAdjustments = {};
    bool sawHalfMinute = false;
    bool sawWholeMinute = false;
    for (int dayOfYear = 1; dayOfYear <= 365; ++dayOfYear) {
        const DateComponents date{2025, 1, dayOfYear};
        parameters.adjustments = {};
        parameters.rounding = Rounding::none;
        const auto exact = asArray(calculated(makkah, date, parameters));
        parameters.rounding = Rounding::nearest;
        const auto nearest = asArray(calculated(makkah, date, parameters));
        parameters.rounding = Rounding::up;
        const auto up = asArray(calculated(makkah, date, parameters));
        parameters.adjustments = {.fajr = -120, .sunrise = 200, .dhuhr = 1, .asr = 7, .maghrib = -3, .isha = 0};
        const auto adjusted = asArray(calculated(makkah, date, parameters));
        const std::array<std::int64_t, 6> minutes{-120, 200, 1, 7, -3, 0};

        for (std::size_t index = 0; index < 6; ++index) {
            const std::int64_t remainder = exact[index] % 60;
            const std::int64_t minute = exact[index] - remainder;
            sawHalfMinute = sawHalfMinute || remainder == 30;
            sawWholeMinute = sawWholeMinute || remainder == 0;
            EXPECT_EQ(nearest[index], remainder >= 30 ? minute + 60 : minute) << "day " << dayOfYear;
            EXPECT_EQ(up[index], minute + 60) << "day " << dayOfYear;
            EXPECT_EQ(adjusted[index], up[index] + minutes[index] * 60) << "day " << dayOfYear;
        }
    }
    EXPECT_TRUE(sawHalfMinute);
    EXPECT_TRUE(sawWholeMinute);
}

// The Sun's mean longitude moves every event by about a millisecond, which is enough on a rare day
// to move a whole second and, on a half-minute edge, the rounded time: at Istanbul on 2030-07-20
// the transit falls 0.2 ms before 10:10:30, so Dhuhr is 10:10:29 and rounds to 10:10.
TEST(PrayerTimesRulesTest, TransitOnASecondEdgeFollowsTheMeanLongitude)
{
    CalculationParameters parameters = CalculationParameters::preset(CalculationMethod::muslimWorldLeague);
    parameters.methodAdjustments = {};
    const Coordinates istanbul{41.0082, 28.9784};
    const DateComponents date{2030, 7, 20};
    const std::int64_t startOfDay = 1'910'736'000;
    parameters.rounding = Rounding::none;
    EXPECT_EQ(calculated(istanbul, date, parameters).dhuhr, startOfDay + 10 * 3600 + 10 * 60 + 29);
    parameters.rounding = Rounding::nearest;
    EXPECT_EQ(calculated(istanbul, date, parameters).dhuhr, startOfDay + 10 * 3600 + 10 * 60);
}

// A bound drawn from a portion of the night that is exactly a half or a whole second stays so: a
// half second comes out as the next second, and a whole one is rounded as any whole second is.
// With 15.5 degrees the portion is 31/120 of the night, which no double holds exactly.
TEST(PrayerTimesRulesTest, NightPortionBoundsKeepExactHalvesAndWholeSeconds)
{
    CalculationParameters parameters = CalculationParameters::preset(CalculationMethod::other);
    parameters.fajrAngle = 15.5;
    parameters.ishaAngle = 15.5;
    parameters.highLatitudeRule = HighLatitudeRule::twilightAngle;
    parameters.rounding = Rounding::none;

    // Manchester, 2027-07-28: a night of 29,220 seconds, of which the portion is 7,548.5.
    const Coordinates manchester{53.4808, -2.2426};
    const PrayerTimes today = calculated(manchester, {2027, 7, 28}, parameters);
    const PrayerTimes tomorrow = calculated(manchester, {2027, 7, 29}, parameters);
    ASSERT_EQ(tomorrow.sunrise - today.maghrib, 29'220);
    EXPECT_EQ(today.sunrise - today.fajr, 7'548);
    EXPECT_EQ(today.isha - today.maghrib, 7'549);

    // London, 2026-06-18: a night of 26,520 seconds, of which the portion is 6,851, putting Fajr
    // at 01:48:30 exactly; to the nearest minute that is 01:49.
    const Coordinates london{51.5074, -0.1278};
    const std::int64_t startOfDay = 1'781'740'800;
    EXPECT_EQ(calculated(london, {2026, 6, 18}, parameters).fajr, startOfDay + 1 * 3600 + 48 * 60 + 30);
    parameters.rounding = Rounding::nearest;
    EXPECT_EQ(calculated(london, {2026, 6, 18}, parameters).fajr, startOfDay + 1 * 3600 + 49 * 60);
}

TEST(PrayerTimesRulesTest, IshaIntervalFollowsMaghribWhateverTheAngle)
{
    for (const CalculationMethod method : {CalculationMethod::ummAlQura, CalculationMethod::qatar}) {
        CalculationParameters parameters = CalculationParameters::preset(method);
        parameters.ishaAngle = 30.0;
        for (const DateComponents date : {DateComponents{2025, 1, 10}, DateComponents{2025, 6, 20}}) {
            const PrayerTimes times = calculated(makkah, date, parameters);
            EXPECT_EQ(times.isha, times.maghrib + 90 * 60);
        }
        // Where the Sun never sinks to the angle the interval still stands.
        const PrayerTimes north = calculated({59.3, 18.1}, {2025, 6, 21}, parameters);
        EXPECT_EQ(north.isha, north.maghrib + 90 * 60);
    }
}

TEST(PrayerTimesRulesTest, MaghribAngleCountsOnlyBetweenSunsetAndIsha)
{
    const Coordinates tehran{35.6892, 51.389};
    const DateComponents date{2025, 3, 21};
    CalculationParameters parameters = CalculationParameters::preset(CalculationMethod::tehran);
    const PrayerTimes byAngle = calculated(tehran, date, parameters);
    parameters.maghribAngle.reset();
    const PrayerTimes atSunset = calculated(tehran, date, parameters);
    EXPECT_GT(byAngle.maghrib, atSunset.maghrib + 10 * 60);
    EXPECT_LT(byAngle.maghrib, atSunset.maghrib + 30 * 60);
    EXPECT_EQ(byAngle.isha, atSunset.isha);

    // An angle that the Sun reaches only after Isha leaves Maghrib at sunset.
    parameters.maghribAngle = parameters.ishaAngle + 1.0;
    EXPECT_EQ(calculated(tehran, date, parameters), atSunset);
}

TEST(SeasonalTwilightTest, DaysSinceTheSolsticeOfEachHemisphere)
{
    struct Case {
        int dayOfYear;
        bool leapYear;
        double latitude;
        int days;
    };
    for (const Case& c : {Case{1, false, 40.0, 11}, Case{355, false, 40.0, 0}, Case{364, false, 40.0, 9},
             Case{356, true, 40.0, 0}, Case{172, false, -30.0, 0}, Case{173, true, -30.0, 0},
             Case{1, false, -30.0, 194}, Case{1, true, -30.0, 194}, Case{171, false, 0.0, 181}}) {
        EXPECT_EQ(seasonal::daysSinceSolstice(c.dayOfYear, c.leapYear, c.latitude), c.days)
            << c.dayOfYear << " " << c.latitude;
    }
}

TEST(SeasonalTwilightTest, MinutesFollowTheCommitteeTable)
{
    // 75 minutes at the equator all year round for Fajr and the general shafaq.
    for (const int dayOfYear : {1, 100, 172, 250, 365}) {
        EXPECT_DOUBLE_EQ(seasonal::morningTwilightMinutes(0.0, dayOfYear, false), 75.0);
        EXPECT_DOUBLE_EQ(seasonal::eveningTwilightMinutes(0.0, dayOfYear, false, Shafaq::general), 75.0);
    }
    // At 55 degrees: the tabulated values at the solstice and 183 days on, halfway between the
    // nodes at 91 and 137 days, and the mirror image after midsummer.
    EXPECT_DOUBLE_EQ(seasonal::morningTwilightMinutes(55.0, 355, false), 75.0 + 28.65);
    EXPECT_DOUBLE_EQ(seasonal::morningTwilightMinutes(55.0, 173, false), 75.0 + 48.10);
    EXPECT_DOUBLE_EQ(seasonal::morningTwilightMinutes(-55.0, 172, false), 75.0 + 28.65);
    EXPECT_DOUBLE_EQ(seasonal::morningTwilightMinutes(55.0, 104, false), 75.0 + (19.44 + 32.74) / 2.0);
    EXPECT_DOUBLE_EQ(seasonal::morningTwilightMinutes(55.0, 242, false), 75.0 + (19.44 + 32.74) / 2.0);
    EXPECT_DOUBLE_EQ(seasonal::eveningTwilightMinutes(55.0, 355, false, Shafaq::general), 75.0 + 25.60);
    EXPECT_DOUBLE_EQ(seasonal::eveningTwilightMinutes(55.0, 127, false, Shafaq::general), 75.0 - 9.21);
    EXPECT_DOUBLE_EQ(seasonal::eveningTwilightMinutes(55.0, 127, false, Shafaq::ahmer), 62.0 + 5.12);
    EXPECT_DOUBLE_EQ(seasonal::eveningTwilightMinutes(55.0, 127, false, Shafaq::abyad), 75.0 + 36.84);
}

// The committee's offsets are rounded to the nearest second, not cut: at 40 degrees on 2025-05-08
// they are 5,943.23 seconds before sunrise and 4,112.67 after sunset, and the Sun reaches 18
// degrees outside both bounds.
TEST(SeasonalTwilightTest, OffsetsAreRoundedToTheNearestSecond)
{
    CalculationParameters parameters = CalculationParameters::preset(CalculationMethod::moonsightingCommittee);
    parameters.methodAdjustments = {};
    parameters.rounding = Rounding::none;
    const PrayerTimes times = calculated({40.0, -75.0}, {2025, 5, 8}, parameters);
    EXPECT_EQ(times.sunrise - times.fajr, 5'943);
    EXPECT_EQ(times.isha - times.maghrib, 4'113);
}

// The committee's Isha follows its shafaq: the red twilight ends first, the white one last.
TEST(SeasonalTwilightTest, ShafaqChoosesTheEveningTwilight)
{
    const Coordinates place{40.0, -75.0};
    const DateComponents date{2025, 5, 10};
    CalculationParameters parameters = CalculationParameters::preset(CalculationMethod::moonsightingCommittee);
    parameters.rounding = Rounding::none;
    const PrayerTimes general = calculated(place, date, parameters);
    parameters.shafaq = Shafaq::ahmer;
    const PrayerTimes ahmer = calculated(place, date, parameters);
    parameters.shafaq = Shafaq::abyad;
    const PrayerTimes abyad = calculated(place, date, parameters);
    EXPECT_LT(ahmer.isha, general.isha);
    EXPECT_LT(general.isha, abyad.isha);
    EXPECT_EQ(general.fajr, ahmer.fajr);
    EXPECT_EQ(general.maghrib, ahmer.maghrib);
}
