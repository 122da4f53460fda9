/*
 * Checks the fixed rules attached to some calculation methods, and the move of saved settings from
 * a country's earlier preset to its newer method. The tests build up in steps: the rule for a
 * method and latitude, the earlier preset for a country code, the decision to move given settings,
 * and finally the start-up step that also looks at a flag and the saved location. A move depends
 * on both the country code and settings that still match the earlier preset with no minute
 * adjusted.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Prayer/OfficialRule.h"
#include "SettingsPrinters.h"

using namespace kestrivalon;

namespace {

using M = CalculationMethodOption;

// The school and high-latitude option are fixed here because the move test expects exactly these
// two values back.
PrayerSettings settingsOn(M method, PrayerAdjustmentsMinutes adjustments = {})
{
    return PrayerSettings{method, AsrMethod::hanafi, HighLatitudeOption::seventhOfTheNight, adjustments};
}

} // namespace

TEST(OfficialRuleTest, KazakhstanAddsMoreCautionFrom48DegreesNorthOrSouth)
{
    struct Case {
        double latitude;
        std::int64_t caution;
    };
    // The limit applies to the distance from the equator and includes 48 itself: -48 gets 5
    // minutes, 47.999 gets 3. NaN fails every ordered comparison and is expected to get the
    // smaller value.
    const std::vector<Case> cases{
        {51.2, 5}, {43.2, 3}, {-50, 5}, {48, 5}, {-48, 5}, {47.999, 3}, {0, 3},
        {std::numeric_limits<double>::quiet_NaN(), 3},
    };
    for (const auto& [latitude, caution] : cases) {
        SCOPED_TRACE(latitude);
        const auto rule = officialRule(M::kazakhstan, latitude);
        // An ASSERT, since the lines below dereference the rule.
        ASSERT_TRUE(rule);
        // The caution is subtracted from the second offset and added to the next three; at 51.2
        // degrees the row is 0, -5, 5, 5, 5, 0.
        EXPECT_EQ(rule->offsets, (PrayerAdjustmentsMinutes{0, -caution, caution, caution, caution, 0}));
        EXPECT_EQ(rule->fajrAngle, 15.0);
        EXPECT_EQ(rule->highLatitudeRule, HighLatitudeRule::twilightAngle);
    }
}

TEST(OfficialRuleTest, OnlyTheEightOfficialMethodsHaveARule)
{
    std::vector<M> withRule;
    for (M method : allCases<M>()) {
        // Latitude may change what a rule contains, as for Kazakhstan, but not whether a method
        // has one; latitude 0 serves as the reference.
        for (double latitude : {-60.0, 0.0, 21.4, 48.0, 70.0}) {
            if (officialRule(method, latitude).has_value() != officialRule(method, 0).has_value()) {
                ADD_FAILURE() << rawValue(method) << " at " << latitude;
            }
        }
        if (officialRule(method, 0)) {
            withRule.push_back(method);
        }
    }
    // The comparison depends on order, so this list has to follow the order of allCases, and a
    // further method with a rule must be added here.
    EXPECT_EQ(withRule, (std::vector<M>{M::uzbekistan, M::kazakhstan, M::kyrgyzstan, M::malaysia, M::jordan,
                            M::morocco, M::tunisia, M::algeria}));

    const OfficialRule malaysia = *officialRule(M::malaysia, 3.1);
    EXPECT_EQ(malaysia.offsets, (PrayerAdjustmentsMinutes{1, 0, 2, 1, 1, 1}));
    EXPECT_EQ(malaysia.rounding, TimeRounding::up);
    // An empty value means the rule names no high-latitude rule, unlike Kazakhstan's.
    EXPECT_EQ(malaysia.highLatitudeRule, std::nullopt);
    const OfficialRule morocco = *officialRule(M::morocco, 34);
    EXPECT_EQ(morocco.fajrAngle, 19.0);
    EXPECT_EQ(morocco.ishaAngle, 17.0);
    EXPECT_EQ(morocco.offsets, (PrayerAdjustmentsMinutes{0, -3, 5, 0, 4, 0}));
    EXPECT_EQ(officialRule(M::algeria, 36)->rounding, TimeRounding::up);
    EXPECT_EQ(officialRule(M::kyrgyzstan, 42)->ishaAngle, 16.0);
}

TEST(OfficialRuleTest, PreviousPresetsMatchExactCodesOnly)
{
    for (std::string_view code : {"UZ", "KZ", "KG", "JO", "MA", "TN", "DZ", "AL"}) {
        EXPECT_EQ(previousPreset(code), M::muslimWorldLeague) << code;
    }
    EXPECT_EQ(previousPreset("MY"), M::singapore);
    // This lookup neither trims nor changes case. The move below accepts " jo\n", so the code has
    // to be tidied before it is looked up.
    for (std::string_view code : {"jo", " JO", "US", "SA", "TR", ""}) {
        EXPECT_EQ(previousPreset(code), std::nullopt) << '"' << code << '"';
    }
}

TEST(OfficialRuleTest, MovesOnlyTheUntouchedPreviousPresetOfACountryWithAnOfficialMethod)
{
    struct Case {
        const char* name;
        PrayerSettings settings;
        std::optional<std::string_view> code;
        std::optional<M> movedTo;
    };
    // The rows that stay each break one condition. Karachi with JO fails because Jordan's earlier
    // preset is muslimWorldLeague, and a Fajr adjustment of 2 minutes is enough to block the move
    // even though the method matches. Albania shows that the target need not be a method with an
    // official rule.
    const std::vector<Case> cases{
        {"previous preset, code in lower case with blanks", settingsOn(M::muslimWorldLeague), " jo\n", M::jordan},
        {"Uzbekistan keeps the chosen school", settingsOn(M::muslimWorldLeague), "UZ", M::uzbekistan},
        {"Malaysia from Singapore", settingsOn(M::singapore), "MY", M::malaysia},
        {"Albania to Turkey", settingsOn(M::muslimWorldLeague), "AL", M::turkey},
        {"an adjusted minute stays", settingsOn(M::muslimWorldLeague, {.fajr = 2}), "JO", std::nullopt},
        {"a method the user chose stays", settingsOn(M::karachi), "JO", std::nullopt},
        {"already on the official method", settingsOn(M::jordan), "JO", std::nullopt},
        {"Singapore elsewhere stays", settingsOn(M::singapore), "SG", std::nullopt},
        {"no previous preset", settingsOn(M::muslimWorldLeague), "US", std::nullopt},
        {"no code", settingsOn(M::muslimWorldLeague), std::nullopt, std::nullopt},
        {"empty code", settingsOn(M::muslimWorldLeague), "", std::nullopt},
        {"blank code", settingsOn(M::muslimWorldLeague), " \t ", std::nullopt},
    };
    for (const auto& [name, settings, code, movedTo] : cases) {
        SCOPED_TRACE(name);
        const auto moved = movedToOfficialMethod(settings, code);
        if (!movedTo) {
            EXPECT_EQ(moved, std::nullopt);
            // Skips the comparison below, which dereferences movedTo.
            continue;
        }
        // Only the method changes; school and high-latitude option stay the user's.
        EXPECT_EQ(moved, (PrayerSettings{*movedTo, AsrMethod::hanafi, HighLatitudeOption::seventhOfTheNight, {}}));
    }
}

TEST(OfficialRuleTest, TheStartUpMoveHappensOnceWhileTheFlagIsUnset)
{
    // Uses a different school and high-latitude option from settingsOn, so keeping the user's
    // choice is checked with a second set of values.
    const PrayerSettings previous{M::muslimWorldLeague, AsrMethod::standard, HighLatitudeOption::automatic, {}};
    const std::optional<Location> amman = Location("Amman, Jordan", 31.95, 35.93, "Asia/Amman", "jo");

    // The last argument is the flag: false lets the move run, true blocks it.
    const OfficialMethodMove first = moveToOfficialMethodOnce(previous, amman, false);
    EXPECT_TRUE(first.moved);
    EXPECT_EQ(first.settings.method, M::jordan);
    EXPECT_EQ(first.settings.asrMethod, AsrMethod::standard);

    // With the flag set nothing moves, even for settings that still qualify (say a user who
    // went back to the old preset by hand).
    const OfficialMethodMove second = moveToOfficialMethodOnce(previous, amman, true);
    EXPECT_FALSE(second.moved);
    EXPECT_EQ(second.settings, previous);

    const OfficialMethodMove noLocation = moveToOfficialMethodOnce(previous, std::nullopt, false);
    EXPECT_FALSE(noLocation.moved);
    // When nothing moves, the result still carries the settings that were passed in, so a caller
    // can use them either way.
    EXPECT_EQ(noLocation.settings, previous);

    const std::optional<Location> paris = Location("Paris, France", 48.86, 2.35, "Europe/Paris", "FR");
    EXPECT_FALSE(moveToOfficialMethodOnce(previous, paris, false).moved);
    // Same coordinates and zone as Amman but no country code: the position alone does not cause a
    // move.
    const std::optional<Location> noCode = Location("Somewhere", 31.95, 35.93, "Asia/Amman");
    EXPECT_FALSE(moveToOfficialMethodOnce(previous, noCode, false).moved);
}
