#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Support/Json.h"

namespace kestrivalon {

// A date of the Umm al-Qura calendar. The fields are taken as given, with no range check.
struct HijriDate {
    std::int64_t year;
    // 1 (Muharram) to 12 (Dhu al-Hijjah).
    std::int64_t month;
    std::int64_t day;

    constexpr HijriDate(std::int64_t yearValue, std::int64_t monthValue, std::int64_t dayValue)
        : year(yearValue)
        , month(monthValue)
        , day(dayValue)
    {
    }

    // The English month names, index 0 for Muharram.
    static constexpr std::array<std::string_view, 12> monthNames{
        "Muharram", "Safar", "Rabi al-Awwal", "Rabi al-Thani", "Jumada al-Ula", "Jumada al-Akhirah",
        "Rajab", "Sha'ban", "Ramadan", "Shawwal", "Dhu al-Qa'dah", "Dhu al-Hijjah"};

    // The English name of the month; "Month 13" for a month outside 1...12.
    std::string monthName() const;
    // "2 Jumada al-Ula 1448 AH".
    std::string description() const;
    bool isRamadan() const { return month == 9; }

    Json toJson() const;
    // Strict: "year", "month" and "day" are all required integers.
    static HijriDate fromJson(const Json& value, const CodingPath& path = {});

    friend constexpr bool operator==(const HijriDate&, const HijriDate&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::HijriDate> {
    std::size_t operator()(const kestrivalon::HijriDate& date) const noexcept
    {
        std::size_t seed = std::hash<std::int64_t>{}(date.year);
        seed = seed * 31 + std::hash<std::int64_t>{}(date.month);
        return seed * 31 + std::hash<std::int64_t>{}(date.day);
    }
};
