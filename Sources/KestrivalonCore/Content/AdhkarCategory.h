#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Content/HadithReference.h"
#include "Content/VerseRange.h"
#include "Support/Json.h"
#include "Support/RawValue.h"

namespace kestrivalon {

// The Arabic wording of a hadith.
struct HadithArabic {
    enum class Kind {
        // A dua to recite.
        dua,
        // The words of a hadith that say what to do, not a dua to recite.
        words,
    };

    std::string text;
    Kind kind = Kind::dua;

    Json toJson() const;
    static HadithArabic fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const HadithArabic&, const HadithArabic&) = default;
};

template <>
struct RawValues<HadithArabic::Kind> {
    static constexpr std::array cases{
        std::pair{HadithArabic::Kind::dua, std::string_view("dua")},
        std::pair{HadithArabic::Kind::words, std::string_view("words")},
    };
};

// One dhikr or dua of a category.
struct AdhkarItem {
    // How the item is shown and used; derived from the item, never stored.
    struct Kind {
        enum class Case { tasbih, quran, link };
        Case value = Case::link;
        // The preset the tasbih counts with (`tasbih` only; may be empty).
        std::string tasbihPreset;
    };

    std::string id;
    std::string title;
    // Non-empty for a Quran item.
    std::vector<VerseRange> refs;
    // The target of the day's counter; written "repeat" in the file.
    std::int64_t repeatCount = 1;
    std::optional<std::string> when;
    std::optional<HadithReference> source;
    std::optional<std::string> tasbih;
    std::optional<HadithArabic> arabic;
    // Absent while nobody has reviewed the item.
    std::optional<std::string> reviewedBy;

    // Quran when there are verses, whatever else is set; then tasbih when a preset is named;
    // else a link to the hadith.
    Kind kind() const;

    Json toJson() const;
    static AdhkarItem fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const AdhkarItem&, const AdhkarItem&) = default;
};

// A category of the adhkar and duas page.
struct AdhkarCategory {
    std::string id;
    std::string title;
    std::string symbol;
    std::vector<AdhkarItem> items;

    Json toJson() const;
    static AdhkarCategory fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const AdhkarCategory&, const AdhkarCategory&) = default;
};

// The whole of "adhkar.json".
struct AdhkarFile {
    std::int64_t version = 1;
    std::vector<AdhkarCategory> categories;

    Json toJson() const;
    static AdhkarFile fromJson(const Json& value, const CodingPath& path = {});
};

} // namespace kestrivalon
