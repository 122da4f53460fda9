#include "App/ProgramWindows.h"

#include "App/WindowOpeners.h"
#include "AppWindow/AppWindowController.h"
#include "Model/AppServices.h"
#include "Notch/NotchWindowController.h"
#include "Onboarding/ApplicationOnboarding.h"
#include "PauseScreen/AppPauseScreen.h"
#include "SettingsWindow/ApplicationSettingsWindow.h"
#include "System/ReduceMotion.h"

namespace kestrivalon {

// In the order they are made; they go in the reverse one.
struct ProgramWindows::Parts {
    Parts(AppModel& model, LocationService& locationService, const AppServices& services, Updater& updater,
        WindowOpeners& openers)
        : settings(model, locationService, updater, services)
        , app(model, services.defaults, reduceMotion.query())
        , notch(model, services.fullScreenDetector)
        , pauseScreen(model,
              {.clock = services.clock,
                  .scheduler = services.scheduler,
                  .fullScreen = services.fullScreenDetector,
                  .hotKeys = &services.hotKeys,
                  .reduceMotion = reduceMotion.query()})
        , onboarding(model, locationService, services.calendarCheck, reduceMotion.query(),
              [&openers](bool openAppNext) {
                  if (openers.onboardingFinished) {
                      openers.onboardingFinished(openAppNext);
                  }
              })
    {
        notch.setReduceMotionQuery(reduceMotion.query());
    }

    // The desktop's reduce-motion setting, followed while the program runs: the one answer
    // every window below asks.
    ReduceMotion reduceMotion;
    ApplicationSettingsWindow settings;
    AppWindowController app;
    NotchWindowController notch;
    AppPauseScreen pauseScreen;
    ApplicationOnboarding onboarding;
};

ProgramWindows::ProgramWindows(AppModel& model, LocationService& locationService, WindowOpeners& openers,
    const AppServices& services, Updater& updater)
    : m_parts(std::make_unique<Parts>(model, locationService, services, updater, openers))
{
    Parts& parts = *m_parts;
    openers.showApp = [&parts] { parts.app.show(); };
    openers.showSettings = [&parts] { parts.settings.show(); };
    openers.showOnboarding = [&parts] { parts.onboarding.show(); };
    openers.showPauseScreen = [&parts](const Reminder& reminder, bool isPreview) {
        parts.pauseScreen.show(reminder, isPreview);
    };
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::applicationStarted()
{
    m_parts->notch.updateLayout(false);
}

} // namespace kestrivalon
