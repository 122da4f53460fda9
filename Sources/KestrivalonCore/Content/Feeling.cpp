/*
 * Reads and writes the feelings catalogue as JSON and gathers the keywords that belong to a
 * feeling in a given language. Reading runs from the file record down through feelings to their
 * passages and dua, passing the JSON path along at each level. Required members go through one
 * reader and optional ones through another, and the writers mirror that split with the same key
 * names.
 */
#include "Content/Feeling.h"

#include "Content/LanguageCode.h"
#include "Support/JsonHelpers.h"

namespace kestrivalon {

namespace {

// Builds the table from an object whose member names are language codes and whose values are
// string lists. The names are kept as written, while keywordsFor looks up a lower-cased code, so
// an entry under "RU" would not be found for Russian; "ru" would.
std::map<std::string, std::vector<std::string>> readKeywordTable(const Json& value, const CodingPath& path)
{
    json::requireObject(value, path);
    std::map<std::string, std::vector<std::string>> table;
    for (const auto& [language, keywords] : value.items()) {
        // The path is extended by the language, so each list is read under its own place in the
        // document.
        table.emplace(language, json::readArray(keywords, path / language, json::string));
    }
    return table;
}

} // namespace

Json FeelingPassage::toJson() const
{
    Json object{{"id", id}, {"ref", ref.toJson()}};
    json::setOptional(object, "note", note);
    json::setOptional(object, "reviewed_by", reviewedBy);
    json::setOptional(object, "reviewed_at", reviewedAt);
    return object;
}

FeelingPassage FeelingPassage::fromJson(const Json& value, const CodingPath& path)
{
    // Filled by position: the members must stay in the order in which the struct declares them,
    // since the three optional strings at the end would swap without a compile error.
    return FeelingPassage{
        json::readMember(value, "id", path, json::string),
        json::readMember(value, "ref", path, json::record<VerseRange>),
        json::readOptionalMember(value, "note", path, json::string),
        json::readOptionalMember(value, "reviewed_by", path, json::string),
        json::readOptionalMember(value, "reviewed_at", path, json::string),
    };
}

Json RelatedDua::toJson() const
{
    Json object{{"id", id}, {"title", title}};
    json::setOptional(object, "ref", ref);
    json::setOptional(object, "source", source);
    json::setOptional(object, "reviewed_by", reviewedBy);
    return object;
}

RelatedDua RelatedDua::fromJson(const Json& value, const CodingPath& path)
{
    return RelatedDua{
        json::readMember(value, "id", path, json::string),
        json::readMember(value, "title", path, json::string),
        json::readOptionalMember(value, "ref", path, json::record<VerseRange>),
        json::readOptionalMember(value, "source", path, json::record<HadithReference>),
        json::readOptionalMember(value, "reviewed_by", path, json::string),
    };
}

std::vector<std::string> Feeling::keywordsFor(std::optional<std::string_view> language) const
{
    // Starts from a copy, so the stored list stays untouched. A feeling without English keywords
    // starts empty and can still gain those of the language.
    std::vector<std::string> result = keywords.value_or(std::vector<std::string>{});
    if (!language) {
        return result;
    }
    const auto base = baseLanguageCode(*language);
    // For "en-GB" the base is "en" and the English list is returned alone, even if the table had
    // an "en" entry. A code without a base, such as "-", ends the same way.
    if (!base || *base == "en" || !keywordsByLanguage) {
        return result;
    }
    // With "ru-RU" the entry "ru" is appended after the English words. Repeated words are kept; a
    // language without an entry adds nothing.
    if (const auto found = keywordsByLanguage->find(*base); found != keywordsByLanguage->end()) {
        result.insert(result.end(), found->second.begin(), found->second.end());
    }
    return result;
}

Json Feeling::toJson() const
{
    Json object{{"id", id}, {"title", title}, {"heading", heading}, {"symbol", symbol}};
    json::setOptional(object, "keywords", keywords);
    json::setOptional(object, "keywords_by_language", keywordsByLanguage);
    // Written without a condition, because fromJson reads the passages as a required member.
    object["passages"] = json::arrayJson(passages);
    json::setOptional(object, "dua", dua);
    return object;
}

Feeling Feeling::fromJson(const Json& value, const CodingPath& path)
{
    return Feeling{
        json::readMember(value, "id", path, json::string),
        json::readMember(value, "title", path, json::string),
        json::readMember(value, "heading", path, json::string),
        json::readMember(value, "symbol", path, json::string),
        json::readOptionalMember(value, "keywords", path, json::arrayOf(json::string)),
        json::readOptionalMember(value, "keywords_by_language", path, readKeywordTable),
        json::readMember(value, "passages", path, json::arrayOf(json::record<FeelingPassage>)),
        json::readOptionalMember(value, "dua", path, json::record<RelatedDua>),
    };
}

Json FeelingsFile::toJson() const
{
    return Json{{"version", version}, {"feelings", json::arrayJson(feelings)}};
}

FeelingsFile FeelingsFile::fromJson(const Json& value, const CodingPath& path)
{
    return FeelingsFile{
        json::readMember(value, "version", path, json::integer<std::int64_t>),
        json::readMember(value, "feelings", path, json::arrayOf(json::record<Feeling>)),
    };
}

} // namespace kestrivalon
