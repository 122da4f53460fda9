#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Support/Json.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

// The place every time is computed for: a display name, coordinates in degrees (north and
// east positive), the zone that days and times are laid out in, and an optional country
// code that chooses the recommended and the official calculation methods.
struct Location {
    std::string name;
    double latitude = 0.0;
    double longitude = 0.0;
    std::string timeZoneIdentifier;
    // Two upper-case letters, or nothing.
    std::optional<std::string> countryCode;

    // Stores the name, the coordinates and the zone as given; trims and upper-cases the
    // country code (a code that is blank becomes nothing). Nothing else is checked here:
    // `isValid()` tells whether the location is usable.
    Location(std::string name, double latitude, double longitude, std::string timeZoneIdentifier,
        std::optional<std::string_view> countryCode = std::nullopt);

    // Made once, on first use. Mecca is also the Kaaba's point for the distance.
    static const Location& mecca();
    static const Location& london();

    // The zone of `timeZoneIdentifier`, or the system's zone when it names none, so that a
    // location with a misspelt zone still works.
    TimeZone timeZone() const;
    // Finite coordinates within -90...90 and -180...180 (bounds included) and a known zone.
    bool isValid() const;
    // The coordinates alone of `isValid()`: a zone this system does not know still works.
    bool hasValidCoordinates() const;
    // The initial great-circle bearing towards the Kaaba, degrees clockwise from true north
    // in [0, 360); 0 when the coordinates give no finite bearing.
    double qiblaDirection() const;
    // The great-circle (haversine) distance to the Kaaba in kilometres.
    double kaabaDistanceKilometers() const;

    // {"countryCode", "latitude", "longitude", "name", "timeZoneIdentifier"}; "countryCode"
    // only when there is one.
    Json toJson() const;
    // Strict: the four other keys are required; the values are taken as stored, the country
    // code included (no normalisation, no check of coordinates or zone).
    static Location fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const Location&, const Location&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::Location> {
    std::size_t operator()(const kestrivalon::Location& location) const noexcept
    {
        std::size_t seed = std::hash<std::string>{}(location.name);
        seed = seed * 31 + std::hash<double>{}(location.latitude);
        seed = seed * 31 + std::hash<double>{}(location.longitude);
        seed = seed * 31 + std::hash<std::string>{}(location.timeZoneIdentifier);
        return seed * 31 + std::hash<std::optional<std::string>>{}(location.countryCode);
    }
};
