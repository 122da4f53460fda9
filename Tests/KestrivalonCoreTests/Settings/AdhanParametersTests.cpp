/*
 * Checks how prayer settings become the parameters of the `prayertimes` library. The first tests
 * compare the two sets of presets and the mapping between them; the others fill a
 * `PrayerSettings`, call `adhanParameters` with a latitude and look at the result. Minutes come
 * out in two fields: `adjustments` holds the user's minutes, joined with the method's for official
 * methods, while `methodAdjustments` keeps a preset's own.
 */
#include <gtest/gtest.h>

#include <limits>

#include "SettingsPrinters.h"
#include "Settings/PrayerSettings.h"

using namespace kestrivalon;
namespace pt = prayertimes;

// The settings' own table of method presets (shown to the user) and the library's presets
// (used to calculate) hold the same numbers.
TEST(AdhanParametersTest, MethodPresetsAgreeWithTheLibrary)
{
    for (CalculationMethodOption method : allCases<CalculationMethodOption>()) {
        SCOPED_TRACE(rawValue(method));
        const MethodPreset preset = methodPreset(method);
        const pt::CalculationParameters library = pt::CalculationParameters::preset(adhanMethod(method));
        EXPECT_EQ(library.fajrAngle, preset.fajrAngle);
        EXPECT_EQ(library.ishaAngle, preset.ishaAngle);
        EXPECT_EQ(library.ishaInterval, preset.ishaIntervalMinutes);
        // The library leaves the Maghrib angle empty where a method has none; the settings' table
        // has 0.0 for that.
        EXPECT_EQ(library.maghribAngle.value_or(0.0), preset.maghribAngle);
        // The fields are filled by position: fajr, sunrise, dhuhr, asr, maghrib, isha. The
        // literals in the tests below use the same order.
        const pt::PrayerAdjustments own{preset.adjustments.fajr, preset.adjustments.sunrise, preset.adjustments.dhuhr,
            preset.adjustments.asr, preset.adjustments.maghrib, preset.adjustments.isha};
        EXPECT_EQ(library.methodAdjustments, own);
        EXPECT_EQ(library.rounding, preset.rounding == TimeRounding::up ? pt::Rounding::up : pt::Rounding::nearest);
        EXPECT_EQ(library.method == pt::CalculationMethod::moonsightingCommittee, preset.seasonalFajrAndIsha);
    }
}

TEST(AdhanParametersTest, OfficialMethodsStartFromTheGenericMethod)
{
    EXPECT_EQ(adhanMethod(CalculationMethodOption::muslimWorldLeague), pt::CalculationMethod::muslimWorldLeague);
    EXPECT_EQ(adhanMethod(CalculationMethodOption::turkey), pt::CalculationMethod::turkey);
    for (auto method : {CalculationMethodOption::uzbekistan, CalculationMethodOption::algeria}) {
        EXPECT_EQ(adhanMethod(method), pt::CalculationMethod::other) << rawValue(method);
    }
}

TEST(AdhanParametersTest, HighLatitudeRuleFollowsTheOption)
{
    struct Case {
        CalculationMethodOption method;
        HighLatitudeOption option;
        std::optional<pt::HighLatitudeRule> rule;
    };
    using M = CalculationMethodOption;
    using O = HighLatitudeOption;
    using R = pt::HighLatitudeRule;
    // The rule stays empty where the option is automatic and the method brings no rule of its own.
    // Kazakhstan does bring one, the twilight angle, and an explicit option replaces it. The
    // latitude is 59.3 throughout, so the differences come from method and option alone.
    for (const Case& c : {
             Case{M::muslimWorldLeague, O::automatic, std::nullopt},
             Case{M::jordan, O::automatic, std::nullopt},
             Case{M::kazakhstan, O::automatic, R::twilightAngle},
             Case{M::kazakhstan, O::middleOfTheNight, R::middleOfTheNight},
             Case{M::kazakhstan, O::seventhOfTheNight, R::seventhOfTheNight},
             Case{M::muslimWorldLeague, O::twilightAngle, R::twilightAngle},
         }) {
        PrayerSettings settings;
        settings.method = c.method;
        settings.highLatitude = c.option;
        EXPECT_EQ(settings.adhanParameters(59.3).highLatitudeRule, c.rule)
            << rawValue(c.method) << " " << rawValue(c.option);
    }
}

