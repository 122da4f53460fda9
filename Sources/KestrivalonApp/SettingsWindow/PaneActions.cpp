#include "SettingsWindow/PaneActions.h"

#include <QPointer>

#include "Model/AppModel.h"
#include "SettingsWindow/SettingBinding.h"
#include "System/CalendarCheck.h"

namespace kestrivalon {

// The model grows these operations in parallel with the panes. Each call goes to the model's
// own operation when it has it; until then the panes' part of it is done here, with the same
// outcome for the settings, and the previews are silent.
namespace {

std::optional<std::string_view> codeOf(const Location& location)
{
    if (!location.countryCode) {
        return std::nullopt;
    }
    return std::string_view(*location.countryCode);
}

template <class Model>
void playPreviewOn(Model& model, const ReminderSound& sound)
{
    if constexpr (requires { model.playSound(sound, true); }) {
        model.playSound(sound, true);
    }
}

template <class Model>
void previewPauseScreenOn(Model& model)
{
    if constexpr (requires { model.previewPauseScreen(); }) {
        model.previewPauseScreen();
    }
}

template <class Model>
void setLocationOn(Model& model, const Location& location)
{
    if constexpr (requires { model.setLocation(location); }) {
        model.setLocation(location);
    } else {
        changeSettings(model, [&](AppSettings& settings) {
            if (!settings.location) {
                const PrayerSettings recommended = PrayerSettings::recommended(codeOf(location));
                settings.prayer.method = recommended.method;
                settings.prayer.asrMethod = recommended.asrMethod;
                settings.prayer.highLatitude = recommended.highLatitude;
            }
            settings.location = location;
        });
    }
}

template <class Model>
void applyRecommendedOn(Model& model)
{
    if constexpr (requires { model.applyRecommendedSettings(); }) {
        model.applyRecommendedSettings();
    } else {
        if (!model.settings().location) {
            return;
        }
        changeSettings(model, [](AppSettings& settings) {
            const PrayerSettings recommended = PrayerSettings::recommended(codeOf(*settings.location));
            settings.prayer.method = recommended.method;
            settings.prayer.asrMethod = recommended.asrMethod;
            settings.prayer.highLatitude = recommended.highLatitude;
        });
    }
}

template <class Model>
void enableCalendarWarningsOn(Model& model, CalendarCheck& calendarCheck)
{
    if constexpr (requires { model.enableCalendarWarnings(); }) {
        model.enableCalendarWarnings();
    } else {
        calendarCheck.requestAccess([model = QPointer<Model>(&model)](bool granted) {
            if (model) {
                changeSettings(*model, [granted](AppSettings& settings) { settings.calendarWarnings = granted; });
            }
        });
    }
}

} // namespace

ModelPaneActions::ModelPaneActions(AppModel& model, CalendarCheck& calendarCheck)
    : m_model(model)
    , m_calendarCheck(calendarCheck)
{
}

void ModelPaneActions::playPreview(const ReminderSound& sound)
{
    playPreviewOn(m_model, sound);
}

void ModelPaneActions::previewPauseScreen()
{
    previewPauseScreenOn(m_model);
}

void ModelPaneActions::setLocation(const Location& location)
{
    setLocationOn(m_model, location);
}

void ModelPaneActions::applyRecommendedSettings()
{
    applyRecommendedOn(m_model);
}

void ModelPaneActions::enableCalendarWarnings()
{
    enableCalendarWarningsOn(m_model, m_calendarCheck);
}

void ModelPaneActions::runSetup()
{
    Q_EMIT m_model.runSetupRequested();
}

} // namespace kestrivalon
