#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "PrayerTimes/CalculationParameters.h"
#include "Settings/MethodPreset.h"
#include "Support/RawValue.h"

namespace kestrivalon {

// The calculation methods the user chooses from. The first twelve are published presets of
// the calculation; the last eight reproduce a national authority's official timetable and
// get their angles, offsets and rounding from their official rule (Prayer/OfficialRule.h).
enum class CalculationMethodOption {
    muslimWorldLeague,
    moonsightingCommittee,
    northAmerica,
    egyptian,
    karachi,
    ummAlQura,
    dubai,
    kuwait,
    qatar,
    singapore,
    tehran,
    turkey,
    uzbekistan,
    kazakhstan,
    kyrgyzstan,
    malaysia,
    jordan,
    morocco,
    tunisia,
    algeria,
};

template <>
struct RawValues<CalculationMethodOption> {
    using M = CalculationMethodOption;
    static constexpr std::array cases{
        std::pair{M::muslimWorldLeague, std::string_view("muslimWorldLeague")},
        std::pair{M::moonsightingCommittee, std::string_view("moonsightingCommittee")},
        std::pair{M::northAmerica, std::string_view("northAmerica")},
        std::pair{M::egyptian, std::string_view("egyptian")},
        std::pair{M::karachi, std::string_view("karachi")},
        std::pair{M::ummAlQura, std::string_view("ummAlQura")},
        std::pair{M::dubai, std::string_view("dubai")},
        std::pair{M::kuwait, std::string_view("kuwait")},
        std::pair{M::qatar, std::string_view("qatar")},
        std::pair{M::singapore, std::string_view("singapore")},
        std::pair{M::tehran, std::string_view("tehran")},
        std::pair{M::turkey, std::string_view("turkey")},
        std::pair{M::uzbekistan, std::string_view("uzbekistan")},
        std::pair{M::kazakhstan, std::string_view("kazakhstan")},
        std::pair{M::kyrgyzstan, std::string_view("kyrgyzstan")},
        std::pair{M::malaysia, std::string_view("malaysia")},
        std::pair{M::jordan, std::string_view("jordan")},
        std::pair{M::morocco, std::string_view("morocco")},
        std::pair{M::tunisia, std::string_view("tunisia")},
        std::pair{M::algeria, std::string_view("algeria")},
    };
};

// The method's English name and one-sentence description; the application translates them
// with these texts as keys.
std::string_view displayName(CalculationMethodOption method);
std::string_view shortDescription(CalculationMethodOption method);

// The preset the calculation starts from. The eight official methods start from the generic
// preset (no angles, no interval, no adjustments, nearest minute) and take the rest from
// their official rule.
MethodPreset methodPreset(CalculationMethodOption method);

// The library method the calculation starts from: the preset of the same name for the first
// twelve, the library's generic method without preset angles for the eight official ones.
prayertimes::CalculationMethod adhanMethod(CalculationMethodOption method);

} // namespace kestrivalon
