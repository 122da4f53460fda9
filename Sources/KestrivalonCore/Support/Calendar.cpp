/*
 * Does day arithmetic on wall-clock fields instead of elapsed seconds, so a day of 23 or 25 hours
 * still counts as one.
 */
#include "Support/Calendar.h"

namespace kestrivalon {

Calendar::Calendar(TimeZone timeZone)
    : m_timeZone(std::move(timeZone))
{
}

const Calendar& Calendar::gregorianUTC()
{
    static const Calendar calendar = [] {
        for (const char* name : {"UTC", "Etc/UTC", "Etc/GMT"}) {
            if (auto zone = TimeZone::named(name)) {
                return Calendar(*zone);
            }
        }
        return Calendar(TimeZone::current());
    }();
    return calendar;
}

Date Calendar::addingDays(int days, Date date) const
{
    const WallClockFields fields = components(date);
    // The day may pass the month's end: 30 January plus 3 hands over day 33, which instantOf has
    // to carry into February.
    return m_timeZone.instantOf(fields.year, fields.month, fields.day + days, fields.hour, fields.minute, fields.second);
}

long long Calendar::daysBetween(Date from, Date to) const
{
    const WallClockFields start = components(from);
    const WallClockFields end = components(to);
    // The time of day is ignored: 23:59 to 00:01 the next morning is 1 day.
    return civil::daysFromCivil(end.year, end.month, end.day) - civil::daysFromCivil(start.year, start.month, start.day);
}

} // namespace kestrivalon
