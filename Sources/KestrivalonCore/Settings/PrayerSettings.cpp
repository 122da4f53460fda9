#include "Settings/PrayerSettings.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "Location/CountryCode.h"

namespace kestrivalon {

namespace {

using M = CalculationMethodOption;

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

constexpr auto hanafiCountries = std::to_array<std::string_view>({"AF", "BD", "IN", "PK", "UZ", "KZ", "KG", "TJ", "TM"});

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
    json::requireObject(value, path);
    PrayerSettings settings;
    settings.method = json::readLenientMember(value, "method", json::enumeration<CalculationMethodOption>)
                          .value_or(settings.method);
    settings.asrMethod = json::readLenientMember(value, "asrMethod", json::enumeration<AsrMethod>)
                             .value_or(settings.asrMethod);
    settings.highLatitude = json::readLenientMember(value, "highLatitude", json::enumeration<HighLatitudeOption>)
                                .value_or(settings.highLatitude);
    settings.adjustments = json::readLenientMember(value, "adjustments", [](const Json& member, const CodingPath& memberPath) {
        return PrayerAdjustmentsMinutes::fromJson(member, memberPath);
    }).value_or(settings.adjustments);
    return settings;
}

} // namespace kestrivalon
