/*
 * Builds reminder ids, makes postponed copies of reminders, and converts reminders to JSON and
 * back.
 */
#include "Reminders/Reminder.h"
#include "Support/JsonHelpers.h"

namespace kestrivalon {

std::string Reminder::makeID(LocalDay day, PrayerName prayer, ReminderKind kind)
{
    std::string id = day.description();
    id += '.';
    id += rawValue(prayer);
    id += '.';
    id += rawValue(kind);
    return id;
}

Reminder Reminder::snoozed(Date until) const
{
    // Only the due time changes: the copy keeps its id even when `until` falls on another day.
    Reminder copy = *this;
    copy.fireDate = until;
    return copy;
}

std::optional<FridayMoment> Reminder::fridayMoment() const
{
    if (kind != ReminderKind::friday) {
        return std::nullopt;
    }
    return kestrivalon::fridayMoment(prayer);
}

Json Reminder::toJson() const
{
    return Json{
        {"id", id},
        {"kind", rawValue(kind)},
        {"prayer", rawValue(prayer)},
        {"fireDate", fireDate.toJson()},
        {"prayerDate", prayerDate.toJson()},
        {"day", day.toJson()},
    };
}

Reminder Reminder::fromJson(const Json& value, const CodingPath& path)
{
    // The values fill Reminder's fields by position. Both dates have the same type, so swapping
    // them would still compile. The id is taken as stored, not rebuilt from the day, prayer and
    // kind.
    return Reminder{
        json::readMember(value, "id", path, json::string),
        json::readMember(value, "kind", path, json::enumeration<ReminderKind>),
        json::readMember(value, "prayer", path, json::enumeration<PrayerName>),
        json::readMember(value, "fireDate", path, json::date),
        json::readMember(value, "prayerDate", path, json::date),
        json::readMember(value, "day", path, json::record<LocalDay>),
    };
}

} // namespace kestrivalon
