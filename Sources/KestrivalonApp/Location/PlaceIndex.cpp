#include "Location/PlaceIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <utility>

#include "Content/SearchText.h"
#include "Support/InParallel.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

namespace {

// Zones that the gazetteer names and that the tz database keeps only as links to another zone
// (renamed, or merged into a zone with the same clocks since 1970). Systems that ship the
// links apart (tzdata-legacy) lack them; the target is the name the database keeps.
const std::map<std::string, std::string, std::less<>>& renamedZones()
{
    static const std::map<std::string, std::string, std::less<>> table{
        {"America/Kralendijk", "America/Puerto_Rico"},
        {"America/Thunder_Bay", "America/Toronto"},
        {"America/Yellowknife", "America/Edmonton"},
        {"Arctic/Longyearbyen", "Europe/Berlin"},
        {"Asia/Choibalsan", "Asia/Ulaanbaatar"},
        {"Europe/Bratislava", "Europe/Prague"},
        {"Europe/Kiev", "Europe/Kyiv"},
        {"Europe/Mariehamn", "Europe/Helsinki"},
        {"Europe/Podgorica", "Europe/Belgrade"},
        {"Europe/San_Marino", "Europe/Rome"},
        {"Europe/Uzhgorod", "Europe/Kyiv"},
        {"Europe/Zaporozhye", "Europe/Kyiv"},
    };
    return table;
}

// Mean Earth radius, as the Kaaba distance takes it.
constexpr double earthRadiusKilometers = 6371.0088;
constexpr double kilometersPerDegreeOfLatitude = earthRadiusKilometers * std::numbers::pi / 180.0;

constexpr double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t position = text.find(from); position != std::string::npos;
         position = text.find(from, position + to.size())) {
        text.replace(position, from.size(), to);
    }
}

