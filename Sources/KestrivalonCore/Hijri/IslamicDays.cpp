/*
 * Walks forward one day at a time from a starting day and keeps the first occurrence of each
 * observance it meets, some set by the weekday and some by the Hijri date. The finds gather in a
 * map keyed by kind, which is then copied to a list, sorted by day and cut to the limit. The walk
 * ends at the horizon, or sooner once nothing more can be found.
 */
#include "Hijri/IslamicDays.h"

#include <algorithm>
#include <map>
#include <optional>

#include "Support/Calendar.h"

namespace kestrivalon {

namespace {

constexpr std::int64_t ramadanMonth = 9;

// The kinds that the day's Hijri date alone makes it.
std::vector<IslamicDay::Kind> hijriKinds(const HijriDate& hijri)
{
    using Kind = IslamicDay::Kind;
    std::vector<Kind> kinds;
    if (hijri.day == 13) {
        kinds.push_back(Kind::whiteDays);
    }
    const auto on = [&](std::int64_t month, std::int64_t day, Kind kind) {
        if (hijri.month == month && hijri.day == day) {
            kinds.push_back(kind);
        }
    };
    on(1, 1, Kind::newYear);
    on(1, 10, Kind::ashura);
    on(ramadanMonth, 1, Kind::ramadan);
    on(10, 1, Kind::eidAlFitr);
    on(12, 9, Kind::arafah);
    on(12, 10, Kind::eidAlAdha);
    return kinds;
}

} // namespace

std::vector<IslamicDay> IslamicDays::upcoming(
    LocalDay from, const TimeZone& timeZone, const HijriCalendar& calendar, int limit, int horizonDays)
{
    using Kind = IslamicDay::Kind;
    if (limit <= 0) {
        return {};
    }
    // Every kind but one of the two weekday fasts can be found.
    constexpr std::size_t findableKinds = allCases<Kind>().size() - 1;
    const Calendar gregorian(timeZone);

    std::map<Kind, IslamicDay> found;
    bool weekdayFastFound = false;
    for (int offset = 0; offset < horizonDays && found.size() < findableKinds; ++offset) {
        const LocalDay day = from.adding(offset);
        // Weekday and Hijri date are both taken at noon, so the two describe the same civil day.
        const Date noon = day.noon(timeZone);
        const HijriDate hijri = calendar.date(noon, timeZone, std::nullopt);
        // `try_emplace` leaves an existing entry alone, so a later Friday does not replace the
        // first one.
        const auto record = [&](Kind kind) { found.try_emplace(kind, IslamicDay{kind, day, hijri}); };

        const int weekday = gregorian.weekday(noon);
        if (weekday == weekday::friday) {
            record(Kind::jumuah);
        }
        // Monday and Thursday are separate kinds, so the map alone would keep both. From a Tuesday
        // outside Ramadan, Thursday is recorded and the flag then skips the next Monday.
        if (hijri.month != ramadanMonth && !weekdayFastFound && (weekday == weekday::monday || weekday == weekday::thursday)) {
            record(weekday == weekday::monday ? Kind::mondayFast : Kind::thursdayFast);
            weekdayFastFound = true;
        }
        for (const Kind kind : hijriKinds(hijri)) {
            record(kind);
        }
    }

    std::vector<IslamicDay> days;
    days.reserve(found.size());
    for (const auto& [kind, islamicDay] : found) {
        days.push_back(islamicDay);
    }
    // The list arrives in the map's order of kinds, and a stable sort preserves that order within
    // a day.
    std::stable_sort(days.begin(), days.end(), [](const IslamicDay& lhs, const IslamicDay& rhs) {
        return lhs.day < rhs.day;
    });
    if (days.size() > static_cast<std::size_t>(limit)) {
        days.erase(days.begin() + limit, days.end());
    }
    return days;
}

} // namespace kestrivalon
