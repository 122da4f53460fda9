/*
 * Describes a place on Earth and computes its bearing and distance to the Kaaba from its
 * coordinates. Angles are kept in degrees and turned into radians for the trigonometry. The
 * constructor normalises the country code but accepts any coordinates and zone, so validity is a
 * separate question for the caller. The JSON functions carry the stored values over as they are.
 */
#include "Location/Location.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Location/CountryCode.h"

namespace kestrivalon {

namespace {

// The Kaaba as the bearing takes it: a point a few metres from the Mecca preset.
constexpr double kaabaLatitude = 21.4225241;
constexpr double kaabaLongitude = 39.8261818;
// Twice the mean Earth radius of 6371.0088 km.
constexpr double earthDiameterKilometers = 12742.0176;

constexpr double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

constexpr double degrees(double radiansValue)
{
    return radiansValue * 180.0 / std::numbers::pi;
}

} // namespace

Location::Location(std::string nameValue, double latitudeValue, double longitudeValue,
    std::string timeZoneIdentifierValue, std::optional<std::string_view> countryCodeValue)
    : name(std::move(nameValue))
    , latitude(latitudeValue)
    , longitude(longitudeValue)
    , timeZoneIdentifier(std::move(timeZoneIdentifierValue))
    , countryCode(normalizedCountryCode(countryCodeValue))
{
}

const Location& Location::mecca()
{
    static const Location preset("Mecca, Saudi Arabia", 21.4225, 39.8262, "Asia/Riyadh", "SA");
    return preset;
}

const Location& Location::london()
{
    static const Location preset("London, United Kingdom", 51.5074, -0.1278, "Europe/London", "GB");
    return preset;
}

TimeZone Location::timeZone() const
{
    // This fallback hides an unknown zone from callers; `isValid()` looks the name up without it
    // and so can still report the problem.
    return TimeZone::namedOrCurrent(timeZoneIdentifier);
}

bool Location::isValid() const
{
    return hasValidCoordinates() && TimeZone::named(timeZoneIdentifier).has_value();
}

bool Location::hasValidCoordinates() const
{
    // The bounds are inclusive, so the poles and both 180-degree meridians pass.
    return std::isfinite(latitude) && latitude >= -90.0 && latitude <= 90.0 && std::isfinite(longitude)
        && longitude >= -180.0 && longitude <= 180.0;
}

double Location::qiblaDirection() const
{
    const double phi = radians(latitude);
    const double deltaLambda = radians(kaabaLongitude - longitude);
    // `atan2` takes the eastward part first and the northward part second, which makes north 0 and
    // east 90. The result lies between -180 and 180, negative when the Kaaba is to the west.
    const double bearing = degrees(std::atan2(std::sin(deltaLambda),
        std::cos(phi) * std::tan(radians(kaabaLatitude)) - std::sin(phi) * std::cos(deltaLambda)));
    if (!std::isfinite(bearing)) {
        return 0.0;
    }
    double reduced = std::fmod(bearing, 360.0);
    // Westward bearings move into the upper half of the circle: -65 becomes 295.
    if (reduced < 0.0) {
        reduced += 360.0;
    }
    // -1e-15 + 360 rounds to 360 itself.
    return reduced >= 360.0 ? 0.0 : reduced;
}

double Location::kaabaDistanceKilometers() const
{
    const Location& kaaba = mecca();
    const double phi1 = radians(latitude);
    const double phi2 = radians(kaaba.latitude);
    const double deltaPhi = radians(kaaba.latitude - latitude);
    const double deltaLambda = radians(kaaba.longitude - longitude);
    const double sinHalfPhi = std::sin(deltaPhi / 2.0);
    const double sinHalfLambda = std::sin(deltaLambda / 2.0);
    const double h = sinHalfPhi * sinHalfPhi + std::cos(phi1) * std::cos(phi2) * sinHalfLambda * sinHalfLambda;
    // The `atan2` gives half the central angle, hence the diameter as the factor. With h = 0.5 the
    // half angle is pi/4, and the distance is a quarter of the circumference, about 10007.6 km.
    return earthDiameterKilometers * std::atan2(std::sqrt(h), std::sqrt(1.0 - h));
}

Json Location::toJson() const
{
    Json object{
        {"name", name},
        {"latitude", latitude},
        {"longitude", longitude},
        {"timeZoneIdentifier", timeZoneIdentifier},
    };
    // The key is left out rather than written as null, which matches the optional read in
    // `fromJson`.
    if (countryCode) {
        object["countryCode"] = *countryCode;
    }
    return object;
}

Location Location::fromJson(const Json& value, const CodingPath& path)
{
    // One key after the other, so that the error names the first bad key in a fixed order.
    std::string nameValue = json::readMember(value, "name", path, json::string);
    const double latitudeValue = json::readMember(value, "latitude", path, json::number);
    const double longitudeValue = json::readMember(value, "longitude", path, json::number);
    std::string zoneValue = json::readMember(value, "timeZoneIdentifier", path, json::string);
    Location location(std::move(nameValue), latitudeValue, longitudeValue, std::move(zoneValue));
    // The code is assigned after construction because the constructor would trim and upper-case
    // it. A stored "gb" thus stays "gb" and survives a round trip unchanged.
    location.countryCode = json::readOptionalMember(value, "countryCode", path, json::string);
    return location;
}

} // namespace kestrivalon
