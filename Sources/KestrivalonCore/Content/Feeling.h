#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Content/HadithReference.h"
#include "Content/VerseRange.h"
#include "Support/Json.h"

namespace kestrivalon {

// One Quran passage chosen for a feeling.
struct FeelingPassage {
    std::string id;
    VerseRange ref;
    std::optional<std::string> note;
    std::optional<std::string> reviewedBy;
    // Free text, never parsed.
    std::optional<std::string> reviewedAt;

    Json toJson() const;
    static FeelingPassage fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const FeelingPassage&, const FeelingPassage&) = default;
};

// A dua that goes with a feeling: from the Quran, from a hadith, or both.
struct RelatedDua {
    std::string id;
    std::string title;
    std::optional<VerseRange> ref;
    std::optional<HadithReference> source;
    std::optional<std::string> reviewedBy;

    Json toJson() const;
    static RelatedDua fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const RelatedDua&, const RelatedDua&) = default;
};

// One feeling of the Quran-for-feelings page.
struct Feeling {
    std::string id;
    // The short English name; the pages translate it.
    std::string title;
    std::string heading;
    std::string symbol;
    // English words and short phrases that point to this feeling.
    std::optional<std::vector<std::string>> keywords;
    // Further keywords by lower-case base language code ("ru"), added to the English ones.
    std::optional<std::map<std::string, std::vector<std::string>>> keywordsByLanguage;
    std::vector<FeelingPassage> passages;
    std::optional<RelatedDua> dua;

    // The keywords the matcher looks for in a language: the English ones, followed by those
    // of the code's base language when it is not English. A region never takes part: "pt-BR"
    // looks up "pt", while "pt_BR" is looked up whole, as "pt_br".
    std::vector<std::string> keywordsFor(std::optional<std::string_view> language) const;

    Json toJson() const;
    static Feeling fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const Feeling&, const Feeling&) = default;
};

// The whole of "feelings.json".
struct FeelingsFile {
    std::int64_t version = 1;
    std::vector<Feeling> feelings;

    Json toJson() const;
    static FeelingsFile fromJson(const Json& value, const CodingPath& path = {});
};

} // namespace kestrivalon
