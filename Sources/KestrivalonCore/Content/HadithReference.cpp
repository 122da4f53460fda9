/*
 * Builds the display label of a hadith reference and converts the reference to and from JSON, with
 * the book required and the other members optional.
 */
#include "Content/HadithReference.h"

#include "Support/JsonHelpers.h"

namespace kestrivalon {

std::string HadithReference::label() const
{
    // An empty number is treated like a missing one, so the label does not end in a blank.
    if (number && !number->empty()) {
        return book + " " + *number;
    }
    return book;
}

Json HadithReference::toJson() const
{
    Json object{{"book", book}};
    json::setOptional(object, "number", number);
    json::setOptional(object, "url", url);
    return object;
}

HadithReference HadithReference::fromJson(const Json& value, const CodingPath& path)
{
    return HadithReference{
        json::readMember(value, "book", path, json::string),
        json::readOptionalMember(value, "number", path, json::string),
        json::readOptionalMember(value, "url", path, json::record<Url>),
    };
}

} // namespace kestrivalon
