#include "PrayerTimes/CalculationParameters.h"

namespace prayertimes {

double shadowLength(AsrSchool school) { return school == AsrSchool::hanafi ? 2.0 : 1.0; }

CalculationParameters CalculationParameters::preset(CalculationMethod method)
{
    CalculationParameters parameters;
    parameters.method = method;
    PrayerAdjustments& own = parameters.methodAdjustments;
    switch (method) {
    case CalculationMethod::muslimWorldLeague:
        parameters.fajrAngle = 18.0;
        parameters.ishaAngle = 17.0;
        own.dhuhr = 1;
        break;
    case CalculationMethod::moonsightingCommittee:
        parameters.fajrAngle = 18.0;
        parameters.ishaAngle = 18.0;
        own.dhuhr = 5;
        own.maghrib = 3;
        break;
    case CalculationMethod::northAmerica:
        parameters.fajrAngle = 15.0;
        parameters.ishaAngle = 15.0;
        own.dhuhr = 1;
        break;
    case CalculationMethod::egyptian:
        parameters.fajrAngle = 19.5;
        parameters.ishaAngle = 17.5;
        own.dhuhr = 1;
        break;
    case CalculationMethod::karachi:
        parameters.fajrAngle = 18.0;
        parameters.ishaAngle = 18.0;
        own.dhuhr = 1;
        break;
    case CalculationMethod::ummAlQura:
        parameters.fajrAngle = 18.5;
        parameters.ishaInterval = 90;
        break;
    case CalculationMethod::dubai:
        parameters.fajrAngle = 18.2;
        parameters.ishaAngle = 18.2;
        own.sunrise = -3;
        own.dhuhr = 3;
        own.asr = 3;
        own.maghrib = 3;
        break;
    case CalculationMethod::kuwait:
        parameters.fajrAngle = 18.0;
        parameters.ishaAngle = 17.5;
        break;
    case CalculationMethod::qatar:
        parameters.fajrAngle = 18.0;
        parameters.ishaInterval = 90;
        break;
    case CalculationMethod::singapore:
        parameters.fajrAngle = 20.0;
        parameters.ishaAngle = 18.0;
        own.dhuhr = 1;
        parameters.rounding = Rounding::up;
        break;
    case CalculationMethod::tehran:
        parameters.fajrAngle = 17.7;
        parameters.ishaAngle = 14.0;
        parameters.maghribAngle = 4.5;
        break;
    case CalculationMethod::turkey:
        parameters.fajrAngle = 18.0;
        parameters.ishaAngle = 17.0;
        own.sunrise = -7;
        own.dhuhr = 5;
        own.asr = 4;
        own.maghrib = 7;
        break;
    case CalculationMethod::other:
        break;
    }
    return parameters;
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
    case HighLatitudeRule::seventhOfTheNight:
        return {1.0 / 7.0, 1.0 / 7.0};
    case HighLatitudeRule::twilightAngle:
        return {fajrAngle / 60.0, ishaAngle / 60.0};
    case HighLatitudeRule::middleOfTheNight:
        break;
    }
    return {0.5, 0.5};
}

} // namespace prayertimes
