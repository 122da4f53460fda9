#pragma once

#include <cstdint>
#include <optional>

#include "PrayerTimes/CalculationParameters.h"

// The prayer-time calculation library: solar-position astronomy with the published
// calculation methods. It knows nothing of the rest of the system.
namespace prayertimes {

// Degrees, north and east positive.
struct Coordinates {
    double latitude = 0.0;
    double longitude = 0.0;
};

// A Gregorian date and nothing more: no time of day, no zone. Months and days outside their
// range roll over into the neighbouring months and years.
struct DateComponents {
    long long year = 1970;
    int month = 1;
    int day = 1;
};

// The six times of one day, as UTC seconds since the Unix epoch, already moved by the
// parameters' minute adjustments and rounded as their rounding says. Rounding moves whole
// seconds only; a Fajr or Isha bound drawn from a portion of the night keeps its milliseconds,
// which come out as one more second when they make half a second or more.
struct PrayerTimes {
    std::int64_t fajr = 0;
    std::int64_t sunrise = 0;
    std::int64_t dhuhr = 0;
    std::int64_t asr = 0;
    std::int64_t maghrib = 0;
    std::int64_t isha = 0;

    // The times of `date` around its solar noon at `coordinates`. Nothing when the Sun does not
    // rise or set there that day, when it never reaches the Asr altitude, when the latitude lies
    // beyond +-90 degrees, when any input or intermediate value is not finite, or when a time
    // would leave the range of the result.
    static std::optional<PrayerTimes> calculate(
        const Coordinates& coordinates, const DateComponents& date, const CalculationParameters& parameters);

    bool operator==(const PrayerTimes&) const = default;
};

} // namespace prayertimes
