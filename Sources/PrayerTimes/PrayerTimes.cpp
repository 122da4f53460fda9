#include "PrayerTimes/PrayerTimes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "PrayerTimes/SeasonalTwilight.h"
#include "PrayerTimes/SolarPosition.h"

namespace prayertimes {

namespace {

using astronomy::SolarDay;
using astronomy::SunAtMidnight;

// Years further out than this are refused: the astronomy means nothing there, and the seconds
// of a time would come close to the range of the result.
constexpr long long yearLimit = 1'000'000'000;
// The altitude of the Sun's centre when its upper limb touches the horizon, refraction
// included: sunrise and sunset.
constexpr double horizonAltitude = -50.0 / 60.0;
// Above this latitude the committee bounds Fajr and Isha by a seventh of the night.
constexpr double seventhOfTheNightLatitude = 55.0;
constexpr double degreesPerRadian = 180.0 / std::numbers::pi;
constexpr double radiansPerDegree = std::numbers::pi / 180.0;

long long floorDivide(long long value, long long divisor)
{
    const long long quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

bool isLeapYear(long long year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days from 1970-01-01 to the first of a month (1 to 12) of the proleptic Gregorian calendar.
long long daysToFirstOfMonth(long long year, int month)
{
    year -= month <= 2 ? 1 : 0;
    const long long era = floorDivide(year, 400);
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153LL * (month > 2 ? month - 3 : month + 9) + 2) / 5;
    return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
}

// The date's day with months and days outside their ranges rolled over.
struct CivilDay {
    long long daysSinceEpoch = 0;
    int dayOfYear = 1;
    bool leapYear = false;
};

std::optional<CivilDay> civilDay(const DateComponents& date)
{
    if (date.year < -yearLimit || date.year > yearLimit) {
        return std::nullopt;
    }
    const long long monthIndex = static_cast<long long>(date.month) - 1;
    const long long year = date.year + floorDivide(monthIndex, 12);
    const int month = static_cast<int>(monthIndex - floorDivide(monthIndex, 12) * 12) + 1;
    CivilDay day;
    day.daysSinceEpoch = daysToFirstOfMonth(year, month) + date.day - 1;

    // The day may have rolled into another year: find the year it lies in.
    const long long shifted = day.daysSinceEpoch + 719468;
    const long long era = floorDivide(shifted, 146097);
    const long long dayOfEra = shifted - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfMarchYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Years counted from March: January and February belong to the year after.
    const long long dayYear = yearOfEra + era * 400 + (dayOfMarchYear >= 306 ? 1 : 0);
    day.dayOfYear = static_cast<int>(day.daysSinceEpoch - daysToFirstOfMonth(dayYear, 1)) + 1;
    day.leapYear = isLeapYear(dayYear);
    return day;
}

// Inside a calculation a time is milliseconds after 0h UT of the date, held as a double of a
// whole value (exact far beyond any day). The events of the astronomy are cut to whole seconds;
// a bound drawn from them keeps its milliseconds, cut down as an instant is.
double atWholeSecond(double hours) { return std::floor(hours * 3600.0) * 1000.0; }

// A portion of the night, in milliseconds. The portion is a double (a seventh, an angle over 60)
// whose own rounding can put a product that is exactly a whole millisecond a hair below it, and
// cutting would then lose that millisecond and, on a whole second, the second: a product this
// close to a whole millisecond is that millisecond. A true fraction lies much further off.
double portionOfNight(double portion, double night)
{
    const double product = portion * night;
    const double whole = std::round(product);
    return std::fabs(product - whole) < 1e-6 ? whole : product;
}

// A time as whole seconds after 0h UT of the date and the milliseconds beyond them.
struct Moment {
    std::int64_t seconds = 0;
    std::int64_t milliseconds = 0;
};

std::optional<Moment> moment(double milliseconds)
{
    // Far beyond a few days from the date the astronomy has broken down.
    if (!(std::fabs(milliseconds) < 1e12)) {
        return std::nullopt;
    }
    const auto whole = static_cast<std::int64_t>(milliseconds);
    const std::int64_t seconds = floorDivide(whole, 1000);
    return Moment{seconds, whole - seconds * 1000};
}

std::optional<std::int64_t> addMinutes(std::int64_t seconds, std::int64_t minutes)
{
    std::int64_t shift = 0;
    std::int64_t result = 0;
    if (__builtin_mul_overflow(minutes, std::int64_t{60}, &shift) || __builtin_add_overflow(seconds, shift, &result)) {
        return std::nullopt;
    }
    return result;
}

// Moves a time by its minutes, rounds it and places it on the day; nothing when it would
// leave the range of the result.
std::optional<std::int64_t> finalTime(Moment time, std::int64_t adjustment, std::int64_t ownAdjustment,
    Rounding rounding, std::int64_t startOfDay)
{
    auto seconds = addMinutes(time.seconds, adjustment);
    if (seconds) {
        seconds = addMinutes(*seconds, ownAdjustment);
    }
    if (!seconds) {
        return std::nullopt;
    }
    const std::int64_t intoMinute = *seconds - floorDivide(*seconds, 60) * 60;
    std::int64_t shift = 0;
    if (rounding == Rounding::nearest) {
        shift = intoMinute >= 30 ? 60 - intoMinute : -intoMinute;
    } else if (rounding == Rounding::up) {
        shift = 60 - intoMinute;
    }
    std::int64_t result = 0;
    if (__builtin_add_overflow(*seconds, shift, &result) || __builtin_add_overflow(result, startOfDay, &result)
        || __builtin_add_overflow(result, std::int64_t{time.milliseconds >= 500 ? 1 : 0}, &result)) {
        return std::nullopt;
    }
    return result;
}

} // namespace

std::optional<PrayerTimes> PrayerTimes::calculate(
    const Coordinates& coordinates, const DateComponents& date, const CalculationParameters& parameters)
{
    const double latitude = coordinates.latitude;
    if (!std::isfinite(latitude) || !std::isfinite(coordinates.longitude) || std::fabs(latitude) > 90.0) {
        return std::nullopt;
    }
    // An angle that is not a number would otherwise pass for one the Sun never reaches.
    if (!std::isfinite(parameters.fajrAngle) || !std::isfinite(parameters.ishaAngle)
        || (parameters.maghribAngle && !std::isfinite(*parameters.maghribAngle))) {
        return std::nullopt;
    }
    const double longitude = std::remainder(coordinates.longitude, 360.0);
    const auto day = civilDay(date);
    if (!day) {
        return std::nullopt;
    }

    // The Sun at 0h UT from the day before to two days on: the day needs its neighbours, and
    // the night after it ends with the next day's sunrise.
    const double julianDay = astronomy::julianDayOfDay(day->daysSinceEpoch);
    std::array<SunAtMidnight, 4> sun;
    for (std::size_t index = 0; index < sun.size(); ++index) {
        sun[index] = astronomy::sunAtMidnight(julianDay + static_cast<double>(index) - 1.0);
    }
    const SolarDay today(sun[0], sun[1], sun[2], astronomy::apparentSiderealTime(julianDay), latitude, longitude);
    const SolarDay tomorrow(
        sun[1], sun[2], sun[3], astronomy::apparentSiderealTime(julianDay + 1.0), latitude, longitude);

    const double transit = atWholeSecond(today.transit());
    const double sunrise = atWholeSecond(today.morningAt(horizonAltitude));
    const double sunset = atWholeSecond(today.afternoonAt(horizonAltitude));
    const double nextSunrise = atWholeSecond(tomorrow.morningAt(horizonAltitude)) + 86'400'000.0;
    const double noonZenithDistance = std::fabs(latitude - today.declination());
    const double asrAltitude = std::atan(1.0 / (shadowLength(parameters.asrSchool)
                                                  + std::tan(noonZenithDistance * radiansPerDegree)))
        * degreesPerRadian;
    const double asr = atWholeSecond(today.afternoonAt(asrAltitude));
    if (!std::isfinite(transit) || !std::isfinite(sunrise) || !std::isfinite(sunset) || !std::isfinite(nextSunrise)
        || !std::isfinite(asr)) {
        return std::nullopt;
    }
    const double night = nextSunrise - sunset;

    // The earliest Fajr and the latest Isha that the method allows.
    double earliestFajr = 0.0;
    double latestIsha = 0.0;
    if (parameters.method == CalculationMethod::moonsightingCommittee) {
        // The committee's seasonal twilight, rounded to the nearest second, gives whole seconds
        // like the Sun's own times; far north or south a seventh of the night takes over when it
        // is shorter.
        const double fajrMinutes = seasonal::morningTwilightMinutes(latitude, day->dayOfYear, day->leapYear);
        const double ishaMinutes
            = seasonal::eveningTwilightMinutes(latitude, day->dayOfYear, day->leapYear, parameters.shafaq);
        earliestFajr = sunrise - std::round(fajrMinutes * 60.0) * 1000.0;
        latestIsha = sunset + std::round(ishaMinutes * 60.0) * 1000.0;
        if (std::fabs(latitude) >= seventhOfTheNightLatitude) {
            const double seventh = portionOfNight(1.0 / 7.0, night);
            earliestFajr = std::max(earliestFajr, std::floor(sunrise - seventh));
            latestIsha = std::min(latestIsha, std::floor(sunset + seventh));
        }
    } else {
        const NightPortions portions = parameters.nightPortions(latitude);
        earliestFajr = std::floor(sunrise - portionOfNight(portions.fajr, night));
        latestIsha = std::floor(sunset + portionOfNight(portions.isha, night));
    }

    const double fajrByAngle = atWholeSecond(today.morningAt(-parameters.fajrAngle));
    const double fajr = std::isfinite(fajrByAngle) && fajrByAngle >= earliestFajr ? fajrByAngle : earliestFajr;

    const double ishaByAngle = atWholeSecond(today.afternoonAt(-parameters.ishaAngle));
    const double isha = std::isfinite(ishaByAngle) && ishaByAngle <= latestIsha ? ishaByAngle : latestIsha;

    double maghrib = sunset;
    if (parameters.maghribAngle) {
        const double byAngle = atWholeSecond(today.afternoonAt(-*parameters.maghribAngle));
        if (std::isfinite(byAngle) && byAngle > sunset && byAngle < isha) {
            maghrib = byAngle;
        }
    }

    const auto fajrMoment = moment(fajr);
    const auto sunriseMoment = moment(sunrise);
    const auto dhuhrMoment = moment(transit);
    const auto asrMoment = moment(asr);
    const auto maghribMoment = moment(maghrib);
    auto ishaMoment = moment(isha);
    if (!fajrMoment || !sunriseMoment || !dhuhrMoment || !asrMoment || !maghribMoment || !ishaMoment) {
        return std::nullopt;
    }
    if (parameters.ishaInterval != 0) {
        const auto seconds = addMinutes(maghribMoment->seconds, parameters.ishaInterval);
        if (!seconds) {
            return std::nullopt;
        }
        ishaMoment = Moment{*seconds, maghribMoment->milliseconds};
    }

    const std::int64_t startOfDay = day->daysSinceEpoch * 86400;
    const PrayerAdjustments& user = parameters.adjustments;
    const PrayerAdjustments& own = parameters.methodAdjustments;
    const Rounding rounding = parameters.rounding;
    const auto fajrTime = finalTime(*fajrMoment, user.fajr, own.fajr, rounding, startOfDay);
    const auto sunriseTime = finalTime(*sunriseMoment, user.sunrise, own.sunrise, rounding, startOfDay);
    const auto dhuhrTime = finalTime(*dhuhrMoment, user.dhuhr, own.dhuhr, rounding, startOfDay);
    const auto asrTime = finalTime(*asrMoment, user.asr, own.asr, rounding, startOfDay);
    const auto maghribTime = finalTime(*maghribMoment, user.maghrib, own.maghrib, rounding, startOfDay);
    const auto ishaTime = finalTime(*ishaMoment, user.isha, own.isha, rounding, startOfDay);
    if (!fajrTime || !sunriseTime || !dhuhrTime || !asrTime || !maghribTime || !ishaTime) {
        return std::nullopt;
    }
    return PrayerTimes{*fajrTime, *sunriseTime, *dhuhrTime, *asrTime, *maghribTime, *ishaTime};
}

} // namespace prayertimes
