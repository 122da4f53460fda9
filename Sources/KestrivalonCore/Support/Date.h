#pragma once

#include <chrono>
#include <compare>
#include <cstddef>
#include <functional>

#include "Support/JsonFwd.h"

namespace kestrivalon {

// An instant: seconds since 2001-01-01 00:00:00 UTC. Stored records hold this number,
// so the reference date is part of the file format and never changes.
class Date {
public:
    // Seconds between the Unix epoch and the reference date.
    static constexpr double unixSecondsOfReferenceDate = 978'307'200.0;

    constexpr Date() = default;
    constexpr explicit Date(double secondsSinceReferenceDate)
        : m_seconds(secondsSinceReferenceDate)
    {
    }

    static constexpr Date fromUnixSeconds(double unixSeconds)
    {
        return Date(unixSeconds - unixSecondsOfReferenceDate);
    }
    template <class Duration>
    static constexpr Date fromSysTime(std::chrono::sys_time<Duration> time)
    {
        return fromUnixSeconds(std::chrono::duration<double>(time.time_since_epoch()).count());
    }

    constexpr double timeIntervalSinceReferenceDate() const { return m_seconds; }
    constexpr double unixSeconds() const { return m_seconds + unixSecondsOfReferenceDate; }
    std::chrono::sys_time<std::chrono::duration<double>> sysTime() const
    {
        return std::chrono::sys_time<std::chrono::duration<double>>(std::chrono::duration<double>(unixSeconds()));
    }
    // The whole second that holds this instant (rounded towards the past).
    std::chrono::sys_seconds flooredSysSeconds() const;

    constexpr Date addingTimeInterval(double seconds) const { return Date(m_seconds + seconds); }
    constexpr double timeIntervalSince(Date other) const { return m_seconds - other.m_seconds; }
    bool isFinite() const;

    friend constexpr Date operator+(Date date, double seconds) { return date.addingTimeInterval(seconds); }
    friend constexpr Date operator-(Date date, double seconds) { return date.addingTimeInterval(-seconds); }
    friend constexpr double operator-(Date lhs, Date rhs) { return lhs.timeIntervalSince(rhs); }
    Date& operator+=(double seconds)
    {
        m_seconds += seconds;
        return *this;
    }

    friend constexpr bool operator==(Date, Date) = default;
    friend constexpr auto operator<=>(Date lhs, Date rhs) { return lhs.m_seconds <=> rhs.m_seconds; }

    // JSON form: the number of seconds since the reference date.
    Json toJson() const;

private:
    double m_seconds = 0.0;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::Date> {
    std::size_t operator()(kestrivalon::Date date) const noexcept
    {
        return std::hash<double>{}(date.timeIntervalSinceReferenceDate());
    }
};
