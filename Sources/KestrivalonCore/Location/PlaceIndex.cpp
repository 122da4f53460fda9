/*
 * Answers place searches by name and by coordinates straight from the bytes of a binary index,
 * without unpacking its records into objects. Opening checks the header and section bounds,
 * settles which time zones this system can use, and picks the runs of translations for the
 * language; the queries rely on all three. Searches run over sorted sections by bisection, and
 * places whose zone was not kept are left out of the results. Both search and lookup work with
 * place numbers, which `place` turns into displayable text. A damaged header or section table ends
 * in a `std::runtime_error`.
 */
#include "Location/PlaceIndex.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "Content/SearchText.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

namespace {

using namespace placeindex;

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

constexpr double toRadians(double degrees)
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
        // `find` gives `npos` for the last word, and `min` turns that into the end of the text.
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
        // The test drops the empty words that leading or doubled blanks would give, since an empty
        // prefix would match any word.
        if (end > start) {
            words.push_back(folded.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

// The fold of a text of ASCII characters alone, as `SearchText::fold` gives it without ICU:
// apostrophes dropped, letters in lower case, and words of letters and digits joined with single
// blanks. Most spellings of the gazetteer are such texts, and ICU takes microseconds for each.
std::string asciiFold(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    // A separator is only remembered here and written before the next letter or digit. Runs of
    // separators thus shrink to one blank, and none is left at either end: "St. John's" becomes
    // "st johns".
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

// The record size of each section; 1 for the texts.
constexpr std::array<std::size_t, sectionCount> recordSizes{1, sizeof(PlaceRecord), sizeof(AreaRecord),
    sizeof(CountryRecord), sizeof(ZoneRecord), sizeof(EntryRecord), sizeof(LatitudeRecord), sizeof(LanguageRecord),
    sizeof(TranslationRecord), sizeof(PrefixRecord), sizeof(std::uint32_t)};

// Indexed by section number like `recordSizes`, so both lists must follow the order of the
// sections.
constexpr std::array<const char*, sectionCount> sectionNames{"texts", "places", "areas", "countries", "zones",
    "entries", "latitudes", "languages", "translations", "prefixes", "prefix places"};

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error("the place index " + what);
}

} // namespace

std::string PlaceIndex::fold(std::string_view text)
{
    // Index keys and queries have to be folded alike, as the search compares them byte by byte;
    // the short path must therefore agree with the ICU one.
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

PlaceIndex PlaceIndex::open(
    std::span<const std::byte> bytes, std::shared_ptr<const void> keeper, std::string_view language)
{
    // Uses the zones known to this system as the check. The index reads `bytes` in place, so
    // `keeper` has to keep them alive.
    return open(bytes, std::move(keeper), language,
        [](std::string_view zone) { return TimeZone::named(zone).has_value(); });
}

PlaceIndex PlaceIndex::open(std::string bytes, std::string_view language, const ZoneCheck& zoneExists)
{
    // The view is taken from the string at its final place on the heap. Moving the pointer
    // afterwards does not move the characters.
    auto kept = std::make_shared<const std::string>(std::move(bytes));
    const std::span<const std::byte> view(reinterpret_cast<const std::byte*>(kept->data()), kept->size());
    return open(view, std::move(kept), language, zoneExists);
}

PlaceIndex PlaceIndex::open(std::span<const std::byte> bytes, std::shared_ptr<const void> keeper,
    std::string_view language, const ZoneCheck& zoneExists)
{
    Header header{};
    if (bytes.size() < sizeof(header)) {
        fail("is too short to be one (" + std::to_string(bytes.size()) + " bytes)");
    }
    // Copied rather than cast, because the bytes need not be aligned for the header's type.
    std::memcpy(&header, bytes.data(), sizeof(header));
    if (header.magic != magic) {
        fail("is not a place index file");
    }
    // Byte order is tested before the version, since a version number in foreign order would be
    // misreported.
    if (header.byteOrder != byteOrderMark) {
        fail("was written on a machine of another byte order");
    }
    if (header.version != version) {
        fail("has version " + std::to_string(header.version) + ", not " + std::to_string(version));
    }

    PlaceIndex index;
    index.m_keeper = std::move(keeper);
    index.m_bytes = bytes;
    // The sections must be set before the loops below, because `record` and `text` find their data
    // through them.
    index.m_sections = header.sections;
    for (std::size_t section = 0; section < sectionCount; ++section) {
        const auto& [offset, size] = header.sections[section];
        // The offset is compared with the file's size first, so the subtraction after it cannot
        // wrap. `record` relies on these bounds and checks nothing but the record number.
        if (offset < sizeof(header) || offset > bytes.size() || size > bytes.size() - offset) {
            fail("is cut short or damaged: its " + std::string(sectionNames[section]) + " lie outside the file");
        }
        if (size % recordSizes[section] != 0) {
            fail("is damaged: its " + std::string(sectionNames[section]) + " are not whole records");
        }
    }
    const auto count = [&](Section section) { return header.sections[section].size / recordSizes[section]; };
    index.m_placeCount = count(places);
    index.m_areaCount = count(areas);
    index.m_countryCount = count(countries);
    index.m_entryCount = count(entries);
    index.m_latitudeCount = count(latitudes);
    // Places, areas and countries share one numbering in the translations, so their sum has to
    // stay below `none`, which `search` uses as its mark for an empty slot.
    if (index.m_placeCount + index.m_areaCount + index.m_countryCount >= none
        || count(zones) > std::numeric_limits<std::uint16_t>::max()) {
        fail("is damaged: it counts more records than it can number");
    }

    std::map<std::string, std::size_t, std::less<>> repairs;
    // One entry is pushed per zone record, usable or not, so that a record's zone number stays a
    // valid index into `m_zones`.
    for (std::size_t zone = 0; zone < count(zones); ++zone) {
        const auto record = *index.record<ZoneRecord>(zones, zone);
        const std::string name(index.text(record.name));
        std::optional<std::string> resolved;
        if (!name.empty() && zoneExists(name)) {
            resolved = name;
        } else if (const auto renamed = renamedZones().find(name);
                   renamed != renamedZones().end() && zoneExists(renamed->second)) {
            resolved = renamed->second;
        }
        // An empty optional also differs from the name, so this reports both the zones that were
        // renamed and those that were dropped.
        if (resolved != name) {
            index.m_zoneRepairs.push_back({name, resolved, record.places});
        }
        index.m_zones.push_back(std::move(resolved));
    }
    std::ranges::sort(index.m_zoneRepairs, {}, &ZoneRepair::zone);

    // Runs are added in order of preference, and `translated` tries them in that order: for
    // "pt_BR", the regional texts come before those of "pt".
    for (const auto& candidate : languageCandidates(language)) {
        for (std::size_t number = 0; number < count(languages); ++number) {
            const auto record = *index.record<LanguageRecord>(languages, number);
            // The first number is checked before the subtraction, and a run that reaches past the
            // section is skipped rather than refused.
            if (index.text(record.code) == candidate && record.first <= count(translations)
                && record.count <= count(translations) - record.first) {
                index.m_translationRuns.emplace_back(record.first, record.count);
            }
        }
    }
    return index;
}

template <typename Record>
std::optional<Record> PlaceIndex::record(Section section, std::size_t number) const
{
    const auto& [offset, size] = m_sections[section];
    if (number >= size / sizeof(Record)) {
        return std::nullopt;
    }
    Record value;
    // Copying the bytes out avoids an unaligned read, as a section may begin at any offset.
    std::memcpy(&value, m_bytes.data() + offset + number * sizeof(Record), sizeof(Record));
    return value;
}

std::string_view PlaceIndex::text(TextRef reference) const
{
    const auto& [offset, size] = m_sections[texts];
    // A reference outside the texts gives an empty text, which callers treat like a missing one.
    if (reference.offset > size || reference.length > size - reference.offset) {
        return {};
    }
    return {reinterpret_cast<const char*>(m_bytes.data() + offset + reference.offset), reference.length};
}

std::string_view PlaceIndex::entryKey(const EntryRecord& entry) const
{
    return text({entry.keyOffset, entry.keyLength});
}

std::string_view PlaceIndex::translated(std::uint32_t subject, TextRef fallback) const
{
    // Each run has to be sorted by subject for the bisection. The record numbers stay in range
    // because `open` checked the run against the section.
    for (const auto& [first, count] : m_translationRuns) {
        std::size_t low = first;
        std::size_t high = first + count;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            const auto record = *this->record<TranslationRecord>(translations, middle);
            if (record.subject < subject) {
                low = middle + 1;
            } else if (record.subject > subject) {
                high = middle;
            } else {
                // An empty translation counts as none: the bisection ends and the next, more
                // general run is tried, then the fallback.
                if (const auto found = text(record.text); !found.empty()) {
                    return found;
                }
                break;
            }
        }
    }
    return text(fallback);
}

GazetteerPlace PlaceIndex::place(std::size_t number) const
{
    GazetteerPlace place;
    const auto record = this->record<PlaceRecord>(places, number);
    if (!record) {
        return place;
    }
    const auto subject = static_cast<std::uint32_t>(number);
    place.name = translated(subject, record->name);
    place.latitude = record->latitude;
    place.longitude = record->longitude;
    place.population = record->population;
    // The test guards the dereference after it: a dropped zone has an empty optional in `m_zones`.
    // The place then keeps an empty zone identifier.
    if (zoneKept(record->zone)) {
        place.timeZoneIdentifier = *m_zones[record->zone];
    }
    if (const auto area = this->record<AreaRecord>(areas, record->area)) {
        // Areas are numbered after the places and countries after the areas. With 1000 places and
        // 50 areas, area 3 is subject 1003 and country 3 is subject 1053.
        place.state = translated(static_cast<std::uint32_t>(m_placeCount + record->area), area->name);
    }
    if (const auto country = this->record<CountryRecord>(countries, record->country)) {
        // The code is built with an explicit length, since the array need not end in a NUL.
        place.countryCode = std::string(country->code.data(), country->code.size());
        place.country = translated(
            static_cast<std::uint32_t>(m_placeCount + m_areaCount + record->country), country->name);
    }
    return place;
}

std::vector<std::size_t> PlaceIndex::search(std::string_view query, std::size_t limit) const
{
    // What follows the first comma narrows the search by region. In "Paris, fr" the name is
    // "paris" and the one qualifier word is "fr".
    const std::size_t comma = query.find(',');
    const std::string name = fold(query.substr(0, comma));
    if (name.empty() || limit == 0) {
        return {};
    }
    std::vector<std::string> qualifierWords;
    if (comma != std::string_view::npos) {
        qualifierWords = splitWords(fold(query.substr(comma + 1)));
    }
    // The prepared answers know nothing of qualifiers, so they serve unqualified names alone. A
    // bare trailing comma, as in "paris,", still counts as unqualified.
    if (qualifierWords.empty()) {
        if (auto answered = prefixAnswer(name, limit)) {
            return std::move(*answered);
        }
    }

    // The first entry whose key is not below the name.
    std::size_t low = 0;
    std::size_t high = m_entryCount;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        // The dereference holds because `middle` stays below the entry count. Keys must be sorted
        // by bytes for this to work.
        if (entryKey(*record<EntryRecord>(entries, middle)) < name) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }

    // Rank of the best spelling of each place: 0 the whole name, 1 its beginning, 2 a later word.
    struct Match {
        std::uint32_t place;
        std::uint32_t population;
        std::uint8_t rank;
    };
    std::vector<Match> matched;
    // Maps a place number to its position in `matched`, so a place with several spellings is
    // listed once without a search through the matches.
    std::vector<std::uint32_t> slot(m_placeCount, none);
    for (std::size_t number = low; number < m_entryCount; ++number) {
        const auto entry = *record<EntryRecord>(entries, number);
        const auto key = entryKey(entry);
        // Keys that begin with the name stand together in sorted order, so the first other key
        // ends the scan.
        if (!key.starts_with(name)) {
            break;
        }
        if (entry.place >= m_placeCount || !zoneKept(entry.zone)) {
            continue;
        }
        // For "york", the key "york" ranks 0 and "yorktown" 1, while an entry marked as a later
        // word, such as the "york" of "new york", ranks 2 even though its key is equal.
        const std::uint8_t rank = entry.laterWord != 0 ? 2 : (key.size() == name.size() ? 0 : 1);
        std::uint32_t& at = slot[entry.place];
        if (at == none) {
            at = static_cast<std::uint32_t>(matched.size());
            matched.push_back({entry.place, entry.population, rank});
        } else {
            // A further spelling can improve the rank but not worsen it, whatever order the keys
            // come in.
            matched[at].rank = std::min(matched[at].rank, rank);
        }
    }
    // Filtering comes before the cut to `limit`, so places in other regions do not use up the
    // results.
    if (!qualifierWords.empty()) {
        std::erase_if(matched, [&](const Match& match) { return !qualifies(match.place, qualifierWords); });
    }

    const auto englishName = [this](std::uint32_t place) {
        const auto placeRecord = record<PlaceRecord>(places, place);
        return placeRecord ? text(placeRecord->name) : std::string_view();
    };
    const auto better = [&](const Match& lhs, const Match& rhs) {
        if (lhs.rank != rhs.rank) {
            return lhs.rank < rhs.rank;
        }
        if (lhs.population != rhs.population) {
            return lhs.population > rhs.population;
        }
        const auto lhsName = englishName(lhs.place);
        const auto rhsName = englishName(rhs.place);
        if (lhsName != rhsName) {
            return lhsName < rhsName;
        }
        // The place number settles the last ties, which makes the order total and the result the
        // same on repeated searches.
        return lhs.place < rhs.place;
    };
    const std::size_t count = std::min(limit, matched.size());
    // Only the part that is returned gets sorted, which matters for short names with many matches.
    std::partial_sort(matched.begin(), matched.begin() + static_cast<std::ptrdiff_t>(count), matched.end(), better);
    std::vector<std::size_t> found;
    found.reserve(count);
    for (std::size_t number = 0; number < count; ++number) {
        found.push_back(matched[number].place);
    }
    return found;
}

std::optional<std::vector<std::size_t>> PlaceIndex::prefixAnswer(std::string_view name, std::size_t limit) const
{
    std::size_t low = 0;
    std::size_t high = m_sections[prefixes].size / sizeof(PrefixRecord);
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (text(record<PrefixRecord>(prefixes, middle)->text) < name) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // When the name is above all prefixes, `low` equals the record count and `record` gives
    // nothing, so the caller falls back to the scan.
    const auto prefix = record<PrefixRecord>(prefixes, low);
    if (!prefix || text(prefix->text) != name) {
        return std::nullopt;
    }
    std::vector<std::size_t> found;
    for (std::size_t number = 0; number < prefix->count && found.size() < limit; ++number) {
        const auto place = record<std::uint32_t>(prefixPlaces, std::size_t(prefix->first) + number);
        // A place number outside the section yields no record, and the place is passed over like
        // one without a usable zone.
        const auto placeRecord = place ? record<PlaceRecord>(places, *place) : std::nullopt;
        if (placeRecord && zoneKept(placeRecord->zone)) {
            found.push_back(*place);
        }
    }
    // Places left out for their zone may leave the run short of the limit while the scan would
    // find more.
    if (found.size() < limit && prefix->complete == 0) {
        return std::nullopt;
    }
    return found;
}

bool PlaceIndex::qualifies(std::uint32_t place, const std::vector<std::string>& qualifierWords) const
{
    const auto placeRecord = record<PlaceRecord>(places, place);
    const auto area = placeRecord ? record<AreaRecord>(areas, placeRecord->area) : std::nullopt;
    const std::string_view regions = area ? text(area->regionWords) : std::string_view();
    // The words may come in any order and may be shortened, but each must begin some word of the
    // region. A place without an area has no region words and fails any qualifier.
    return std::ranges::all_of(
        qualifierWords, [&](const std::string& word) { return beginsAWordOf(regions, word); });
}

std::optional<std::size_t> PlaceIndex::nearest(double latitude, double longitude, double maxKilometers) const
{
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !(maxKilometers >= 0.0)) {
        return std::nullopt;
    }
    // Only places within the band of latitudes that the distance allows can be near enough.
    const double band = maxKilometers / kilometersPerDegreeOfLatitude + 1e-9;
    std::size_t low = 0;
    std::size_t high = m_latitudeCount;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (record<LatitudeRecord>(latitudes, middle)->latitude < latitude - band) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    std::optional<std::size_t> best;
    // Starting from the maximum makes the limit inclusive: a place at exactly that distance is
    // accepted while nothing better is known.
    double bestDistance = maxKilometers;
    for (std::size_t number = low; number < m_latitudeCount; ++number) {
        const auto candidate = *record<LatitudeRecord>(latitudes, number);
        // The latitudes are sorted, so the first one above the band ends the scan; the negated
        // form also stops at a NaN.
        if (!(candidate.latitude <= latitude + band)) {
            break;
        }
        const double distance = distanceKilometers(latitude, longitude, candidate.latitude, candidate.longitude);
        // At equal distances the lower place number wins, so the result does not depend on the
        // order within the section.
        if (distance > bestDistance || (distance == bestDistance && best && candidate.place >= *best)) {
            continue;
        }
        const auto placeRecord = record<PlaceRecord>(places, candidate.place);
        // The best distance shrinks only after the zone test; otherwise an unusable place could
        // shut out a usable one slightly farther away.
        if (placeRecord && zoneKept(placeRecord->zone)) {
            best = candidate.place;
            bestDistance = distance;
        }
    }
    return best;
}

