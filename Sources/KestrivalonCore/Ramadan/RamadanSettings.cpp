/*
 * Keeps the Ramadan choices within their ranges and carries them to and from JSON. Values read
 * from storage go through the same constructor as values given in code, so both are clamped alike.
 * The setters clamp again, since they write the fields directly.
 */
#include "Ramadan/RamadanSettings.h"

#include <string>

namespace kestrivalon {

RamadanSettings::RamadanSettings(Mode mode, std::int64_t imsakMinutes, std::int64_t suhoorReminderMinutes,
    bool lastTenNightsReminder)
    : m_mode(mode)
    , m_imsakMinutes(imsakRange.clamped(imsakMinutes))
    , m_suhoorReminderMinutes(suhoorReminderRange.clamped(suhoorReminderMinutes))
    , m_lastTenNightsReminder(lastTenNightsReminder)
{
}

void RamadanSettings::setImsakMinutes(std::int64_t minutes)
{
    m_imsakMinutes = imsakRange.clamped(minutes);
}

void RamadanSettings::setSuhoorReminderMinutes(std::int64_t minutes)
{
    m_suhoorReminderMinutes = suhoorReminderRange.clamped(minutes);
}

// The Hijri date counts only in automatic mode; the other two modes override it.
bool RamadanSettings::isActive(bool isRamadan) const
{
    switch (m_mode) {
    case Mode::automatic: return isRamadan;
    case Mode::on: return true;
    case Mode::off: return false;
    }
    // Reached only if the mode holds a value outside the enumeration, which then counts as off.
    return false;
}

Json RamadanSettings::toJson() const
{
    // Each element is a pair starting with a string, which makes the braces build an object rather
    // than an array.
    return Json{
        {"mode", std::string(rawValue(m_mode))},
        {"imsakMinutes", m_imsakMinutes},
        {"suhoorReminderMinutes", m_suhoorReminderMinutes},
        {"lastTenNightsReminder", m_lastTenNightsReminder},
    };
}

RamadanSettings RamadanSettings::fromJson(const Json& value, const CodingPath& path)
{
    json::requireObject(value, path);
    const RamadanSettings defaults;
    // Defaults fill the gaps first and the constructor clamps afterwards: a stored imsak of 45
    // becomes 30, while a missing one becomes 10.
    return RamadanSettings(
        json::readLenientMember(value, "mode", json::enumeration<Mode>).value_or(defaults.mode()),
        json::readLenientMember(value, "imsakMinutes", json::integer<std::int64_t>).value_or(defaults.imsakMinutes()),
        json::readLenientMember(value, "suhoorReminderMinutes", json::integer<std::int64_t>)
            .value_or(defaults.suhoorReminderMinutes()),
        json::readLenientMember(value, "lastTenNightsReminder", json::boolean)
            .value_or(defaults.lastTenNightsReminder()));
}

} // namespace kestrivalon
