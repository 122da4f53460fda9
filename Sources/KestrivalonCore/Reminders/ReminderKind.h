#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// What a planned reminder is about. The raw values are part of reminder ids and stored
// records, so they never change.
enum class ReminderKind { preReminder, prayerTime, iqamah, suhoor, adhkar, endOfTime, sunnahFast, friday };

template <>
struct RawValues<ReminderKind> {
    static constexpr std::array cases{
        std::pair{ReminderKind::preReminder, std::string_view("preReminder")},
        std::pair{ReminderKind::prayerTime, std::string_view("prayerTime")},
        std::pair{ReminderKind::iqamah, std::string_view("iqamah")},
        std::pair{ReminderKind::suhoor, std::string_view("suhoor")},
        std::pair{ReminderKind::adhkar, std::string_view("adhkar")},
        std::pair{ReminderKind::endOfTime, std::string_view("endOfTime")},
        std::pair{ReminderKind::sunnahFast, std::string_view("sunnahFast")},
        std::pair{ReminderKind::friday, std::string_view("friday")},
    };
};

} // namespace kestrivalon
