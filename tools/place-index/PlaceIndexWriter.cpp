#include "PlaceIndexWriter.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include "Location/PlaceIndex.h"
#include "Location/PlaceIndexLayout.h"
#include "Support/InParallel.h"

namespace kestrivalon {

namespace {

using namespace placeindex;

// The text section, each distinct text written once.
class Texts {
public:
    TextRef add(std::string_view text)
    {
        if (const auto found = m_written.find(std::string(text)); found != m_written.end()) {
            return found->second;
        }
        const TextRef reference = append(text);
        m_written.emplace(std::string(text), reference);
        return reference;
    }

    // Appends without looking for an earlier copy (the keys, written once each in key order).
    TextRef append(std::string_view text)
    {
        if (m_bytes.size() + text.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw std::runtime_error("the texts of the place index do not fit in 4 GB");
        }
        const TextRef reference{static_cast<std::uint32_t>(m_bytes.size()), static_cast<std::uint32_t>(text.size())};
        m_bytes += text;
        return reference;
    }

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    std::unordered_map<std::string, TextRef> m_written;
};

template <typename Record>
void appendRecords(std::string& file, const std::vector<Record>& records)
{
    const auto* first = reinterpret_cast<const char*>(records.data());
    file.append(first, records.size() * sizeof(Record));
}

std::string areaKey(const PlaceTable::Place& place)
{
    return place.areaCode.empty() ? std::string() : place.countryCode + "." + place.areaCode;
}

std::string_view englishName(const PlaceTable& table, std::string_view key)
{
    const auto found = key.empty() ? table.englishNames.end() : table.englishNames.find(key);
    return found == table.englishNames.end() ? std::string_view() : std::string_view(found->second);
}

// Every language's name for a key, in the catalogues' order.
std::vector<std::string_view> namesIn(const PlaceTable& table, std::string_view key)
{
    std::vector<std::string_view> names;
    if (key.empty()) {
        return names;
    }
    for (const auto& [language, catalogue] : table.catalogues) {
        if (const auto* name = catalogue.find(key)) {
            names.push_back(*name);
        }
    }
    return names;
}

// The script a language is written in ("ar" and "fa": Arabic, "tr": Latin, "tg": Cyrillic), or
// nothing for a language written in more than one (Japanese) or unknown to ICU.
std::optional<UScriptCode> scriptOf(std::string_view language)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(std::string(language).c_str());
    locale.addLikelySubtags(status);
    if (U_FAILURE(status) || *locale.getScript() == '\0') {
        return std::nullopt;
    }
    UScriptCode codes[4];
    const int count = uscript_getCode(locale.getScript(), codes, 4, &status);
    if (U_FAILURE(status) || count != 1 || codes[0] == USCRIPT_JAPANESE || codes[0] == USCRIPT_KOREAN
        || codes[0] == USCRIPT_SIMPLIFIED_HAN || codes[0] == USCRIPT_TRADITIONAL_HAN) {
        return std::nullopt;
    }
    return codes[0];
}

// Whether every letter of the name is of the script. A catalogue gives a language one name per key,
// and some of them are another language's name or a transliteration that GeoNames tags with the
// language: Wales as "Galas" and Asir as "Minţaqat ‘Asīr" in Arabic, Shahrisabz in Cyrillic in
// Uzbek. Shown as the language's name they read as a foreign word; the English name is the better
// fallback.
bool isWrittenIn(std::string_view name, UScriptCode script)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    for (std::int32_t offset = 0; offset < length;) {
        UChar32 character = 0;
        U8_NEXT(bytes, offset, length, character);
        if (character < 0) {
            return false;
        }
        if (u_isalpha(character) && !uscript_hasScript(character, script)) {
            return false;
        }
    }
    return true;
}

bool isDisplayLanguage(const PlaceTable& table, std::string_view language)
{
    return table.displayLanguages.empty() || table.displayLanguages.contains(language)
        || table.displayLanguages.contains(language.substr(0, language.find('_')));
}

