#include "PrayerTimes/SolarDay.h"

#include <cmath>

namespace prayertimes {

using astronomy::interpolate;
using astronomy::interpolateAngles;
using astronomy::normalized;
using astronomy::radiansPerDegree;

Observer::Observer(double latitudeDegrees, double longitudeDegrees)
    : latitude(latitudeDegrees)
    , longitude(std::fabs(longitudeDegrees) <= 180.0 ? longitudeDegrees : std::remainder(longitudeDegrees, 360.0))
    , sinLatitude(std::sin(latitudeDegrees * radiansPerDegree))
    , cosLatitude(std::cos(latitudeDegrees * radiansPerDegree))
{
}

namespace {

// Meeus 15.2: the fraction of the day at which the Sun crosses the meridian, from the
// coordinates at 0h UT. Meeus brings it into [0, 1); near the date line that can pick the
// transit of the neighbouring day, so it is taken within half a day of the mean noon of the
// longitude instead (from 0 at 180 degrees east to 1 at 180 degrees west), which keeps
// consecutive dates one day apart everywhere.
double approximateTransit(const SolarCoordinates& solar, double longitude)
{
    const double m0 = normalized((solar.rightAscension - longitude - solar.apparentSiderealTime) / 360.0, 1.0);
    const double meanNoon = (12.0 - longitude / 15.0) / 24.0;
    if (m0 - meanNoon > 0.5) {
        return m0 - 1.0;
    }
    if (meanNoon - m0 > 0.5) {
        return m0 + 1.0;
    }
    return m0;
}

} // namespace

SolarDay::SolarDay(const SolarCoordinates& previous, const SolarCoordinates& current, const SolarCoordinates& next,
    const Observer& observer)
    : m_previous(previous)
    , m_current(current)
    , m_next(next)
    , m_observer(observer)
    , m_approximateTransit(approximateTransit(current, observer.longitude))
    , m_sinDeclination(std::sin(current.declination * radiansPerDegree))
    , m_cosDeclination(std::cos(current.declination * radiansPerDegree))
{
}

double SolarDay::transit() const
{
    const double m0 = m_approximateTransit;
    const double sidereal = normalized(m_current.apparentSiderealTime + 360.985647 * m0, 360.0);
    const double rightAscension = normalized(
        interpolateAngles(m_previous.rightAscension, m_current.rightAscension, m_next.rightAscension, m0), 360.0);
    const double hourAngle = astronomy::quadrantShifted(sidereal + m_observer.longitude - rightAscension);
    return (m0 - hourAngle / 360.0) * 24.0;
}

double SolarDay::timeForAltitude(double altitude, bool afterTransit) const
{
    const double sinAltitude = std::sin(altitude * radiansPerDegree);
    const double phiSin = m_observer.sinLatitude;
    const double phiCos = m_observer.cosLatitude;

    // Meeus 15.1 with the declination at 0h UT.
    const double cosH0 = (sinAltitude - phiSin * m_sinDeclination) / (phiCos * m_cosDeclination);
    const double h0 = std::acos(cosH0) / radiansPerDegree;
    const double m = m_approximateTransit + (afterTransit ? h0 : -h0) / 360.0;

    // One correction with the coordinates interpolated to that estimate.
    const double sidereal = normalized(m_current.apparentSiderealTime + 360.985647 * m, 360.0);
    const double rightAscension = normalized(
        interpolateAngles(m_previous.rightAscension, m_current.rightAscension, m_next.rightAscension, m), 360.0);
    const double declination
        = interpolate(m_previous.declination, m_current.declination, m_next.declination, m) * radiansPerDegree;
    const double hourAngle = (sidereal + m_observer.longitude - rightAscension) * radiansPerDegree;
    const double sinDeclination = std::sin(declination);
    const double cosDeclination = std::cos(declination);
    const double reached
        = std::asin(phiSin * sinDeclination + phiCos * cosDeclination * std::cos(hourAngle)) / radiansPerDegree;
    const double correction = (reached - altitude) / (360.0 * cosDeclination * phiCos * std::sin(hourAngle));
    return (m + correction) * 24.0;
}

double SolarDay::afternoon(double shadowLength) const
{
    // The noon shadow follows from the Sun's distance from the zenith at transit.
    const double zenithDistance = std::fabs(m_observer.latitude - m_current.declination) * radiansPerDegree;
    const double altitude = std::atan(1.0 / (shadowLength + std::tan(zenithDistance))) / radiansPerDegree;
    return timeForAltitude(altitude, true);
}

} // namespace prayertimes
