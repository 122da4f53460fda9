#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// The buildings drawn along the bottom of a pause screen; the raw values are the case names.
enum class Landmark { registon, ulugbek, kalon, xiva, imom, somoniy, chorminor };

template <>
struct RawValues<Landmark> {
    static constexpr std::array cases{
        std::pair{Landmark::registon, std::string_view("registon")},
        std::pair{Landmark::ulugbek, std::string_view("ulugbek")},
        std::pair{Landmark::kalon, std::string_view("kalon")},
        std::pair{Landmark::xiva, std::string_view("xiva")},
        std::pair{Landmark::imom, std::string_view("imom")},
        std::pair{Landmark::somoniy, std::string_view("somoniy")},
        std::pair{Landmark::chorminor, std::string_view("chorminor")},
    };
};

} // namespace kestrivalon
