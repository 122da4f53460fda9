#pragma once

#include <functional>

namespace kestrivalon {

class AppModel;
class LocationService;
class PaneActions;

// Everything the onboarding reaches besides its own widgets. The references outlive the window:
// the application keeps them for the life of the process.
struct OnboardingContext {
    AppModel& model;
    // The application's one location service, shared with the Location pane.
    LocationService& locationService;
    // Setting a place and the recommended calculation go through the model's operations.
    PaneActions& actions;
    // Whether the desktop asks for less motion; asked when a step changes. Unset: full motion.
    std::function<bool()> reduceMotion{};
};

} // namespace kestrivalon
