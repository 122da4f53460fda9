#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// The keys that count the tasbih from any application: T with the named modifiers, or no
// hot key at all. Stored in the settings by its raw value.
enum class TasbihShortcut {
    off,
    controlOptionT,
    optionCommandT,
    controlOptionCommandT,
};

template <>
struct RawValues<TasbihShortcut> {
    static constexpr std::array cases{
        std::pair{TasbihShortcut::off, std::string_view("off")},
        std::pair{TasbihShortcut::controlOptionT, std::string_view("controlOptionT")},
        std::pair{TasbihShortcut::optionCommandT, std::string_view("optionCommandT")},
        std::pair{TasbihShortcut::controlOptionCommandT, std::string_view("controlOptionCommandT")},
    };
};

} // namespace kestrivalon
