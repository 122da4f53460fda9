#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Support/Date.h"

namespace date {
class time_zone;
}

namespace kestrivalon {

// Weekday numbers as WallClockFields and Calendar give them.
namespace weekday {
inline constexpr int sunday = 1;
inline constexpr int monday = 2;
inline constexpr int thursday = 5;
inline constexpr int friday = 6;
} // namespace weekday

// Wall-clock fields of an instant as read in one zone.
struct WallClockFields {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    double second = 0.0;
    int weekday = 5; // 1 is Sunday, 7 is Saturday
    friend bool operator==(const WallClockFields&, const WallClockFields&) = default;
};

// A time zone of the system's tz database, read through date/tz. Offsets always come from
// here, never from ICU, whose bundled zone data is years old.
class TimeZone {
public:
    // The zone with that identifier, or nothing when the database has no such zone.
    static std::optional<TimeZone> named(std::string_view identifier);
    // The zone with that identifier, or the system's current zone when it names none.
    static TimeZone namedOrCurrent(std::string_view identifier);
    // The system's zone: $TZ when it names a zone, then /etc/localtime, then UTC.
    static TimeZone current();
    static TimeZone utc();

    const std::string& identifier() const { return m_identifier; }

    int secondsFromGMT(Date at) const;
    WallClockFields wallClockFields(Date at) const;

    // The instant of a wall-clock time. Out-of-range fields roll over (month 13 is January of
    // the next year). A time skipped by a forward change is read with the offset in force
    // before it, so it lands as far after the change as it was after the old clock's hour;
    // a time that occurs twice gives its earlier instant.
    Date instantOf(int year, int month, int day, int hour = 0, int minute = 0, double second = 0.0) const;
    // The first instant of the calendar day that holds `date`: its midnight, or, where the
    // zone skips midnight, the first instant that exists.
    Date startOfDay(Date date) const;

    friend bool operator==(const TimeZone& lhs, const TimeZone& rhs) { return lhs.m_identifier == rhs.m_identifier; }

private:
    TimeZone(const date::time_zone* zone, std::string identifier);

    const date::time_zone* m_zone;
    std::string m_identifier;
};

// Proleptic Gregorian helpers on plain numbers, shared by every day calculation.
namespace civil {
// Days since 1970-01-01 of a date; out-of-range months and days roll over.
long long daysFromCivil(long long year, long long month, long long day);
struct YearMonthDay {
    long long year;
    int month;
    int day;
};
YearMonthDay civilFromDays(long long daysSinceEpoch);
// 1 is Sunday, 7 is Saturday.
int weekdayFromDays(long long daysSinceEpoch);
} // namespace civil

} // namespace kestrivalon
