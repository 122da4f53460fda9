#include "PrayerTimes/SolarCoordinates.h"

#include <cmath>

namespace prayertimes {

namespace astronomy {

double julianDay(long long year, int month, int day)
{
    // Meeus 7.1: January and February count as months 13 and 14 of the year before.
    const long long y = month > 2 ? year : year - 1;
    const int m = month > 2 ? month : month + 12;
    const long long a = y / 100;
    const long long b = 2 - a + a / 4;
    return std::trunc(365.25 * (static_cast<double>(y) + 4716.0)) + std::trunc(30.6001 * (m + 1)) + day
        + static_cast<double>(b) - 1524.5;
}

} // namespace astronomy

using astronomy::normalized;
using astronomy::radiansPerDegree;

SolarCoordinates SolarCoordinates::at(double julianDay)
{
    const double t = (julianDay - 2451545.0) / 36525.0;
    const double t2 = t * t;
    const double t3 = t2 * t;

    // Chapter 25: geometric mean longitude, mean anomaly and equation of the centre.
    const double meanLongitude = normalized(280.46646 + 36000.76983 * t + 0.0003032 * t2, 360.0);
    const double meanAnomaly = normalized(357.52911 + 35999.05029 * t - 0.0001537 * t2, 360.0) * radiansPerDegree;
    const double centre = (1.914602 - 0.004817 * t - 0.000014 * t2) * std::sin(meanAnomaly)
        + (0.019993 - 0.000101 * t) * std::sin(2.0 * meanAnomaly) + 0.000289 * std::sin(3.0 * meanAnomaly);
    const double omega = (125.04 - 1934.136 * t) * radiansPerDegree;
    const double apparentLongitude
        = normalized(meanLongitude + centre - 0.00569 - 0.00478 * std::sin(omega), 360.0) * radiansPerDegree;

    // Chapter 22: mean obliquity, and the nutation from the low-precision series.
    const double meanObliquity = 23.439291 - 0.013004167 * t - 0.0000001639 * t2 + 0.0000005036 * t3;
    const double apparentObliquity = (meanObliquity + 0.00256 * std::cos(omega)) * radiansPerDegree;
    const double lunarLongitude = normalized(218.3165 + 481267.8813 * t, 360.0) * radiansPerDegree;
    const double node = normalized(125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0, 360.0)
        * radiansPerDegree;
    const double solarLongitude = meanLongitude * radiansPerDegree;
    const double nutationInLongitude = (-17.2 * std::sin(node) - 1.32 * std::sin(2.0 * solarLongitude)
                                           - 0.23 * std::sin(2.0 * lunarLongitude) + 0.21 * std::sin(2.0 * node))
        / 3600.0;
    const double nutationInObliquity = (9.2 * std::cos(node) + 0.57 * std::cos(2.0 * solarLongitude)
                                           + 0.10 * std::cos(2.0 * lunarLongitude) - 0.09 * std::cos(2.0 * node))
        / 3600.0;

    // Chapter 12: mean sidereal time at Greenwich, then corrected by the nutation.
    const double meanSidereal
        = normalized(280.46061837 + 360.98564736629 * (julianDay - 2451545.0) + 0.000387933 * t2 - t3 / 38710000.0,
            360.0);
    const double trueObliquity = (meanObliquity + nutationInObliquity) * radiansPerDegree;

    const double sinLongitude = std::sin(apparentLongitude);
    SolarCoordinates result;
    result.declination = std::asin(std::sin(apparentObliquity) * sinLongitude) / radiansPerDegree;
    result.rightAscension = normalized(
        std::atan2(std::cos(apparentObliquity) * sinLongitude, std::cos(apparentLongitude)) / radiansPerDegree, 360.0);
    result.apparentSiderealTime = meanSidereal + nutationInLongitude * std::cos(trueObliquity);
    return result;
}

} // namespace prayertimes
