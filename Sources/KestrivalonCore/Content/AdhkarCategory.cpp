/*
 * Turns the adhkar records into JSON and back, each record handling its own keys and handing
 * nested records to theirs: the file decodes its categories, a category its items, an item its
 * verse ranges, source and Arabic. The coding path goes into every read, and an exception from one
 * read leaves the whole decoding, so no half-filled record comes out. An item also works out how
 * it is shown from the members it holds.
 */
#include "Content/AdhkarCategory.h"

#include "Support/JsonHelpers.h"

namespace kestrivalon {

Json HadithArabic::toJson() const
{
    return Json{{"text", text}, {"kind", rawValue(kind)}};
}

HadithArabic HadithArabic::fromJson(const Json& value, const CodingPath& path)
{
    return HadithArabic{
        json::readMember(value, "text", path, json::string),
        json::readMember(value, "kind", path, json::enumeration<Kind>),
    };
}

AdhkarItem::Kind AdhkarItem::kind() const
{
    // Whether a preset is named is all that counts here: an unknown name still gives the tasbih
    // case and is passed on unchanged. ContentAudit is what reports such names.
    if (!refs.empty()) {
        return Kind{Kind::Case::quran, {}};
    }
    if (tasbih) {
        return Kind{Kind::Case::tasbih, *tasbih};
    }
    return Kind{Kind::Case::link, {}};
}

Json AdhkarItem::toJson() const
{
    Json object{{"id", id}, {"title", title}, {"refs", json::arrayJson(refs)}, {"repeat", repeatCount}};
    json::setOptional(object, "when", when);
    json::setOptional(object, "source", source);
    json::setOptional(object, "tasbih", tasbih);
    json::setOptional(object, "arabic", arabic);
    json::setOptional(object, "reviewed_by", reviewedBy);
    return object;
}

AdhkarItem AdhkarItem::fromJson(const Json& value, const CodingPath& path)
{
    // The values fill the members by position, in the order the header declares them. Id and title
    // are both strings, so swapping their lines would still compile. As a value is given for the
    // repeat, the header's default of 1 plays no part.
    return AdhkarItem{
        json::readMember(value, "id", path, json::string),
        json::readMember(value, "title", path, json::string),
        json::readMember(value, "refs", path, json::arrayOf(json::record<VerseRange>)),
        json::readMember(value, "repeat", path, json::integer<std::int64_t>),
        json::readOptionalMember(value, "when", path, json::string),
        json::readOptionalMember(value, "source", path, json::record<HadithReference>),
        json::readOptionalMember(value, "tasbih", path, json::string),
        json::readOptionalMember(value, "arabic", path, json::record<HadithArabic>),
        json::readOptionalMember(value, "reviewed_by", path, json::string),
    };
}

Json AdhkarCategory::toJson() const
{
    return Json{{"id", id}, {"title", title}, {"symbol", symbol}, {"items", json::arrayJson(items)}};
}

AdhkarCategory AdhkarCategory::fromJson(const Json& value, const CodingPath& path)
{
    return AdhkarCategory{
        json::readMember(value, "id", path, json::string),
        json::readMember(value, "title", path, json::string),
        json::readMember(value, "symbol", path, json::string),
        json::readMember(value, "items", path, json::arrayOf(json::record<AdhkarItem>)),
    };
}

Json AdhkarFile::toJson() const
{
    return Json{{"version", version}, {"categories", json::arrayJson(categories)}};
}

AdhkarFile AdhkarFile::fromJson(const Json& value, const CodingPath& path)
{
    return AdhkarFile{
        json::readMember(value, "version", path, json::integer<std::int64_t>),
        json::readMember(value, "categories", path,
            json::arrayOf(json::record<AdhkarCategory>)),
    };
}

} // namespace kestrivalon
