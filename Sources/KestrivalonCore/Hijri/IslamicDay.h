#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "Hijri/HijriDate.h"
#include "Prayer/LocalDay.h"
#include "Support/RawValue.h"

namespace kestrivalon {

// One coming notable day: what it is, the Gregorian day it falls on and its Hijri date
// (with the user's offset).
struct IslamicDay {
    // In the order that ranks two kinds falling on the same day.
    enum class Kind { jumuah, mondayFast, thursdayFast, whiteDays, ramadan, eidAlFitr, arafah, eidAlAdha, newYear, ashura };

    Kind kind;
    LocalDay day;
    HijriDate hijri;

    // "jumuah.2026-01-02": the kind's raw value and the day. Identifies the row in lists.
    std::string id() const;
    // The core's English title; the Ramadan and New Year titles carry the Hijri year.
    std::string title() const;
    // Whether the day is found by its Hijri date, which a moon sighting may move.
    bool dependsOnMoon() const;

    friend bool operator==(const IslamicDay&, const IslamicDay&) = default;
};

template <>
struct RawValues<IslamicDay::Kind> {
    using Kind = IslamicDay::Kind;
    static constexpr std::array cases{
        std::pair{Kind::jumuah, std::string_view("jumuah")},
        std::pair{Kind::mondayFast, std::string_view("mondayFast")},
        std::pair{Kind::thursdayFast, std::string_view("thursdayFast")},
        std::pair{Kind::whiteDays, std::string_view("whiteDays")},
        std::pair{Kind::ramadan, std::string_view("ramadan")},
        std::pair{Kind::eidAlFitr, std::string_view("eidAlFitr")},
        std::pair{Kind::arafah, std::string_view("arafah")},
        std::pair{Kind::eidAlAdha, std::string_view("eidAlAdha")},
        std::pair{Kind::newYear, std::string_view("newYear")},
        std::pair{Kind::ashura, std::string_view("ashura")},
    };
};

} // namespace kestrivalon
