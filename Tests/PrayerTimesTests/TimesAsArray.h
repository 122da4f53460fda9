#pragma once

#include <array>
#include <cstdint>

#include "PrayerTimes/PrayerTimes.h"

// The six times in the day's order, for comparing whole schedules at once.
inline std::array<std::int64_t, 6> asArray(const prayertimes::PrayerTimes& times)
{
    return {times.fajr, times.sunrise, times.dhuhr, times.asr, times.maghrib, times.isha};
}
