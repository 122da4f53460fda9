#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Location/MessageCatalog.h"

namespace kestrivalon {

// What the build knows of the gazetteer's places before they become an index file.
struct PlaceTable {
    struct Place {
        // The key the catalogues name it by (its GeoNames number); empty for none.
        std::string key;
        // The name in English, or as the place writes it where English has none.
        std::string name;
        std::string countryCode;
        // The code of its first-level division within the country; empty when it has none.
        std::string areaCode;
        std::string timeZone;
        double latitude = 0.0;
        double longitude = 0.0;
        std::uint32_t population = 0;
        // Other spellings it is found by (its name is one already).
        std::vector<std::string> spellings;
    };

    std::vector<Place> places;
    // English names of countries by their code ("FR") and of divisions by "FR.11".
    std::map<std::string, std::string, std::less<>> englishNames;
    // Every language's names of places, divisions and countries, by the same keys, by the
    // catalogue's language ("de", "pt_BR").
    std::map<std::string, MessageCatalog, std::less<>> catalogues;
    // The languages whose names are kept for display (the program's own); every language's names
    // are search keys all the same.
    std::set<std::string, std::less<>> displayLanguages;
    // How many entries a prefix of one or two characters must begin for the file to hold its
    // answer (below that, scanning them takes less than a tenth of a millisecond).
    std::size_t prefixEntryThreshold = 2000;
};

// The bytes of the index file of a table (see Location/PlaceIndexLayout.h). Keys are folded with
// `PlaceIndex::fold`, the fold a typed query gets, so that the two always meet.
std::string writePlaceIndex(const PlaceTable& table);

} // namespace kestrivalon
