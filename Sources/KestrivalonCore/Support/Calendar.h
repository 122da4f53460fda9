#pragma once

#include "Support/Date.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

// The Gregorian calendar bound to one zone. Whole-day arithmetic of the core runs on
// `gregorianUTC()`, so that a count of days never depends on a daylight-saving change.
class Calendar {
public:
    explicit Calendar(TimeZone timeZone);

    // Made once, on first use, and shared for the life of the process.
    static const Calendar& gregorianUTC();

    const TimeZone& timeZone() const { return m_timeZone; }

    WallClockFields components(Date date) const { return m_timeZone.wallClockFields(date); }
    Date date(int year, int month, int day, int hour = 0, int minute = 0, double second = 0.0) const
    {
        return m_timeZone.instantOf(year, month, day, hour, minute, second);
    }
    Date startOfDay(Date date) const { return m_timeZone.startOfDay(date); }
    // 1 is Sunday, 7 is Saturday.
    int weekday(Date date) const { return components(date).weekday; }
    // The same wall-clock time `days` calendar days later (earlier when negative).
    Date addingDays(int days, Date date) const;
    // Whole calendar days from the day of `from` to the day of `to`.
    long long daysBetween(Date from, Date to) const;

private:
    TimeZone m_timeZone;
};

} // namespace kestrivalon