double PlaceIndex::distanceKilometers(double latitudeA, double longitudeA, double latitudeB, double longitudeB)
{
    const double phiA = toRadians(latitudeA);
    const double phiB = toRadians(latitudeB);
    const double sinHalfPhi = std::sin((phiB - phiA) / 2.0);
    // The sine is squared below, so crossing the 180-degree meridian needs no special case: from
    // 179 to -179 the half difference is -179 degrees, whose squared sine equals that of 1 degree.
    const double sinHalfLambda = std::sin(toRadians(longitudeB - longitudeA) / 2.0);
    const double h = sinHalfPhi * sinHalfPhi + std::cos(phiA) * std::cos(phiB) * sinHalfLambda * sinHalfLambda;
    // For nearly opposite points rounding can lift the root just above 1, where `asin` would give
    // NaN.
    return 2.0 * earthRadiusKilometers * std::asin(std::min(1.0, std::sqrt(h)));
}

std::vector<std::string> PlaceIndex::languageCandidates(std::string_view language)
{
    // Cuts off an encoding or modifier and unifies the separator: "pt-BR.UTF-8" becomes "pt_BR",
    // and the candidates are "pt_BR" and "pt".
    std::string name(language.substr(0, language.find_first_of(".@")));
    for (auto& character : name) {
        if (character == '-') {
            character = '_';
        }
    }
    std::vector<std::string> candidates;
    if (name.empty()) {
        // Without candidates `open` selects no translation runs, and `translated` gives its
        // fallback texts.
        return candidates;
    }
    candidates.push_back(name);
    if (const auto separator = name.find('_'); separator != std::string::npos && separator > 0) {
        // The cut is at the first separator, so "zh_Hant_TW" falls back directly to "zh" and does
        // not try "zh_Hant".
        candidates.push_back(name.substr(0, separator));
    }
    return candidates;
}

} // namespace kestrivalon
