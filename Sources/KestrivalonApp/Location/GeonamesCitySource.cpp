#include "Location/GeonamesCitySource.h"

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include <geonames/geonames.h>

#include "Location/MessageCatalog.h"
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

struct RawCity {
    std::string number;
    std::string stateCode;
    GazetteerPlace place;
};

std::string text(const char* value)
{
    return value == nullptr ? std::string() : std::string(value);
}

RawCity readCity(GeonamesCity* city)
{
    RawCity raw;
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
        raw.number = text(number);
        raw.stateCode = text(stateCode);
        raw.place = {text(name), text(state), text(country), text(countryCode), text(zone), latitude, longitude,
            population};
        return raw;
    }
    // Another layout: what the accessors give (names in the process's language), no translations.
    raw.place = {text(geonames_city_get_name(city)), text(geonames_city_get_state(city)),
        text(geonames_city_get_country(city)), text(geonames_city_get_country_code(city)),
        text(geonames_city_get_timezone(city)), geonames_city_get_latitude(city), geonames_city_get_longitude(city),
        geonames_city_get_population(city)};
    return raw;
}

std::vector<RawCity> readLibrary()
{
    const std::lock_guard lock(libraryMutex());
    const gint count = geonames_get_n_cities();
    if (count <= 0) {
        throw std::runtime_error("the list of cities is empty");
    }
    std::vector<RawCity> cities;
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

std::optional<MessageCatalog> catalogueIn(const std::filesystem::path& languageFolder)
{
    return MessageCatalog::read(languageFolder / "LC_MESSAGES" / "geonames.mo");
}

// Every language's catalogue in the folder, by the name of its language folder. There are some
// two hundred, each parsed on its own, so they are read on a few threads at once.
std::map<std::string, MessageCatalog> readCatalogues(const std::filesystem::path& localeFolder)
{
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    for (std::filesystem::directory_iterator folder(localeFolder, error), end; !error && folder != end;
         folder.increment(error)) {
        folders.push_back(folder->path());
    }
    std::vector<std::optional<MessageCatalog>> read(folders.size());
    inParallel(folders.size(), [&](std::size_t index) { read[index] = catalogueIn(folders[index]); });
    std::map<std::string, MessageCatalog> catalogues;
    for (std::size_t index = 0; index < folders.size(); ++index) {
        if (read[index]) {
            catalogues.emplace(folders[index].filename().string(), std::move(*read[index]));
        }
    }
    return catalogues;
}

} // namespace

GeonamesCitySource::GeonamesCitySource(std::string language, std::filesystem::path localeFolder)
    : m_language(std::move(language))
    , m_localeFolder(std::move(localeFolder))
{
}

std::filesystem::path GeonamesCitySource::defaultLocaleFolder()
{
    return "/usr/share/locale";
}

std::vector<std::string> GeonamesCitySource::languageCandidates(std::string_view language)
{
    std::string name(language.substr(0, language.find_first_of(".@")));
    for (auto& character : name) {
        if (character == '-') {
            character = '_';
        }
    }
    std::vector<std::string> candidates;
    if (name.empty()) {
        return candidates;
    }
    candidates.push_back(name);
    if (const auto separator = name.find('_'); separator != std::string::npos && separator > 0) {
        candidates.push_back(name.substr(0, separator));
    }
    return candidates;
}

std::vector<GazetteerCity> GeonamesCitySource::readCities() const
{
    // The catalogues are files of their own: they are read while the library reads its cities.
    auto reading = std::async(std::launch::async, [folder = m_localeFolder] { return readCatalogues(folder); });
    std::vector<RawCity> rawCities = readLibrary();
    const std::map<std::string, MessageCatalog> catalogues = reading.get();

    // The display language's catalogue, most specific first.
    std::vector<const MessageCatalog*> display;
    for (const auto& candidate : languageCandidates(m_language)) {
        if (const auto found = catalogues.find(candidate); found != catalogues.end()) {
            display.push_back(&found->second);
        }
    }
    const auto displayed = [&display](std::string_view key, const std::string& fallback) -> std::string {
        for (const auto* catalogue : display) {
            if (const auto* translation = catalogue->find(key)) {
                return std::string(*translation);
            }
        }
        return fallback;
    };

    std::vector<GazetteerCity> cities;
    cities.reserve(rawCities.size());
    // Views of the numbers in `rawCities`, which stays as it is from here on.
    std::unordered_map<std::string_view, std::size_t> byNumber;
    byNumber.reserve(rawCities.size());
    for (auto& raw : rawCities) {
        GazetteerCity city;
        const auto& englishName = raw.place.name;
        const auto& englishState = raw.place.state;
        const auto& englishCountry = raw.place.country;
        city.spellings.push_back(englishName);
        city.regions = {englishState, englishCountry};
        GazetteerPlace place = raw.place;
        if (!raw.number.empty()) {
            place.name = displayed(raw.number, englishName);
            place.country = displayed(raw.place.countryCode, englishCountry);
            place.state = raw.stateCode.empty()
                ? englishState
                : displayed(raw.place.countryCode + "." + raw.stateCode, englishState);
            city.regions.push_back(place.state);
            city.regions.push_back(place.country);
            byNumber.emplace(raw.number, cities.size());
        }
        city.place = std::move(place);
        cities.push_back(std::move(city));
    }

    // Every language's name of a city is a spelling it can be found by. The catalogues' entries
    // (millions of them) are matched to cities on a few threads, a catalogue's matches in a slot of
    // its own; the matches are then added in the catalogues' order, each city's list made once at
    // its size.
    std::vector<const MessageCatalog*> every;
    for (const auto& [language, catalogue] : catalogues) {
        every.push_back(&catalogue);
    }
    using Match = std::pair<std::size_t, std::string_view>;
    std::vector<std::vector<Match>> matches(every.size());
    inParallel(every.size(), [&](std::size_t index) {
        for (const auto& entry : every[index]->entries()) {
            if (const auto city = byNumber.find(entry.original); city != byNumber.end()) {
                matches[index].emplace_back(city->second, entry.translation);
            }
        }
    });
    std::vector<std::uint32_t> counts(cities.size(), 1);
    for (const auto& found : matches) {
        for (const auto& [city, spelling] : found) {
            ++counts[city];
        }
    }
    for (std::size_t city = 0; city < cities.size(); ++city) {
        cities[city].spellings.reserve(counts[city]);
    }
    for (const auto& found : matches) {
        for (const auto& [city, spelling] : found) {
            cities[city].spellings.emplace_back(spelling);
        }
    }
    return cities;
}

} // namespace kestrivalon
