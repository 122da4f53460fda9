#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// The layout of the place index file, shared by the program that writes it at build time and the
// reader that searches it mapped. Every record is a plain struct of fixed-width fields, written in
// the byte order of the machine that builds it (the header says which) and read by copying it out
// of the mapped bytes, so no field is ever read misaligned. Texts are UTF-8 runs in the text
// section, named by offset and length; nothing is terminated.
namespace kestrivalon::placeindex {

inline constexpr std::array<char, 8> magic{'K', 'S', 'T', 'P', 'L', 'A', 'C', 'E'};
inline constexpr std::uint32_t version = 1;
inline constexpr std::uint32_t byteOrderMark = 0x01020304;
inline constexpr std::uint32_t none = 0xffffffff;

enum Section : std::uint32_t {
    // UTF-8 texts: names, zones, region words and the search keys in key order.
    texts,
    // `PlaceRecord`s; a place's number is its position here.
    places,
    // `AreaRecord`s: one per country and first-level division (or the country alone).
    areas,
    // `CountryRecord`s.
    countries,
    // `ZoneRecord`s: the zones the places name.
    zones,
    // `EntryRecord`s in order of their keys, then later words after whole names, then place.
    entries,
    // `LatitudeRecord`s in order of latitude, for the nearest place.
    latitudes,
    // `LanguageRecord`s in order of their codes.
    languages,
    // `TranslationRecord`s: each language's run in order of subject.
    translations,
    // `PrefixRecord`s in order of their texts: the answers to the shortest queries, worked out
    // when the file is written.
    prefixes,
    // Place numbers, each prefix's run best first.
    prefixPlaces,
    sectionCount,
};

struct TextRef {
    std::uint32_t offset;
    std::uint32_t length;
};

struct SectionRef {
    std::uint64_t offset;
    std::uint64_t size;
};

struct Header {
    std::array<char, 8> magic;
    std::uint32_t version;
    std::uint32_t byteOrder;
    std::array<SectionRef, sectionCount> sections;
};

struct PlaceRecord {
    double latitude;
    double longitude;
    // The name in English, or as the place writes it where English has none.
    TextRef name;
    std::uint32_t population;
    std::uint32_t area;
    std::uint16_t country;
    std::uint16_t zone;
    std::uint32_t reserved;
};

struct AreaRecord {
    // The division's English name; empty for a country's places outside any known division.
    TextRef name;
    // The folded words of the country code and of every name of the division and the country,
    // sorted, without repeats, joined with single blanks: what a qualifier after a comma matches.
    TextRef regionWords;
    std::uint32_t country;
    std::uint32_t reserved;
};

struct CountryRecord {
    std::array<char, 2> code;
    std::uint16_t reserved;
    std::uint32_t reserved2;
    TextRef name;
};

struct ZoneRecord {
    TextRef name;
    std::uint32_t places;
    std::uint32_t reserved;
};

struct EntryRecord {
    std::uint32_t keyOffset;
    std::uint32_t place;
    // The place's population and zone, repeated here so that ranking a query's matches and
    // leaving out places of a dropped zone read the entries alone.
    std::uint32_t population;
    std::uint16_t zone;
    std::uint8_t keyLength;
    // The key is a later word of a spelling, not its beginning.
    std::uint8_t laterWord;
};

struct LatitudeRecord {
    double latitude;
    double longitude;
    std::uint32_t place;
    std::uint32_t reserved;
};

struct LanguageRecord {
    // A catalogue language such as "de", "pt_BR" or "ar".
    TextRef code;
    std::uint32_t first;
    std::uint32_t count;
};

// Subjects are numbered places first, then areas, then countries.
struct TranslationRecord {
    std::uint32_t subject;
    TextRef text;
};

// A folded query of a character or two that begins so many keys that scanning them all would take
// milliseconds ("m", "sa"), with its best places as a search without qualifiers ranks them.
struct PrefixRecord {
    TextRef text;
    std::uint32_t first;
    std::uint16_t count;
    // The run holds every place the prefix finds, not only the best.
    std::uint16_t complete;
};

// The most places a prefix's run holds.
inline constexpr std::size_t prefixPlaceCount = 16;

// The longest key an entry can hold; longer spellings are not searchable (none is near it).
inline constexpr std::size_t longestKey = 255;

template <typename Record>
concept FileRecord = std::is_trivially_copyable_v<Record> && std::has_unique_object_representations_v<Record>;

static_assert(FileRecord<Header> && FileRecord<AreaRecord> && FileRecord<CountryRecord> && FileRecord<ZoneRecord>
    && FileRecord<EntryRecord> && FileRecord<LanguageRecord> && FileRecord<TranslationRecord>
    && FileRecord<PrefixRecord>);
static_assert(sizeof(PlaceRecord) == 40 && sizeof(EntryRecord) == 16 && sizeof(LatitudeRecord) == 24
    && sizeof(TranslationRecord) == 12 && sizeof(Header) == 16 + 16 * sectionCount);

} // namespace kestrivalon::placeindex
