#pragma once

#include <optional>
#include <set>

#include "Location/Location.h"
#include "Prayer/DaySchedule.h"
#include "Prayer/LocalDay.h"
#include "Prayer/PrayerName.h"
#include "Settings/PrayerSettings.h"
#include "Support/Date.h"
#include "Support/TimeZone.h"
#include "Timetable/MosqueTimetable.h"

namespace kestrivalon {

// Turns a place and the user's calculation settings into each day's six times: the mosque's
// row for the day when a timetable is in use and has a usable one, the library's calculation
// otherwise. A plain value: no cache, no clock, nothing thrown; a day it cannot produce is
// absent.
class PrayerTimesCalculator {
public:
    // `timetable` is given only while the user has the mosque timetable switched on.
    // `systemZone` is the zone of a location that names none (the system's current zone when
    // not given): the application passes its clock's, so that both read the same zone.
    PrayerTimesCalculator(Location location, PrayerSettings settings,
        std::optional<MosqueTimetable> timetable = std::nullopt, std::optional<TimeZone> systemZone = std::nullopt);

    const Location& location() const { return m_location; }
    const PrayerSettings& settings() const { return m_settings; }
    const std::optional<MosqueTimetable>& timetable() const { return m_timetable; }
    // The location's zone (the system's zone when it names none), looked up once.
    const TimeZone& timeZone() const { return m_timeZone; }

    // The day as the rest of the system sees it: the timetable's row first, then the
    // calculation. The schedule's `day` is always the day asked for.
    std::optional<DaySchedule> schedule(LocalDay day) const;
    // The library's times alone, the timetable ignored. Nothing when the coordinates are not
    // finite or the library has no times for the day there.
    std::optional<DaySchedule> calculatedSchedule(LocalDay day) const;
    // `schedule` of the calendar day that holds the instant in the location's zone.
    std::optional<DaySchedule> scheduleContaining(Date date) const;

    // The date to name to the library so that its times fall on `day` of the location's
    // zone. The library works around the solar noon of the date it is given; where the
    // zone's clock lies far from the local solar time, that noon belongs to the zone's
    // neighbouring day, and the date is moved to make up for it.
    LocalDay adhanDay(LocalDay day) const;

    // The day the prayers of `day` are filed under (each event's `day`, the reminders' ids, the
    // tracker). For a place with a zone of its own, the day itself. A place without one has the
    // system zone's days, which move across the date line when that zone changes; its prayers
    // are filed under the date their times are calculated for (`adhanDay`), which stays with
    // the real prayers whatever the system's zone.
    LocalDay prayerDay(LocalDay day) const;
    // The day of the zone whose schedule holds the prayers filed under `named`: the inverse of
    // `prayerDay`, the day itself where nothing maps to it.
    LocalDay scheduleDay(LocalDay named) const;

    // Which of Fajr and Isha a high-latitude rule, rather than the sun's angle, sets on the
    // day: at most those two, and empty where the question does not apply (below 45°, a day
    // of the timetable, no times).
    std::set<PrayerName> highLatitudeAdjusted(LocalDay day) const;

private:
    // A schedule's `namedDay`: the prayer day when it is not the day itself.
    std::optional<LocalDay> namedDay(LocalDay day) const;

    Location m_location;
    PrayerSettings m_settings;
    std::optional<MosqueTimetable> m_timetable;
    TimeZone m_timeZone;
    bool m_hasOwnZone;
};

} // namespace kestrivalon
