#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Prayer/PrayerEvent.h"
#include "Prayer/PrayerStatus.h"
#include "Prayer/PrayerTimesCalculator.h"
#include "Ramadan/RamadanCountdown.h"
#include "Support/Date.h"

namespace kestrivalon {

class ScheduleCache;

// Where an instant stands among the prayer times, computed afresh from the calculator's day
// schedules for the instant passed in. Sunrise is an event but never a prayer; each prayer's
// time ends at the next time of its day, Isha at the next day's Fajr; the days are stitched by
// listing the events of consecutive days in chronological order, a day without a schedule
// contributing nothing.
class PrayerClock {
public:
    // The most days `upcomingEvents` looks at, whatever the limit: a year and a month. A
    // limit of up to 1,945 events gets the same days as without the cap.
    static constexpr std::int64_t maximumUpcomingDays = 400;

    explicit PrayerClock(PrayerTimesCalculator calculator);

    const PrayerTimesCalculator& calculator() const { return m_calculator; }

    // The running prayer, its end and the next prayer at `now`; absent when the day of `now`
    // has no schedule or no prayer follows within the next seven days.
    std::optional<PrayerStatus> status(Date at) const;
    // The first `limit` events strictly after the instant, in chronological order; fewer when
    // the days looked at hold fewer.
    std::vector<PrayerEvent> upcomingEvents(Date after, std::int64_t limit, bool includeSunrise) const;
    // The prayer before a prayer: yesterday's Isha for Fajr; none for sunrise.
    std::optional<PrayerEvent> previousPrayer(const PrayerEvent& before) const;
    // When the prayer's time ends, from the schedule of its day (and the next day for Isha).
    std::optional<Date> endOfTime(const PrayerEvent& of) const;
    // The same, reading the days from a cache of a longer operation over this clock's calculator,
    // so that the ends of many prayers compute each day once.
    std::optional<Date> endOfTime(const PrayerEvent& of, ScheduleCache& cache) const;
    // The prayers whose time ended after `after` and at or before `through`, in the order
    // in which they ended.
    std::vector<PrayerEvent> prayersEnded(Date after, Date through) const;

    // The countdown of a Ramadan day: to the end of suhoor (imsak, `imsakMinutes` before
    // Fajr) until imsak and again from Maghrib, to iftar (Maghrib) in between. It does not ask
    // whether it is Ramadan: the caller asks only while it is.
    std::optional<RamadanCountdown> ramadanCountdown(Date at, std::int64_t imsakMinutes) const;

    // The next whole minute after the instant; a whole minute gives the one after it.
    static Date startOfNextMinute(Date after);

private:
    PrayerTimesCalculator m_calculator;
};

} // namespace kestrivalon
