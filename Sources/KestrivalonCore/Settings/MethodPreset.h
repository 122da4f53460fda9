#pragma once

#include "Settings/PrayerAdjustmentsMinutes.h"

namespace kestrivalon {

// How the calculation rounds its final times.
enum class TimeRounding { nearest, up };

// The parameters of a calculation method's published preset, as plain numbers. Angles are
// degrees of the sun below the horizon; adjustments are minutes the preset itself adds.
struct MethodPreset {
    double fajrAngle = 0.0;
    double ishaAngle = 0.0;
    // When not 0, Isha is Maghrib plus this many minutes, whatever the Isha angle.
    int ishaIntervalMinutes = 0;
    // When not 0, Maghrib is the instant the sun stands this far below the horizon after
    // sunset, instead of sunset itself.
    double maghribAngle = 0.0;
    PrayerAdjustmentsMinutes adjustments;
    TimeRounding rounding = TimeRounding::nearest;
    // The Moonsighting Committee's own seasonal adjustment of Fajr and Isha, which depends on
    // the latitude and the days since the winter solstice.
    bool seasonalFajrAndIsha = false;

    friend bool operator==(const MethodPreset&, const MethodPreset&) = default;
};

} // namespace kestrivalon
