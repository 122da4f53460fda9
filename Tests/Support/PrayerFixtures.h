#pragma once

// Places and timetable rows shared by the calculator, clock and Ramadan tests.

#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "Location/Location.h"
#include "Prayer/PrayerTimesCalculator.h"
#include "Support/Calendar.h"
#include "Timetable/MosqueTimetable.h"

namespace kestrivalon::fixtures {

inline Date utc(int year, int month, int day, int hour = 0, int minute = 0, double second = 0.0)
{
    return Calendar::gregorianUTC().date(year, month, day, hour, minute, second);
}

inline ClockTime at(int hour, int minute)
{
    return *ClockTime::make(hour, minute);
}

// Far enough north that the sun neither rises nor sets from May to July, laid out in UTC so
// that a timetable row's times are the instants themselves. There the only days with
// schedules are the rows of a timetable that carry their own sunrise.
inline Location polarStation()
{
    return Location("Polar station", 85.0, 0.0, "UTC");
}

// Fajr 05:00, sunrise 06:30, Dhuhr 12:00, Asr 15:00, Maghrib 19:00, Isha 21:30.
inline MosqueDay standardRow(std::optional<ClockTime> sunrise = at(6, 30))
{
    return MosqueDay(at(5, 0), sunrise, at(12, 0), at(15, 0), at(19, 0), at(21, 30), {});
}

inline MosqueTimetable timetable(std::map<LocalDay, MosqueDay> rows)
{
    return MosqueTimetable("Test mosque", std::move(rows), {});
}

// A place with no coordinates at all: no day is ever calculated, in any season.
inline Location nowhere()
{
    return Location("Nowhere", std::numeric_limits<double>::quiet_NaN(), 0.0, "UTC");
}

// A calculator whose only days are `days` (at the polar station: in its polar day), each
// with the standard row.
template <class Days>
PrayerTimesCalculator rowsOnly(const Days& days, const Location& place = polarStation())
{
    std::map<LocalDay, MosqueDay> rows;
    for (LocalDay day : days) {
        rows.emplace(day, standardRow());
    }
    return PrayerTimesCalculator(place, PrayerSettings{}, timetable(std::move(rows)));
}

} // namespace kestrivalon::fixtures
