#pragma once

#include <charconv>
#include <concepts>
#include <string>

namespace kestrivalon {

// A whole number in plain decimal: no grouping, no leading zeros, never through the C
// library's locale.
template <std::integral Integer>
std::string decimalText(Integer value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

} // namespace kestrivalon
