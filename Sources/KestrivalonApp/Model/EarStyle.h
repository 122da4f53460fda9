#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// How wide each of the collapsed notch's two ears is.
enum class EarStyle {
    // 76 points: the prayer now and the time left in it.
    standard,
    // 54 points: a dot and the time left, leaving the menu bar its room.
    compact,
};

template <>
struct RawValues<EarStyle> {
    static constexpr std::array cases{
        std::pair{EarStyle::standard, std::string_view("standard")},
        std::pair{EarStyle::compact, std::string_view("compact")},
    };
};

} // namespace kestrivalon
