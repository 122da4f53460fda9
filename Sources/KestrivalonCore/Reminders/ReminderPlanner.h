#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Hijri/HijriCalendar.h"
#include "Prayer/DaySchedule.h"
#include "Prayer/LocalDay.h"
#include "Prayer/PrayerClock.h"
#include "Prayer/PrayerName.h"
#include "Ramadan/RamadanSettings.h"
#include "Reminders/Reminder.h"
#include "Reminders/ReminderSettings.h"
#include "Support/Date.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

// Turns the prayer times of a place into every reminder that falls due in a span of time,
// and answers the two questions the app model's timers ask: what comes next, and which alert
// was missed while the machine slept. A plain value: each call plans the days it needs from
// scratch, in the location's zone, and keeps nothing.
class ReminderPlanner {
public:
    // How far ahead `nextReminder` looks: two days.
    static constexpr double nextReminderHorizon = 172'800.0;

    // `ramadan` absent means no suhoor and no last-ten-nights reminders.
    ReminderPlanner(PrayerClock clock, ReminderSettings settings, std::optional<RamadanSettings> ramadan,
        HijriCalendar hijriCalendar);

    const PrayerClock& clock() const { return m_clock; }
    const ReminderSettings& settings() const { return m_settings; }
    const std::optional<RamadanSettings>& ramadan() const { return m_ramadan; }
    const HijriCalendar& hijriCalendar() const { return m_hijriCalendar; }

    // Every reminder that fires at or after `from` and before `to`, sorted by `chronological`
    // (stable, so reminders it does not order keep the order they were planned in: a day's
    // notes, its Friday notes, then each prayer's pre-reminder and alert). The app model shows
    // the last one of a span. Empty unless `from` is before `to`.
    std::vector<Reminder> reminders(Date from, Date to) const;
    // The first reminder firing strictly after the instant, within nextReminderHorizon.
    std::optional<Reminder> nextReminder(Date after) const;
    // After a gap from `lastCheck` to `now`: the prayer-time alert of the prayer whose time is
    // running now, when it fell due in the gap; nothing otherwise.
    std::optional<Reminder> missedReminder(Date lastCheck, Date now) const;

    // When Jumu'ah stands on the day: the mosque timetable's first Jumu'ah time when it lists
    // any (on every Friday, covered by its rows or not), else the day's Dhuhr.
    Date jumuahTime(LocalDay on, const DaySchedule& schedule) const;
    // The day's Friday notes, in the order morning, before Jumu'ah, last hour; none unless the
    // day's noon is a Friday in the zone and the Friday notes are switched on.
    std::vector<Reminder> fridayReminders(LocalDay on, const DaySchedule& schedule, const TimeZone& timeZone) const;

    // A Monday or Thursday outside Ramadan, 1 Shawwal and 10 to 13 Dhu al-Hijjah (the days of
    // Eid and tashreeq, on which fasting is not done), by the user's Hijri calendar.
    bool isSunnahFast(LocalDay day, const TimeZone& timeZone) const;

    // The order of reminders: the earlier fire date, then the earlier prayer date; at equal
    // instants a pre-reminder comes before a prayer-time alert. Every other pair of kinds at
    // equal instants is left unordered.
    static bool chronological(const Reminder& lhs, const Reminder& rhs);

private:
    // The iqamah, end-of-time, adhkar, last-ten-nights, sunnah-fast and suhoor notes of a day.
    std::vector<Reminder> extraReminders(LocalDay on, const DaySchedule& schedule,
        std::span<const PrayerName> enabledPrayers, const TimeZone& timeZone, ScheduleCache& cache) const;

    PrayerClock m_clock;
    ReminderSettings m_settings;
    std::optional<RamadanSettings> m_ramadan;
    HijriCalendar m_hijriCalendar;
};

} // namespace kestrivalon
