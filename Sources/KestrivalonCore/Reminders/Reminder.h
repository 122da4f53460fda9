#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Prayer/LocalDay.h"
#include "Prayer/PrayerEvent.h"
#include "Prayer/PrayerName.h"
#include "Reminders/FridayMoment.h"
#include "Reminders/ReminderKind.h"
#include "Support/Date.h"
#include "Support/Json.h"

namespace kestrivalon {

// One planned reminder. `id` names it across recomputations (the app model records fired
// reminders by it); equality covers every field.
struct Reminder {
    std::string id;
    ReminderKind kind = ReminderKind::prayerTime;
    // The prayer the reminder is filed under.
    PrayerName prayer = PrayerName::fajr;
    Date fireDate;
    // The instant the reminder is about: the prayer's time for most kinds.
    Date prayerDate;
    // The day its prayer is filed under: the prayer day of the schedule that produced it.
    LocalDay day;

    // "2025-03-07.fajr.preReminder": the day, the prayer's raw name and the kind's raw value.
    static std::string makeID(LocalDay day, PrayerName prayer, ReminderKind kind);

    PrayerEvent event() const { return PrayerEvent{prayer, prayerDate, day}; }
    // The same reminder, due again at `until`.
    Reminder snoozed(Date until) const;
    // The Friday moment of a Friday note, read back from its prayer; nothing for other kinds.
    std::optional<FridayMoment> fridayMoment() const;

    // Strict: every key is required.
    Json toJson() const;
    static Reminder fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const Reminder&, const Reminder&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::Reminder> {
    std::size_t operator()(const kestrivalon::Reminder& reminder) const noexcept
    {
        std::size_t seed = std::hash<std::string>{}(reminder.id);
        seed = seed * 31 + std::hash<int>{}(static_cast<int>(reminder.kind));
        seed = seed * 31 + std::hash<int>{}(static_cast<int>(reminder.prayer));
        seed = seed * 31 + std::hash<kestrivalon::Date>{}(reminder.fireDate);
        seed = seed * 31 + std::hash<kestrivalon::Date>{}(reminder.prayerDate);
        return seed * 31 + std::hash<kestrivalon::LocalDay>{}(reminder.day);
    }
};
