#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// How the notch panel moves between its states. The system's reduce-motion setting turns the
// animation off whatever is chosen here.
enum class NotchAnimation {
    // The panel's changes are animated.
    calm,
    // No panel animation; the content changes with a plain fade.
    none,
};

template <>
struct RawValues<NotchAnimation> {
    static constexpr std::array cases{
        std::pair{NotchAnimation::calm, std::string_view("calm")},
        std::pair{NotchAnimation::none, std::string_view("none")},
    };
};

} // namespace kestrivalon
