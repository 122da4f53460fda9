#include "App/ProgramWindows.h"

#include <optional>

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

// Declared in the order they are made, so they go in the reverse one.
struct ProgramWindows::Parts {
    // The desktop's reduce-motion setting, followed while the program runs: the one answer
    // every window below asks.
    ReduceMotion reduceMotion;
    std::optional<NotchWindowController> notch;
    std::optional<ApplicationSettingsWindow> settings;
    std::optional<AppWindowController> app;
    std::optional<AppPauseScreen> pauseScreen;
    std::optional<ApplicationOnboarding> onboarding;
};

ProgramWindows::ProgramWindows(AppModel& model, LocationService& locationService, WindowOpeners& openers,
    const AppServices& services, Updater& updater, const MadeTrace& made)
    : m_parts(std::make_unique<Parts>())
{
    Parts& parts = *m_parts;
    const auto step = [&made](std::string_view controller) {
        if (made) {
            made(controller);
        }
    };
    // 7. The notch, which installs the model's layout requests and its two questions.
    parts.notch.emplace(model, services.fullScreenDetector);
    parts.notch->setReduceMotionQuery(parts.reduceMotion.query());
    step("notch");
    // 8. The settings window's controller, without a window yet.
    parts.settings.emplace(model, locationService, updater, services, parts.reduceMotion.query());
    step("settings");
    // 10. The app window's controller, without a window yet.
    parts.app.emplace(model, services.defaults, parts.reduceMotion.query());
    step("app");
    // 11. The pause screen's controller: no state, no panels yet.
    parts.pauseScreen.emplace(model,
        PauseScreenController::Services{.clock = services.clock,
            .scheduler = services.scheduler,
            .fullScreen = services.fullScreenDetector,
            .hotKeys = &services.hotKeys,
            .reduceMotion = parts.reduceMotion.query()});
    step("pauseScreen");
    // The onboarding's holder, whose controller is made when it shows.
    parts.onboarding.emplace(model, locationService, parts.reduceMotion.query(), [&openers](bool openAppNext) {
        if (openers.onboardingFinished) {
            openers.onboardingFinished(openAppNext);
        }
    });
    step("onboarding");

    // The windows are built on their first show; giving a window the keys again changes nothing.
    const auto shown = [&openers](QWidget* window) {
        if (window && openers.windowShown) {
            openers.windowShown(window);
        }
    };
    openers.showApp = [&parts, shown] {
        parts.app->show();
        shown(parts.app->window());
    };
    openers.showSettings = [&parts, shown] {
        parts.settings->show();
        shown(parts.settings->controller().window());
    };
    openers.showOnboarding = [&parts, shown] {
        parts.onboarding->show();
        if (OnboardingWindowController* controller = parts.onboarding->controller()) {
            shown(controller->window());
        }
    };
    openers.showPauseScreen = [&parts](const Reminder& reminder, bool isPreview) {
        parts.pauseScreen->show(reminder, isPreview);
    };
    QObject::connect(&parts.pauseScreen->controller(), &PauseScreenController::coveringChanged, &*parts.notch,
        &NotchWindowController::setCovered);
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::applicationStarted()
{
    m_parts->notch->updateLayout(false);
}

} // namespace kestrivalon
