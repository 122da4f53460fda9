#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

#include "Reminders/FridayMoment.h"
#include "Support/ClosedRange.h"
#include "Support/Json.h"

namespace kestrivalon {

// The switches of the three Friday notes and how long before Jumu'ah its note comes.
class FridayReminderSettings {
public:
    static constexpr ClosedRange<std::int64_t> beforeJumuahRange{30, 180};

    // Every value, in the order the stored form writes them, with a fresh record's defaults,
    // so that a caller names only what differs: FridayReminderSettings({.lastHour = false}).
    struct Values {
        bool enabled = true;
        bool morning = true;
        bool beforeJumuah = true;
        bool lastHour = true;
        std::int64_t beforeJumuahMinutes = 60;
    };

    FridayReminderSettings();
    // Clamps the minutes into beforeJumuahRange.
    explicit FridayReminderSettings(const Values& values);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool value) { m_enabled = value; }
    bool morning() const { return m_morning; }
    void setMorning(bool value) { m_morning = value; }
    bool beforeJumuah() const { return m_beforeJumuah; }
    void setBeforeJumuah(bool value) { m_beforeJumuah = value; }
    bool lastHour() const { return m_lastHour; }
    void setLastHour(bool value) { m_lastHour = value; }
    std::int64_t beforeJumuahMinutes() const { return m_beforeJumuahMinutes; }
    void setBeforeJumuahMinutes(std::int64_t minutes) { m_beforeJumuahMinutes = beforeJumuahRange.clamped(minutes); }

    // The master switch and the moment's own switch are both on.
    bool isOn(FridayMoment moment) const;

    // All five keys, always, in the order of Values.
    Json toJson() const;
    // Lenient: each key on its own, an unreadable one takes its default, the minutes are then
    // clamped. Fails only when the value is not an object.
    static FridayReminderSettings fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const FridayReminderSettings&, const FridayReminderSettings&) = default;

private:
    bool m_enabled;
    bool m_morning;
    bool m_beforeJumuah;
    bool m_lastHour;
    std::int64_t m_beforeJumuahMinutes;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::FridayReminderSettings> {
    std::size_t operator()(const kestrivalon::FridayReminderSettings& settings) const noexcept
    {
        std::size_t seed = std::hash<bool>{}(settings.enabled());
        seed = seed * 31 + std::hash<bool>{}(settings.morning());
        seed = seed * 31 + std::hash<bool>{}(settings.beforeJumuah());
        seed = seed * 31 + std::hash<bool>{}(settings.lastHour());
        return seed * 31 + std::hash<std::int64_t>{}(settings.beforeJumuahMinutes());
    }
};
