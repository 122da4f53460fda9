#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Location/GazetteerCity.h"

namespace kestrivalon {

// The gazetteer's search index: every spelling of every city folded once (case, accents,
// Turkish dotless i, Arabic tatweel), so that a typed query is a binary search and a scan of
// the names it begins, never a fold of the whole list. Immutable once built, so the worker
// thread that builds it can hand it to the main thread whole.
class PlaceIndex {
public:
    // Whether the system's tz database has a zone of that name.
    using ZoneCheck = std::function<bool(std::string_view)>;

    // A zone the gazetteer names that the system's database lacks, and what became of it.
    struct ZoneRepair {
        std::string zone;
        // The current name it was mapped to; nothing when its cities were dropped.
        std::optional<std::string> replacement;
        std::size_t cities = 0;
        friend bool operator==(const ZoneRepair&, const ZoneRepair&) = default;
    };

    // Cities whose zone the database lacks get the zone's current name from a table of renamed
    // and merged zones when the database has that one, and are dropped otherwise, so that every
    // place of the index carries a zone that exists.
    static PlaceIndex build(std::vector<GazetteerCity> cities, const ZoneCheck& zoneExists);
    // The same with the system's tz database.
    static PlaceIndex build(std::vector<GazetteerCity> cities);

    // The text as the index compares it: search words joined with single blanks.
    static std::string fold(std::string_view text);

    // Up to `limit` places for a typed query, best first. The text before the first comma is
    // matched against the names: a whole name equal to it, then a name beginning with it, then
    // a later word of a name beginning with it; within each rank the larger population comes
    // first, then the name and the gazetteer's order, so the order never varies. Each word after
    // the comma must begin a word of the place's state, country or country code.
    std::vector<std::size_t> search(std::string_view query, std::size_t limit) const;

    // The place nearest to the coordinate within `maxKilometers` (great-circle distance).
    std::optional<std::size_t> nearest(double latitude, double longitude, double maxKilometers) const;

    const GazetteerPlace& place(std::size_t index) const { return m_places[index]; }
    std::size_t size() const { return m_places.size(); }
    // Zones that were mapped or dropped while building, in name order.
    const std::vector<ZoneRepair>& zoneRepairs() const { return m_zoneRepairs; }
    // The bytes the index holds on the heap (an estimate from the containers' capacities).
    std::size_t memoryBytes() const;

    // Kilometres between two coordinates on the mean Earth sphere.
    static double distanceKilometers(double latitudeA, double longitudeA, double latitudeB, double longitudeB);

private:
    // One searchable key: a folded spelling, or the part of it from a later word on.
    struct Entry {
        std::uint32_t offset;
        std::uint32_t place;
        std::uint16_t length;
        bool laterWord;
    };

    std::string_view key(const Entry& entry) const { return {m_keys.data() + entry.offset, entry.length}; }
    bool qualifies(std::size_t place, const std::vector<std::string>& qualifierWords) const;

    std::vector<GazetteerPlace> m_places;
    // Folded state, country and country code of each place, for qualifiers.
    std::vector<std::string> m_regions;
    std::string m_keys;
    std::vector<Entry> m_entries;
    // Place numbers in order of latitude, for the nearest place.
    std::vector<std::uint32_t> m_byLatitude;
    std::vector<ZoneRepair> m_zoneRepairs;
};

} // namespace kestrivalon
