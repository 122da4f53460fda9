#pragma once

#include <cstdint>
#include <optional>

namespace prayertimes {

// The published methods this library carries presets for; `other` is the generic method with
// no preset angles, for callers that bring their own.
enum class CalculationMethod {
    muslimWorldLeague,
    moonsightingCommittee,
    northAmerica,
    egyptian,
    karachi,
    ummAlQura,
    dubai,
    kuwait,
    qatar,
    singapore,
    tehran,
    turkey,
    other,
};

// The Asr school: Asr comes when an object's shadow equals its length (standard) or twice its
// length (Hanafi), plus the shadow it cast at noon.
enum class AsrSchool { standard, hanafi };

double shadowLength(AsrSchool school);

// How Fajr and Isha are bounded where the sun sinks too little for their angles.
enum class HighLatitudeRule { middleOfTheNight, seventhOfTheNight, twilightAngle };

// How each final time is brought to a minute, by its whole seconds: `nearest` takes a
// remainder of 30 seconds or more to the next minute and a smaller one back, `up` always moves
// to the next minute (also from a remainder of 0), `none` leaves the time as it is.
enum class Rounding { nearest, up, none };

// The twilight that the Moonsighting Committee's seasonal Isha follows.
enum class Shafaq { general, ahmer, abyad };

// Minutes added to each time; negative is earlier.
struct PrayerAdjustments {
    std::int64_t fajr = 0;
    std::int64_t sunrise = 0;
    std::int64_t dhuhr = 0;
    std::int64_t asr = 0;
    std::int64_t maghrib = 0;
    std::int64_t isha = 0;

    bool operator==(const PrayerAdjustments&) const = default;
};

// The portions of the night that bound Fajr (before sunrise) and Isha (after sunset).
struct NightPortions {
    double fajr = 0.5;
    double isha = 0.5;
};

// Everything a calculation takes besides the place and the date. Every field is plain and
// public: start from a preset and change what the caller decides.
struct CalculationParameters {
    CalculationMethod method = CalculationMethod::other;
    // Degrees of the sun below the horizon.
    double fajrAngle = 0.0;
    double ishaAngle = 0.0;
    // When present, Maghrib is when the sun stands this far below the horizon after sunset.
    std::optional<double> maghribAngle;
    // Minutes after Maghrib; when not zero, Isha is Maghrib plus this interval, whatever the angle.
    std::int64_t ishaInterval = 0;
    AsrSchool asrSchool = AsrSchool::standard;
    // None: the library chooses by latitude (see `effectiveHighLatitudeRule`).
    std::optional<HighLatitudeRule> highLatitudeRule;
    // The caller's minutes.
    PrayerAdjustments adjustments;
    // The method's own minutes, applied on top of `adjustments`.
    PrayerAdjustments methodAdjustments;
    Rounding rounding = Rounding::nearest;
    Shafaq shafaq = Shafaq::general;

    // The preset of a method: its angles, Isha interval, Maghrib angle, own minute adjustments
    // and rounding, with the standard Asr school, no high-latitude rule and the general shafaq.
    static CalculationParameters preset(CalculationMethod method);

    // The rule given, or seventh of the night above 48 degrees (signed, so the south always
    // gets middle of the night) and middle of the night elsewhere.
    HighLatitudeRule effectiveHighLatitudeRule(double latitude) const;
    NightPortions nightPortions(double latitude) const;

    bool operator==(const CalculationParameters&) const = default;
};

} // namespace prayertimes
