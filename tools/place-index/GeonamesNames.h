#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Location/MessageCatalog.h"

namespace kestrivalon {

// One city of libgeonames (the GeoNames cities of 15,000 people or more): its GeoNames number,
// the code of its first-level division, and its English names, zone, population and coordinate.
struct LibraryCity {
    std::string number;
    std::string stateCode;
    std::string name;
    std::string state;
    std::string country;
    std::string countryCode;
    std::string zone;
    std::uint32_t population = 0;
    double latitude = 0.0;
    double longitude = 0.0;
};

// Every city of the library. Throws `std::runtime_error` when it has none.
std::vector<LibraryCity> readLibraryCities();

// Every language's catalogue of place names in `localeFolder` (as
// <language>/LC_MESSAGES/geonames.mo), keyed by GeoNames number, country code or
// "country.division" code, by the name of its language folder. The files are read as they are,
// not through gettext, so neither the process locale nor its character set changes what is read.
std::map<std::string, MessageCatalog, std::less<>> readCatalogues(const std::filesystem::path& localeFolder);

} // namespace kestrivalon
