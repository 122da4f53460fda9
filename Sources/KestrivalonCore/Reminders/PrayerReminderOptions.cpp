#include "Reminders/PrayerReminderOptions.h"

#include "Reminders/ReminderSettings.h"

namespace kestrivalon {

PrayerReminderOptions::PrayerReminderOptions(std::int64_t beforeMinutes, ReminderSound sound)
    : m_beforeMinutes(beforeMinutesRange.clamped(beforeMinutes))
    , m_sound(std::move(sound))
{
}

nlohmann::ordered_json PrayerReminderOptions::toJson() const
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["beforeMinutes"] = m_beforeMinutes;
    object["sound"] = nlohmann::ordered_json(m_sound.toJson());
    return object;
}

PrayerReminderOptions PrayerReminderOptions::fromJson(const Json& value, const CodingPath& path)
{
    json::requireObject(value, path);
    const auto soundReader = [](const Json& sound, const CodingPath& soundPath) {
        return ReminderSound::fromJson(sound, soundPath);
    };
    return PrayerReminderOptions(
        json::readLenientMember(value, "beforeMinutes", json::integer<std::int64_t>).value_or(defaultBeforeMinutes),
        json::readLenientMember(value, "sound", soundReader)
            .value_or(ReminderSound::tone(std::string(ReminderSettings::defaultSoundName))));
}

} // namespace kestrivalon
