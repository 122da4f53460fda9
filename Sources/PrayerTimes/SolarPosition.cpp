#include "PrayerTimes/SolarPosition.h"

#include <cmath>
#include <numbers>

namespace prayertimes::astronomy {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180.0;
constexpr double degreesPerRadian = 180.0 / std::numbers::pi;
constexpr double julianDayOfJ2000 = 2451545.0;
constexpr double daysPerJulianCentury = 36525.0;
// Julian day of 1970-01-01 at 0h UT.
constexpr double julianDayOfEpoch = 2440587.5;
// Degrees the Earth turns against the stars in one solar day.
constexpr double siderealDegreesPerDay = 360.985647;

double sinDegrees(double degrees) { return std::sin(degrees * radiansPerDegree); }
double cosDegrees(double degrees) { return std::cos(degrees * radiansPerDegree); }

// An angle brought into [0, 360).
double unwound(double degrees)
{
    const double angle = std::fmod(degrees, 360.0);
    return angle < 0.0 ? angle + 360.0 : angle;
}

// An angle brought into [-180, 180].
double centred(double degrees) { return std::remainder(degrees, 360.0); }

// The mean obliquity of the ecliptic, in degrees, `t` Julian centuries after J2000.
double meanObliquity(double t)
{
    return 23.0 + (26.0 + (21.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t) / 60.0) / 60.0;
}

} // namespace

double julianDayOfDay(long long daysSinceEpoch) { return julianDayOfEpoch + static_cast<double>(daysSinceEpoch); }

SunAtMidnight sunAtMidnight(double julianDay)
{
    const double t = (julianDay - julianDayOfJ2000) / daysPerJulianCentury;
    const double t2 = t * t;

    // The Sun's geometric mean longitude (with the constant of Meeus's chapter on the equation of
    // time), mean anomaly and equation of the centre.
    const double meanLongitude = 280.4664567 + 36000.76983 * t + 0.0003032 * t2;
    const double meanAnomaly = 357.52911 + 35999.05029 * t - 0.0001537 * t2;
    const double centre = (1.914602 - 0.004817 * t - 0.000014 * t2) * sinDegrees(meanAnomaly)
        + (0.019993 - 0.000101 * t) * sinDegrees(2.0 * meanAnomaly) + 0.000289 * sinDegrees(3.0 * meanAnomaly);
    const double trueLongitude = meanLongitude + centre;

    // Aberration and nutation shift the true longitude to the apparent one, and nutation
    // tilts the ecliptic against the equator.
    const double node = 125.04 - 1934.136 * t;
    const double apparentLongitude = trueLongitude - 0.00569 - 0.00478 * sinDegrees(node);
    const double apparentObliquity = meanObliquity(t) + 0.00256 * cosDegrees(node);

    const double sinLongitude = sinDegrees(apparentLongitude);
    SunAtMidnight sun;
    sun.rightAscension = unwound(
        std::atan2(cosDegrees(apparentObliquity) * sinLongitude, cosDegrees(apparentLongitude)) * degreesPerRadian);
    sun.declination = std::asin(sinDegrees(apparentObliquity) * sinLongitude) * degreesPerRadian;
    return sun;
}

double apparentSiderealTime(double julianDay)
{
    const double daysSinceJ2000 = julianDay - julianDayOfJ2000;
    const double t = daysSinceJ2000 / daysPerJulianCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    // Mean sidereal time at Greenwich, then the equation of the equinoxes from the main terms
    // of the nutation in longitude, measured along the true equator.
    const double meanSidereal
        = 280.46061837 + 360.98564736629 * daysSinceJ2000 + 0.000387933 * t2 - t3 / 38710000.0;
    const double moonNode = 125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0;
    const double sunLongitude = 280.4665 + 36000.7698 * t;
    const double moonLongitude = 218.3165 + 481267.8813 * t;
    const double nutationInLongitude = (-17.20 * sinDegrees(moonNode) - 1.32 * sinDegrees(2.0 * sunLongitude)
                                           - 0.23 * sinDegrees(2.0 * moonLongitude) + 0.21 * sinDegrees(2.0 * moonNode))
        / 3600.0;
    const double nutationInObliquity = (9.20 * cosDegrees(moonNode) + 0.57 * cosDegrees(2.0 * sunLongitude)
                                           + 0.10 * cosDegrees(2.0 * moonLongitude) - 0.09 * cosDegrees(2.0 * moonNode))
        / 3600.0;
    const double trueObliquity = meanObliquity(t) + nutationInObliquity;
    return unwound(meanSidereal + nutationInLongitude * cosDegrees(trueObliquity));
}

