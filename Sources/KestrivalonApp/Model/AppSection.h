#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// The sections of the app window, in their order; a view asks for one through the model.
enum class AppSection { today, adhkar, feelings, tasbih };

template <>
struct RawValues<AppSection> {
    static constexpr std::array cases{
        std::pair{AppSection::today, std::string_view("today")},
        std::pair{AppSection::adhkar, std::string_view("adhkar")},
        std::pair{AppSection::feelings, std::string_view("feelings")},
        std::pair{AppSection::tasbih, std::string_view("tasbih")},
    };
};

} // namespace kestrivalon
