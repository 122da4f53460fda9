#include "Reminders/ReminderSound.h"

#include "Reminders/ReminderSettings.h"

namespace kestrivalon {

namespace {

constexpr std::string_view silentText = "silent";

} // namespace

Json ReminderSound::toJson() const
{
    return m_toneName ? Json(*m_toneName) : Json(silentText);
}

ReminderSound ReminderSound::fromJson(const Json& value, const CodingPath& path)
{
    const std::string text = json::readString(value, path);
    if (text == silentText) {
        return silent();
    }
    std::string known = ReminderSettings::knownSoundName(text);
    // A tone this version does not have: the default one plays in its place.
    if (known != text) {
        json::passOver();
    }
    return tone(std::move(known));
}

} // namespace kestrivalon
