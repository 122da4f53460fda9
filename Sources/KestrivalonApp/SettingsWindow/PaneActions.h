#pragma once

#include <optional>

#include "Location/Location.h"
#include "Reminders/ReminderSound.h"

namespace kestrivalon {

class AppModel;
class CalendarCheck;

// The model operations the panes start besides writing settings: sound and pause-screen
// previews, setting a place, the recommended calculation, the calendar warnings' access request
// and running the setup again. One small seam, so that the panes are tested with a recorder and
// the application forwards every call to its model.
class PaneActions {
public:
    virtual ~PaneActions() = default;

    // Plays the sound as a preview (no headphones rule, no media pause); silence plays nothing.
    virtual void playPreview(const ReminderSound& sound) = 0;
    // The pause screen as a preview for the current (else the next) prayer.
    virtual void previewPauseScreen() = 0;
    // Stores the place; the first place also takes its country's recommended calculation.
    virtual void setLocation(const Location& location) = 0;
    // The recommended method, Asr school and high-latitude rule of the stored place's country.
    virtual void applyRecommendedSettings() = 0;
    // Asks for calendar access; the model then stores whether the warnings are on.
    virtual void enableCalendarWarnings() = 0;
    // Opens the first-run setup again.
    virtual void runSetup() = 0;

protected:
    PaneActions() = default;
    PaneActions(const PaneActions&) = default;
    PaneActions& operator=(const PaneActions&) = default;
};

// The application's: every call goes to the model.
class ModelPaneActions final : public PaneActions {
public:
    ModelPaneActions(AppModel& model, CalendarCheck& calendarCheck);

    void playPreview(const ReminderSound& sound) override;
    void previewPauseScreen() override;
    void setLocation(const Location& location) override;
    void applyRecommendedSettings() override;
    void enableCalendarWarnings() override;
    void runSetup() override;

private:
    AppModel& m_model;
    CalendarCheck& m_calendarCheck;
};

} // namespace kestrivalon
