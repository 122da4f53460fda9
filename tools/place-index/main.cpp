// Writes the place index file that the program maps and searches (Location/PlaceIndexLayout.h),
// from the table of places (an extract of GeoNames' cities1000 table, see tools/README.md) and the
// names of places, divisions and countries in English and in every language that libgeonames'
// catalogues hold. Run at build time, so the index's keys are folded by the same code that folds a
// typed query.
//
//   kestrivalon-place-index --table places.tsv --output places.index
//       [--geonames] [--names names.tsv] [--locale-folder /usr/share/locale] [--display-languages ar,de,...]
//       [--prefix-entries 2000]
//
// --geonames adds libgeonames' cities (their English names, and the cities the table lacks) and its
// English names of divisions and countries; --names adds English names from a file of
// "key<TAB>name" lines instead (the tests' small fixture does). --prefix-entries sets how many keys
// a prefix of one or two characters must begin for the file to hold its answer.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "GeonamesNames.h"
#include "PlaceIndexWriter.h"

using namespace kestrivalon;

namespace {

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

template <typename Number>
Number number(std::string_view text, std::string_view what, const std::string& where)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(where + ": the " + std::string(what) + " \"" + std::string(text) + "\" is not a number");
    }
    return value;
}

// The table's other names mix airport and other codes ("MAK", "OPKC") in with the names. As
// whole names they would outrank the places really called so ("mak" finding Malakal, whose airport
// is MAK, before Makkah), so runs of two to four capitals and digits are left out.
bool isCode(std::string_view name)
{
    return name.size() >= 2 && name.size() <= 4
        && std::ranges::all_of(name, [](char character) {
               return (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9');
           });
}

// The table: one place a line, tab-separated: GeoNames number, name, ASCII name, other names
// (comma-separated), latitude, longitude, country code, division code, population, zone. Lines
// beginning with "#" are comments.
std::vector<PlaceTable::Place> readTable(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::vector<PlaceTable::Place> places;
    std::size_t lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::string where = path.filename().string() + ":" + std::to_string(lineNumber);
        const auto fields = split(line, '\t');
        if (fields.size() != 10) {
            throw std::runtime_error(where + ": " + std::to_string(fields.size()) + " fields, not 10");
        }
        PlaceTable::Place place;
        place.key = fields[0];
        place.name = fields[1];
        place.latitude = number<double>(fields[4], "latitude", where);
        place.longitude = number<double>(fields[5], "longitude", where);
        place.countryCode = fields[6];
        place.areaCode = fields[7];
        place.population = fields[8].empty() ? 0 : number<std::uint32_t>(fields[8], "population", where);
        place.timeZone = fields[9];
        if (place.name.empty() || place.timeZone.empty() || !(place.latitude >= -90.0 && place.latitude <= 90.0)
            || !(place.longitude >= -180.0 && place.longitude <= 180.0)) {
            throw std::runtime_error(where + ": a place needs a name, a zone and a coordinate on the Earth");
        }
        place.spellings.emplace_back(fields[2]);
        for (const auto other : split(fields[3], ',')) {
            if (!other.empty() && !isCode(other)) {
                place.spellings.emplace_back(other);
            }
        }
        places.push_back(std::move(place));
    }
    return places;
}

// English names from "key<TAB>name" lines.
void readNames(const std::filesystem::path& path, std::map<std::string, std::string, std::less<>>& names)
{
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto fields = split(line, '\t');
        if (fields.size() != 2) {
            throw std::runtime_error(path.string() + ": \"" + line + "\" is not key<TAB>name");
        }
        names[std::string(fields[0])] = fields[1];
    }
}

// libgeonames' cities: their English names replace the table's local ones ("Cologne" for "Köln",
// which stays a spelling), cities the table lacks are added, and their divisions' and countries'
// names are the English names.
void addLibraryCities(PlaceTable& table)
{
    std::unordered_map<std::string, std::size_t> byKey;
    for (std::size_t place = 0; place < table.places.size(); ++place) {
        byKey.emplace(table.places[place].key, place);
    }
    for (auto& city : readLibraryCities()) {
        if (!city.countryCode.empty() && !city.country.empty()) {
            table.englishNames.try_emplace(city.countryCode, city.country);
        }
        if (!city.countryCode.empty() && !city.stateCode.empty() && !city.state.empty()) {
            table.englishNames.try_emplace(city.countryCode + "." + city.stateCode, city.state);
        }
        if (const auto found = city.number.empty() ? byKey.end() : byKey.find(city.number); found != byKey.end()) {
            auto& place = table.places[found->second];
            if (!city.name.empty() && city.name != place.name) {
                place.spellings.push_back(std::exchange(place.name, city.name));
            }
            continue;
        }
        if (city.name.empty() || city.zone.empty() || city.countryCode.empty()) {
            continue;
        }
        table.places.push_back({city.number, city.name, city.countryCode, city.stateCode, city.zone, city.latitude,
            city.longitude, city.population, {}});
    }
}

// English names of countries that no name source gave, from ICU's own list.
void addCountryNames(PlaceTable& table)
{
    for (const auto& place : table.places) {
        if (place.countryCode.size() != 2 || table.englishNames.contains(place.countryCode)) {
            continue;
        }
        icu::UnicodeString name;
        icu::Locale("", place.countryCode.c_str()).getDisplayCountry(icu::Locale::getEnglish(), name);
        std::string text;
        name.toUTF8String(text);
        if (!text.empty() && text != place.countryCode) {
            table.englishNames.emplace(place.countryCode, text);
        }
    }
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    // Written aside and renamed, so a failed run never leaves half an index behind.
    const auto partial = std::filesystem::path(path.string() + ".partial");
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    std::filesystem::rename(partial, path);
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        std::map<std::string, std::string> options;
        bool geonames = false;
        for (int argument = 1; argument < argc; ++argument) {
            const std::string_view name(argv[argument]);
            if (name == "--geonames") {
                geonames = true;
            } else if ((name == "--table" || name == "--output" || name == "--names" || name == "--locale-folder"
                           || name == "--display-languages" || name == "--prefix-entries")
                && argument + 1 < argc) {
                options[std::string(name)] = argv[++argument];
            } else {
                throw std::runtime_error("unknown argument " + std::string(name));
            }
        }
        if (!options.contains("--table") || !options.contains("--output")) {
            throw std::runtime_error("usage: kestrivalon-place-index --table <file> --output <file> [--geonames] "
                                     "[--names <file>] [--locale-folder <folder>] [--display-languages <a,b>]");
        }

        PlaceTable table;
        table.places = readTable(options["--table"]);
        if (geonames) {
            addLibraryCities(table);
        }
        if (options.contains("--names")) {
            readNames(options["--names"], table.englishNames);
        }
        addCountryNames(table);
        table.catalogues = readCatalogues(options.contains("--locale-folder") ? options["--locale-folder"] : "/usr/share/locale");
        for (const auto language : split(options["--display-languages"], ',')) {
            if (!language.empty()) {
                table.displayLanguages.emplace(language);
            }
        }
        if (options.contains("--prefix-entries")) {
            table.prefixEntryThreshold
                = number<std::size_t>(options["--prefix-entries"], "number of entries", "--prefix-entries");
        }
        writeFile(options["--output"], writePlaceIndex(table));
        std::printf("kestrivalon-place-index: %zu places, %zu catalogues\n", table.places.size(), table.catalogues.size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrivalon-place-index: %s\n", error.what());
        return 1;
    }
}
