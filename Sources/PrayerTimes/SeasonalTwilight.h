#pragma once

#include "PrayerTimes/CalculationParameters.h"

// Internal to the library: the Moonsighting Committee's seasonal twilight, the minutes from
// Fajr to sunrise and from sunset to Isha that the committee publishes by latitude and by the
// days since the winter solstice.
namespace prayertimes::seasonal {

// Days since the winter solstice of the hemisphere: 21 December in the north (the equator
// counts as north), 21 June in the south. `dayOfYear` counts from 1.
int daysSinceSolstice(int dayOfYear, bool leapYear, double latitude);

// Minutes from Fajr to sunrise.
double morningTwilightMinutes(double latitude, int dayOfYear, bool leapYear);

// Minutes from sunset to Isha, by the twilight that Isha waits for.
double eveningTwilightMinutes(double latitude, int dayOfYear, bool leapYear, Shafaq shafaq);

} // namespace prayertimes::seasonal
