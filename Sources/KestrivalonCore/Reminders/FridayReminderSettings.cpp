/*
 * Holds the Friday switches and lead time, and converts them to and from JSON. Construction always
 * ends in the constructor that takes Values, whether the values are defaults, a caller's or read
 * from storage. That makes Values the single source of defaults and puts the clamping of
 * constructed minutes in one place.
 */
#include "Reminders/FridayReminderSettings.h"

namespace kestrivalon {

// The fields have no initializers of their own, so a default object must get its values through
// Values.
FridayReminderSettings::FridayReminderSettings()
    : FridayReminderSettings(Values{})
{
}

FridayReminderSettings::FridayReminderSettings(const Values& values)
    : m_enabled(values.enabled)
    , m_morning(values.morning)
    , m_beforeJumuah(values.beforeJumuah)
    , m_lastHour(values.lastHour)
    , m_beforeJumuahMinutes(beforeJumuahRange.clamped(values.beforeJumuahMinutes))
{
}

// The master switch masks the three others without changing them, so turning it back on restores
// the earlier choices.
bool FridayReminderSettings::isOn(FridayMoment moment) const
{
    if (!m_enabled) {
        return false;
    }
    switch (moment) {
    case FridayMoment::morning: return m_morning;
    case FridayMoment::beforeJumuah: return m_beforeJumuah;
    case FridayMoment::lastHour: return m_lastHour;
    }
    return false;
}

Json FridayReminderSettings::toJson() const
{
    Json object = Json::object();
    object["enabled"] = m_enabled;
    object["morning"] = m_morning;
    object["beforeJumuah"] = m_beforeJumuah;
    object["lastHour"] = m_lastHour;
    object["beforeJumuahMinutes"] = m_beforeJumuahMinutes;
    return object;
}

FridayReminderSettings FridayReminderSettings::fromJson(const Json& value, const CodingPath& path)
{
    json::requireObject(value, path);
    const Values defaults;
    // Each switch falls back by itself, so one unreadable key leaves the others as stored.
    const auto flag = [&](std::string_view key, bool fallback) {
        return json::readLenientMember(value, key, json::boolean).value_or(fallback);
    };
    // Designated initializers must follow the declaration order of Values. The constructor then
    // clamps the minutes: 10 becomes 30 and 200 becomes 180.
    return FridayReminderSettings(Values{
        .enabled = flag("enabled", defaults.enabled),
        .morning = flag("morning", defaults.morning),
        .beforeJumuah = flag("beforeJumuah", defaults.beforeJumuah),
        .lastHour = flag("lastHour", defaults.lastHour),
        .beforeJumuahMinutes = json::readLenientMember(value, "beforeJumuahMinutes", json::integer<std::int64_t>)
                                   .value_or(defaults.beforeJumuahMinutes),
    });
}

} // namespace kestrivalon
