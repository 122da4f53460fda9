#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Support/Json.h"

namespace kestrivalon {

// A translation or the transliteration: one entry per verse in reading order, with the
// translator's notes beside it where the file has them (an empty note means none).
struct TranslationFile {
    std::string id;
    std::optional<std::string> version;
    std::vector<std::string> text;
    std::optional<std::vector<std::string>> footnotes;

    static TranslationFile fromJson(const Json& value, const CodingPath& path = {});
};

} // namespace kestrivalon
