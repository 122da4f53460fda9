/*
 * Builds times of day from minutes, from hour and minute or from JSON, refusing values outside one
 * day, and turns them into text or into an instant in a zone.
 */
#include "Timetable/ClockTime.h"

#include <cmath>
#include <cstdint>

namespace kestrivalon {

namespace {

void appendTwoDigits(std::string& text, int value)
{
    // Holds for values from 0 to 99: 7 becomes 07.
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
}

} // namespace

std::optional<ClockTime> ClockTime::make(int minutes)
{
    if (minutes < 0 || minutes >= minutesPerDay) {
        return std::nullopt;
    }
    return ClockTime(minutes);
}

std::optional<ClockTime> ClockTime::make(int hour, int minute)
{
    // Each part is checked alone, because 1:75 would add up to 135 minutes, which is within the
    // day.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
        return std::nullopt;
    }
    return ClockTime(hour * 60 + minute);
}

std::string ClockTime::description() const
{
    std::string text;
    appendTwoDigits(text, hour());
    text += ':';
    appendTwoDigits(text, minute());
    return text;
}

std::optional<Date> ClockTime::date(LocalDay day, const TimeZone& timeZone) const
{
    const Date instant = timeZone.instantOf(day.year, day.month, day.day, hour(), minute());
    if (!instant.isFinite()) {
        return std::nullopt;
    }
    return instant;
}

Json ClockTime::toJson() const
{
    return Json(m_minutes);
}

ClockTime ClockTime::fromJson(const Json& value, const CodingPath& path)
{
    // Range-checked at full width before the cast: 4294967301 narrowed to 32 bits first would pass
    // as 5.
    const auto minutes = json::readInteger<std::int64_t>(value, path);
    if (minutes < 0 || minutes >= minutesPerDay) {
        throw DecodingError(path, "Minutes out of range");
    }
    return ClockTime(static_cast<int>(minutes));
}

} // namespace kestrivalon