// Every language's name of each place, matched by the places' keys: the catalogues hold millions
// of entries, so each is looked up once rather than each place in every catalogue.
std::vector<std::vector<std::string_view>> placeNames(const PlaceTable& table)
{
    std::unordered_map<std::string_view, std::uint32_t> byKey;
    for (std::uint32_t place = 0; place < table.places.size(); ++place) {
        if (!table.places[place].key.empty()) {
            byKey.emplace(table.places[place].key, place);
        }
    }
    std::vector<std::vector<std::string_view>> names(table.places.size());
    for (const auto& [language, catalogue] : table.catalogues) {
        for (const auto& entry : catalogue.entries()) {
            if (const auto found = byKey.find(entry.original); found != byKey.end()) {
                names[found->second].push_back(entry.translation);
            }
        }
    }
    return names;
}

// A place's folded spellings, sorted and without repeats.
std::vector<std::string> foldedKeys(const PlaceTable::Place& place, const std::vector<std::string_view>& names)
{
    std::vector<std::string_view> spellings{place.name};
    spellings.insert(spellings.end(), place.spellings.begin(), place.spellings.end());
    spellings.insert(spellings.end(), names.begin(), names.end());
    // Many languages write a name alike: each spelling is folded once.
    std::ranges::sort(spellings);
    spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());
    std::vector<std::string> keys;
    for (const auto spelling : spellings) {
        std::string key = PlaceIndex::fold(spelling);
        if (!key.empty() && key.size() <= longestKey) {
            keys.push_back(std::move(key));
        }
    }
    std::ranges::sort(keys);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

struct Key {
    std::string_view text;
    std::uint32_t place;
    bool laterWord;
};

// The length in bytes of the first `characters` code points of a UTF-8 text, or nothing when it
// has fewer.
std::optional<std::size_t> leadingBytes(std::string_view text, std::size_t characters)
{
    std::size_t seen = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if ((static_cast<unsigned char>(text[position]) & 0xc0) != 0x80 && seen++ == characters) {
            return position;
        }
    }
    return seen == characters ? std::optional(text.size()) : std::nullopt;
}

// Prefixes of one and two characters that begin more than `threshold` entries, in
// order of their texts, each with its text in the text section (where a key that it begins has
// it already).
std::map<std::string_view, TextRef> busyPrefixes(
    const std::vector<Key>& keys, const std::vector<EntryRecord>& entries, std::size_t threshold)
{
    std::map<std::string_view, TextRef> busy;
    for (const std::size_t characters : {1, 2}) {
        std::string_view current;
        std::size_t first = 0;
        const auto close = [&](std::size_t end) {
            if (!current.empty() && end - first > threshold) {
                busy.emplace(current, TextRef{entries[first].keyOffset, static_cast<std::uint32_t>(current.size())});
            }
        };
        for (std::size_t number = 0; number < keys.size(); ++number) {
            const auto length = leadingBytes(keys[number].text, characters);
            const std::string_view prefix = length ? keys[number].text.substr(0, *length) : std::string_view();
            if (prefix != current) {
                close(number);
                current = prefix;
                first = number;
            }
        }
        close(keys.size());
    }
    return busy;
}

} // namespace