bool beginsAWordOf(std::string_view words, std::string_view prefix)
{
    for (std::size_t start = 0; start < words.size();) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        if (words.substr(start, end - start).starts_with(prefix)) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::vector<std::string> splitWords(const std::string& folded)
{
    std::vector<std::string> words;
    for (std::size_t start = 0; start < folded.size();) {
        const std::size_t end = std::min(folded.find(' ', start), folded.size());
        if (end > start) {
            words.push_back(folded.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

std::size_t heapBytes(const std::string& text)
{
    // Short texts live inside the string object itself.
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

// The fold of a text of ASCII characters alone, as `SearchText::fold` gives it without ICU:
// apostrophes dropped, letters in lower case, and words of letters and digits joined with single
// blanks. Most spellings of the gazetteer are such texts, and ICU takes microseconds for each.
std::string asciiFold(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    bool pendingBlank = false;
    for (const char character : text) {
        if (character == '\'' || character == '`') {
            continue;
        }
        const bool upper = character >= 'A' && character <= 'Z';
        const bool lower = character >= 'a' && character <= 'z';
        const bool digit = character >= '0' && character <= '9';
        if (!upper && !lower && !digit) {
            pendingBlank = !folded.empty();
            continue;
        }
        if (pendingBlank) {
            folded += ' ';
            pendingBlank = false;
        }
        folded += upper ? static_cast<char>(character - 'A' + 'a') : character;
    }
    return folded;
}

bool isAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char character) { return static_cast<unsigned char>(character) < 0x80; });
}

// What building needs of one city, worked out apart from every other city.
struct FoldedCity {
    // Its folded spellings, sorted and without repeats.
    std::vector<std::string> keys;
    // The words of its state, country and country code, sorted and without repeats.
    std::string regions;
};

FoldedCity foldCity(const GazetteerCity& city)
{
    // Many languages write a city's name alike: each spelling is folded once.
    std::vector<std::string_view> spellings(city.spellings.begin(), city.spellings.end());
    std::ranges::sort(spellings);
    spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());
    FoldedCity folded;
    folded.keys.reserve(spellings.size());
    for (const auto spelling : spellings) {
        std::string key = PlaceIndex::fold(spelling);
        if (!key.empty() && key.size() <= std::numeric_limits<std::uint16_t>::max()) {
            folded.keys.push_back(std::move(key));
        }
    }
    std::ranges::sort(folded.keys);
    folded.keys.erase(std::unique(folded.keys.begin(), folded.keys.end()), folded.keys.end());

    std::string regionText = city.place.countryCode;
    for (const auto& region : city.regions) {
        regionText += ' ';
        regionText += region;
    }
    auto regionWords = splitWords(PlaceIndex::fold(regionText));
    std::ranges::sort(regionWords);
    regionWords.erase(std::unique(regionWords.begin(), regionWords.end()), regionWords.end());
    for (const auto& word : regionWords) {
        folded.regions += folded.regions.empty() ? "" : " ";
        folded.regions += word;
    }
    return folded;
}

// Every city folded, on a few threads: folding is most of the building, and the cities do not
// depend on one another.
std::vector<FoldedCity> foldCities(const std::vector<GazetteerCity>& cities)
{
    std::vector<FoldedCity> folded(cities.size());
    inParallel(cities.size(), [&](std::size_t index) { folded[index] = foldCity(cities[index]); });
    return folded;
}

} // namespace

std::string PlaceIndex::fold(std::string_view text)
{
    if (isAscii(text)) {
        return asciiFold(text);
    }
    std::string folded = SearchText::fold(text);
    // The Turkish dotless i keeps its own lower case; a user types it as "i" as often as not.
    replaceAll(folded, "\u0131", "i");
    // The Arabic tatweel only stretches a word for display.
    replaceAll(folded, "\u0640", "");
    return folded;
}

PlaceIndex PlaceIndex::build(std::vector<GazetteerCity> cities)
{
    return build(std::move(cities), [](std::string_view zone) { return TimeZone::named(zone).has_value(); });
}

PlaceIndex PlaceIndex::build(std::vector<GazetteerCity> cities, const ZoneCheck& zoneExists)
{
    PlaceIndex index;

    // What each zone of the gazetteer becomes: itself, its current name, or nothing.
    std::map<std::string, std::optional<std::string>, std::less<>> zones;
    std::map<std::string, std::size_t, std::less<>> repairedCities;
    const auto resolvedZone = [&](const std::string& zone) -> const std::optional<std::string>& {
        if (const auto found = zones.find(zone); found != zones.end()) {
            return found->second;
        }
        std::optional<std::string> resolved;
        if (!zone.empty() && zoneExists(zone)) {
            resolved = zone;
        } else if (const auto renamed = renamedZones().find(zone);
                   renamed != renamedZones().end() && zoneExists(renamed->second)) {
            resolved = renamed->second;
        }
        return zones.emplace(zone, std::move(resolved)).first->second;
    };

    const std::vector<FoldedCity> folded = foldCities(cities);
    index.m_places.reserve(cities.size());
    index.m_regions.reserve(cities.size());
    for (std::size_t cityNumber = 0; cityNumber < cities.size(); ++cityNumber) {
        auto& city = cities[cityNumber];
        const auto& zone = resolvedZone(city.place.timeZoneIdentifier);
        if (zone != city.place.timeZoneIdentifier) {
            ++repairedCities[city.place.timeZoneIdentifier];
            if (!zone) {
                continue;
            }
            city.place.timeZoneIdentifier = *zone;
        }
        const auto placeNumber = static_cast<std::uint32_t>(index.m_places.size());
        for (const auto& key : folded[cityNumber].keys) {
            const auto offset = static_cast<std::uint32_t>(index.m_keys.size());
            index.m_keys += key;
            const auto length = static_cast<std::uint16_t>(key.size());
            index.m_entries.push_back({offset, placeNumber, length, false});
            for (std::size_t blank = key.find(' '); blank != std::string::npos; blank = key.find(' ', blank + 1)) {
                const auto start = static_cast<std::uint16_t>(blank + 1);
                index.m_entries.push_back(
                    {offset + start, placeNumber, static_cast<std::uint16_t>(length - start), true});
            }
        }
        index.m_regions.push_back(folded[cityNumber].regions);
        index.m_places.push_back(std::move(city.place));
    }

    std::ranges::sort(index.m_entries, [&index](const Entry& lhs, const Entry& rhs) {
        const auto lhsKey = index.key(lhs);
        const auto rhsKey = index.key(rhs);
        if (lhsKey != rhsKey) {
            return lhsKey < rhsKey;
        }
        return std::pair(lhs.laterWord, lhs.place) < std::pair(rhs.laterWord, rhs.place);
    });
    index.m_entries.shrink_to_fit();
    index.m_keys.shrink_to_fit();

    index.m_byLatitude.resize(index.m_places.size());
    for (std::uint32_t number = 0; number < index.m_byLatitude.size(); ++number) {
        index.m_byLatitude[number] = number;
    }
    std::ranges::stable_sort(index.m_byLatitude, [&index](std::uint32_t lhs, std::uint32_t rhs) {
        return index.m_places[lhs].latitude < index.m_places[rhs].latitude;
    });

    for (const auto& [zone, count] : repairedCities) {
        index.m_zoneRepairs.push_back({zone, zones.find(zone)->second, count});
    }
    return index;
}

std::vector<std::size_t> PlaceIndex::search(std::string_view query, std::size_t limit) const
{
    const std::size_t comma = query.find(',');
    const std::string name = fold(query.substr(0, comma));
    if (name.empty() || limit == 0) {
        return {};
    }
    std::vector<std::string> qualifierWords;
    if (comma != std::string_view::npos) {
        qualifierWords = splitWords(fold(query.substr(comma + 1)));
    }

    // Rank of the best spelling of each place: 0 the whole name, 1 its beginning, 2 a later word.
    constexpr std::uint8_t unmatched = 3;
    std::vector<std::uint8_t> rank(m_places.size(), unmatched);
    std::vector<std::uint32_t> matched;
    auto entry = std::ranges::lower_bound(m_entries, std::string_view(name), {}, [this](const Entry& candidate) {
        return key(candidate);
    });
    for (; entry != m_entries.end() && key(*entry).starts_with(name); ++entry) {
        const std::uint8_t entryRank = entry->laterWord ? 2 : (entry->length == name.size() ? 0 : 1);
        std::uint8_t& best = rank[entry->place];
        if (best == unmatched) {
            matched.push_back(entry->place);
        }
        best = std::min(best, entryRank);
    }
    if (!qualifierWords.empty()) {
        std::erase_if(matched, [&](std::uint32_t place) { return !qualifies(place, qualifierWords); });
    }

    const auto better = [&](std::uint32_t lhs, std::uint32_t rhs) {
        const auto& left = m_places[lhs];
        const auto& right = m_places[rhs];
        if (rank[lhs] != rank[rhs]) {
            return rank[lhs] < rank[rhs];
        }
        if (left.population != right.population) {
            return left.population > right.population;
        }
        if (left.name != right.name) {
            return left.name < right.name;
        }
        return lhs < rhs;
    };
    const std::size_t count = std::min(limit, matched.size());
    std::partial_sort(matched.begin(), matched.begin() + static_cast<std::ptrdiff_t>(count), matched.end(), better);
    return {matched.begin(), matched.begin() + static_cast<std::ptrdiff_t>(count)};
}

bool PlaceIndex::qualifies(std::size_t place, const std::vector<std::string>& qualifierWords) const
{
    return std::ranges::all_of(
        qualifierWords, [&](const std::string& word) { return beginsAWordOf(m_regions[place], word); });
}

std::optional<std::size_t> PlaceIndex::nearest(double latitude, double longitude, double maxKilometers) const
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !(maxKilometers >= 0.0)) {
        return std::nullopt;
    }
    // Only places within the band of latitudes that the distance allows can be near enough.
    const double band = maxKilometers / kilometersPerDegreeOfLatitude + 1e-9;
    const auto latitudeOf = [this](std::uint32_t place) { return m_places[place].latitude; };
    auto candidate = std::ranges::lower_bound(m_byLatitude, latitude - band, {}, latitudeOf);
    std::optional<std::size_t> best;
    double bestDistance = maxKilometers;
    for (; candidate != m_byLatitude.end() && latitudeOf(*candidate) <= latitude + band; ++candidate) {
        const auto& place = m_places[*candidate];
        const double distance = distanceKilometers(latitude, longitude, place.latitude, place.longitude);
        if (distance < bestDistance || (distance == bestDistance && (!best || *candidate < *best))) {
            best = *candidate;
            bestDistance = distance;
        }
    }
    return best;
}

