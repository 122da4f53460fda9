/*
 * Picks the variant of a pause screen from the event's prayer, its calendar day and the countdown
 * flag.
 */
#include "PauseScreen/PauseVariant.h"

#include "Support/TimeZone.h"

namespace kestrivalon {

PauseVariant PauseVariant::resolve(const PrayerEvent& event, bool ramadanCountdownRunning)
{
    if (event.prayer == PrayerName::maghrib && ramadanCountdownRunning) {
        return iftar();
    }
    // The day is the event's own, not today's.
    if (event.prayer == PrayerName::dhuhr && isFriday(event.day)) {
        return jumuah();
    }
    return prayer(event.prayer);
}

bool isFriday(const LocalDay& day)
{
    return civil::weekdayFromDays(civil::daysFromCivil(day.year, day.month, day.day)) == weekday::friday;
}

} // namespace kestrivalon
