#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// What the notch shows, without the reminder or prayer it shows it for: the form in which the
// notch's timing rules and layout take a state. The order is the notch's own, which is not the
// order of the application model's notch state: map between the two by name.
enum class NotchPhase {
    collapsed,
    peek,
    expanded,
    alert,
    preReminder,
    tasbih,
    prayerQuestion,
    friday,
};

template <>
struct RawValues<NotchPhase> {
    static constexpr std::array cases{
        std::pair{NotchPhase::collapsed, std::string_view("collapsed")},
        std::pair{NotchPhase::peek, std::string_view("peek")},
        std::pair{NotchPhase::expanded, std::string_view("expanded")},
        std::pair{NotchPhase::alert, std::string_view("alert")},
        std::pair{NotchPhase::preReminder, std::string_view("preReminder")},
        std::pair{NotchPhase::tasbih, std::string_view("tasbih")},
        std::pair{NotchPhase::prayerQuestion, std::string_view("prayerQuestion")},
        std::pair{NotchPhase::friday, std::string_view("friday")},
    };
};

} // namespace kestrivalon
