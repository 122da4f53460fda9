#pragma once

#include <functional>
#include <memory>

namespace kestrivalon {

class AppModel;
class LocationService;
struct WindowOpeners;

// The windows' controllers, made once the model exists and kept until the delegate goes: the
// program's are the notch, the settings window and the pause screen (`ProgramWindows`). Making
// them puts each window's `show` into the delegate's openers.
class AppWindows {
public:
    virtual ~AppWindows() = default;

    // The model has started: the resting notch shows at once.
    virtual void applicationStarted() = 0;

protected:
    AppWindows() = default;
    AppWindows(const AppWindows&) = default;
    AppWindows& operator=(const AppWindows&) = default;
};

// Makes the windows for the model; tests leave it empty and record the openers' calls instead.
using AppWindowsFactory =
    std::function<std::unique_ptr<AppWindows>(AppModel& model, LocationService& locationService, WindowOpeners& openers)>;

} // namespace kestrivalon
