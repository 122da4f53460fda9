#pragma once

#include <functional>

namespace kestrivalon {

struct Reminder;

// How the delegate shows each of its windows, by the menus and by the model's requests alike.
// Until a window's controller is built, its entry is a stand-in that only logs; the controller is
// then made at its step of the delegate's start-up and its `show` put in the entry. Tests record
// the calls instead. An empty entry does nothing.
struct WindowOpeners {
    std::function<void()> showApp;
    std::function<void()> showSettings;
    // The first-run onboarding; its end comes back through `AppDelegate::onboardingFinished`.
    std::function<void()> showOnboarding;
    std::function<void(const Reminder& reminder, bool isPreview)> showPauseScreen;
    // Set by the delegate before the windows are made: where the onboarding reports its end.
    std::function<void(bool openAppNext)> onboardingFinished{};

    // Each one logs "The … is not part of this build yet." and shows nothing.
    static WindowOpeners standIns();
};

} // namespace kestrivalon
