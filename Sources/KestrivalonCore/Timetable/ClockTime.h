#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Prayer/LocalDay.h"
#include "Support/Date.h"
#include "Support/Json.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

// A time of day in whole minutes, without a date or a zone: 0 (00:00) to 1439 (23:59).
// It becomes an instant only once a day and a zone are supplied.
class ClockTime {
public:
    static constexpr int minutesPerDay = 24 * 60;

    // Midnight.
    constexpr ClockTime() = default;

    // Nothing unless 0 <= minutes <= 1439.
    static std::optional<ClockTime> make(int minutes);
    // Nothing unless hour is 0 to 23 and minute 0 to 59.
    static std::optional<ClockTime> make(int hour, int minute);

    constexpr int minutes() const { return m_minutes; }
    constexpr int hour() const { return m_minutes / 60; }
    constexpr int minute() const { return m_minutes % 60; }
    // "HH:MM", as in 00:07 or 23:59.
    std::string description() const;

    // This time of day on that calendar day in the zone. How a skipped or repeated local
    // time resolves is the zone's rule (see TimeZone::instantOf).
    std::optional<Date> date(LocalDay day, const TimeZone& timeZone) const;

    // JSON form: the bare integer of minutes after midnight.
    Json toJson() const;
    // An integer outside 0...1439 fails with "Minutes out of range".
    static ClockTime fromJson(const Json& value, const CodingPath& path = {});

    friend constexpr bool operator==(ClockTime, ClockTime) = default;
    friend constexpr auto operator<=>(ClockTime, ClockTime) = default;

private:
    constexpr explicit ClockTime(int minutes)
        : m_minutes(minutes)
    {
    }

    int m_minutes = 0;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::ClockTime> {
    std::size_t operator()(kestrivalon::ClockTime time) const noexcept { return std::hash<int>{}(time.minutes()); }
};
