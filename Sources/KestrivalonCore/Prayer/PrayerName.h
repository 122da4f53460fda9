#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// The six daily times, in their order through the day. The enum's order is its ordering:
// `fajr` is the smallest and `isha` the largest.
enum class PrayerName { fajr, sunrise, dhuhr, asr, maghrib, isha };

template <>
struct RawValues<PrayerName> {
    static constexpr std::array cases{
        std::pair{PrayerName::fajr, std::string_view("fajr")},
        std::pair{PrayerName::sunrise, std::string_view("sunrise")},
        std::pair{PrayerName::dhuhr, std::string_view("dhuhr")},
        std::pair{PrayerName::asr, std::string_view("asr")},
        std::pair{PrayerName::maghrib, std::string_view("maghrib")},
        std::pair{PrayerName::isha, std::string_view("isha")},
    };
};

// The five prayers, without sunrise: loop over this whenever something concerns each prayer.
inline constexpr std::array<PrayerName, 5> prayers{
    PrayerName::fajr, PrayerName::dhuhr, PrayerName::asr, PrayerName::maghrib, PrayerName::isha};

// Sunrise is a time of every day but never a prayer.
constexpr bool isPrayer(PrayerName name)
{
    return name != PrayerName::sunrise;
}

// The core's own plain English name; what users read comes from the application's translations.
constexpr std::string_view displayName(PrayerName name)
{
    switch (name) {
    case PrayerName::fajr: return "Fajr";
    case PrayerName::sunrise: return "Sunrise";
    case PrayerName::dhuhr: return "Dhuhr";
    case PrayerName::asr: return "Asr";
    case PrayerName::maghrib: return "Maghrib";
    case PrayerName::isha: return "Isha";
    }
    return {};
}

} // namespace kestrivalon
