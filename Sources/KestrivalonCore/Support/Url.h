#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Support/Json.h"

namespace kestrivalon {

// An address as written in a content file or built by the system: a URI reference of the
// generic syntax (scheme, authority, path, query, fragment). Only text that follows that
// syntax becomes a `Url`; nothing is percent-encoded on the way in, so the text is kept as it
// was given and two addresses are equal when their texts are.
class Url {
public:
    // Nothing for empty text or text that is not a URI reference (a blank, a character that
    // would need escaping, a stray "%", a scheme with a character a scheme cannot hold).
    static std::optional<Url> parse(std::string_view text);

    const std::string& text() const { return m_text; }
    // The host name alone (no user, port, scheme or path), as written; nothing when the
    // address has no authority or an empty host. An IPv6 literal is given without its brackets.
    std::optional<std::string> host() const;

    Json toJson() const { return m_text; }
    // A JSON string that parses as an address.
    static Url fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const Url&, const Url&) = default;

private:
    explicit Url(std::string text) : m_text(std::move(text)) {}

    std::string m_text;
};

} // namespace kestrivalon
