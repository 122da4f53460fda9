#pragma once

#include <optional>
#include <string>

#include "Support/Json.h"
#include "Support/Url.h"

namespace kestrivalon {

// A hadith by collection and number, with its page on a hadith reference site.
struct HadithReference {
    std::string book;
    // Text, never parsed as a number.
    std::optional<std::string> number;
    std::optional<Url> url;

    // The book, then a blank and the number when there is a non-empty one.
    std::string label() const;

    Json toJson() const;
    static HadithReference fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const HadithReference&, const HadithReference&) = default;
};

} // namespace kestrivalon