double PlaceIndex::distanceKilometers(double latitudeA, double longitudeA, double latitudeB, double longitudeB)
{
    const double phiA = radians(latitudeA);
    const double phiB = radians(latitudeB);
    const double sinHalfPhi = std::sin((phiB - phiA) / 2.0);
    const double sinHalfLambda = std::sin(radians(longitudeB - longitudeA) / 2.0);
    const double h = sinHalfPhi * sinHalfPhi + std::cos(phiA) * std::cos(phiB) * sinHalfLambda * sinHalfLambda;
    return 2.0 * earthRadiusKilometers * std::asin(std::min(1.0, std::sqrt(h)));
}

std::size_t PlaceIndex::memoryBytes() const
{
    std::size_t bytes = m_places.capacity() * sizeof(GazetteerPlace) + m_regions.capacity() * sizeof(std::string)
        + m_keys.capacity() + m_entries.capacity() * sizeof(Entry)
        + m_byLatitude.capacity() * sizeof(std::uint32_t);
    for (const auto& place : m_places) {
        bytes += heapBytes(place.name) + heapBytes(place.state) + heapBytes(place.country)
            + heapBytes(place.countryCode) + heapBytes(place.timeZoneIdentifier);
    }
    for (const auto& regions : m_regions) {
        bytes += heapBytes(regions);
    }
    return bytes;
}

} // namespace kestrivalon
