#pragma once

#include "PrayerTimes/SolarCoordinates.h"

namespace prayertimes {

// Where the times are wanted. Longitude east positive; 180 east and 180 west are the two sides
// of the date line, and a longitude beyond them is brought into [-180, 180].
struct Observer {
    double latitude = 0.0;
    double longitude = 0.0;
    double sinLatitude = 0.0;
    double cosLatitude = 1.0;

    Observer(double latitude, double longitude);
};

// The Sun's course over one day at one place (Meeus, Astronomical Algorithms, chapter 15):
// transit, rising and setting, and the instant of any other altitude, each first estimated
// from the coordinates at 0h UT and then corrected once with the coordinates interpolated over
// the previous, the given and the next day. Every time is in hours after 0h UT of the day and
// may lie outside [0, 24); a time the Sun does not give is not finite.
class SolarDay {
public:
    // Standard altitude of the Sun's centre at rising and setting: refraction and semidiameter.
    static constexpr double risingAltitude = -50.0 / 60.0;

    SolarDay(const SolarCoordinates& previous, const SolarCoordinates& current, const SolarCoordinates& next,
        const Observer& observer);

    // Each computed when asked: the night's end needs only the next day's sunrise.
    double transit() const;
    double sunrise() const { return timeForAltitude(risingAltitude, false); }
    double sunset() const { return timeForAltitude(risingAltitude, true); }

    // When the Sun's centre stands at `altitude` degrees, before or after transit.
    double timeForAltitude(double altitude, bool afterTransit) const;

    // When an object's shadow is `shadowLength` times its length plus its noon shadow.
    double afternoon(double shadowLength) const;

private:
    SolarCoordinates m_previous;
    SolarCoordinates m_current;
    SolarCoordinates m_next;
    Observer m_observer;
    double m_approximateTransit = 0.0;
    // Of the declination at 0h UT, which every first estimate starts from.
    double m_sinDeclination = 0.0;
    double m_cosDeclination = 1.0;
};

} // namespace prayertimes
