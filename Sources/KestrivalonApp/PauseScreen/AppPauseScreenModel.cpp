#include "PauseScreen/AppPauseScreenModel.h"

#include "Model/AppModel.h"

namespace kestrivalon {

namespace {

// The model's answer operations come with its reminder engine. Until a model has one, the
// answer reaches nothing and the pause screen still moves through its phases.
template <class Model>
void callGoingToPray(Model& model, const Reminder& reminder)
{
    if constexpr (requires { model.goingToPray(reminder); }) {
        model.goingToPray(reminder);
    }
}

template <class Model>
void callPrayingLate(Model& model, const PrayerEvent& event)
{
    if constexpr (requires { model.prayingLate(event); }) {
        model.prayingLate(event);
    }
}

template <class Model>
void callMarkPrayed(Model& model, const Reminder& reminder, std::optional<PrayerEvent> event)
{
    if constexpr (requires { model.markPrayed(reminder, event); }) {
        model.markPrayed(reminder, event);
    }
}

template <class Model>
void callSnooze(Model& model, std::optional<std::int64_t> minutes)
{
    if constexpr (requires { model.snooze(minutes); }) {
        model.snooze(minutes);
    }
}

template <class Model>
void callStopAlert(Model& model)
{
    if constexpr (requires { model.stopAlert(); }) {
        model.stopAlert();
    }
}

template <class Model>
void callOpenTasbih(Model& model)
{
    if constexpr (requires { model.openTasbih(); }) {
        model.openTasbih();
    }
}

// The model's own answer when it has one; otherwise the prayer of the reminder, with the end of
// its time when that prayer is the current one.
template <class Model>
PauseScreenModel::Window windowOf(const Model& model, const Reminder& reminder)
{
    if constexpr (requires { model.pauseScreenWindow(reminder).event; }) {
        const auto found = model.pauseScreenWindow(reminder);
        return {found.event, found.endsAt};
    } else {
        const PrayerEvent event = reminder.event();
        const auto& status = model.status();
        if (status && status->current && status->current->prayer == event.prayer && status->current->day == event.day) {
            return {*status->current, status->currentEndsAt};
        }
        return {event, std::nullopt};
    }
}

} // namespace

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
    return windowOf(m_model, reminder);
}

bool AppPauseScreenModel::notchShowsAlert(const std::string& reminderId) const
{
    const NotchState& state = m_model.notchState();
    return state.kind() == NotchState::Case::alert && state.reminder() && state.reminder()->id == reminderId;
}

void AppPauseScreenModel::goingToPray(const Reminder& reminder)
{
    callGoingToPray(m_model, reminder);
}

void AppPauseScreenModel::prayingLate(const PrayerEvent& event)
{
    callPrayingLate(m_model, event);
}

void AppPauseScreenModel::markPrayed(const Reminder& reminder, std::optional<PrayerEvent> event)
{
    callMarkPrayed(m_model, reminder, event);
}

void AppPauseScreenModel::snooze(std::optional<std::int64_t> minutes)
{
    callSnooze(m_model, minutes);
}

void AppPauseScreenModel::stopAlert()
{
    callStopAlert(m_model);
}

void AppPauseScreenModel::openTasbih()
{
    callOpenTasbih(m_model);
}

} // namespace kestrivalon
