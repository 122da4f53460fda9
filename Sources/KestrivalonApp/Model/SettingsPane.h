#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// The panes of the settings window, in their order; a view asks for one through the model.
enum class SettingsPane { general, notch, reminders, alerts, location, calculation, mosque, hijri, privacy, about };

template <>
struct RawValues<SettingsPane> {
    static constexpr std::array cases{
        std::pair{SettingsPane::general, std::string_view("general")},
        std::pair{SettingsPane::notch, std::string_view("notch")},
        std::pair{SettingsPane::reminders, std::string_view("reminders")},
        std::pair{SettingsPane::alerts, std::string_view("alerts")},
        std::pair{SettingsPane::location, std::string_view("location")},
        std::pair{SettingsPane::calculation, std::string_view("calculation")},
        std::pair{SettingsPane::mosque, std::string_view("mosque")},
        std::pair{SettingsPane::hijri, std::string_view("hijri")},
        std::pair{SettingsPane::privacy, std::string_view("privacy")},
        std::pair{SettingsPane::about, std::string_view("about")},
    };
};

} // namespace kestrivalon
