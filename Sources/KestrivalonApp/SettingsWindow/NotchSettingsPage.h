#pragma once

#include "Model/AppSettings.h"
#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"

namespace kestrivalon {

class SwitchControl;

// The Notch pane: how the notch opens and moves, its screen, when it steps aside, its ears, the
// discreet names and the level display. Each control writes one field; four notes follow the
// stored value. Hiding from screen sharing is shown as unavailable: no Linux desktop offers it.
class NotchSettingsPage : public SettingsForm {
    Q_OBJECT

public:
    explicit NotchSettingsPage(SettingsContext& context, QWidget* parent = nullptr);

    // The notes that depend on the stored values.
    static QString openNote(const AppSettings& settings);
    static QString animationNote(const AppSettings& settings);
    static QString fullScreenNote(const AppSettings& settings);
    static QString earsNote(const AppSettings& settings);

    // The switch of hiding from screen sharing, always off and disabled.
    SwitchControl& screenSharingSwitch() const { return *m_screenSharingSwitch; }

private:
    SwitchControl* m_screenSharingSwitch = nullptr;
};

} // namespace kestrivalon
