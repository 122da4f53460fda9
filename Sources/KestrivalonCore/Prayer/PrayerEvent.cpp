/*
 * Orders events and converts them to and from JSON, with the prayer written as its raw value.
 */
#include "Prayer/PrayerEvent.h"
#include "Support/JsonHelpers.h"

#include <tuple>

namespace kestrivalon {

bool PrayerEvent::chronological(const PrayerEvent& lhs, const PrayerEvent& rhs)
{
    // The tuples compare date first and reach day and prayer only on ties; the strict < is what
    // the sorts using this function require.
    return std::tie(lhs.date, lhs.day, lhs.prayer) < std::tie(rhs.date, rhs.day, rhs.prayer);
}

Json PrayerEvent::toJson() const
{
    return Json{{"prayer", rawValue(prayer)}, {"date", date.toJson()}, {"day", day.toJson()}};
}

PrayerEvent PrayerEvent::fromJson(const Json& value, const CodingPath& path)
{
    return PrayerEvent{
        json::readMember(value, "prayer", path, json::enumeration<PrayerName>),
        json::readMember(value, "date", path, json::date),
        json::readMember(value, "day", path, json::record<LocalDay>),
    };
}

} // namespace kestrivalon
