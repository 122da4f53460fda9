#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "Support/ClosedRange.h"
#include "Support/Json.h"
#include "Support/RawValue.h"

namespace kestrivalon {

// When the Ramadan features apply, when suhoor ends and how early its reminder comes. Both
// minute settings always lie in their ranges: the constructor and every setter clamp them.
class RamadanSettings {
public:
    enum class Mode {
        // While the Hijri month (with the user's offset and Maghrib rule) is Ramadan.
        automatic,
        on,
        off,
    };

    // Suhoor ends this many minutes before Fajr.
    static constexpr ClosedRange<std::int64_t> imsakRange{0, 30};
    // The suhoor reminder comes this many minutes before imsak.
    static constexpr ClosedRange<std::int64_t> suhoorReminderRange{0, 90};

    // Automatic, 10, 30, on: a fresh installation, and every key a stored value lacks.
    RamadanSettings() = default;
    RamadanSettings(Mode mode, std::int64_t imsakMinutes, std::int64_t suhoorReminderMinutes, bool lastTenNightsReminder);

    Mode mode() const { return m_mode; }
    std::int64_t imsakMinutes() const { return m_imsakMinutes; }
    std::int64_t suhoorReminderMinutes() const { return m_suhoorReminderMinutes; }
    bool lastTenNightsReminder() const { return m_lastTenNightsReminder; }

    void setMode(Mode mode) { m_mode = mode; }
    void setImsakMinutes(std::int64_t minutes);
    void setSuhoorReminderMinutes(std::int64_t minutes);
    void setLastTenNightsReminder(bool on) { m_lastTenNightsReminder = on; }

    // Whether the features apply, given whether the Hijri date says it is Ramadan.
    bool isActive(bool isRamadan) const;

    // "mode", "imsakMinutes", "suhoorReminderMinutes", "lastTenNightsReminder": always all
    // four, in that order.
    Json toJson() const;
    // Lenient: a missing, null or unreadable key (a mode that names none of the three
    // included) takes its default, and the minutes are clamped. Only a value that is not an
    // object fails.
    static RamadanSettings fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const RamadanSettings&, const RamadanSettings&) = default;

private:
    Mode m_mode = Mode::automatic;
    std::int64_t m_imsakMinutes = 10;
    std::int64_t m_suhoorReminderMinutes = 30;
    bool m_lastTenNightsReminder = true;
};

template <>
struct RawValues<RamadanSettings::Mode> {
    static constexpr std::array cases{
        std::pair{RamadanSettings::Mode::automatic, std::string_view("automatic")},
        std::pair{RamadanSettings::Mode::on, std::string_view("on")},
        std::pair{RamadanSettings::Mode::off, std::string_view("off")},
    };
};

constexpr std::string_view displayName(RamadanSettings::Mode mode)
{
    switch (mode) {
    case RamadanSettings::Mode::automatic: return "Automatic";
    case RamadanSettings::Mode::on: return "Always on";
    case RamadanSettings::Mode::off: return "Off";
    }
    return {};
}

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::RamadanSettings> {
    std::size_t operator()(const kestrivalon::RamadanSettings& settings) const noexcept
    {
        std::size_t seed = std::hash<kestrivalon::RamadanSettings::Mode>{}(settings.mode());
        seed = seed * 31 + std::hash<std::int64_t>{}(settings.imsakMinutes());
        seed = seed * 31 + std::hash<std::int64_t>{}(settings.suhoorReminderMinutes());
        return seed * 31 + std::hash<bool>{}(settings.lastTenNightsReminder());
    }
};
