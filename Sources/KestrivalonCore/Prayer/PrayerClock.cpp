/*
 * Answers questions about an instant by laying the schedules of neighbouring days side by side.
 * The calculator supplies both the schedules and the time zone that decides which day an instant
 * belongs to. Events are gathered day by day, sorted by PrayerEvent::chronological where days are
 * mixed, and then compared with the instant. status() and prayersEnded() pass one ScheduleCache on
 * to endOfTime(), since they need the same days for the events and for their ends.
 */
#include "Prayer/PrayerClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Prayer/ScheduleCache.h"

namespace kestrivalon {

namespace {

constexpr double secondsPerMinute = 60.0;

// Days after today that the next prayer is looked for when the days around today hold none.
constexpr int firstFallbackDay = 2;
constexpr int lastFallbackDay = 7;

} // namespace

PrayerClock::PrayerClock(PrayerTimesCalculator calculator)
    : m_calculator(std::move(calculator))
{
}

std::optional<PrayerStatus> PrayerClock::status(Date at) const
{
    ScheduleCache cache(m_calculator);
    const LocalDay today = LocalDay::containing(at, m_calculator.timeZone());
    const std::optional<DaySchedule> todaySchedule = cache.schedule(today);
    if (!todaySchedule) {
        return std::nullopt;
    }

    std::vector<PrayerEvent> events;
    // Three days of six events.
    events.reserve(18);
    // Yesterday is needed because its Isha may still be running before today's Fajr, and tomorrow
    // because its Fajr follows today's Isha.
    for (int offset = -1; offset <= 1; ++offset) {
        if (const auto& schedule = cache.schedule(today.adding(offset))) {
            const auto dayEvents = schedule->events();
            events.insert(events.end(), dayEvents.begin(), dayEvents.end());
        }
    }
    std::ranges::stable_sort(events, PrayerEvent::chronological);

    std::optional<PrayerEvent> current;
    std::optional<Date> currentEndsAt;
    // Searching from the back finds the latest event that has begun. If that is sunrise there is
    // no current prayer, which is how the time between sunrise and Dhuhr comes out empty.
    const auto begun = std::ranges::find_if(events.rbegin(), events.rend(),
        [at](const PrayerEvent& event) { return event.date <= at; });
    if (begun != events.rend() && isPrayer(begun->prayer)) {
        const std::optional<Date> end = endOfTime(*begun, cache);
        // An unknown end still leaves the prayer current, just without an end. A known end must
        // lie after `at`, so at the exact end the prayer is no longer current.
        if (!end) {
            current = *begun;
        } else if (*end > at) {
            current = *begun;
            currentEndsAt = end;
        }
    }

    // Strictly later, so a prayer that begins exactly at `at` counts as begun and is not also the
    // next one.
    const auto isNext = [at](const PrayerEvent& event) { return isPrayer(event.prayer) && event.date > at; };
    std::optional<PrayerEvent> next;
    if (const auto found = std::ranges::find_if(events, isNext); found != events.end()) {
        next = *found;
    }
    // Offsets up to 1 are already in `events`, so the search goes on from day 2 and stops at the
    // first day that holds a later prayer.
    for (int offset = firstFallbackDay; !next && offset <= lastFallbackDay; ++offset) {
        if (const auto& schedule = cache.schedule(today.adding(offset))) {
            const auto dayEvents = schedule->events();
            if (const auto found = std::ranges::find_if(dayEvents, isNext); found != dayEvents.end()) {
                next = *found;
            }
        }
    }
    if (!next) {
        return std::nullopt;
    }
    return PrayerStatus{at, *todaySchedule, current, currentEndsAt, *next};
}

std::optional<Date> PrayerClock::endOfTime(const PrayerEvent& event, ScheduleCache& cache) const
{
    // An event carries its schedule's prayerDay(), which can differ from the day the schedule is
    // keyed by, so it is mapped back before the lookup.
    const LocalDay day = m_calculator.scheduleDay(event.day);
    const auto& schedule = cache.schedule(day);
    if (!schedule) {
        return std::nullopt;
    }
    switch (event.prayer) {
    case PrayerName::fajr: return schedule->sunrise;
    case PrayerName::sunrise: return std::nullopt;
    case PrayerName::dhuhr: return schedule->asr;
    case PrayerName::asr: return schedule->maghrib;
    case PrayerName::maghrib: return schedule->isha;
    case PrayerName::isha: {
        // Counted from the schedule's own day, not from event.day, so the following schedule is
        // the right neighbour even when the two differ.
        const auto& following = cache.schedule(day.adding(1));
        if (!following) {
            return std::nullopt;
        }
        return following->fajr;
    }
    }
    return std::nullopt;
}

std::optional<Date> PrayerClock::endOfTime(const PrayerEvent& of) const
{
    ScheduleCache cache(m_calculator);
    return endOfTime(of, cache);
}

std::vector<PrayerEvent> PrayerClock::upcomingEvents(Date after, std::int64_t limit, bool includeSunrise) const
{
    if (limit < 1) {
        return {};
    }
    // Enough days for `limit` events at five a day, and ten more for days without times,
    // but never more than a year and a month: a larger limit would otherwise scan hundreds
    // of millions of days.
    const std::int64_t lastOffset = std::min(limit / 5 + 9, maximumUpcomingDays - 2);
    const LocalDay start = LocalDay::containing(after, m_calculator.timeZone());

    std::vector<PrayerEvent> collected;
    bool extraDayTaken = false;
    // Starts at yesterday, whose late events may still lie ahead. A limit of 10 gives a last
    // offset of 11, so at most 13 days are read; the cap of 398 gives 400 days.
    for (std::int64_t offset = -1; offset <= lastOffset; ++offset) {
        const auto schedule = m_calculator.schedule(start.adding(static_cast<int>(offset)));
        if (!schedule) {
            continue;
        }
        for (const PrayerEvent& event : schedule->events()) {
            if (event.date > after && (includeSunrise || isPrayer(event.prayer))) {
                collected.push_back(event);
            }
        }
        // The first day to reach the limit sets the flag and the next day with times ends the
        // loop. Days without times skip this step, so they do not use up the extra day.
        if (std::cmp_greater_equal(collected.size(), limit)) {
            // One more day with times catches events of a later day that fall before those
            // of an earlier one (a timetable day, an Isha after midnight).
            if (extraDayTaken) {
                break;
            }
            extraDayTaken = true;
        }
    }
    // Sorting has to come before the cut, or an early event found on the extra day would be
    // dropped in place of a later one.
    std::ranges::stable_sort(collected, PrayerEvent::chronological);
    if (std::cmp_greater(collected.size(), limit)) {
        collected.resize(static_cast<std::size_t>(limit));
    }
    return collected;
}

std::optional<PrayerEvent> PrayerClock::previousPrayer(const PrayerEvent& before) const
{
    const LocalDay day = m_calculator.scheduleDay(before.day);
    switch (before.prayer) {
    case PrayerName::sunrise: return std::nullopt;
    case PrayerName::fajr: {
        const auto schedule = m_calculator.schedule(day.adding(-1));
        if (!schedule) {
            return std::nullopt;
        }
        return schedule->event(PrayerName::isha);
    }
    case PrayerName::dhuhr:
    case PrayerName::asr:
    case PrayerName::maghrib:
    case PrayerName::isha: {
        const auto schedule = m_calculator.schedule(day);
        if (!schedule) {
            return std::nullopt;
        }
        // `prayers` leaves out sunrise, so Dhuhr steps back to Fajr. Fajr is its first entry and
        // has nothing before it, which is why that case is handled apart.
        const auto position = std::ranges::find(prayers, before.prayer);
        return schedule->event(*std::prev(position));
    }
    }
    return std::nullopt;
}

std::vector<PrayerEvent> PrayerClock::prayersEnded(Date after, Date through) const
{
    if (!(through > after)) {
        return {};
    }
    ScheduleCache cache(m_calculator);
    const TimeZone& zone = m_calculator.timeZone();
    // From the day before, whose Isha ends at Fajr of the first day.
    const LocalDay first = LocalDay::containing(after, zone).adding(-1);
    const LocalDay last = LocalDay::containing(through, zone);

    std::vector<std::pair<PrayerEvent, Date>> ended;
    for (LocalDay day = first; day <= last; day = day.adding(1)) {
        const auto& schedule = cache.schedule(day);
        if (!schedule) {
            continue;
        }
        for (const PrayerEvent& event : schedule->events()) {
            if (!isPrayer(event.prayer)) {
                continue;
            }
            const std::optional<Date> end = endOfTime(event, cache);
            // Open at `after` and closed at `through`, so calls over adjoining intervals report a
            // prayer that ends on the shared instant once, in the earlier interval.
            if (end && *end > after && *end <= through) {
                ended.emplace_back(event, *end);
            }
        }
        // adding() returns the same day when the next one does not fit, and `day <= last` would
        // then stay true without end.
        if (day.adding(1) == day) {
            break; // the last day the calendar can name
        }
    }
    // Sorted by the end, not the start; equal ends keep the order in which they were collected.
    std::ranges::stable_sort(ended, {}, &std::pair<PrayerEvent, Date>::second);
    std::vector<PrayerEvent> result;
    result.reserve(ended.size());
    for (const auto& [event, end] : ended) {
        result.push_back(event);
    }
    return result;
}

std::optional<RamadanCountdown> PrayerClock::ramadanCountdown(Date at, std::int64_t imsakMinutes) const
{
    // Negative minutes count as 0, so imsak never falls after Fajr.
    const double imsakSeconds = static_cast<double>(std::max<std::int64_t>(imsakMinutes, 0)) * secondsPerMinute;
    const LocalDay today = LocalDay::containing(at, m_calculator.timeZone());
    const auto todaySchedule = m_calculator.schedule(today);
    if (!todaySchedule) {
        return std::nullopt;
    }
    // With Fajr at 05:00 and 10 minutes, imsak is 04:50: at 04:49 the target is 04:50, and from
    // 04:50 on it is Maghrib.
    const Date imsak = todaySchedule->fajr - imsakSeconds;
    if (at < imsak) {
        return RamadanCountdown{RamadanCountdown::Target::suhoorEnds, imsak, at};
    }
    if (at < todaySchedule->maghrib) {
        return RamadanCountdown{RamadanCountdown::Target::iftar, todaySchedule->maghrib, at};
    }
    // From the instant of Maghrib on, the target is tomorrow's imsak, so without a schedule for
    // tomorrow there is no countdown.
    const auto tomorrow = m_calculator.schedule(today.adding(1));
    if (!tomorrow) {
        return std::nullopt;
    }
    return RamadanCountdown{RamadanCountdown::Target::suhoorEnds, tomorrow->fajr - imsakSeconds, at};
}

Date PrayerClock::startOfNextMinute(Date after)
{
    // 125 seconds floor to minute 2 and give 180; exactly 120 also gives 180. Before the reference
    // date floor still rounds down: -30 gives 0, where truncation would give 60.
    const double minutes = std::floor(after.timeIntervalSinceReferenceDate() / secondsPerMinute);
    return Date(minutes * secondsPerMinute + secondsPerMinute);
}

} // namespace kestrivalon
