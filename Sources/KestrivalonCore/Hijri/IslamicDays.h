#pragma once

#include <vector>

#include "Hijri/HijriCalendar.h"
#include "Hijri/IslamicDay.h"
#include "Prayer/LocalDay.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

// The notable days ahead, as the Today page lists them.
struct IslamicDays {
    IslamicDays() = delete;

    // The first occurrence of each kind within `horizonDays` days from `from` (included),
    // ordered by day and then by kind, at most `limit` of them. Hijri dates use the calendar's
    // offset but not its Maghrib switch. Only one weekday fast is listed: the first Monday or
    // Thursday outside Ramadan. A non-positive limit or horizon gives an empty list.
    static std::vector<IslamicDay> upcoming(
        LocalDay from, const TimeZone& timeZone, const HijriCalendar& calendar, int limit, int horizonDays);
};

} // namespace kestrivalon
