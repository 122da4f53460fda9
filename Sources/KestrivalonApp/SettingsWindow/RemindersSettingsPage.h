#pragma once

#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"

namespace kestrivalon {

// The Reminders pane: the health check, each prayer's reminder and sound, and the sound options.
class RemindersSettingsPage : public SettingsForm {
    Q_OBJECT

public:
    explicit RemindersSettingsPage(SettingsContext& context, QWidget* parent = nullptr);
};

} // namespace kestrivalon
