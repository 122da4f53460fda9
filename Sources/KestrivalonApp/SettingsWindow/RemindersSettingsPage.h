#pragma once

#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"

namespace kestrivalon {

class ReminderCheckSection;

// The Reminders pane: the health check, each prayer's reminder and sound, and the sound options.
class RemindersSettingsPage : public SettingsForm {
    Q_OBJECT

public:
    explicit RemindersSettingsPage(SettingsContext& context, QWidget* parent = nullptr);

    ReminderCheckSection& checkSection() const { return *m_checkSection; }

private:
    ReminderCheckSection* m_checkSection;
};

} // namespace kestrivalon
