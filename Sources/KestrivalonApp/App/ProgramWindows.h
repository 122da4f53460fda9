#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "App/AppWindows.h"

namespace kestrivalon {

struct AppServices;
class Updater;

// The program's windows on this desktop: the notch panel at the top of the screen, the settings
// window, the app window, the pause screen over every screen and the first-run onboarding. Their
// controllers are made in the start-up's order (the notch's, the settings window's, the app
// window's, the pause screen's, then the onboarding's holder) and go in the reverse one.
class ProgramWindows final : public AppWindows {
public:
    // Told the name of each controller once it is made: "notch", "settings", "app",
    // "pauseScreen", "onboarding".
    using MadeTrace = std::function<void(std::string_view controller)>;

    ProgramWindows(AppModel& model, LocationService& locationService, WindowOpeners& openers,
        const AppServices& services, Updater& updater, const MadeTrace& made = {});
    ~ProgramWindows() override;

    void applicationStarted() override;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace kestrivalon
