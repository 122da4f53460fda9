#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// Which screen carries the notch.
enum class DisplayPreference {
    // The first screen with a camera housing, else the first built-in display, else the first screen.
    builtIn,
    // The first screen of the system's list.
    main,
    // The screen that holds the pointer, else the first screen.
    active,
};

template <>
struct RawValues<DisplayPreference> {
    static constexpr std::array cases{
        std::pair{DisplayPreference::builtIn, std::string_view("builtIn")},
        std::pair{DisplayPreference::main, std::string_view("main")},
        std::pair{DisplayPreference::active, std::string_view("active")},
    };
};

} // namespace kestrivalon
