#include "Reminders/ReminderPlanner.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <tuple>
#include <utility>

#include "Prayer/ScheduleCache.h"

namespace kestrivalon {

namespace {

constexpr double secondsPerMinute = 60.0;
// An end-of-time note closer than this to the prayer's own time would come with its alert.
constexpr double endOfTimeMinimumGap = 60.0;
// The note of each of the last ten nights, after Isha.
constexpr double lastTenNightsDelay = 1'200.0;
// The note of the next day's sunnah fast, after Maghrib.
constexpr double sunnahFastDelay = 1'800.0;

constexpr double minutes(std::int64_t count)
{
    return static_cast<double>(count) * secondsPerMinute;
}

Reminder makeReminder(ReminderKind kind, PrayerName prayer, Date fireDate, Date prayerDate, LocalDay day)
{
    return Reminder{Reminder::makeID(day, prayer, kind), kind, prayer, fireDate, prayerDate, day};
}

} // namespace

ReminderPlanner::ReminderPlanner(PrayerClock clock, ReminderSettings settings, std::optional<RamadanSettings> ramadan,
    HijriCalendar hijriCalendar)
    : m_clock(std::move(clock))
    , m_settings(std::move(settings))
    , m_ramadan(std::move(ramadan))
    , m_hijriCalendar(hijriCalendar)
{
}

std::vector<Reminder> ReminderPlanner::reminders(Date from, Date to) const
{
    // A span with an endless side has no days to plan: read as a day, it would start the walk
    // at 1970 and plan half a century of reminders.
    if (!(from < to) || !from.isFinite() || !to.isFinite()) {
        return {};
    }
    const TimeZone& zone = m_clock.calculator().timeZone();
    // A day's reminders can fire on the neighbouring days (an Isha note after midnight, a
    // suhoor note before it), so one day more is planned on each side.
    const LocalDay first = LocalDay::containing(from, zone).adding(-1);
    const LocalDay last = LocalDay::containing(to, zone).adding(1);

    std::vector<PrayerName> enabledPrayers;
    for (const PrayerName prayer : prayers) {
        if (m_settings.enabledPrayers().contains(prayer)) {
            enabledPrayers.push_back(prayer);
        }
    }

    // One cache for the walk: the end of a day's prayers reads that day and the next again.
    ScheduleCache cache(m_clock.calculator());
    std::vector<Reminder> planned;
    for (LocalDay day = first; day <= last; day = day.adding(1)) {
        if (const auto& schedule = cache.schedule(day)) {
            // Filed under the schedule's prayer day, as the tracker and the prayer question
            // file the prayer, so that an id never passes to another prayer when the system's
            // zone changes.
            const LocalDay filed = schedule->prayerDay();
            std::ranges::move(extraReminders(day, *schedule, enabledPrayers, zone, cache), std::back_inserter(planned));
            std::ranges::move(fridayReminders(day, *schedule, zone), std::back_inserter(planned));
            for (const PrayerName prayer : enabledPrayers) {
                const Date time = schedule->time(prayer);
                if (const std::int64_t before = m_settings.beforeMinutes(prayer); before > 0) {
                    planned.push_back(makeReminder(ReminderKind::preReminder, prayer, time - minutes(before), time, filed));
                }
                if (m_settings.alertAtPrayerTime()) {
                    planned.push_back(makeReminder(ReminderKind::prayerTime, prayer, time, time, filed));
                }
            }
        }
        if (day.adding(1) == day) {
            break; // the last day the calendar can name
        }
    }

    std::erase_if(planned, [&](const Reminder& reminder) { return reminder.fireDate < from || !(reminder.fireDate < to); });
    std::ranges::stable_sort(planned, chronological);
    return planned;
}

std::optional<Reminder> ReminderPlanner::nextReminder(Date after) const
{
    for (Reminder& reminder : reminders(after, after + nextReminderHorizon)) {
        if (reminder.fireDate > after) {
            return std::move(reminder);
        }
    }
    return std::nullopt;
}

std::optional<Reminder> ReminderPlanner::missedReminder(Date lastCheck, Date now) const
{
    if (!(lastCheck < now)) {
        return std::nullopt;
    }
    const auto status = m_clock.status(now);
    if (!status || !status->current) {
        return std::nullopt;
    }
    const PrayerEvent& current = *status->current;
    std::optional<Reminder> missed;
    for (Reminder& reminder : reminders(lastCheck, now + 1.0)) {
        if (reminder.kind == ReminderKind::prayerTime && reminder.fireDate > lastCheck && reminder.fireDate <= now
            && reminder.prayer == current.prayer && reminder.prayerDate == current.date) {
            missed = std::move(reminder);
        }
    }
    return missed;
}

std::vector<Reminder> ReminderPlanner::extraReminders(LocalDay on, const DaySchedule& schedule,
    std::span<const PrayerName> enabledPrayers, const TimeZone& timeZone, ScheduleCache& cache) const
{
    std::vector<Reminder> result;
    const LocalDay filed = schedule.prayerDay();

    const auto& timetable = m_clock.calculator().timetable();
    if (const std::int64_t iqamahMinutes = m_settings.iqamahReminderMinutes(); iqamahMinutes > 0 && timetable) {
        if (const auto row = timetable->days.find(on); row != timetable->days.end()) {
            for (const PrayerName prayer : enabledPrayers) {
                const auto clockTime = row->second.iqamah(prayer);
                const auto iqamah = clockTime ? clockTime->date(on, timeZone) : std::nullopt;
                if (iqamah) {
                    result.push_back(makeReminder(ReminderKind::iqamah, prayer, *iqamah - minutes(iqamahMinutes), *iqamah, filed));
                }
            }
        }
    }

    if (const std::int64_t endMinutes = m_settings.endOfTimeMinutes(); endMinutes > 0) {
        for (const PrayerName prayer : enabledPrayers) {
            const Date time = schedule.time(prayer);
            const auto end = m_clock.endOfTime(schedule.event(prayer), cache);
            if (!end) {
                continue;
            }
            const Date fire = *end - minutes(endMinutes);
            if (fire > time + endOfTimeMinimumGap) {
                result.push_back(makeReminder(ReminderKind::endOfTime, prayer, fire, *end, filed));
            }
        }
    }

    if (m_settings.adhkarReminders()) {
        const double delay = minutes(m_settings.adhkarDelayMinutes());
        for (const auto& [prayer, start, end] : {std::tuple{PrayerName::fajr, schedule.fajr, schedule.sunrise},
                 std::tuple{PrayerName::asr, schedule.asr, schedule.maghrib}}) {
            if (start + delay < end) {
                result.push_back(makeReminder(ReminderKind::adhkar, prayer, start + delay, start, filed));
            }
        }
    }

    const LocalDay nextDay = on.adding(1);
    if (m_ramadan && m_ramadan->lastTenNightsReminder() && m_ramadan->mode() != RamadanSettings::Mode::off) {
        // The note comes on the evening that begins the night, so it asks about the next day.
        const HijriDate next = m_hijriCalendar.date(nextDay.noon(timeZone), timeZone, std::nullopt);
        if (next.isRamadan() && next.day >= 21) {
            result.push_back(makeReminder(ReminderKind::adhkar, PrayerName::isha, schedule.isha + lastTenNightsDelay,
                schedule.isha, filed));
        }
    }

    if (m_settings.sunnahFastReminders() && isSunnahFast(nextDay, timeZone)) {
        result.push_back(makeReminder(ReminderKind::sunnahFast, PrayerName::maghrib, schedule.maghrib + sunnahFastDelay,
            schedule.maghrib, filed));
    }

    if (m_ramadan && m_ramadan->suhoorReminderMinutes() > 0) {
        const HijriDate today = m_hijriCalendar.date(on.noon(timeZone), timeZone, schedule.maghrib);
        if (m_ramadan->isActive(today.isRamadan())) {
            const Date imsak = schedule.fajr - minutes(m_ramadan->imsakMinutes());
            result.push_back(makeReminder(ReminderKind::suhoor, PrayerName::fajr,
                imsak - minutes(m_ramadan->suhoorReminderMinutes()), imsak, filed));
        }
    }

    return result;
}

bool ReminderPlanner::isSunnahFast(LocalDay day, const TimeZone& timeZone) const
{
    const Date noon = day.noon(timeZone);
    const int weekday = timeZone.wallClockFields(noon).weekday;
    if (weekday != weekday::monday && weekday != weekday::thursday) {
        return false;
    }
    const HijriDate hijri = m_hijriCalendar.date(noon, timeZone, std::nullopt);
    const bool eidOrTashreeq = (hijri.month == 10 && hijri.day == 1) || (hijri.month == 12 && hijri.day >= 10 && hijri.day <= 13);
    return !hijri.isRamadan() && !eidOrTashreeq;
}

bool ReminderPlanner::chronological(const Reminder& lhs, const Reminder& rhs)
{
    if (lhs.fireDate != rhs.fireDate) {
        return lhs.fireDate < rhs.fireDate;
    }
    if (lhs.prayerDate != rhs.prayerDate) {
        return lhs.prayerDate < rhs.prayerDate;
    }
    return lhs.kind == ReminderKind::preReminder && rhs.kind == ReminderKind::prayerTime;
}

} // namespace kestrivalon
