// The Friday notes of the reminder planner: the morning, the note before Jumu'ah and the
// last hour before Maghrib.

#include <algorithm>

#include "Reminders/ReminderPlanner.h"

namespace kestrivalon {

namespace {

// The morning note comes half an hour after sunrise, and only when that is still more than
// half an hour before the next Friday moment.
constexpr double morningSpacing = 1'800.0;
// The last-hour note: the hour before Maghrib, but not before Asr.
constexpr double lastHourLength = 3'600.0;

Reminder fridayNote(FridayMoment moment, Date fireDate, Date prayerDate, LocalDay day)
{
    const PrayerName prayer = prayerOf(moment);
    return Reminder{Reminder::makeID(day, prayer, ReminderKind::friday), ReminderKind::friday, prayer, fireDate,
        prayerDate, day};
}

} // namespace

Date ReminderPlanner::jumuahTime(LocalDay on, const DaySchedule& schedule) const
{
    const auto& timetable = m_clock.calculator().timetable();
    if (timetable && !timetable->jumuah.empty()) {
        if (const auto time = timetable->jumuah.front().date(on, m_clock.calculator().timeZone())) {
            return *time;
        }
    }
    return schedule.dhuhr;
}

std::vector<Reminder> ReminderPlanner::fridayReminders(LocalDay on, const DaySchedule& schedule,
    const TimeZone& timeZone) const
{
    const FridayReminderSettings& friday = m_settings.friday();
    if (!friday.enabled() || timeZone.wallClockFields(on.noon(timeZone)).weekday != weekday::friday) {
        return {};
    }
    const Date jumuah = jumuahTime(on, schedule);
    const Date beforeJumuah = jumuah - static_cast<double>(friday.beforeJumuahMinutes()) * 60.0;

    std::vector<Reminder> result;
    if (friday.morning()) {
        const Date morning = schedule.sunrise + morningSpacing;
        const Date nextMoment = (friday.beforeJumuah() ? beforeJumuah : jumuah) - morningSpacing;
        if (morning < nextMoment) {
            result.push_back(fridayNote(FridayMoment::morning, morning, jumuah, schedule.prayerDay()));
        }
    }
    if (friday.beforeJumuah() && beforeJumuah > schedule.fajr) {
        result.push_back(fridayNote(FridayMoment::beforeJumuah, beforeJumuah, jumuah, schedule.prayerDay()));
    }
    if (friday.lastHour()) {
        const Date lastHour = std::max(schedule.asr, schedule.maghrib - lastHourLength);
        if (lastHour < schedule.maghrib) {
            result.push_back(fridayNote(FridayMoment::lastHour, lastHour, schedule.maghrib, schedule.prayerDay()));
        }
    }
    return result;
}

} // namespace kestrivalon
