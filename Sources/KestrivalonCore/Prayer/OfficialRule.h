#pragma once

#include <optional>
#include <string_view>

#include "Location/Location.h"
#include "Settings/CalculationMethodOption.h"
#include "Settings/MethodPreset.h"
#include "Settings/PrayerAdjustmentsMinutes.h"
#include "Settings/PrayerSettings.h"

namespace kestrivalon {

// A rule that bounds Fajr and Isha where the sun does not reach their angles.
enum class HighLatitudeRule { middleOfTheNight, seventhOfTheNight, twilightAngle };

// What a method that follows a national authority's published timetable puts on top of the
// generic preset: its angles, fixed minute offsets, rounding and, for some, the
// high-latitude rule that the automatic option stands for.
struct OfficialRule {
    double fajrAngle = 0.0;
    double ishaAngle = 0.0;
    // Minutes added to each computed time (negative is earlier).
    PrayerAdjustmentsMinutes offsets;
    TimeRounding rounding = TimeRounding::nearest;
    std::optional<HighLatitudeRule> highLatitudeRule;

    friend bool operator==(const OfficialRule&, const OfficialRule&) = default;
};

// The official rule of a method at a latitude; nothing for the twelve published presets.
// Kazakhstan's offsets grow north of 48° (and south of -48°); a latitude that is no number
// counts as below.
std::optional<OfficialRule> officialRule(CalculationMethodOption method, double latitude);

// The preset that a country's users carried before its official method existed, for a code
// that is already trimmed and upper-cased (exact, case-sensitive match).
std::optional<CalculationMethodOption> previousPreset(std::string_view countryCode);

// The settings moved onto the method now recommended for the country, keeping the Asr
// school and the high-latitude option; nothing unless the method is still the country's
// previous preset and no minute is adjusted, so a method the user chose stays untouched.
std::optional<PrayerSettings> movedToOfficialMethod(const PrayerSettings& settings,
    std::optional<std::string_view> countryCode);

// The outcome of the one-time move at start-up: the settings to keep, and whether they
// changed (then they are to be stored and saved).
struct OfficialMethodMove {
    PrayerSettings settings;
    bool moved = false;
};

// The move as it runs once per installation. `alreadyMoved` is the stored
// "MovedToOfficialMethod" flag: when it is set nothing moves. The caller stores the flag as
// set after any call made with it unset, whether or not anything moved or a location exists.
OfficialMethodMove moveToOfficialMethodOnce(const PrayerSettings& settings, const std::optional<Location>& location,
    bool alreadyMoved);

} // namespace kestrivalon