TEST(AdhanParametersTest, OfficialRuleGivesAnglesOffsetsAndRoundingAndTheUserAddsMinutes)
{
    PrayerSettings settings;
    settings.method = CalculationMethodOption::morocco;
    settings.asrMethod = AsrMethod::hanafi;
    settings.adjustments.sunrise = 2;
    settings.adjustments.isha = -4;
    const pt::CalculationParameters morocco = settings.adhanParameters(34.0);
    EXPECT_EQ(morocco.fajrAngle, 19.0);
    EXPECT_EQ(morocco.ishaAngle, 17.0);
    // User and method minutes are added per prayer. The user's 2 for sunrise ends as -1, so the
    // method's share is -3; dhuhr's 5 and maghrib's 4 are the method's alone, and isha's -4 is the
    // user's.
    EXPECT_EQ(morocco.adjustments, (pt::PrayerAdjustments{0, -1, 5, 0, 4, -4}));
    // The method's minutes are already in `adjustments`; repeating them here would pass them
    // twice.
    EXPECT_EQ(morocco.methodAdjustments, pt::PrayerAdjustments{});
    EXPECT_EQ(morocco.asrSchool, pt::AsrSchool::hanafi);

    settings.method = CalculationMethodOption::algeria;
    // Cleared so that the Kazakhstan results below show the method's minutes alone.
    settings.adjustments = {};
    EXPECT_EQ(settings.adhanParameters(36.7).rounding, pt::Rounding::up);

    // Kazakhstan's caution grows from 48° north or south.
    settings.method = CalculationMethodOption::kazakhstan;
    EXPECT_EQ(settings.adhanParameters(51.0).adjustments, (pt::PrayerAdjustments{0, -5, 5, 5, 5, 0}));
    EXPECT_EQ(settings.adhanParameters(-51.0).adjustments, (pt::PrayerAdjustments{0, -5, 5, 5, 5, 0}));
    EXPECT_EQ(settings.adhanParameters(43.0).adjustments, (pt::PrayerAdjustments{0, -3, 3, 3, 3, 0}));
}

TEST(AdhanParametersTest, PresetMethodsPassTheUserMinutesAloneAndKeepTheirOwn)
{
    PrayerSettings settings;
    settings.method = CalculationMethodOption::dubai;
    settings.adjustments.dhuhr = 2;
    const pt::CalculationParameters dubai = settings.adhanParameters(25.2);
    EXPECT_EQ(dubai.adjustments, (pt::PrayerAdjustments{0, 0, 2, 0, 0, 0}));
    // For dhuhr the user's 2 and the method's 3 stay apart, where an official method would have
    // them summed to 5.
    EXPECT_EQ(dubai.methodAdjustments, (pt::PrayerAdjustments{0, -3, 3, 3, 3, 0}));
    EXPECT_EQ(dubai.fajrAngle, 18.2);
}

TEST(AdhanParametersTest, MinutesBeyondTheIntegerRangeStopAtItsEnd)
{
    PrayerSettings settings;
    settings.method = CalculationMethodOption::jordan;
    settings.adjustments.sunrise = std::numeric_limits<std::int64_t>::min();
    settings.adjustments.maghrib = std::numeric_limits<std::int64_t>::max();
    // Signed overflow is undefined in C++, so adding a method's minutes has to stop at the limits:
    // the lowest 64-bit value plus a method's -3 must stay the lowest.
    const pt::CalculationParameters jordan = settings.adhanParameters(31.9);
    EXPECT_EQ(jordan.adjustments.sunrise, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(jordan.adjustments.maghrib, std::numeric_limits<std::int64_t>::max());
}
