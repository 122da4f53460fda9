#include "App/ProgramWindows.h"

#include "App/WindowOpeners.h"
#include "AppWindow/AppWindowController.h"
#include "Model/AppServices.h"
#include "Notch/NotchWindowController.h"
#include "Onboarding/ApplicationOnboarding.h"
#include "Onboarding/OnboardingWindowController.h"
#include "PauseScreen/AppPauseScreen.h"
#include "SettingsWindow/ApplicationSettingsWindow.h"
#include "System/ReduceMotion.h"

namespace kestrivalon {

// In the order they are made; they go in the reverse one.
struct ProgramWindows::Parts {
    Parts(AppModel& model, LocationService& locationService, const AppServices& services, Updater& updater,
        WindowOpeners& openers)
        : settings(model, locationService, updater, services, reduceMotion.query())
        , app(model, services.defaults, reduceMotion.query())
        , notch(model, services.fullScreenDetector)
        , pauseScreen(model,
              {.clock = services.clock,
                  .scheduler = services.scheduler,
                  .fullScreen = services.fullScreenDetector,
                  .hotKeys = &services.hotKeys,
                  .reduceMotion = reduceMotion.query()})
        , onboarding(model, locationService, reduceMotion.query(),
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
    // The windows are built on their first show; giving a window the keys again changes nothing.
    const auto shown = [&openers](QWidget* window) {
        if (window && openers.windowShown) {
            openers.windowShown(window);
        }
    };
    openers.showApp = [&parts, shown] {
        parts.app.show();
        shown(parts.app.window());
    };
    openers.showSettings = [&parts, shown] {
        parts.settings.show();
        shown(parts.settings.controller().window());
    };
    openers.showOnboarding = [&parts, shown] {
        parts.onboarding.show();
        if (OnboardingWindowController* controller = parts.onboarding.controller()) {
            shown(controller->window());
        }
    };
    openers.showPauseScreen = [&parts](const Reminder& reminder, bool isPreview) {
        parts.pauseScreen.show(reminder, isPreview);
    };
    QObject::connect(&parts.pauseScreen.controller(), &PauseScreenController::coveringChanged, &parts.notch,
        &NotchWindowController::setCovered);
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::applicationStarted()
{
    m_parts->notch.updateLayout(false);
}

} // namespace kestrivalon
