#include "GeonamesNames.h"

#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <geonames/geonames.h>

#include "Support/InParallel.h"

namespace kestrivalon {

namespace {
// The library builds its tables on first use without a lock of its own.
std::mutex& libraryMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The GeoNames number of a city is only in the record itself (the library's public header makes
// a city a GVariant): number, name, state code, state, country code, country, zone,
// population, latitude, longitude.
constexpr const char* cityRecordType = "(sssssssudd)";

std::string text(const char* value)
{
    return value == nullptr ? std::string() : std::string(value);
}

LibraryCity readCity(GeonamesCity* city)
{
    LibraryCity raw;
    if (g_variant_is_of_type(city, G_VARIANT_TYPE(cityRecordType))) {
        const char* number = nullptr;
        const char* name = nullptr;
        const char* stateCode = nullptr;
        const char* state = nullptr;
        const char* countryCode = nullptr;
        const char* country = nullptr;
        const char* zone = nullptr;
        guint32 population = 0;
        double latitude = 0.0;
        double longitude = 0.0;
        g_variant_get(city, "(&s&s&s&s&s&s&sudd)", &number, &name, &stateCode, &state, &countryCode, &country,
            &zone, &population, &latitude, &longitude);
        return {text(number), text(stateCode), text(name), text(state), text(country), text(countryCode), text(zone),
            population, latitude, longitude};
    }
    // Another layout: what the accessors give (names in the process's language), no number to
    // match translations or the table by.
    raw.name = text(geonames_city_get_name(city));
    raw.state = text(geonames_city_get_state(city));
    raw.country = text(geonames_city_get_country(city));
    raw.countryCode = text(geonames_city_get_country_code(city));
    raw.zone = text(geonames_city_get_timezone(city));
    raw.population = geonames_city_get_population(city);
    raw.latitude = geonames_city_get_latitude(city);
    raw.longitude = geonames_city_get_longitude(city);
    return raw;
}

} // namespace

std::vector<LibraryCity> readLibraryCities()
{
    const std::lock_guard lock(libraryMutex());
    const gint count = geonames_get_n_cities();
    if (count <= 0) {
        throw std::runtime_error("the list of cities is empty");
    }
    std::vector<LibraryCity> cities;
    cities.reserve(static_cast<std::size_t>(count));
    for (gint number = 0; number < count; ++number) {
        GeonamesCity* city = geonames_get_city(number);
        if (city == nullptr) {
            continue;
        }
        cities.push_back(readCity(city));
        geonames_city_free(city);
    }
    return cities;
}

namespace {

std::optional<MessageCatalog> catalogueIn(const std::filesystem::path& languageFolder)
{
    return MessageCatalog::read(languageFolder / "LC_MESSAGES" / "geonames.mo");
}

// Every language's catalogue in the folder, by the name of its language folder. There are some
// two hundred, each parsed on its own, so they are read on a few threads at once.
} // namespace

std::map<std::string, MessageCatalog, std::less<>> readCatalogues(const std::filesystem::path& localeFolder)
{
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    for (std::filesystem::directory_iterator folder(localeFolder, error), end; !error && folder != end;
         folder.increment(error)) {
        folders.push_back(folder->path());
    }
    std::vector<std::optional<MessageCatalog>> read(folders.size());
    inParallel(folders.size(), [&](std::size_t index) { read[index] = catalogueIn(folders[index]); });
    std::map<std::string, MessageCatalog, std::less<>> catalogues;
    for (std::size_t index = 0; index < folders.size(); ++index) {
        if (read[index]) {
            catalogues.emplace(folders[index].filename().string(), std::move(*read[index]));
        }
    }
    return catalogues;
}

} // namespace kestrivalon
