#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

#include "Reminders/ReminderSound.h"
#include "Support/ClosedRange.h"
#include "Support/Json.h"

namespace kestrivalon {

// One prayer's own pre-reminder minutes and sound, overriding the general settings.
class PrayerReminderOptions {
public:
    static constexpr ClosedRange<std::int64_t> beforeMinutesRange{0, 60};
    static constexpr std::int64_t defaultBeforeMinutes = 10;

    // Clamps the minutes into beforeMinutesRange; the sound is kept as it is.
    PrayerReminderOptions(std::int64_t beforeMinutes, ReminderSound sound);

    // Minutes before the prayer's time of its pre-reminder; 0 means none.
    std::int64_t beforeMinutes() const { return m_beforeMinutes; }
    void setBeforeMinutes(std::int64_t minutes) { m_beforeMinutes = beforeMinutesRange.clamped(minutes); }
    const ReminderSound& sound() const { return m_sound; }
    void setSound(ReminderSound sound) { m_sound = std::move(sound); }

    // {"beforeMinutes": ..., "sound": ...}, in that order.
    Json toJson() const;
    // Lenient: each key on its own, an unreadable one takes its default (10 minutes, the
    // "Glass" tone). Fails only when the value is not an object.
    static PrayerReminderOptions fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const PrayerReminderOptions&, const PrayerReminderOptions&) = default;

private:
    std::int64_t m_beforeMinutes;
    ReminderSound m_sound;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::PrayerReminderOptions> {
    std::size_t operator()(const kestrivalon::PrayerReminderOptions& options) const noexcept
    {
        std::size_t seed = std::hash<std::int64_t>{}(options.beforeMinutes());
        return seed * 31 + std::hash<kestrivalon::ReminderSound>{}(options.sound());
    }
};
