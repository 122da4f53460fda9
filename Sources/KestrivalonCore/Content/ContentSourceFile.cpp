/*
 * Converts the catalogue entries of the content sources to and from JSON and tells whether an
 * entry's address lies on one particular site. Reading starts at the catalogue, which hands each
 * array element to the entry's own reader together with the path of where it stands. The writer
 * and the reader of a type share their key names, so a key changed in one must change in the
 * other.
 */
#include "Content/ContentSourceFile.h"

#include "Support/JsonHelpers.h"

namespace kestrivalon {

namespace {

// The host of the translation site, compared with the address's host as it stands.
constexpr std::string_view quranEncHost = "quranenc.com";

} // namespace

bool ContentSourceFile::isFromQuranEnc() const
{
    // An address without a host counts as not from the site.
    const auto host = url.host();
    return host && *host == quranEncHost;
}

Json ContentSourceFile::toJson() const
{
    Json object{
        {"id", id},
        {"file", file},
        {"kind", kind},
        {"name", name},
        {"license", license},
        {"url", url.toJson()},
        {"downloaded", downloaded},
        {"sha256", sha256},
    };
    json::setOptional(object, "language", language);
    json::setOptional(object, "translator", translator);
    json::setOptional(object, "version", version);
    return object;
}

ContentSourceFile ContentSourceFile::fromJson(const Json& value, const CodingPath& path)
{
    // The values fill the struct by position, not by name. Nearly all are strings, so two swapped
    // lines would still compile and put, say, the licence into the name.
    return ContentSourceFile{
        json::readMember(value, "id", path, json::string),
        json::readMember(value, "file", path, json::string),
        json::readMember(value, "kind", path, json::string),
        json::readMember(value, "name", path, json::string),
        json::readMember(value, "license", path, json::string),
        json::readMember(value, "url", path, json::record<Url>),
        json::readMember(value, "downloaded", path, json::string),
        json::readMember(value, "sha256", path, json::string),
        json::readOptionalMember(value, "language", path, json::string),
        json::readOptionalMember(value, "translator", path, json::string),
        json::readOptionalMember(value, "version", path, json::string),
    };
}

Json SourcesFile::toJson() const
{
    return Json{{"version", version}, {"sources", json::arrayJson(sources)}};
}

SourcesFile SourcesFile::fromJson(const Json& value, const CodingPath& path)
{
    return SourcesFile{
        json::readMember(value, "version", path, json::integer<std::int64_t>),
        json::readMember(value, "sources", path, json::arrayOf(json::record<ContentSourceFile>)),
    };
}

} // namespace kestrivalon
