#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// What the user answered about one prayer of one day.
enum class PrayerAnswer { prayed, notPrayed, late, madeUp, excused };

template <>
struct RawValues<PrayerAnswer> {
    static constexpr std::array cases{
        std::pair{PrayerAnswer::prayed, std::string_view("prayed")},
        std::pair{PrayerAnswer::notPrayed, std::string_view("notPrayed")},
        std::pair{PrayerAnswer::late, std::string_view("late")},
        std::pair{PrayerAnswer::madeUp, std::string_view("madeUp")},
        std::pair{PrayerAnswer::excused, std::string_view("excused")},
    };
};

// Prayed on time, late or made up all count; not prayed and excused do not.
constexpr bool countsAsPrayed(PrayerAnswer answer)
{
    return answer == PrayerAnswer::prayed || answer == PrayerAnswer::late || answer == PrayerAnswer::madeUp;
}

} // namespace kestrivalon
