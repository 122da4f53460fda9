/*
 * Holds the angles, offsets and rounding of the methods that have an official rule, and moves old
 * settings onto such a method. The move runs from moveToOfficialMethodOnce(), which checks the
 * flag and the location, to movedToOfficialMethod(), which compares the settings with
 * previousPreset() and the recommended method. Nothing is stored here: the result tells the caller
 * whether the settings changed.
 */
#include "Prayer/OfficialRule.h"

#include <cmath>
#include <string>

#include "Location/CountryCode.h"

namespace kestrivalon {

namespace {

OfficialRule rule(double fajrAngle, double ishaAngle, PrayerAdjustmentsMinutes offsets,
    TimeRounding rounding = TimeRounding::nearest)
{
    // No high-latitude rule by default; a method that needs one sets it on the returned value, as
    // Kazakhstan does.
    return OfficialRule{fajrAngle, ishaAngle, offsets, rounding, std::nullopt};
}

} // namespace

std::optional<OfficialRule> officialRule(CalculationMethodOption method, double latitude)
{
    using M = CalculationMethodOption;
    switch (method) {
    case M::uzbekistan: return rule(15.5, 15.5, {0, 0, 0, 0, 4, 0});
    case M::kazakhstan: {
        // Five minutes of caution from 48° on, three below; NaN compares false and stays below.
        const std::int64_t caution = std::fabs(latitude) >= 48.0 ? 5 : 3;
        // The sunrise-side offset is subtracted and the later ones added: latitude 51 gives {0,
        // -5, 5, 5, 5, 0}, latitude 43 gives {0, -3, 3, 3, 3, 0}.
        OfficialRule result = rule(15, 15, {0, -caution, caution, caution, caution, 0});
        result.highLatitudeRule = HighLatitudeRule::twilightAngle;
        return result;
    }
    case M::kyrgyzstan: return rule(18, 16, {0, -1, 0, 1, 6, 0});
    case M::malaysia: return rule(18, 18, {1, 0, 2, 1, 1, 1}, TimeRounding::up);
    case M::jordan: return rule(18, 18, {0, -7, 0, 0, 7, 0});
    case M::morocco: return rule(19, 17, {0, -3, 5, 0, 4, 0});
    case M::tunisia: return rule(18, 18, {0, 0, 7, 0, 2, 0});
    case M::algeria: return rule(18, 17, {0, 0, 0, 0, 3, 0}, TimeRounding::up);
    case M::muslimWorldLeague:
    case M::moonsightingCommittee:
    case M::northAmerica:
    case M::egyptian:
    case M::karachi:
    case M::ummAlQura:
    case M::dubai:
    case M::kuwait:
    case M::qatar:
    case M::singapore:
    case M::tehran:
    case M::turkey: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<CalculationMethodOption> previousPreset(std::string_view countryCode)
{
    for (std::string_view code : {"UZ", "KZ", "KG", "JO", "MA", "TN", "DZ", "AL"}) {
        if (countryCode == code) {
            return CalculationMethodOption::muslimWorldLeague;
        }
    }
    if (countryCode == "MY") {
        return CalculationMethodOption::singapore;
    }
    return std::nullopt;
}

std::optional<PrayerSettings> movedToOfficialMethod(const PrayerSettings& settings,
    std::optional<std::string_view> countryCode)
{
    const auto code = normalizedCountryCode(countryCode);
    if (!code) {
        return std::nullopt;
    }
    const auto previous = previousPreset(*code);
    // All three conditions guard a user's own choice. For "MY", Singapore with zero adjustments
    // goes on, while Singapore with one adjusted minute, or another method, stays. The empty check
    // must come first, because *previous is read next.
    if (!previous || settings.method != *previous || !settings.adjustments.isZero()) {
        return std::nullopt;
    }
    const PrayerSettings recommended = PrayerSettings::recommended(*code);
    // Without this check a country whose recommendation equals its previous preset would be
    // reported as moved although nothing changed.
    if (recommended.method == settings.method) {
        return std::nullopt;
    }
    // Only the method changes: the school and the high-latitude option stay the user's.
    return PrayerSettings{recommended.method, settings.asrMethod, settings.highLatitude, PrayerAdjustmentsMinutes{}};
}

OfficialMethodMove moveToOfficialMethodOnce(const PrayerSettings& settings, const std::optional<Location>& location,
    bool alreadyMoved)
{
    // A missing location gives the same answer as a flag already set: the settings come back as
    // they were, with `moved` false.
    if (alreadyMoved || !location) {
        return OfficialMethodMove{settings, false};
    }
    if (auto moved = movedToOfficialMethod(settings, location->countryCode)) {
        return OfficialMethodMove{*moved, true};
    }
    return OfficialMethodMove{settings, false};
}

} // namespace kestrivalon
