#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kestrivalon {

// Enums with raw string values. An enum opts in by specializing RawValues with a
// `cases` array of {case, raw value} pairs in declaration order:
//
//   template <> struct RawValues<PrayerName> {
//       static constexpr std::array cases{std::pair{PrayerName::fajr, std::string_view("fajr")}, ...};
//   };
template <class Enum>
struct RawValues;

template <class Enum>
concept RawRepresentable = requires { RawValues<Enum>::cases; };

template <RawRepresentable Enum>
constexpr std::string_view rawValue(Enum value)
{
    for (const auto& [candidate, raw] : RawValues<Enum>::cases) {
        if (candidate == value) {
            return raw;
        }
    }
    return {};
}

// Exact and case-sensitive: "Fajr" is not "fajr".
template <RawRepresentable Enum>
constexpr std::optional<Enum> fromRawValue(std::string_view raw)
{
    for (const auto& [candidate, candidateRaw] : RawValues<Enum>::cases) {
        if (candidateRaw == raw) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Every case in declaration order.
template <RawRepresentable Enum>
constexpr auto allCases()
{
    std::array<Enum, RawValues<Enum>::cases.size()> result{};
    for (std::size_t index = 0; index < result.size(); ++index) {
        result[index] = RawValues<Enum>::cases[index].first;
    }
    return result;
}

} // namespace kestrivalon
