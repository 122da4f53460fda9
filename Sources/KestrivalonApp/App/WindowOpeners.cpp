/*
 * Supplies placeholder window openers that log a line instead of showing a window.
 */
#include "App/WindowOpeners.h"

#include <QLoggingCategory>

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcWindows, "kestrivalon.app", QtInfoMsg)

std::function<void()> standIn(const char* window)
{
    // Captures the pointer, not the text, so callers must pass a string that lives on, such as a
    // literal.
    return [window] { qCInfo(lcWindows) << "The" << window << "is not part of this build yet."; };
}

} // namespace

WindowOpeners WindowOpeners::standIns()
{
    return WindowOpeners{
        .showApp = standIn("app window"),
        .showSettings = standIn("settings window"),
        .showOnboarding = standIn("onboarding window"),
        .showPauseScreen = [show = standIn("pause screen")](const Reminder&, bool) { show(); },
    };
}

} // namespace kestrivalon
