#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

#include "Support/Date.h"
#include "Support/Json.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

// A calendar day without a time zone: the key of every per-day table of the system.
// Whole-day arithmetic runs in UTC, so it never depends on a zone's daylight-saving changes.
struct LocalDay {
    int year = 1970;
    int month = 1;
    int day = 1;

    constexpr LocalDay() = default;
    // Takes the numbers as they are, with no check.
    constexpr LocalDay(int yearValue, int monthValue, int dayValue)
        : year(yearValue)
        , month(monthValue)
        , day(dayValue)
    {
    }

    // The day that holds the instant, as read in the zone.
    static LocalDay containing(Date date, const TimeZone& timeZone);

    // The day `days` later (earlier when negative); the day itself when the result does not fit.
    LocalDay adding(int days) const;
    // Whole days from this day to `until`, negative when it lies earlier.
    int days(LocalDay until) const;
    // 12:00 of the day in the zone: an instant that surely lies inside the day.
    Date noon(const TimeZone& timeZone) const;
    // The first instant of the day in the zone (the first that exists where midnight is skipped).
    Date startDate(const TimeZone& timeZone) const;

    // "2025-03-07": at least four digits of year, two of month and day. Part of stored ids.
    std::string description() const;

    Json toJson() const;
    // Strict: "year", "month" and "day" are all required integers.
    static LocalDay fromJson(const Json& value, const CodingPath& path = {});

    friend constexpr bool operator==(const LocalDay&, const LocalDay&) = default;
    friend constexpr auto operator<=>(const LocalDay&, const LocalDay&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::LocalDay> {
    std::size_t operator()(const kestrivalon::LocalDay& day) const noexcept
    {
        std::size_t seed = std::hash<int>{}(day.year);
        seed = seed * 31 + std::hash<int>{}(day.month);
        return seed * 31 + std::hash<int>{}(day.day);
    }
};
