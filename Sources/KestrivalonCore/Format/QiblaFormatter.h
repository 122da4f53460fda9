#pragma once

#include <array>
#include <string>
#include <string_view>

#include <unicode/locid.h>

#include "Location/Location.h"

namespace kestrivalon {

// The direction of prayer as one line of text. Stateless: no instances.
struct QiblaFormatter {
    QiblaFormatter() = delete;

    static constexpr std::array<std::string_view, 16> compassPoints{
        "N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};

    // The nearest of the sixteen points to a bearing in degrees; "N" for a bearing that is no
    // finite number.
    static std::string_view compassPoint(double bearing);
    // "Qibla: 119° (ESE) · 4,794 km": the whole degree, its compass point and the distance
    // with the locale's grouping.
    static std::string string(const Location& location, const icu::Locale& locale);
};

} // namespace kestrivalon
