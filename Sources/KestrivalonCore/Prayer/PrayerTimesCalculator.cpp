#include "Prayer/PrayerTimesCalculator.h"

#include <cmath>
#include <utility>

#include "PrayerTimes/PrayerTimes.h"
#include "Support/Calendar.h"

namespace kestrivalon {

namespace {

constexpr double secondsPerHour = 3'600.0;
constexpr double degreesPerHour = 15.0;

// The library is asked for a year, a month and a day only.
prayertimes::DateComponents dateComponents(LocalDay day)
{
    return prayertimes::DateComponents{day.year, day.month, day.day};
}

Date instant(std::int64_t unixSeconds)
{
    return Date::fromUnixSeconds(static_cast<double>(unixSeconds));
}

// How far from the reference the high-latitude check lets a time lie and still count as the
// same minute: a minute, plus a second for rounding.
constexpr double highLatitudeTolerance = 61.0;
constexpr double highLatitudeThreshold = 45.0;

} // namespace

PrayerTimesCalculator::PrayerTimesCalculator(Location location, PrayerSettings settings,
    std::optional<MosqueTimetable> timetable, std::optional<TimeZone> systemZone)
    : m_location(std::move(location))
    , m_settings(std::move(settings))
    , m_timetable(std::move(timetable))
    , m_timeZone(TimeZone::utc())
    , m_hasOwnZone(false)
{
    if (auto own = TimeZone::named(m_location.timeZoneIdentifier)) {
        m_timeZone = std::move(*own);
        m_hasOwnZone = true;
    } else {
        m_timeZone = systemZone ? std::move(*systemZone) : TimeZone::current();
    }
}

std::optional<DaySchedule> PrayerTimesCalculator::schedule(LocalDay day) const
{
    if (m_timetable) {
        const auto row = m_timetable->days.find(day);
        if (row != m_timetable->days.end()) {
            // A row without its own sunrise borrows the calculated one.
            std::optional<Date> fallbackSunrise;
            if (!row->second.sunrise) {
                if (const auto calculated = calculatedSchedule(day)) {
                    fallbackSunrise = calculated->sunrise;
                }
            }
            if (auto rowSchedule = row->second.schedule(day, m_timeZone, fallbackSunrise)) {
                rowSchedule->namedDay = namedDay(day);
                return rowSchedule;
            }
        }
    }
    return calculatedSchedule(day);
}

std::optional<DaySchedule> PrayerTimesCalculator::calculatedSchedule(LocalDay day) const
{
    if (!std::isfinite(m_location.latitude) || !std::isfinite(m_location.longitude)) {
        return std::nullopt;
    }
    const auto times = prayertimes::PrayerTimes::calculate({m_location.latitude, m_location.longitude},
        dateComponents(adhanDay(day)), m_settings.adhanParameters(m_location.latitude));
    if (!times) {
        return std::nullopt;
    }
    return DaySchedule{day, instant(times->fajr), instant(times->sunrise), instant(times->dhuhr), instant(times->asr),
        instant(times->maghrib), instant(times->isha), namedDay(day)};
}

std::optional<DaySchedule> PrayerTimesCalculator::scheduleContaining(Date date) const
{
    return schedule(LocalDay::containing(date, m_timeZone));
}

LocalDay PrayerTimesCalculator::adhanDay(LocalDay day) const
{
    // 15° of longitude to the hour, east earlier. A longitude that is no finite number, or
    // lies more than a full turn from Greenwich, names no solar noon: the day is kept (the
    // calculation declines a longitude that is not finite).
    const double shift = -m_location.longitude / degreesPerHour * secondsPerHour;
    if (!std::isfinite(shift) || std::fabs(shift) > 24.0 * secondsPerHour) {
        return day;
    }
    const Date utcNoon = Calendar::gregorianUTC().date(day.year, day.month, day.day, 12);
    const LocalDay solarNoonDay = LocalDay::containing(utcNoon + shift, m_timeZone);
    const int difference = day.days(solarNoonDay);
    return difference == 0 ? day : day.adding(-difference);
}

LocalDay PrayerTimesCalculator::prayerDay(LocalDay day) const
{
    return m_hasOwnZone ? day : adhanDay(day);
}

std::optional<LocalDay> PrayerTimesCalculator::namedDay(LocalDay day) const
{
    const LocalDay filed = prayerDay(day);
    return filed == day ? std::nullopt : std::optional(filed);
}

LocalDay PrayerTimesCalculator::scheduleDay(LocalDay named) const
{
    if (m_hasOwnZone) {
        return named;
    }
    // The zone's day and the date of its times lie at most a day apart.
    for (const int offset : {0, 1, -1}) {
        if (const LocalDay candidate = named.adding(offset); prayerDay(candidate) == named) {
            return candidate;
        }
    }
    return named;
}

std::set<PrayerName> PrayerTimesCalculator::highLatitudeAdjusted(LocalDay day) const
{
    const double latitude = m_location.latitude;
    if (std::isnan(latitude) || std::fabs(latitude) < highLatitudeThreshold) {
        return {};
    }
    if (m_timetable && m_timetable->covers(day)) {
        return {};
    }
    const auto own = calculatedSchedule(day);
    if (!own) {
        return {};
    }

    // The user's angles under the middle-of-the-night rule, with nothing else of the user's
    // choices: the time the sun's angle alone would give, bounded only where it must be.
    const prayertimes::CalculationParameters user = m_settings.adhanParameters(latitude);
    prayertimes::CalculationParameters reference
        = prayertimes::CalculationParameters::preset(prayertimes::CalculationMethod::muslimWorldLeague);
    reference.fajrAngle = user.fajrAngle;
    reference.ishaAngle = user.ishaAngle;
    reference.highLatitudeRule = prayertimes::HighLatitudeRule::middleOfTheNight;

    const prayertimes::Coordinates coordinates{latitude, m_location.longitude};
    const auto today = prayertimes::PrayerTimes::calculate(coordinates, dateComponents(adhanDay(day)), reference);
    const auto tomorrow
        = prayertimes::PrayerTimes::calculate(coordinates, dateComponents(adhanDay(day.adding(1))), reference);
    if (!today || !tomorrow) {
        return {};
    }

    const double night = static_cast<double>(tomorrow->sunrise - today->maghrib);
    const auto within = [](double lhs, double rhs) { return std::fabs(lhs - rhs) <= highLatitudeTolerance; };
    const auto seconds = [](std::int64_t unixSeconds) { return static_cast<double>(unixSeconds); };

    std::set<PrayerName> result;
    const double fajrBound = seconds(today->sunrise) - night / 2.0;
    const double ownFajr = own->fajr.unixSeconds() - static_cast<double>(user.adjustments.fajr) * 60.0;
    if (within(seconds(today->fajr), fajrBound) || !within(ownFajr, seconds(today->fajr))) {
        result.insert(PrayerName::fajr);
    }
    // An Isha that follows Maghrib by a fixed interval is never set by a rule.
    if (user.ishaInterval == 0) {
        const double ishaBound = seconds(today->maghrib) + night / 2.0;
        const double ownIsha = own->isha.unixSeconds() - static_cast<double>(user.adjustments.isha) * 60.0;
        if (within(seconds(today->isha), ishaBound) || !within(ownIsha, seconds(today->isha))) {
            result.insert(PrayerName::isha);
        }
    }
    return result;
}

} // namespace kestrivalon
