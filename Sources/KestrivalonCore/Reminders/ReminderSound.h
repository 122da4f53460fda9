#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Support/Json.h"

namespace kestrivalon {

// The sound of a reminder: one of the named system alert tones, or none.
class ReminderSound {
public:
    static ReminderSound tone(std::string name) { return ReminderSound(std::move(name)); }
    static ReminderSound silent() { return ReminderSound(std::nullopt); }

    bool isSilent() const { return !m_toneName; }
    // The tone's name; nothing when silent.
    const std::optional<std::string>& toneName() const { return m_toneName; }

    // Stored as one text: "silent", or the tone's name.
    Json toJson() const;
    // "silent" is silent and a name of ReminderSettings::soundNames is that tone; any other
    // text falls back to the "Glass" tone. A value that is not text is a DecodingError.
    static ReminderSound fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const ReminderSound&, const ReminderSound&) = default;

private:
    explicit ReminderSound(std::optional<std::string> toneName)
        : m_toneName(std::move(toneName))
    {
    }

    std::optional<std::string> m_toneName;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::ReminderSound> {
    std::size_t operator()(const kestrivalon::ReminderSound& sound) const noexcept
    {
        return sound.isSilent() ? 0 : std::hash<std::string>{}(*sound.toneName()) * 31 + 1;
    }
};
