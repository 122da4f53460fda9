#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "PrayerTimes/CalculationParameters.h"
#include "Settings/AsrMethod.h"
#include "Settings/CalculationMethodOption.h"
#include "Settings/HighLatitudeOption.h"
#include "Settings/PrayerAdjustmentsMinutes.h"
#include "Support/Json.h"

namespace kestrivalon {

// How the prayer times are calculated. The defaults are what a stored field that cannot be
// read falls back to.
struct PrayerSettings {
    CalculationMethodOption method = CalculationMethodOption::muslimWorldLeague;
    AsrMethod asrMethod = AsrMethod::standard;
    HighLatitudeOption highLatitude = HighLatitudeOption::automatic;
    PrayerAdjustmentsMinutes adjustments;

    // The settings recommended for a country: its method, the Hanafi school where it is
    // usual, the automatic high-latitude rule and no adjustments. The code is trimmed and
    // upper-cased first; an unknown, blank or absent code gives the Muslim World League.
    static PrayerSettings recommended(std::optional<std::string_view> countryCode);

    // The library's parameters for these settings: the method's library preset, the official
    // rule's angles, offsets and rounding on top where the method has one, the Asr school,
    // the high-latitude rule and the user's minutes added to the official offsets. Every
    // library call of the system takes its parameters from here. The latitude matters only
    // through an official rule that changes with it.
    prayertimes::CalculationParameters adhanParameters(double latitude) const;

    // "adjustments", "asrMethod", "highLatitude" and "method", always all four.
    Json toJson() const;
    // Lenient: each key is read on its own, and a missing, null or unreadable one keeps its
    // default (broken adjustments give all six 0). Only a value that is not an object fails.
    static PrayerSettings fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const PrayerSettings&, const PrayerSettings&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::PrayerSettings> {
    std::size_t operator()(const kestrivalon::PrayerSettings& settings) const noexcept
    {
        std::size_t seed = std::hash<kestrivalon::CalculationMethodOption>{}(settings.method);
        seed = seed * 31 + std::hash<kestrivalon::AsrMethod>{}(settings.asrMethod);
        seed = seed * 31 + std::hash<kestrivalon::HighLatitudeOption>{}(settings.highLatitude);
        return seed * 31 + std::hash<kestrivalon::PrayerAdjustmentsMinutes>{}(settings.adjustments);
    }
};
