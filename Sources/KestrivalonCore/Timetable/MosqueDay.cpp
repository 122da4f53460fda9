/*
 * Converts one timetable row between its times of day, its JSON object and a day's schedule of
 * instants. begins and iqamah map a prayer to its field, and toJson goes through both, while
 * schedule needs the begin times alone. fromJson passes the begin times to the constructor and
 * fills the iqamah fields afterwards; iqamahKey builds the keys for both directions, so what is
 * written can be found again.
 */
#include "Timetable/MosqueDay.h"
#include "Support/JsonHelpers.h"

#include <array>
#include <string>

namespace kestrivalon {

namespace {

std::optional<ClockTime> entry(const std::map<PrayerName, ClockTime>& table, PrayerName prayer)
{
    const auto found = table.find(prayer);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::string iqamahKey(PrayerName prayer)
{
    return std::string(rawValue(prayer)) + "Iqamah";
}


} // namespace

MosqueDay::MosqueDay(ClockTime fajrTime, std::optional<ClockTime> sunriseTime, ClockTime dhuhrTime, ClockTime asrTime,
    ClockTime maghribTime, ClockTime ishaTime, const std::map<PrayerName, ClockTime>& iqamahTimes)
    : fajr(fajrTime)
    , sunrise(sunriseTime)
    , dhuhr(dhuhrTime)
    , asr(asrTime)
    , maghrib(maghribTime)
    , isha(ishaTime)
    , fajrIqamah(entry(iqamahTimes, PrayerName::fajr))
    , dhuhrIqamah(entry(iqamahTimes, PrayerName::dhuhr))
    , asrIqamah(entry(iqamahTimes, PrayerName::asr))
    , maghribIqamah(entry(iqamahTimes, PrayerName::maghrib))
    , ishaIqamah(entry(iqamahTimes, PrayerName::isha))
{
}

std::optional<ClockTime> MosqueDay::begins(PrayerName prayer) const
{
    switch (prayer) {
    case PrayerName::fajr: return fajr;
    case PrayerName::sunrise: return sunrise;
    case PrayerName::dhuhr: return dhuhr;
    case PrayerName::asr: return asr;
    case PrayerName::maghrib: return maghrib;
    case PrayerName::isha: return isha;
    }
    // Reached only for a value that is none of the enumerators. Without a default label, compilers
    // can warn when a new enumerator is not handled.
    return std::nullopt;
}

std::optional<ClockTime> MosqueDay::iqamah(PrayerName prayer) const
{
    switch (prayer) {
    case PrayerName::fajr: return fajrIqamah;
    case PrayerName::sunrise: return std::nullopt;
    case PrayerName::dhuhr: return dhuhrIqamah;
    case PrayerName::asr: return asrIqamah;
    case PrayerName::maghrib: return maghribIqamah;
    case PrayerName::isha: return ishaIqamah;
    }
    return std::nullopt;
}

std::optional<DaySchedule> MosqueDay::schedule(
    LocalDay day, const TimeZone& timeZone, std::optional<Date> fallbackSunrise) const
{
    // The enumerator's value picks the slot, and the slots are later compared and returned by
    // position, so the numbering of the enumerators has to follow the order of the day.
    std::array<Date, 6> instants;
    for (PrayerName prayer : prayers) {
        // Dereferenced without a check, so prayers must hold only names for which begins has a
        // time; sunrise may be absent and is handled apart below.
        const auto instant = begins(prayer)->date(day, timeZone);
        if (!instant) {
            return std::nullopt;
        }
        instants[static_cast<std::size_t>(prayer)] = *instant;
    }
    // A sunrise that is given but cannot be placed on the day falls back as well, not just a
    // missing one.
    std::optional<Date> sunriseInstant = sunrise ? sunrise->date(day, timeZone) : std::nullopt;
    if (!sunriseInstant) {
        sunriseInstant = fallbackSunrise;
    }
    if (!sunriseInstant) {
        return std::nullopt;
    }
    instants[static_cast<std::size_t>(PrayerName::sunrise)] = *sunriseInstant;
    // Each neighbouring pair must rise strictly, so equal times are refused. So is an isha past
    // midnight: 00:30 is placed on the same calendar day and therefore falls before a maghrib of
    // 21:45.
    for (std::size_t index = 1; index < instants.size(); ++index) {
        // Written so that a not-a-number fallback fails too.
        if (!(instants[index - 1] < instants[index])) {
            return std::nullopt;
        }
    }
    return DaySchedule{day, instants[0], instants[1], instants[2], instants[3], instants[4], instants[5]};
}

Json MosqueDay::toJson() const
{
    Json object = Json::object();
    // Six begin times and five iqamah times at most: one allocation for the members.
    object.get_ref<Json::object_t&>().reserve(11);
    for (PrayerName name : allCases<PrayerName>()) {
        if (const auto time = begins(name)) {
            object[std::string(rawValue(name))] = time->toJson();
        }
    }
    for (PrayerName prayer : prayers) {
        if (const auto time = iqamah(prayer)) {
            object[iqamahKey(prayer)] = time->toJson();
        }
    }
    return object;
}

MosqueDay MosqueDay::fromJson(const Json& value, const CodingPath& path)
{
    const auto required = [&](PrayerName prayer) { return json::readMember(value, rawValue(prayer), path, json::record<ClockTime>); };
    const auto optional = [&](const std::string& key) { return json::readOptionalMember(value, key, path, json::record<ClockTime>); };
    // One key after another, so that the first bad key in field order is the one reported.
    const ClockTime fajrTime = required(PrayerName::fajr);
    const auto sunriseTime = optional("sunrise");
    const ClockTime dhuhrTime = required(PrayerName::dhuhr);
    const ClockTime asrTime = required(PrayerName::asr);
    const ClockTime maghribTime = required(PrayerName::maghrib);
    const ClockTime ishaTime = required(PrayerName::isha);
    // Built with an empty iqamah table, because the iqamah keys are read only after the begin
    // times; the fields are then filled directly.
    MosqueDay row(fajrTime, sunriseTime, dhuhrTime, asrTime, maghribTime, ishaTime, {});
    row.fajrIqamah = optional(iqamahKey(PrayerName::fajr));
    row.dhuhrIqamah = optional(iqamahKey(PrayerName::dhuhr));
    row.asrIqamah = optional(iqamahKey(PrayerName::asr));
    row.maghribIqamah = optional(iqamahKey(PrayerName::maghrib));
    row.ishaIqamah = optional(iqamahKey(PrayerName::isha));
    return row;
}

} // namespace kestrivalon
