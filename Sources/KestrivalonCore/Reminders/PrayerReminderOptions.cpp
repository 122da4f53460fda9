/*
 * Builds one prayer's reminder options and converts them to and from JSON, with the sound handling
 * its own stored form. The fallback tone's name comes from the general reminder settings, so the
 * two share one default.
 */
#include "Reminders/PrayerReminderOptions.h"

#include "Reminders/ReminderSettings.h"

namespace kestrivalon {

PrayerReminderOptions::PrayerReminderOptions(std::int64_t beforeMinutes, ReminderSound sound)
    : m_beforeMinutes(beforeMinutesRange.clamped(beforeMinutes))
    , m_sound(std::move(sound))
{
}

Json PrayerReminderOptions::toJson() const
{
    Json object = Json::object();
    object["beforeMinutes"] = m_beforeMinutes;
    object["sound"] = Json(m_sound.toJson());
    return object;
}

PrayerReminderOptions PrayerReminderOptions::fromJson(const Json& value, const CodingPath& path)
{
    json::requireObject(value, path);
    const auto soundReader = [](const Json& sound, const CodingPath& soundPath) {
        return ReminderSound::fromJson(sound, soundPath);
    };
    // A stored 0 is readable and stays 0, meaning no pre-reminder; a missing value becomes 10, and
    // 90 is clamped to 60.
    return PrayerReminderOptions(
        json::readLenientMember(value, "beforeMinutes", json::integer<std::int64_t>).value_or(defaultBeforeMinutes),
        json::readLenientMember(value, "sound", soundReader)
            .value_or(ReminderSound::tone(std::string(ReminderSettings::defaultSoundName))));
}

} // namespace kestrivalon
