#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// The user's rule for Fajr and Isha where the sun does not reach the method's angles.
// `automatic` stands for the official method's own rule where it has one, and otherwise
// leaves the choice to the calculation.
enum class HighLatitudeOption { automatic, middleOfTheNight, seventhOfTheNight, twilightAngle };

template <>
struct RawValues<HighLatitudeOption> {
    static constexpr std::array cases{
        std::pair{HighLatitudeOption::automatic, std::string_view("automatic")},
        std::pair{HighLatitudeOption::middleOfTheNight, std::string_view("middleOfTheNight")},
        std::pair{HighLatitudeOption::seventhOfTheNight, std::string_view("seventhOfTheNight")},
        std::pair{HighLatitudeOption::twilightAngle, std::string_view("twilightAngle")},
    };
};

constexpr std::string_view displayName(HighLatitudeOption option)
{
    switch (option) {
    case HighLatitudeOption::automatic: return "Automatic";
    case HighLatitudeOption::middleOfTheNight: return "Middle of the night";
    case HighLatitudeOption::seventhOfTheNight: return "Seventh of the night";
    case HighLatitudeOption::twilightAngle: return "Twilight angle";
    }
    return {};
}

constexpr std::string_view shortDescription(HighLatitudeOption option)
{
    switch (option) {
    case HighLatitudeOption::automatic:
        return "Seventh of the night above 48\u00B0 latitude, otherwise middle of the night.";
    case HighLatitudeOption::middleOfTheNight:
        return "Fajr is never earlier, and Isha never later, than the middle of the night.";
    case HighLatitudeOption::seventhOfTheNight:
        return "Fajr is never earlier than the last seventh of the night; Isha never later than the first seventh.";
    case HighLatitudeOption::twilightAngle:
        return "The night is split into portions based on the Fajr and Isha angles.";
    }
    return {};
}

} // namespace kestrivalon
