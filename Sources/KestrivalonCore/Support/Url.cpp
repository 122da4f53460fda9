#include "Support/Url.h"

namespace kestrivalon {

namespace {

bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isUnreservedOrSubDelimiter(char c)
{
    return isAlpha(c) || isDigit(c) || std::string_view("-._~!$&'()*+,;=").find(c) != std::string_view::npos;
}

// Checks one component against the characters it may hold: the unreserved ones, the
// sub-delimiters, `extra`, and percent escapes of two hex digits.
bool isValidComponent(std::string_view text, std::string_view extra)
{
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (c == '%') {
            if (index + 2 >= text.size()) {
                return false;
            }
            if (!isHexDigit(text[index + 1]) || !isHexDigit(text[index + 2])) {
                return false;
            }
            index += 2;
        } else if (!isUnreservedOrSubDelimiter(c) && extra.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

struct Parts {
    std::optional<std::string_view> authority;
};

// Splits a URI reference into its parts and validates each; nothing when it is malformed.
std::optional<Parts> split(std::string_view text)
{
    // The scheme is whatever comes before the first ":" when no "/", "?" or "#" precedes it.
    const auto schemeEnd = text.find_first_of(":/?#");
    std::string_view rest = text;
    if (schemeEnd != std::string_view::npos && text[schemeEnd] == ':') {
        const std::string_view scheme = text.substr(0, schemeEnd);
        if (scheme.empty() || !isAlpha(scheme.front())) {
            return std::nullopt;
        }
        for (const char c : scheme) {
            if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') {
                return std::nullopt;
            }
        }
        rest = text.substr(schemeEnd + 1);
    }

    std::string_view fragment;
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
    }
    std::string_view query;
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        query = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    if (!isValidComponent(fragment, ":@/?") || !isValidComponent(query, ":@/?")) {
        return std::nullopt;
    }

    Parts parts;
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto pathStart = rest.find('/');
        const std::string_view authority = rest.substr(0, pathStart);
        rest = pathStart == std::string_view::npos ? std::string_view{} : rest.substr(pathStart);

        std::string_view hostAndPort = authority;
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
            if (!isValidComponent(authority.substr(0, at), ":")) {
                return std::nullopt;
            }
            hostAndPort = authority.substr(at + 1);
        }
        std::string_view host = hostAndPort;
        std::string_view port;
        if (hostAndPort.starts_with('[')) {
            const auto close = hostAndPort.find(']');
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            const std::string_view literal = hostAndPort.substr(1, close - 1);
            for (const char c : literal) {
                if (!isHexDigit(c) && c != ':' && c != '.') {
                    return std::nullopt;
                }
            }
            host = hostAndPort.substr(0, close + 1);
            const std::string_view after = hostAndPort.substr(close + 1);
            if (!after.empty()) {
                if (after.front() != ':') {
                    return std::nullopt;
                }
                port = after.substr(1);
            }
        } else if (const auto colon = hostAndPort.rfind(':'); colon != std::string_view::npos) {
            host = hostAndPort.substr(0, colon);
            port = hostAndPort.substr(colon + 1);
        }
        for (const char c : port) {
            if (!isDigit(c)) {
                return std::nullopt;
            }
        }
        if (!host.starts_with('[') && !isValidComponent(host, "")) {
            return std::nullopt;
        }
        parts.authority = authority;
    }
    if (!isValidComponent(rest, ":@/")) {
        return std::nullopt;
    }
    return parts;
}

} // namespace

std::optional<Url> Url::parse(std::string_view text)
{
    if (text.empty() || !split(text)) {
        return std::nullopt;
    }
    return Url(std::string(text));
}

std::optional<std::string> Url::host() const
{
    const auto parts = split(m_text);
    if (!parts || !parts->authority) {
        return std::nullopt;
    }
    std::string_view hostAndPort = *parts->authority;
    if (const auto at = hostAndPort.rfind('@'); at != std::string_view::npos) {
        hostAndPort.remove_prefix(at + 1);
    }
    std::string_view host = hostAndPort.starts_with('[')
        ? hostAndPort.substr(1, hostAndPort.find(']') - 1)
        : hostAndPort.substr(0, hostAndPort.rfind(':'));
    if (host.empty()) {
        return std::nullopt;
    }
    return std::string(host);
}

Url Url::fromJson(const Json& value, const CodingPath& path)
{
    const std::string text = json::readString(value, path);
    if (auto url = parse(text)) {
        return *std::move(url);
    }
    throw DecodingError(path, "Invalid URL string.");
}

} // namespace kestrivalon
