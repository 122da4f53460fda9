#pragma once

#include <cstdint>
#include <string>

namespace kestrivalon {

// What a suggestion shows and a chosen place becomes: the names in the display language
// (English where the gazetteer has no translation), the ISO country code, the zone of the
// tz database and the coordinates in degrees.
struct GazetteerPlace {
    std::string name{};
    std::string state{};
    std::string country{};
    std::string countryCode{};
    std::string timeZoneIdentifier{};
    double latitude = 0.0;
    double longitude = 0.0;
    std::uint32_t population = 0;

    friend bool operator==(const GazetteerPlace&, const GazetteerPlace&) = default;
};

} // namespace kestrivalon
