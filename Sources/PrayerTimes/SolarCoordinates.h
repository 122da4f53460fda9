#pragma once

#include <cmath>

namespace prayertimes {

// The Sun's apparent place and the apparent sidereal time at one instant (Meeus, Astronomical
// Algorithms, 2nd ed., chapters 12, 22 and 25, low-precision forms). Angles in degrees.
struct SolarCoordinates {
    double declination = 0.0;
    double rightAscension = 0.0;        // [0, 360)
    double apparentSiderealTime = 0.0;  // at Greenwich

    static SolarCoordinates at(double julianDay);
};

namespace astronomy {

inline constexpr double pi = 3.14159265358979323846;
inline constexpr double radiansPerDegree = pi / 180.0;

// The Julian day of 0h UT of a Gregorian date (Meeus chapter 7).
double julianDay(long long year, int month, int day);

// `value` brought into [0, scale).
inline double normalized(double value, double scale)
{
    return value - scale * std::floor(value / scale);
}

// A difference of angles brought into [-180, 180].
inline double quadrantShifted(double degrees)
{
    if (degrees >= -180.0 && degrees <= 180.0) {
        return degrees;
    }
    return degrees - 360.0 * std::round(degrees / 360.0);
}

// Three-point interpolation at `factor` from the middle value (Meeus 3.3).
inline double interpolate(double previous, double value, double next, double factor)
{
    const double a = value - previous;
    const double b = next - value;
    return value + factor / 2.0 * (a + b + factor * (b - a));
}

// The same for angles that may wrap through 360 between the points.
inline double interpolateAngles(double previous, double value, double next, double factor)
{
    const double a = normalized(value - previous, 360.0);
    const double b = normalized(next - value, 360.0);
    return value + factor / 2.0 * (a + b + factor * (b - a));
}

} // namespace astronomy
} // namespace prayertimes
