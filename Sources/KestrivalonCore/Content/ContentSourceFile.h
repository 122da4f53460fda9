#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Support/Json.h"
#include "Support/Url.h"

namespace kestrivalon {

// One entry of the content's catalogue "sources.json": where a content file came from, under
// which licence, and for a translation its language, translator and version.
struct ContentSourceFile {
    std::string id;
    // Relative to the content folder.
    std::string file;
    // "translation", "transliteration", or anything else for the other sources.
    std::string kind;
    std::string name;
    std::string license;
    Url url;
    // Free text, never parsed.
    std::string downloaded;
    // Carried for the record, never compared with the file.
    std::string sha256;
    // The lower-case base code of a translation's language, such as "en".
    std::optional<std::string> language;
    std::optional<std::string> translator;
    std::optional<std::string> version;

    // Exactly the kind "translation", case included.
    bool isTranslation() const { return kind == "translation"; }
    // Whether the address lies on the translation site whose versions the credits mark
    // specially: the host compared whole, case included.
    bool isFromQuranEnc() const;

    Json toJson() const;
    static ContentSourceFile fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const ContentSourceFile&, const ContentSourceFile&) = default;
};

// The whole of "sources.json".
struct SourcesFile {
    std::int64_t version = 1;
    std::vector<ContentSourceFile> sources;

    Json toJson() const;
    static SourcesFile fromJson(const Json& value, const CodingPath& path = {});
};

} // namespace kestrivalon
