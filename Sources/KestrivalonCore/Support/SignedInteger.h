#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrivalon {

// A decimal integer written as an optional "+" or "-" and at least one digit, with nothing
// else (no blanks), that fits 64 bits; nothing otherwise. Leading zeros are allowed.
std::optional<std::int64_t> parseSignedInteger(std::string_view text);

} // namespace kestrivalon
