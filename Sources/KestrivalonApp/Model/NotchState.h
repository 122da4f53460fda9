#pragma once

#include <optional>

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

    static NotchState alert(Reminder reminder) { return NotchState(Case::alert, std::move(reminder), {}); }
    static NotchState preReminder(Reminder reminder) { return NotchState(Case::preReminder, std::move(reminder), {}); }
    static NotchState prayerQuestion(PrayerEvent event) { return NotchState(Case::prayerQuestion, {}, event); }
    static NotchState friday(Reminder reminder) { return NotchState(Case::friday, std::move(reminder), {}); }
    static NotchState collapsed() { return NotchState(Case::collapsed, {}, {}); }
    static NotchState peek() { return NotchState(Case::peek, {}, {}); }
    static NotchState expanded() { return NotchState(Case::expanded, {}, {}); }
    static NotchState tasbih() { return NotchState(Case::tasbih, {}, {}); }

    Case kind() const { return m_case; }
    // The notch phase of the same name.
    NotchPhase phase() const;

    // The payload of `alert`, `preReminder` and `friday`; nothing for the other cases.
    const std::optional<Reminder>& reminder() const { return m_reminder; }
    // The payload of `prayerQuestion`; nothing for the other cases.
    const std::optional<PrayerEvent>& event() const { return m_event; }

    friend bool operator==(const NotchState&, const NotchState&) = default;

private:
    // Two optionals rather than a variant: g++ 12 sees uninitialized reads in copies of a
    // variant holding a string that are not there.
    NotchState(Case kind, std::optional<Reminder> reminder, std::optional<PrayerEvent> event)
        : m_case(kind)
        , m_reminder(std::move(reminder))
        , m_event(event)
    {
    }

    Case m_case = Case::collapsed;
    std::optional<Reminder> m_reminder;
    std::optional<PrayerEvent> m_event;
};

} // namespace kestrivalon
