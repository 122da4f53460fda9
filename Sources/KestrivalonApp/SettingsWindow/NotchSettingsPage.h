#pragma once

#include "Model/AppSettings.h"
#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"

namespace kestrivalon {

// The Notch pane: how the notch opens and moves, its screen, when it steps aside, its ears, the
// discreet names and the level display. Each control writes one field; four notes follow the
// stored value.
class NotchSettingsPage : public SettingsForm {
    Q_OBJECT

public:
    explicit NotchSettingsPage(SettingsContext& context, QWidget* parent = nullptr);

    // The notes that depend on the stored values.
    static QString openNote(const AppSettings& settings);
    static QString animationNote(const AppSettings& settings);
    static QString fullScreenNote(const AppSettings& settings);
    static QString earsNote(const AppSettings& settings);
};

} // namespace kestrivalon
