#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// One city as a city source reads it: the place, every spelling it may be searched by (its
// English name, its display name and its names in other languages) and the names of its
// state and country that a qualifier after a comma ("Paris, France") may match.
struct GazetteerCity {
    GazetteerPlace place;
    std::vector<std::string> spellings;
    std::vector<std::string> regions;
};

} // namespace kestrivalon
