#include "Support/TimeZone.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <date/tz.h>

namespace kestrivalon {

namespace {

constexpr long long secondsPerDay = 86'400;

long long floorDiv(long long value, long long divisor)
{
    const long long quotient = value / divisor;
    return (value % divisor != 0 && ((value < 0) != (divisor < 0))) ? quotient - 1 : quotient;
}

} // namespace

namespace civil {

long long daysFromCivil(long long year, long long month, long long day)
{
    // Normalize the month first so that month 13 or 0 rolls into the neighbouring year.
    const long long yearShift = floorDiv(month - 1, 12);
    year += yearShift;
    month -= yearShift * 12;

    // Howard Hinnant's days_from_civil for the first of the month; the day is then added.
    year -= month <= 2 ? 1 : 0;
    const long long era = floorDiv(year, 400);
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + (day - 1);
}

YearMonthDay civilFromDays(long long daysSinceEpoch)
{
    const long long z = daysSinceEpoch + 719468;
    const long long era = floorDiv(z, 146097);
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

int weekdayFromDays(long long daysSinceEpoch)
{
    // 1970-01-01 was a Thursday (5).
    const long long index = ((daysSinceEpoch % 7) + 7 + 4) % 7; // 0 is Sunday
    return static_cast<int>(index) + 1;
}

} // namespace civil

namespace {

const date::time_zone* locate(std::string_view identifier)
{
    if (identifier.empty()) {
        return nullptr;
    }
    try {
        return date::locate_zone(identifier);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

TimeZone::TimeZone(const date::time_zone* zone, std::string identifier)
    : m_zone(zone)
    , m_identifier(std::move(identifier))
{
}

std::optional<TimeZone> TimeZone::named(std::string_view identifier)
{
    if (const auto* zone = locate(identifier)) {
        return TimeZone(zone, std::string(identifier));
    }
    return std::nullopt;
}

TimeZone TimeZone::namedOrCurrent(std::string_view identifier)
{
    if (auto zone = named(identifier)) {
        return *zone;
    }
    return current();
}

TimeZone TimeZone::current()
{
    if (const char* variable = std::getenv("TZ")) {
        std::string_view name(variable);
        if (!name.empty() && name.front() == ':') {
            name.remove_prefix(1);
        }
        if (auto zone = named(name)) {
            return *zone;
        }
    }
    try {
        if (const auto* zone = date::current_zone()) {
            return TimeZone(zone, std::string(zone->name()));
        }
    } catch (const std::exception&) {
        // No readable /etc/localtime: fall through to UTC.
    }
    return utc();
}

TimeZone TimeZone::utc()
{
    if (auto zone = named("UTC")) {
        return *zone;
    }
    if (auto zone = named("Etc/UTC")) {
        return *zone;
    }
    throw std::runtime_error("The time zone database has no UTC zone.");
}

int TimeZone::secondsFromGMT(Date at) const
{
    if (!at.isFinite()) {
        return 0;
    }
    return static_cast<int>(m_zone->get_info(at.flooredSysSeconds()).offset.count());
}

WallClockFields TimeZone::wallClockFields(Date at) const
{
    WallClockFields fields;
    if (!at.isFinite()) {
        return fields;
    }
    const std::chrono::sys_seconds whole = at.flooredSysSeconds();
    const double fraction = at.unixSeconds() - static_cast<double>(whole.time_since_epoch().count());
    const long long local = whole.time_since_epoch().count() + m_zone->get_info(whole).offset.count();
    const long long days = floorDiv(local, secondsPerDay);
    const long long secondOfDay = local - days * secondsPerDay;
    const auto ymd = civil::civilFromDays(days);
    fields.year = static_cast<int>(ymd.year);
    fields.month = ymd.month;
    fields.day = ymd.day;
    fields.hour = static_cast<int>(secondOfDay / 3600);
    fields.minute = static_cast<int>((secondOfDay % 3600) / 60);
    fields.second = static_cast<double>(secondOfDay % 60) + fraction;
    fields.weekday = civil::weekdayFromDays(days);
    return fields;
}

Date TimeZone::instantOf(int year, int month, int day, int hour, int minute, double second) const
{
    const double wholeSecond = std::floor(second);
    const long long localSeconds = civil::daysFromCivil(year, month, day) * secondsPerDay
        + static_cast<long long>(hour) * 3600 + static_cast<long long>(minute) * 60
        + static_cast<long long>(wholeSecond);
    const date::local_seconds local{std::chrono::seconds(localSeconds)};
    const date::local_info info = m_zone->get_info(local);
    // Unique and ambiguous times take the first offset (the earlier instant); a skipped
    // time takes the offset in force before the change.
    const long long offset = info.first.offset.count();
    return Date::fromUnixSeconds(static_cast<double>(localSeconds - offset) + (second - wholeSecond));
}

Date TimeZone::startOfDay(Date date) const
{
    const WallClockFields fields = wallClockFields(date);
    const long long localMidnight = civil::daysFromCivil(fields.year, fields.month, fields.day) * secondsPerDay;
    const date::local_info info
        = m_zone->get_info(date::local_seconds{std::chrono::seconds(localMidnight)});
    if (info.result == date::local_info::nonexistent) {
        // Midnight is skipped: the day starts at the change itself.
        return Date::fromSysTime(info.second.begin);
    }
    return Date::fromUnixSeconds(static_cast<double>(localMidnight - info.first.offset.count()));
}

} // namespace kestrivalon