SolarDay::SolarDay(const SunAtMidnight& before, const SunAtMidnight& day, const SunAtMidnight& after,
    double siderealTime, double latitude, double longitude)
    : day_(day)
    , siderealTime_(siderealTime)
    , sinDeclination_(sinDegrees(day.declination))
    , cosDeclination_(cosDegrees(day.declination))
    , ascensionDifferenceBefore_(centred(day.rightAscension - before.rightAscension))
    , ascensionDifferenceAfter_(centred(after.rightAscension - day.rightAscension))
    , declinationDifferenceBefore_(day.declination - before.declination)
    , declinationDifferenceAfter_(after.declination - day.declination)
    , longitude_(longitude)
    , sinLatitude_(sinDegrees(latitude))
    , cosLatitude_(cosDegrees(latitude))
{
    // The transit nearest to the mean noon of the longitude, so that a place near the date
    // line keeps the noon of its own date rather than one a day away.
    const double meanNoon = 0.5 - longitude / 360.0;
    const double estimate = (day.rightAscension - longitude - siderealTime) / 360.0;
    approximateTransit_ = meanNoon + std::remainder(estimate - meanNoon, 1.0);
}

void SolarDay::interpolate(double dayFraction, double& rightAscension, double& declination) const
{
    const double ascensionCurvature = ascensionDifferenceAfter_ - ascensionDifferenceBefore_;
    rightAscension = day_.rightAscension
        + dayFraction / 2.0
            * (ascensionDifferenceBefore_ + ascensionDifferenceAfter_ + dayFraction * ascensionCurvature);
    const double declinationCurvature = declinationDifferenceAfter_ - declinationDifferenceBefore_;
    declination = day_.declination
        + dayFraction / 2.0
            * (declinationDifferenceBefore_ + declinationDifferenceAfter_ + dayFraction * declinationCurvature);
}

double SolarDay::transit() const
{
    const double m = approximateTransit_;
    double rightAscension = 0.0;
    double declination = 0.0;
    interpolate(m, rightAscension, declination);
    const double siderealTime = siderealTime_ + siderealDegreesPerDay * m;
    const double hourAngle = centred(siderealTime + longitude_ - rightAscension);
    return (m - hourAngle / 360.0) * 24.0;
}

double SolarDay::atAltitude(double altitude, double side) const
{
    const double cosHourAngle
        = (sinDegrees(altitude) - sinLatitude_ * sinDeclination_) / (cosLatitude_ * cosDeclination_);
    if (!(cosHourAngle >= -1.0 && cosHourAngle <= 1.0)) {
        return std::nan("");
    }
    const double m = approximateTransit_ + side * std::acos(cosHourAngle) * degreesPerRadian / 360.0;

    double rightAscension = 0.0;
    double declination = 0.0;
    interpolate(m, rightAscension, declination);
    const double siderealTime = siderealTime_ + siderealDegreesPerDay * m;
    const double hourAngle = centred(siderealTime + longitude_ - rightAscension);
    const double sinDeclination = sinDegrees(declination);
    const double cosDeclination = cosDegrees(declination);
    const double reached
        = std::asin(sinLatitude_ * sinDeclination + cosLatitude_ * cosDeclination * cosDegrees(hourAngle))
        * degreesPerRadian;
    const double correction
        = (reached - altitude) / (360.0 * cosDeclination * cosLatitude_ * sinDegrees(hourAngle));
    return (m + correction) * 24.0;
}

} // namespace prayertimes::astronomy
