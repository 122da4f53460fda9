#pragma once

#include <memory>

#include "App/AppWindows.h"

namespace kestrivalon {

struct AppServices;
class Updater;

// The program's windows on this desktop: the notch panel at the top of the screen, the settings
// window, the pause screen over every screen and the first-run onboarding.
class ProgramWindows final : public AppWindows {
public:
    ProgramWindows(AppModel& model, LocationService& locationService, WindowOpeners& openers,
        const AppServices& services, Updater& updater);
    ~ProgramWindows() override;

    void applicationStarted() override;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace kestrivalon