std::string writePlaceIndex(const PlaceTable& table)
{
    if (table.places.size() >= none / 2) {
        throw std::runtime_error("too many places for one index");
    }
    Texts strings;

    // Zones, countries and divisions, numbered in name order so that the file does not depend on
    // the order of the table.
    std::map<std::string_view, std::uint32_t> zoneNumbers;
    std::map<std::string_view, std::uint32_t> countryNumbers;
    std::map<std::pair<std::string_view, std::string>, std::uint32_t> areaNumbers;
    for (const auto& place : table.places) {
        zoneNumbers.emplace(place.timeZone, 0);
        countryNumbers.emplace(place.countryCode, 0);
        areaNumbers.emplace(std::pair<std::string_view, std::string>(place.countryCode, areaKey(place)), 0);
    }
    if (zoneNumbers.size() > std::numeric_limits<std::uint16_t>::max()
        || countryNumbers.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::runtime_error("too many zones or countries for one index");
    }
    std::uint32_t number = 0;
    for (auto& [zone, zoneNumber] : zoneNumbers) {
        zoneNumber = number++;
    }
    number = 0;
    std::vector<CountryRecord> countryRecords;
    for (auto& [code, countryNumber] : countryNumbers) {
        countryNumber = number++;
        CountryRecord record{};
        record.code = {' ', ' '};
        std::copy_n(code.begin(), std::min<std::size_t>(code.size(), 2), record.code.begin());
        record.name = strings.add(englishName(table, code));
        countryRecords.push_back(record);
    }
    number = 0;
    std::vector<AreaRecord> areaRecords;
    for (auto& [area, areaNumber] : areaNumbers) {
        areaNumber = number++;
        const auto& [countryCode, key] = area;
        // What a qualifier after a comma may match: the country code and every name of the
        // division and the country.
        std::string regionText(countryCode);
        for (const std::string_view areaOrCountry : {std::string_view(key), countryCode}) {
            regionText += ' ';
            regionText += englishName(table, areaOrCountry);
            for (const auto name : namesIn(table, areaOrCountry)) {
                regionText += ' ';
                regionText += name;
            }
        }
        std::vector<std::string> words;
        const std::string folded = PlaceIndex::fold(regionText);
        for (std::size_t start = 0; start < folded.size();) {
            const std::size_t end = std::min(folded.find(' ', start), folded.size());
            words.push_back(folded.substr(start, end - start));
            start = end + 1;
        }
        std::ranges::sort(words);
        words.erase(std::unique(words.begin(), words.end()), words.end());
        std::string joined;
        for (const auto& word : words) {
            joined += joined.empty() ? "" : " ";
            joined += word;
        }
        AreaRecord record{};
        record.name = strings.add(englishName(table, key));
        record.regionWords = strings.add(joined);
        record.country = countryNumbers.at(countryCode);
        areaRecords.push_back(record);
    }

    std::vector<ZoneRecord> zoneRecords(zoneNumbers.size());
    std::vector<PlaceRecord> placeRecords;
    std::vector<LatitudeRecord> latitudeRecords;
    placeRecords.reserve(table.places.size());
    for (const auto& place : table.places) {
        PlaceRecord record{};
        record.latitude = place.latitude;
        record.longitude = place.longitude;
        record.name = strings.add(place.name);
        record.population = place.population;
        record.area = areaNumbers.at({place.countryCode, areaKey(place)});
        record.country = static_cast<std::uint16_t>(countryNumbers.at(place.countryCode));
        record.zone = static_cast<std::uint16_t>(zoneNumbers.at(place.timeZone));
        ++zoneRecords[record.zone].places;
        latitudeRecords.push_back(
            {place.latitude, place.longitude, static_cast<std::uint32_t>(placeRecords.size()), 0});
        placeRecords.push_back(record);
    }
    for (const auto& [zone, zoneNumber] : zoneNumbers) {
        zoneRecords[zoneNumber].name = strings.add(zone);
    }
    std::ranges::stable_sort(latitudeRecords, {}, &LatitudeRecord::latitude);

    // Translations for display: a place's, a division's or a country's name in a display language
    // where it differs from the English one and is written in the language's script.
    std::vector<LanguageRecord> languageRecords;
    std::vector<TranslationRecord> translationRecords;
    for (const auto& [language, catalogue] : table.catalogues) {
        if (!isDisplayLanguage(table, language)) {
            continue;
        }
        LanguageRecord languageRecord{strings.add(language), static_cast<std::uint32_t>(translationRecords.size()), 0};
        const std::optional<UScriptCode> script = scriptOf(language);
        const auto translate = [&](std::uint32_t subject, std::string_view key, std::string_view english) {
            const auto* name = key.empty() ? nullptr : catalogue.find(key);
            if (name != nullptr && *name != english && (!script || isWrittenIn(*name, *script))) {
                translationRecords.push_back({subject, strings.add(*name)});
            }
        };
        std::uint32_t subject = 0;
        for (const auto& place : table.places) {
            translate(subject++, place.key, place.name);
        }
        for (const auto& [area, areaNumber] : areaNumbers) {
            translate(subject++, area.second, englishName(table, area.second));
        }
        for (const auto& [code, countryNumber] : countryNumbers) {
            translate(subject++, code, englishName(table, code));
        }
        languageRecord.count = static_cast<std::uint32_t>(translationRecords.size()) - languageRecord.first;
        languageRecords.push_back(languageRecord);
    }

    // The keys: every folded spelling, and each later word of it to its end. Folding is most of
    // the work, and the places do not depend on one another.
    const auto names = placeNames(table);
    std::vector<std::vector<std::string>> keys(table.places.size());
    inParallel(table.places.size(), [&](std::size_t place) { keys[place] = foldedKeys(table.places[place], names[place]); });
    std::vector<Key> allKeys;
    for (std::uint32_t place = 0; place < keys.size(); ++place) {
        for (const std::string& key : keys[place]) {
            const std::string_view text(key);
            allKeys.push_back({text, place, false});
            for (std::size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', blank + 1)) {
                allKeys.push_back({text.substr(blank + 1), place, true});
            }
        }
    }
    std::ranges::sort(allKeys, [](const Key& lhs, const Key& rhs) {
        return std::tie(lhs.text, lhs.laterWord, lhs.place) < std::tie(rhs.text, rhs.laterWord, rhs.place);
    });
    allKeys.erase(std::unique(allKeys.begin(), allKeys.end(),
                      [](const Key& lhs, const Key& rhs) {
                          return lhs.text == rhs.text && lhs.place == rhs.place && lhs.laterWord == rhs.laterWord;
                      }),
        allKeys.end());
    std::vector<EntryRecord> entryRecords;
    entryRecords.reserve(allKeys.size());
    TextRef previous{0, 0};
    std::string_view previousText;
    for (const auto& key : allKeys) {
        // Equal keys sit side by side: the text is written once, in key order, so that a query's
        // entries and their keys are each one run of the file.
        if (entryRecords.empty() || key.text != previousText) {
            previous = strings.append(key.text);
            previousText = key.text;
        }
        const auto& place = placeRecords[key.place];
        entryRecords.push_back({previous.offset, key.place, place.population, place.zone,
            static_cast<std::uint8_t>(key.text.size()), static_cast<std::uint8_t>(key.laterWord ? 1 : 0)});
    }

    // The file: the header, then each section at a multiple of 8 bytes.
    Header header{};
    header.magic = magic;
    header.version = version;
    header.byteOrder = byteOrderMark;
    std::string file(sizeof(Header), '\0');
    const auto section = [&](Section which, const auto& write) {
        file.resize((file.size() + 7) / 8 * 8, '\0');
        const std::size_t offset = file.size();
        write();
        header.sections[which] = {offset, file.size() - offset};
    };
    section(texts, [&] { file += strings.bytes(); });
    section(places, [&] { appendRecords(file, placeRecords); });
    section(areas, [&] { appendRecords(file, areaRecords); });
    section(countries, [&] { appendRecords(file, countryRecords); });
    section(zones, [&] { appendRecords(file, zoneRecords); });
    section(entries, [&] { appendRecords(file, entryRecords); });
    section(latitudes, [&] { appendRecords(file, latitudeRecords); });
    section(languages, [&] { appendRecords(file, languageRecords); });
    section(translations, [&] { appendRecords(file, translationRecords); });
    header.sections[prefixes] = header.sections[prefixPlaces] = {file.size(), 0};
    std::memcpy(file.data(), &header, sizeof(header));

    // The answers to the shortest queries come from the index itself, so that they are exactly
    // what its search gives; they are added at the end.
    const auto busy = busyPrefixes(allKeys, entryRecords, table.prefixEntryThreshold);
    const PlaceIndex index = PlaceIndex::open(file, "", [](std::string_view) { return true; });
    std::vector<PrefixRecord> prefixRecords;
    std::vector<std::uint32_t> prefixPlaceNumbers;
    for (const auto& [text, reference] : busy) {
        auto best = index.search(text, prefixPlaceCount + 1);
        const bool complete = best.size() <= prefixPlaceCount;
        best.resize(std::min(best.size(), prefixPlaceCount));
        prefixRecords.push_back({reference, static_cast<std::uint32_t>(prefixPlaceNumbers.size()),
            static_cast<std::uint16_t>(best.size()), static_cast<std::uint16_t>(complete ? 1 : 0)});
        for (const auto place : best) {
            prefixPlaceNumbers.push_back(static_cast<std::uint32_t>(place));
        }
    }
    section(prefixes, [&] { appendRecords(file, prefixRecords); });
    section(prefixPlaces, [&] { appendRecords(file, prefixPlaceNumbers); });
    std::memcpy(file.data(), &header, sizeof(header));
    return file;
}

} // namespace kestrivalon
