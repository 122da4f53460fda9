#include "PrayerTimes/SeasonalTwilight.h"

#include <cmath>

namespace prayertimes::seasonal {

namespace {

// The committee's minutes at four points of the year (the winter solstice, 91, 137 and 183
// days on), each a base plus so many minutes per 55 degrees of latitude.
struct SeasonalNodes {
    double base;
    double atSolstice;
    double after91Days;
    double after137Days;
    double after183Days;
};

constexpr SeasonalNodes morning{75.0, 28.65, 19.44, 32.74, 48.10};
constexpr SeasonalNodes eveningGeneral{75.0, 25.60, 2.050, -9.21, 6.14};
constexpr SeasonalNodes eveningAhmer{62.0, 17.40, -7.16, 5.12, 19.44};
constexpr SeasonalNodes eveningAbyad{75.0, 25.60, 7.16, 36.84, 81.84};

// Straight lines between the nodes, rising to midsummer and falling back the same way.
double minutes(const SeasonalNodes& nodes, double latitude, int dayOfYear, bool leapYear)
{
    const double perLatitude = std::fabs(latitude) / 55.0;
    const double a = nodes.base + nodes.atSolstice * perLatitude;
    const double b = nodes.base + nodes.after91Days * perLatitude;
    const double c = nodes.base + nodes.after137Days * perLatitude;
    const double d = nodes.base + nodes.after183Days * perLatitude;
    const double days = daysSinceSolstice(dayOfYear, leapYear, latitude);
    if (days < 91.0) {
        return a + (b - a) / 91.0 * days;
    }
    if (days < 137.0) {
        return b + (c - b) / 46.0 * (days - 91.0);
    }
    if (days < 183.0) {
        return c + (d - c) / 46.0 * (days - 137.0);
    }
    if (days < 229.0) {
        return d + (c - d) / 46.0 * (days - 183.0);
    }
    if (days < 275.0) {
        return c + (b - c) / 46.0 * (days - 229.0);
    }
    return b + (a - b) / 91.0 * (days - 275.0);
}

} // namespace

int daysSinceSolstice(int dayOfYear, bool leapYear, double latitude)
{
    const int daysInYear = leapYear ? 366 : 365;
    if (latitude >= 0.0) {
        // 21 December is day 355 of a common year: ten days before the year ends.
        const int days = dayOfYear + 10;
        return days >= daysInYear ? days - daysInYear : days;
    }
    // 21 June is day 172 of a common year and day 173 of a leap year.
    const int days = dayOfYear - (leapYear ? 173 : 172);
    return days < 0 ? days + daysInYear : days;
}

double morningTwilightMinutes(double latitude, int dayOfYear, bool leapYear)
{
    return minutes(morning, latitude, dayOfYear, leapYear);
}

double eveningTwilightMinutes(double latitude, int dayOfYear, bool leapYear, Shafaq shafaq)
{
    switch (shafaq) {
    case Shafaq::ahmer:
        return minutes(eveningAhmer, latitude, dayOfYear, leapYear);
    case Shafaq::abyad:
        return minutes(eveningAbyad, latitude, dayOfYear, leapYear);
    case Shafaq::general:
        break;
    }
    return minutes(eveningGeneral, latitude, dayOfYear, leapYear);
}

} // namespace prayertimes::seasonal
