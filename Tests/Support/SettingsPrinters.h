#pragma once

// Readable gtest output for locations, prayer settings and the choice enumerations.

#include <optional>
#include <ostream>

#include "Location/Location.h"
#include "Settings/PrayerSettings.h"

namespace kestrivalon {

inline void PrintTo(CalculationMethodOption method, std::ostream* out)
{
    *out << rawValue(method);
}

inline void PrintTo(AsrMethod method, std::ostream* out)
{
    *out << rawValue(method);
}

inline void PrintTo(HighLatitudeOption option, std::ostream* out)
{
    *out << rawValue(option);
}

inline void PrintTo(const PrayerAdjustmentsMinutes& minutes, std::ostream* out)
{
    *out << minutes.toJson().dump();
}

inline void PrintTo(const PrayerSettings& settings, std::ostream* out)
{
    *out << settings.toJson().dump();
}

inline void PrintTo(const Location& location, std::ostream* out)
{
    *out << location.toJson().dump();
}

} // namespace kestrivalon
