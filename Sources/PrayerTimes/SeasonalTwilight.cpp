#include "PrayerTimes/SeasonalTwilight.h"

#include <cmath>

namespace prayertimes::seasonal {

namespace {

// A value of the committee's table: `base` minutes plus `perDegree55` more for every 55
// degrees of latitude.
struct Node {
    double base;
    double perDegree55;

    double at(double absoluteLatitude) const { return base + perDegree55 / 55.0 * absoluteLatitude; }
};

struct Table {
    Node solstice;  // day 0
    Node day91;
    Node day137;
    Node day183;    // near the summer solstice
};

constexpr Table morning{{75.0, 28.65}, {75.0, 19.44}, {75.0, 32.74}, {75.0, 48.10}};
constexpr Table generalShafaq{{75.0, 25.60}, {75.0, 2.050}, {75.0, -9.210}, {75.0, 6.140}};
constexpr Table ahmerShafaq{{62.0, 17.40}, {62.0, -7.160}, {62.0, 5.120}, {62.0, 19.44}};
constexpr Table abyadShafaq{{75.0, 25.60}, {75.0, 7.160}, {75.0, 36.84}, {75.0, 81.84}};

double minutes(const Table& table, double latitude, int dayOfYear, bool leapYear)
{
    const double absolute = std::fabs(latitude);
    const double a = table.solstice.at(absolute);
    const double b = table.day91.at(absolute);
    const double c = table.day137.at(absolute);
    const double d = table.day183.at(absolute);
    const double days = daysSinceSolstice(dayOfYear, leapYear, latitude);
    if (days < 91) {
        return a + (b - a) / 91.0 * days;
    }
    if (days < 137) {
        return b + (c - b) / 46.0 * (days - 91);
    }
    if (days < 183) {
        return c + (d - c) / 46.0 * (days - 137);
    }
    if (days < 229) {
        return d + (c - d) / 46.0 * (days - 183);
    }
    if (days < 275) {
        return c + (b - c) / 46.0 * (days - 229);
    }
    return b + (a - b) / 91.0 * (days - 275);
}

} // namespace

int daysSinceSolstice(int dayOfYear, bool leapYear, double latitude)
{
    const int daysInYear = leapYear ? 366 : 365;
    if (latitude >= 0) {
        const int days = dayOfYear + 10;
        return days >= daysInYear ? days - daysInYear : days;
    }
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
        return minutes(ahmerShafaq, latitude, dayOfYear, leapYear);
    case Shafaq::abyad:
        return minutes(abyadShafaq, latitude, dayOfYear, leapYear);
    case Shafaq::general:
        break;
    }
    return minutes(generalShafaq, latitude, dayOfYear, leapYear);
}

} // namespace prayertimes::seasonal
