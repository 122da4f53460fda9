/*
 * Chooses settings for a country, turns settings into the parameters the prayer-time library
 * calculates with, and writes and reads them as JSON. The conversion works in layers: the library
 * preset first, then the high-latitude choice, the summed minutes, the official rule's figures
 * where there is one, and the Asr school, each writing its own fields. The tables and helpers at
 * the top serve the first two jobs only, and nothing here keeps state between calls.
 */
#include "Settings/PrayerSettings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "Location/CountryCode.h"
#include "Prayer/OfficialRule.h"

namespace kestrivalon {

namespace {

using M = CalculationMethodOption;

// Searched from the top by exact upper-case code, so the first entry for a code wins. Countries
// not listed get the Muslim World League.
constexpr auto recommendedMethods = std::to_array<std::pair<std::string_view, CalculationMethodOption>>({
    {"US", M::moonsightingCommittee},
    {"CA", M::moonsightingCommittee},
    {"GB", M::moonsightingCommittee},
    {"SA", M::ummAlQura},
    {"AE", M::dubai},
    {"KW", M::kuwait},
    {"QA", M::qatar},
    {"SG", M::singapore},
    {"ID", M::singapore},
    {"BN", M::singapore},
    {"MY", M::malaysia},
    {"UZ", M::uzbekistan},
    {"KZ", M::kazakhstan},
    {"KG", M::kyrgyzstan},
    {"JO", M::jordan},
    {"MA", M::morocco},
    {"TN", M::tunisia},
    {"DZ", M::algeria},
    {"TR", M::turkey},
    {"AL", M::turkey},
    {"EG", M::egyptian},
    {"PK", M::karachi},
    {"IN", M::karachi},
    {"BD", M::karachi},
    {"AF", M::karachi},
    {"IR", M::tehran},
});

// Independent of the method table: TJ and TM appear only here, so they get the Muslim World League
// with the Hanafi Asr, while TR has its own method but the standard Asr.
constexpr auto hanafiCountries = std::to_array<std::string_view>({"AF", "BD", "IN", "PK", "UZ", "KZ", "KG", "TJ", "TM"});

// Stored minutes are not range-checked, so a sum that leaves the 64-bit range stops at its
// end; the library then finds the time out of its range and gives no times for the day.
std::int64_t saturatingSum(std::int64_t lhs, std::int64_t rhs)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(lhs, rhs, &sum)) {
        // A sum can overflow only when both signs agree, so the sign of rhs tells which end was
        // passed: the maximum plus 1 stays at the maximum, the minimum plus -1 at the minimum.
        return rhs > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

prayertimes::HighLatitudeRule libraryRule(HighLatitudeRule rule)
{
    switch (rule) {
    case HighLatitudeRule::middleOfTheNight: return prayertimes::HighLatitudeRule::middleOfTheNight;
    case HighLatitudeRule::seventhOfTheNight: return prayertimes::HighLatitudeRule::seventhOfTheNight;
    case HighLatitudeRule::twilightAngle: return prayertimes::HighLatitudeRule::twilightAngle;
    }
    return prayertimes::HighLatitudeRule::middleOfTheNight;
}

} // namespace

PrayerSettings PrayerSettings::recommended(std::optional<std::string_view> countryCode)
{
    const std::string code = normalizedCountryCode(countryCode).value_or("");

    PrayerSettings settings;
    const auto method = std::ranges::find(recommendedMethods, code, &std::pair<std::string_view, M>::first);
    settings.method = method != recommendedMethods.end() ? method->second : M::muslimWorldLeague;
    settings.asrMethod = std::ranges::find(hanafiCountries, code) != hanafiCountries.end() ? AsrMethod::hanafi
                                                                                            : AsrMethod::standard;
    return settings;
}

prayertimes::CalculationParameters PrayerSettings::adhanParameters(double latitude) const
{
    prayertimes::CalculationParameters parameters = prayertimes::CalculationParameters::preset(adhanMethod(method));
    const std::optional<OfficialRule> rule = officialRule(method, latitude);

    switch (highLatitude) {
    case HighLatitudeOption::automatic:
        // Assigned even when there is no rule, so a value the preset brought is cleared and the
        // library decides. The explicit choices below win over an official rule's own.
        parameters.highLatitudeRule = rule && rule->highLatitudeRule
            ? std::optional(libraryRule(*rule->highLatitudeRule))
            : std::nullopt;
        break;
    case HighLatitudeOption::middleOfTheNight:
        parameters.highLatitudeRule = prayertimes::HighLatitudeRule::middleOfTheNight;
        break;
    case HighLatitudeOption::seventhOfTheNight:
        parameters.highLatitudeRule = prayertimes::HighLatitudeRule::seventhOfTheNight;
        break;
    case HighLatitudeOption::twilightAngle:
        parameters.highLatitudeRule = prayertimes::HighLatitudeRule::twilightAngle;
        break;
    }

    const PrayerAdjustmentsMinutes offsets = rule ? rule->offsets : PrayerAdjustmentsMinutes{};
    // Official and user minutes add up: an official offset of 3 and a user's -1 give 2.
    const auto minutes = [&](PrayerName name) { return saturatingSum(offsets[name], adjustments[name]); };
    parameters.adjustments = prayertimes::PrayerAdjustments{
        .fajr = minutes(PrayerName::fajr),
        .sunrise = minutes(PrayerName::sunrise),
        .dhuhr = minutes(PrayerName::dhuhr),
        .asr = minutes(PrayerName::asr),
        .maghrib = minutes(PrayerName::maghrib),
        .isha = minutes(PrayerName::isha),
    };

    // Only an official rule replaces angles and rounding; otherwise the preset's stay. The eight
    // official methods depend on this step, since their library method brings no angles.
    if (rule) {
        parameters.fajrAngle = rule->fajrAngle;
        parameters.ishaAngle = rule->ishaAngle;
        parameters.rounding
            = rule->rounding == TimeRounding::up ? prayertimes::Rounding::up : prayertimes::Rounding::nearest;
    }
    parameters.asrSchool = asrMethod == AsrMethod::hanafi ? prayertimes::AsrSchool::hanafi
                                                          : prayertimes::AsrSchool::standard;
    return parameters;
}

Json PrayerSettings::toJson() const
{
    return Json{
        {"method", std::string(rawValue(method))},
        {"asrMethod", std::string(rawValue(asrMethod))},
        {"highLatitude", std::string(rawValue(highLatitude))},
        {"adjustments", adjustments.toJson()},
    };
}

PrayerSettings PrayerSettings::fromJson(const Json& value, const CodingPath& path)
{
    // Checked first because this is the one failure that must reach the caller; the lenient reads
    // below turn theirs into the defaults held by the freshly made settings.
    json::requireObject(value, path);
    PrayerSettings settings;
    settings.method = json::readLenientMember(value, "method", json::enumeration<CalculationMethodOption>)
                          .value_or(settings.method);
    settings.asrMethod = json::readLenientMember(value, "asrMethod", json::enumeration<AsrMethod>)
                             .value_or(settings.asrMethod);
    settings.highLatitude = json::readLenientMember(value, "highLatitude", json::enumeration<HighLatitudeOption>)
                                .value_or(settings.highLatitude);
    // Reading is strict inside and lenient outside: one bad minute, such as a text for fajr beside
    // an isha of 5, discards the whole member, so isha becomes 0 too.
    settings.adjustments = json::readLenientMember(value, "adjustments", [](const Json& member, const CodingPath& memberPath) {
        return PrayerAdjustmentsMinutes::fromJson(member, memberPath);
    }).value_or(settings.adjustments);
    return settings;
}

} // namespace kestrivalon
