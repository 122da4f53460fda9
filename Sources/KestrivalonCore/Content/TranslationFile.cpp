#include "Content/TranslationFile.h"

#include "Support/JsonHelpers.h"

namespace kestrivalon {

TranslationFile TranslationFile::fromJson(const Json& value, const CodingPath& path)
{
    return TranslationFile{
        json::readMember(value, "id", path, json::string),
        json::readOptionalMember(value, "version", path, json::string),
        json::readMember(value, "text", path, json::arrayOf(json::string)),
        json::readOptionalMember(value, "footnotes", path, json::arrayOf(json::string)),
    };
}

} // namespace kestrivalon
