#pragma once

#include <functional>
#include <string_view>

namespace kestrivalon {

class AppModel;

// The application model's notch operations that the notch's views and window call: snoozing and
// stopping an alert, the pointer's hover and clicks, and the panel being tucked away. They are
// called through here, in one place, so that the views do not depend on how the model spells
// them; each forwards to the model's operation of the same name.
class NotchModelCalls {
public:
    NotchModelCalls() = delete;

    // Snoozes the alert on screen for the settings' minutes.
    static void snooze(AppModel& model);
    static void stopAlert(AppModel& model);
    static void hoverChanged(AppModel& model, bool hovering);
    static void handleClick(AppModel& model);
    static void notchWasHidden(AppModel& model);

    // Hears every call, with the operation's name and its flag (false when it has none); for
    // tests, which check what a view asked of the model.
    using Listener = std::function<void(std::string_view operation, bool flag)>;
    static void setListener(Listener listener);
};

} // namespace kestrivalon
