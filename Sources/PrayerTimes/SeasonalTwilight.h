#pragma once

#include "PrayerTimes/CalculationParameters.h"

namespace prayertimes {

// The Moonsighting Committee's seasonal twilight: how long before sunrise Fajr begins and how
// long after sunset Isha begins, in minutes, from the latitude and the time of year. The
// committee tabulates four values that grow with the latitude, at the winter solstice of the
// hemisphere and 91, 137 and 183 days after it, and joins them by straight lines, mirrored
// through the summer solstice.
namespace seasonal {

// Days since the winter solstice of the hemisphere: 21 December in the north, 21 June in the
// south (counted from the day of the year, 1 for 1 January).
int daysSinceSolstice(int dayOfYear, bool leapYear, double latitude);

double morningTwilightMinutes(double latitude, int dayOfYear, bool leapYear);
double eveningTwilightMinutes(double latitude, int dayOfYear, bool leapYear, Shafaq shafaq);

} // namespace seasonal
} // namespace prayertimes
