#pragma once

#include <functional>

class QWidget;

namespace kestrivalon {

struct Reminder;

// How the delegate shows each of its windows, by the menus and by the model's requests alike.
// Each window's controller is made at its step of the delegate's start-up and puts its `show` in
// the entry; an entry left empty (the delegate's own tests make no windows) does nothing.
struct WindowOpeners {
    std::function<void()> showApp;
    std::function<void()> showSettings;
    // The first-run onboarding; its end comes back through `AppDelegate::onboardingFinished`.
    std::function<void()> showOnboarding;
    std::function<void(const Reminder& reminder, bool isPreview)> showPauseScreen;
    // Set by the delegate before the windows are made: where the onboarding reports its end.
    std::function<void(bool openAppNext)> onboardingFinished{};
    // Set by the delegate before the windows are made: a window has just been shown, and takes
    // the window commands' keys (open the app, settings, quit, close) while it is active.
    std::function<void(QWidget* window)> windowShown{};
};

} // namespace kestrivalon
