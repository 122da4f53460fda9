#pragma once

// Internal to the library: the Sun's place in the sky at 0h UT of a day, and the instants of
// one day at which it crosses the meridian or stands at a given altitude.
namespace prayertimes::astronomy {

// The Sun's apparent equatorial coordinates, in degrees, at one instant.
struct SunAtMidnight {
    double rightAscension = 0.0;
    double declination = 0.0;
};

// The Julian day of 0h UT of a day counted from 1970-01-01.
double julianDayOfDay(long long daysSinceEpoch);

SunAtMidnight sunAtMidnight(double julianDay);

// The apparent sidereal time at Greenwich, in degrees, at one instant.
double apparentSiderealTime(double julianDay);

// One day at one place, from the Sun at 0h UT of the day before, the day and the day after.
// Times are hours after 0h UT of the day; they may lie before it or after its end, since the
// day is the one around the solar noon of its date at the longitude.
class SolarDay {
public:
    SolarDay(const SunAtMidnight& before, const SunAtMidnight& day, const SunAtMidnight& after, double siderealTime,
        double latitude, double longitude);

    // The Sun's transit; not finite when the inputs were not.
    double transit() const;

    // When the Sun's centre stands `altitude` degrees above the horizon in the morning or the
    // afternoon; not finite when it never gets there that day.
    double morningAt(double altitude) const { return atAltitude(altitude, -1.0); }
    double afternoonAt(double altitude) const { return atAltitude(altitude, 1.0); }

    // The declination at 0h UT of the day, in degrees.
    double declination() const { return day_.declination; }

private:
    double atAltitude(double altitude, double side) const;
    // Right ascension and declination at `dayFraction` days after 0h UT, interpolated.
    void interpolate(double dayFraction, double& rightAscension, double& declination) const;

    SunAtMidnight day_;
    double siderealTime_ = 0.0;
    double sinDeclination_ = 0.0;
    double cosDeclination_ = 0.0;
    // Differences for the three-point interpolation (right ascension unwrapped across 360).
    double ascensionDifferenceBefore_ = 0.0;
    double ascensionDifferenceAfter_ = 0.0;
    double declinationDifferenceBefore_ = 0.0;
    double declinationDifferenceAfter_ = 0.0;
    double longitude_ = 0.0;
    double sinLatitude_ = 0.0;
    double cosLatitude_ = 0.0;
    // The first estimate of the transit, in days after 0h UT.
    double approximateTransit_ = 0.0;
};

} // namespace prayertimes::astronomy
