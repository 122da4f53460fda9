#include "PrayerTimes/CalculationParameters.h"

namespace prayertimes {

double shadowLength(AsrSchool school)
{
    return school == AsrSchool::hanafi ? 2.0 : 1.0;
}

namespace {

CalculationParameters angles(CalculationMethod method, double fajr, double isha)
{
    CalculationParameters parameters;
    parameters.method = method;
    parameters.fajrAngle = fajr;
    parameters.ishaAngle = isha;
    return parameters;
}

} // namespace

CalculationParameters CalculationParameters::preset(CalculationMethod method)
{
    using M = CalculationMethod;
    CalculationParameters p;
    switch (method) {
    case M::muslimWorldLeague:
        p = angles(method, 18.0, 17.0);
        p.methodAdjustments.dhuhr = 1;
        break;
    case M::moonsightingCommittee:
        p = angles(method, 18.0, 18.0);
        p.methodAdjustments.dhuhr = 5;
        p.methodAdjustments.maghrib = 3;
        break;
    case M::northAmerica:
        p = angles(method, 15.0, 15.0);
        p.methodAdjustments.dhuhr = 1;
        break;
    case M::egyptian:
        p = angles(method, 19.5, 17.5);
        p.methodAdjustments.dhuhr = 1;
        break;
    case M::karachi:
        p = angles(method, 18.0, 18.0);
        p.methodAdjustments.dhuhr = 1;
        break;
    case M::ummAlQura:
        p = angles(method, 18.5, 0.0);
        p.ishaInterval = 90;
        break;
    case M::dubai:
        p = angles(method, 18.2, 18.2);
        p.methodAdjustments = {.sunrise = -3, .dhuhr = 3, .asr = 3, .maghrib = 3};
        break;
    case M::kuwait:
        p = angles(method, 18.0, 17.5);
        break;
    case M::qatar:
        p = angles(method, 18.0, 0.0);
        p.ishaInterval = 90;
        break;
    case M::singapore:
        p = angles(method, 20.0, 18.0);
        p.methodAdjustments.dhuhr = 1;
        p.rounding = Rounding::up;
        break;
    case M::tehran:
        p = angles(method, 17.7, 14.0);
        p.maghribAngle = 4.5;
        break;
    case M::turkey:
        p = angles(method, 18.0, 17.0);
        p.methodAdjustments = {.sunrise = -7, .dhuhr = 5, .asr = 4, .maghrib = 7};
        break;
    case M::other:
        p = angles(method, 0.0, 0.0);
        break;
    }
    return p;
}

HighLatitudeRule CalculationParameters::effectiveHighLatitudeRule(double latitude) const
{
    if (highLatitudeRule) {
        return *highLatitudeRule;
    }
    return latitude > 48.0 ? HighLatitudeRule::seventhOfTheNight : HighLatitudeRule::middleOfTheNight;
}

NightPortions CalculationParameters::nightPortions(double latitude) const
{
    switch (effectiveHighLatitudeRule(latitude)) {
    case HighLatitudeRule::middleOfTheNight:
        return {0.5, 0.5};
    case HighLatitudeRule::seventhOfTheNight:
        return {1.0 / 7.0, 1.0 / 7.0};
    case HighLatitudeRule::twilightAngle:
        return {fajrAngle / 60.0, ishaAngle / 60.0};
    }
    return {0.5, 0.5};
}

} // namespace prayertimes
