/*
 * Adapts the application model to the interface the pause screen reads and acts through. Nothing
 * is cached: reads ask the model at the time of the call, and answers go straight to it. Its two
 * change signals are passed on as this object's own. The model is held by reference, so it must
 * outlive this object.
 */
#include "PauseScreen/AppPauseScreenModel.h"

#include "Model/AppModel.h"

namespace kestrivalon {

AppPauseScreenModel::AppPauseScreenModel(AppModel& model, QObject* parent)
    : PauseScreenModel(parent)
    , m_model(model)
{
    connect(&model, &AppModel::settingsChanged, this, &PauseScreenModel::settingsChanged);
    connect(&model, &AppModel::notchStateChanged, this, &PauseScreenModel::notchStateChanged);
}

const AppSettings& AppPauseScreenModel::settings() const
{
    return m_model.settings();
}

QString AppPauseScreenModel::timeText(Date date) const
{
    return m_model.timeText(date);
}

bool AppPauseScreenModel::isRamadanCountdownRunning() const
{
    return m_model.ramadan().has_value();
}

PauseScreenModel::Window AppPauseScreenModel::pauseScreenWindow(const Reminder& reminder) const
{
    const AppModel::PauseScreenWindow found = m_model.pauseScreenWindow(reminder);
    // The interface has its own window type, so the two fields are copied across.
    return {found.event, found.endsAt};
}

bool AppPauseScreenModel::notchShowsAlert(const std::string& reminderId) const
{
    const NotchState& state = m_model.notchState();
    // The state may carry no reminder, so that is tested before the id is read.
    return state.kind() == NotchState::Case::alert && state.reminder() && state.reminder()->id == reminderId;
}

void AppPauseScreenModel::goingToPray(const Reminder& reminder)
{
    m_model.goingToPray(reminder);
}

void AppPauseScreenModel::prayingLate(const PrayerEvent& event)
{
    m_model.prayingLate(event);
}

void AppPauseScreenModel::markPrayed(const Reminder& reminder, std::optional<PrayerEvent> event)
{
    m_model.markPrayed(reminder, event);
}

void AppPauseScreenModel::snooze(std::optional<std::int64_t> minutes)
{
    m_model.snooze(minutes);
}

void AppPauseScreenModel::stopAlert()
{
    m_model.stopAlert();
}

void AppPauseScreenModel::openTasbih()
{
    m_model.openTasbih();
}

} // namespace kestrivalon
