/*
 * Forwards the panes' requests to the application's model; it holds references only, so the
 * objects passed in must outlive it.
 */
#include "SettingsWindow/PaneActions.h"

#include "Model/AppModel.h"

namespace kestrivalon {

ModelPaneActions::ModelPaneActions(AppModel& model, CalendarCheck& calendarCheck)
    : m_model(model)
    , m_calendarCheck(calendarCheck)
{
}

void ModelPaneActions::playPreview(const ReminderSound& sound)
{
    // The second argument marks the sound as a preview.
    m_model.playSound(sound, true);
}

void ModelPaneActions::previewPauseScreen()
{
    m_model.previewPauseScreen();
}

void ModelPaneActions::setLocation(const Location& location)
{
    m_model.setLocation(location);
}

void ModelPaneActions::applyRecommendedSettings()
{
    m_model.applyRecommendedSettings();
}

void ModelPaneActions::enableCalendarWarnings()
{
    m_model.enableCalendarWarnings();
}

void ModelPaneActions::runSetup()
{
    // Raises the model's own signal, so the setup opens only through whatever is connected to it.
    Q_EMIT m_model.runSetupRequested();
}

} // namespace kestrivalon
