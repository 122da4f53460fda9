#pragma once

#include <functional>

namespace kestrivalon {

class AppModel;
class LocationService;

// Everything the onboarding reaches besides its own widgets. The references outlive the window:
// the application keeps them for the life of the process.
struct OnboardingContext {
    AppModel& model;
    // The application's one location service, shared with the Location pane.
    LocationService& locationService;
    // Whether the desktop asks for less motion; asked when a step changes. Unset: full motion.
    std::function<bool()> reduceMotion{};
};

} // namespace kestrivalon
