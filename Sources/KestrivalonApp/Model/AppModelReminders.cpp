// The reminder engine: the processing pass, presenting, and the reminders kept back for later.
// The engine itself is still to come; until then a pass only moves the last check on and
// re-arms the reminder timer, as every pass does last.

#include "Model/AppModel.h"

#include "Prayer/PrayerTimesCalculator.h"

namespace kestrivalon {

PrayerClock AppModel::makeClock(const Location& location) const
{
    std::optional<MosqueTimetable> timetable;
    if (m_storedSettings.useMosqueTimetable) {
        timetable = m_storedSettings.mosqueTimetable;
    }
    return PrayerClock(PrayerTimesCalculator(location, m_storedSettings.prayer, std::move(timetable)));
}

void AppModel::processReminders(Date now)
{
    assign(m_lastCheck, now, &AppModel::lastCheckChanged);
    scheduleReminderTimer(now);
}

void AppModel::showAfterCallIfNeeded() { }

void AppModel::showPendingFridayIfFree(Date /*now*/) { }

void AppModel::showUnseenReminder(Date /*now*/) { }

} // namespace kestrivalon
