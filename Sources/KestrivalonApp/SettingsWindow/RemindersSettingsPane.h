#pragma once

#include <cstdint>

#include <QString>

#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"

namespace kestrivalon {

class SwitchControl;

// The "Alerts & notes" pane: the alert at prayer time and its snooze, the note before a time
// ends, pausing music, the adhkar, fast and Friday notes, and the calendar warnings.
class RemindersSettingsPane : public SettingsForm {
    Q_OBJECT

public:
    explicit RemindersSettingsPane(SettingsContext& context, QWidget* parent = nullptr);

    // "5 min"; with a word of its own for 0 when `zero` is given ("Off", "At once").
    static QString minutesText(std::int64_t minutes, const QString& zero = {});
    // The calendar warnings' switch, which asks for access instead of writing when turned on.
    SwitchControl& calendarSwitch() const { return *m_calendarSwitch; }

private:
    SwitchControl* m_calendarSwitch;
};

} // namespace kestrivalon
