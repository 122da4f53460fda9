#pragma once

#include <optional>

#include "Prayer/DaySchedule.h"
#include "Prayer/PrayerEvent.h"
#include "Support/Date.h"

namespace kestrivalon {

// Where one instant stands among the prayer times.
struct PrayerStatus {
    // The instant asked about.
    Date now;
    // The schedule of the calendar day that holds `now` in the location's zone.
    DaySchedule today;
    // The prayer whose time is running; absent between sunrise and Dhuhr and whenever no
    // running prayer is known.
    std::optional<PrayerEvent> current;
    // When `current`'s time ends; absent without `current` or when its end is unknown.
    std::optional<Date> currentEndsAt;
    // The first prayer (never sunrise) that begins strictly after `now`, on whatever day.
    PrayerEvent next;

    // Seconds from `now` to `next`, always positive.
    double timeUntilNext() const { return next.date - now; }
    std::optional<double> timeUntilCurrentEnds() const
    {
        if (!currentEndsAt) {
            return std::nullopt;
        }
        return *currentEndsAt - now;
    }

    friend bool operator==(const PrayerStatus&, const PrayerStatus&) = default;
};

} // namespace kestrivalon
