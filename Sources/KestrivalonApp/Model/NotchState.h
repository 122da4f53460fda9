#pragma once

#include <optional>
#include <variant>

#include "Notch/NotchPhase.h"
#include "Prayer/PrayerEvent.h"
#include "Reminders/Reminder.h"

namespace kestrivalon {

// The one thing the notch shows, with the reminder or prayer it concerns. Two states are equal
// when they are the same case with equal payloads, so alerts of two reminders (or questions
// about the same prayer on two days) are different states.
class NotchState {
public:
    // In declaration order; the payload cases come first.
    enum class Case { alert, preReminder, prayerQuestion, friday, collapsed, peek, expanded, tasbih };

    // The resting notch.
    NotchState() = default;

    static NotchState alert(Reminder reminder) { return NotchState(Case::alert, std::move(reminder)); }
    static NotchState preReminder(Reminder reminder) { return NotchState(Case::preReminder, std::move(reminder)); }
    static NotchState prayerQuestion(PrayerEvent event) { return NotchState(Case::prayerQuestion, event); }
    static NotchState friday(Reminder reminder) { return NotchState(Case::friday, std::move(reminder)); }
    static NotchState collapsed() { return NotchState(Case::collapsed, std::monostate()); }
    static NotchState peek() { return NotchState(Case::peek, std::monostate()); }
    static NotchState expanded() { return NotchState(Case::expanded, std::monostate()); }
    static NotchState tasbih() { return NotchState(Case::tasbih, std::monostate()); }

    Case kind() const { return m_case; }
    // The notch phase of the same name.
    NotchPhase phase() const;

    // The payload of `alert`, `preReminder` and `friday`; nothing for the other cases.
    std::optional<Reminder> reminder() const
    {
        const auto* payload = std::get_if<Reminder>(&m_payload);
        return payload ? std::optional(*payload) : std::nullopt;
    }
    // The payload of `prayerQuestion`; nothing for the other cases.
    std::optional<PrayerEvent> event() const
    {
        const auto* payload = std::get_if<PrayerEvent>(&m_payload);
        return payload ? std::optional(*payload) : std::nullopt;
    }

    friend bool operator==(const NotchState&, const NotchState&) = default;

private:
    NotchState(Case kind, std::variant<std::monostate, Reminder, PrayerEvent> payload)
        : m_case(kind)
        , m_payload(std::move(payload))
    {
    }

    Case m_case = Case::collapsed;
    std::variant<std::monostate, Reminder, PrayerEvent> m_payload;
};

} // namespace kestrivalon
