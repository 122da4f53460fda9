#pragma once

#include <optional>
#include <string>

namespace kestrivalon {

// A place as the gazetteer answers, before it becomes a `Location`: whatever of the name, the
// zone and the country code is known, and the coordinate in degrees.
struct FoundPlace {
    std::optional<std::string> name{};
    std::optional<std::string> timeZoneIdentifier{};
    std::optional<std::string> countryCode{};
    double latitude = 0.0;
    double longitude = 0.0;

    friend bool operator==(const FoundPlace&, const FoundPlace&) = default;
};

} // namespace kestrivalon
