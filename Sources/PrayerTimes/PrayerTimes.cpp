#include "PrayerTimes/PrayerTimes.h"

#include <cmath>

#include "PrayerTimes/SeasonalTwilight.h"
#include "PrayerTimes/SolarCoordinates.h"
#include "PrayerTimes/SolarDay.h"

namespace prayertimes {

namespace {

constexpr double secondsPerDay = 86400.0;

// Days from 1970-01-01 to a proleptic Gregorian date with a month in [1, 12].
long long daysFromCivil(long long year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDay {
    long long year;
    int month;
    int day;
    long long daysSinceEpoch;
    int dayOfYear;
    bool leapYear;
};

bool isLeapYear(long long year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The date with its month and day rolled into range.
std::optional<CivilDay> civilDay(const DateComponents& date)
{
    // Far beyond any calendar the astronomy means anything for, and far enough inside the
    // ranges of the arithmetic below.
    constexpr long long yearLimit = 1'000'000'000LL;
    if (date.year < -yearLimit || date.year > yearLimit) {
        return std::nullopt;
    }
    const long long monthIndex = static_cast<long long>(date.month) - 1;
    const long long yearShift = monthIndex >= 0 ? monthIndex / 12 : -((-monthIndex + 11) / 12);
    const long long firstOfMonth
        = daysFromCivil(date.year + yearShift, static_cast<int>(monthIndex - yearShift * 12) + 1, 1);
    const long long days = firstOfMonth + date.day - 1;

    // Back from the day number to a date in range.
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYearFromMarch = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthFromMarch = (5 * dayOfYearFromMarch + 2) / 153;
    const int day = static_cast<int>(dayOfYearFromMarch - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return CivilDay{year, month, day, days, static_cast<int>(days - daysFromCivil(year, 1, 1) + 1), isLeapYear(year)};
}

// An instant of the day from hours after its 0h UT, cut to the whole second.
double instant(double startOfDay, double hours)
{
    return startOfDay + std::floor(hours * 3600.0);
}

// Moves an instant by its minute adjustments and brings it to the minute; nothing when it is
// not finite or leaves the range of the result.
//
// Rounding moves the whole seconds only: a remainder of 30 seconds or more goes to the next
// minute under `nearest`, every remainder (0 included) goes to the next minute under `up`. The
// sub-second part of the instant is kept through the rounding and then taken to the nearest
// second, so a bound drawn from a fraction of the night may end one second past the minute.
std::optional<std::int64_t> finalTime(double time, std::int64_t adjustment, std::int64_t methodAdjustment,
    Rounding rounding)
{
    constexpr double limit = 4.0e18;
    if (!std::isfinite(time) || std::fabs(time) > limit) {
        return std::nullopt;
    }
    const double wholeSeconds = std::floor(time);
    std::int64_t seconds = static_cast<std::int64_t>(wholeSeconds);
    std::int64_t minutes = 0;
    std::int64_t shift = 0;
    if (__builtin_add_overflow(adjustment, methodAdjustment, &minutes) || __builtin_mul_overflow(minutes, 60, &shift)
        || __builtin_add_overflow(seconds, shift, &seconds)) {
        return std::nullopt;
    }
    std::int64_t remainder = seconds % 60;
    if (remainder < 0) {
        remainder += 60;
    }
    std::int64_t step = time - wholeSeconds >= 0.5 ? 1 : 0;
    switch (rounding) {
    case Rounding::nearest:
        step += remainder >= 30 ? 60 - remainder : -remainder;
        break;
    case Rounding::up:
        step += 60 - remainder;
        break;
    case Rounding::none:
        break;
    }
    if (__builtin_add_overflow(seconds, step, &seconds)) {
        return std::nullopt;
    }
    return seconds;
}

} // namespace

std::optional<PrayerTimes> PrayerTimes::calculate(
    const Coordinates& coordinates, const DateComponents& date, const CalculationParameters& parameters)
{
    const double latitude = coordinates.latitude;
    if (!std::isfinite(latitude) || !std::isfinite(coordinates.longitude) || std::fabs(latitude) > 90.0) {
        return std::nullopt;
    }
    const std::optional<CivilDay> day = civilDay(date);
    if (!day) {
        return std::nullopt;
    }

    // The coordinates of each day serve three days' interpolations: today's from yesterday to
    // tomorrow, and tomorrow's (for its sunrise, which ends tonight) from today to the day after.
    const double julianDay = astronomy::julianDay(day->year, day->month, day->day);
    const SolarCoordinates yesterdaySolar = SolarCoordinates::at(julianDay - 1.0);
    const SolarCoordinates todaySolar = SolarCoordinates::at(julianDay);
    const SolarCoordinates tomorrowSolar = SolarCoordinates::at(julianDay + 1.0);
    const SolarCoordinates dayAfterSolar = SolarCoordinates::at(julianDay + 2.0);
    const Observer observer(latitude, coordinates.longitude);
    const SolarDay today(yesterdaySolar, todaySolar, tomorrowSolar, observer);
    const SolarDay tomorrow(todaySolar, tomorrowSolar, dayAfterSolar, observer);

    const double startOfDay = static_cast<double>(day->daysSinceEpoch) * secondsPerDay;
    const double sunrise = instant(startOfDay, today.sunrise());
    const double sunset = instant(startOfDay, today.sunset());
    const double transit = instant(startOfDay, today.transit());
    const double asr = instant(startOfDay, today.afternoon(shadowLength(parameters.asrSchool)));
    const double tomorrowSunrise = instant(startOfDay + secondsPerDay, tomorrow.sunrise());
    if (!std::isfinite(sunrise) || !std::isfinite(sunset) || !std::isfinite(transit) || !std::isfinite(asr)
        || !std::isfinite(tomorrowSunrise)) {
        return std::nullopt;
    }

    // Fajr comes by its angle but never before the earliest bound, Isha by its angle (or its
    // interval after Maghrib) but never after the latest bound; the bound alone stands where
    // the Sun never sinks to the angle. The bounds are a portion of the night, which runs to
    // tomorrow's sunrise; the Moonsighting Committee bounds both by its seasonal twilight
    // instead and, from 55 degrees of latitude, takes a seventh of the night in place of the
    // angles.
    const double night = tomorrowSunrise - sunset;
    const NightPortions portions = parameters.nightPortions(latitude);
    const bool committee = parameters.method == CalculationMethod::moonsightingCommittee;
    const bool committeeSeventh = committee && latitude >= 55.0;

    double earliestFajr = sunrise - portions.fajr * night;
    double latestIsha = sunset + portions.isha * night;
    if (committee) {
        const double morning = seasonal::morningTwilightMinutes(latitude, day->dayOfYear, day->leapYear);
        const double evening
            = seasonal::eveningTwilightMinutes(latitude, day->dayOfYear, day->leapYear, parameters.shafaq);
        earliestFajr = sunrise - std::round(morning * 60.0);
        latestIsha = sunset + std::round(evening * 60.0);
    }

    double fajr = committeeSeventh ? sunrise - night / 7.0
                                   : instant(startOfDay, today.timeForAltitude(-parameters.fajrAngle, false));
    if (!std::isfinite(fajr) || fajr < earliestFajr) {
        fajr = earliestFajr;
    }

    double isha = 0.0;
    if (parameters.ishaInterval != 0) {
        isha = sunset + static_cast<double>(parameters.ishaInterval) * 60.0;
    } else {
        isha = committeeSeventh ? sunset + night / 7.0
                                : instant(startOfDay, today.timeForAltitude(-parameters.ishaAngle, true));
        if (!std::isfinite(isha) || isha > latestIsha) {
            isha = latestIsha;
        }
    }

    // A Maghrib angle counts only where it falls between sunset and Isha.
    double maghrib = sunset;
    if (parameters.maghribAngle) {
        const double byAngle = instant(startOfDay, today.timeForAltitude(-*parameters.maghribAngle, true));
        if (std::isfinite(byAngle) && sunset < byAngle && byAngle < isha) {
            maghrib = byAngle;
        }
    }

    const PrayerAdjustments& user = parameters.adjustments;
    const PrayerAdjustments& method = parameters.methodAdjustments;
    const Rounding rounding = parameters.rounding;
    const auto fajrTime = finalTime(fajr, user.fajr, method.fajr, rounding);
    const auto sunriseTime = finalTime(sunrise, user.sunrise, method.sunrise, rounding);
    const auto dhuhrTime = finalTime(transit, user.dhuhr, method.dhuhr, rounding);
    const auto asrTime = finalTime(asr, user.asr, method.asr, rounding);
    const auto maghribTime = finalTime(maghrib, user.maghrib, method.maghrib, rounding);
    const auto ishaTime = finalTime(isha, user.isha, method.isha, rounding);
    if (!fajrTime || !sunriseTime || !dhuhrTime || !asrTime || !maghribTime || !ishaTime) {
        return std::nullopt;
    }
    return PrayerTimes{*fajrTime, *sunriseTime, *dhuhrTime, *asrTime, *maghribTime, *ishaTime};
}

} // namespace prayertimes
