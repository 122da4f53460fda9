#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Location/GazetteerPlace.h"
#include "Location/PlaceIndexLayout.h"

namespace kestrivalon {

// The gazetteer's search index, searched in place in the bytes of the index file that the build
// writes (see `PlaceIndexWriter`): every spelling of every place is folded there once (case,
// accents, Turkish dotless i, Arabic tatweel) and sorted, so that a typed query is a binary search
// and a scan of the keys it begins. Opening checks the header and the sections' bounds and
// resolves the few hundred zones; nothing else is read until a query needs it, and every offset
// read from the file is checked before use, so a damaged file gives missing places, never a read
// outside it. Immutable once opened: a worker thread may open it and hand it over whole.
class PlaceIndex {
public:
    // Whether the system's tz database has a zone of that name.
    using ZoneCheck = std::function<bool(std::string_view)>;

    // A zone the gazetteer names that the system's database lacks, and what became of it.
    struct ZoneRepair {
        std::string zone;
        // The current name it was mapped to; nothing when its places were dropped.
        std::optional<std::string> replacement;
        std::size_t cities = 0;
        friend bool operator==(const ZoneRepair&, const ZoneRepair&) = default;
    };

    // Opens the index in `bytes`, which `keeper` keeps alive (a mapping, or a string) for the
    // index's life. `language` is a locale name such as "de_DE", "pt-BR" or "ar": places,
    // divisions and countries are named in it where the index has a translation. Places whose
    // zone the database lacks get the zone's current name from a table of renamed and merged zones
    // when the database has that one, and are left out otherwise, so that every place found
    // carries a zone that exists. Throws `std::runtime_error`, its message saying what is wrong,
    // when the bytes are not a whole index file.
    static PlaceIndex open(std::span<const std::byte> bytes, std::shared_ptr<const void> keeper,
        std::string_view language, const ZoneCheck& zoneExists);
    // The same with the system's tz database.
    static PlaceIndex open(
        std::span<const std::byte> bytes, std::shared_ptr<const void> keeper, std::string_view language);
    // The same over bytes held in a string (tests and tools).
    static PlaceIndex open(std::string bytes, std::string_view language, const ZoneCheck& zoneExists);

    // The text as the index compares it: search words joined with single blanks.
    static std::string fold(std::string_view text);

    // Up to `limit` places for a typed query, best first. The text before the first comma is
    // matched against the names: a whole name equal to it, then a name beginning with it, then
    // a later word of a name beginning with it; within each rank the larger population comes
    // first, then the English name and the index's order, so the order never varies. Each word
    // after the comma must begin a word of the place's division, country or country code.
    std::vector<std::size_t> search(std::string_view query, std::size_t limit) const;

    // The place nearest to the coordinate within `maxKilometers` (great-circle distance).
    std::optional<std::size_t> nearest(double latitude, double longitude, double maxKilometers) const;

    // The place, named in the display language.
    GazetteerPlace place(std::size_t index) const;
    std::size_t size() const { return m_placeCount; }
    // Zones that were mapped or dropped while opening, in name order.
    const std::vector<ZoneRepair>& zoneRepairs() const { return m_zoneRepairs; }

    // Kilometres between two coordinates on the mean Earth sphere.
    static double distanceKilometers(double latitudeA, double longitudeA, double latitudeB, double longitudeB);
    // The catalogue languages to try for a locale name, most specific first: "pt-BR.UTF-8" gives
    // "pt_BR" and "pt".
    static std::vector<std::string> languageCandidates(std::string_view language);

private:
    PlaceIndex() = default;

    template <typename Record>
    std::optional<Record> record(placeindex::Section section, std::size_t index) const;
    std::string_view text(placeindex::TextRef reference) const;
    std::string_view entryKey(const placeindex::EntryRecord& entry) const;
    // The display language's text for a subject, or `fallback`.
    std::string_view translated(std::uint32_t subject, placeindex::TextRef fallback) const;
    bool qualifies(std::uint32_t place, const std::vector<std::string>& qualifierWords) const;
    // The answer to a query without qualifiers from the file's table of short prefixes, when it
    // has the query and enough places for the limit.
    std::optional<std::vector<std::size_t>> prefixAnswer(std::string_view name, std::size_t limit) const;
    bool zoneKept(std::uint16_t zone) const { return zone < m_zones.size() && m_zones[zone].has_value(); }

    std::shared_ptr<const void> m_keeper;
    std::span<const std::byte> m_bytes;
    std::array<placeindex::SectionRef, placeindex::sectionCount> m_sections{};
    std::size_t m_placeCount = 0;
    std::size_t m_areaCount = 0;
    std::size_t m_countryCount = 0;
    std::size_t m_entryCount = 0;
    std::size_t m_latitudeCount = 0;
    // What each zone of the file became: itself, its current name, or nothing.
    std::vector<std::optional<std::string>> m_zones;
    std::vector<ZoneRepair> m_zoneRepairs;
    // The display language's runs of translations, most specific first: first record and count.
    std::vector<std::pair<std::size_t, std::size_t>> m_translationRuns;
};

} // namespace kestrivalon
