/*
 * Looks up, orders and stores the six times of a day. time() maps a prayer to its field, event()
 * adds the day it is filed under, and events() builds on event() for all the PrayerName cases.
 */
#include "Prayer/DaySchedule.h"
#include "Support/JsonHelpers.h"

#include <algorithm>

namespace kestrivalon {

Date DaySchedule::time(PrayerName prayer) const
{
    switch (prayer) {
    case PrayerName::fajr: return fajr;
    case PrayerName::sunrise: return sunrise;
    case PrayerName::dhuhr: return dhuhr;
    case PrayerName::asr: return asr;
    case PrayerName::maghrib: return maghrib;
    case PrayerName::isha: return isha;
    }
    return fajr;
}

PrayerEvent DaySchedule::event(PrayerName prayer) const
{
    return PrayerEvent{prayer, time(prayer), prayerDay()};
}

std::array<PrayerEvent, 6> DaySchedule::events() const
{
    std::array<PrayerEvent, 6> result;
    const auto names = allCases<PrayerName>();
    std::ranges::transform(names, result.begin(), [this](PrayerName name) { return event(name); });
    // The fields are filled without an order check, so the case order of the names need not be the
    // order of the instants.
    std::ranges::stable_sort(result, PrayerEvent::chronological);
    return result;
}

Json DaySchedule::toJson() const
{
    Json object{{"day", day.toJson()}};
    for (PrayerName name : allCases<PrayerName>()) {
        object[std::string(rawValue(name))] = time(name).toJson();
    }
    return object;
}

DaySchedule DaySchedule::fromJson(const Json& value, const CodingPath& path)
{
    const auto readTime = [&](PrayerName name) { return json::readMember(value, rawValue(name), path, json::date); };
    DaySchedule schedule;
    // namedDay is left empty, so prayerDay() of a schedule read back is its `day`, even if another
    // day named its prayers when it was written.
    schedule.day = json::readMember(value, "day", path, json::record<LocalDay>);
    schedule.fajr = readTime(PrayerName::fajr);
    schedule.sunrise = readTime(PrayerName::sunrise);
    schedule.dhuhr = readTime(PrayerName::dhuhr);
    schedule.asr = readTime(PrayerName::asr);
    schedule.maghrib = readTime(PrayerName::maghrib);
    schedule.isha = readTime(PrayerName::isha);
    return schedule;
}

} // namespace kestrivalon
