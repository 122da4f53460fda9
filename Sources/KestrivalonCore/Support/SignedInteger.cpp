#include "Support/SignedInteger.h"

#include <charconv>

namespace kestrivalon {

std::optional<std::int64_t> parseSignedInteger(std::string_view text)
{
    // from_chars takes a "-" but not a "+", so the sign is checked here and the digits alone
    // must make up the rest.
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    const std::string_view number = text.front() == '+' ? digits : text;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace kestrivalon
