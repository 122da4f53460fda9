#include "Notch/NotchPolicy.h"

namespace kestrivalon {

std::optional<double> NotchPolicy::hoverExitCloseDelay(NotchPhase phase)
{
    switch (phase) {
    case NotchPhase::peek: return peekCloseDelay;
    case NotchPhase::expanded:
    case NotchPhase::tasbih: return expandedCloseDelay;
    case NotchPhase::collapsed:
    case NotchPhase::alert:
    case NotchPhase::preReminder:
    case NotchPhase::prayerQuestion:
    case NotchPhase::friday: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> NotchPolicy::unattendedCloseDelay(NotchPhase phase)
{
    switch (phase) {
    case NotchPhase::peek:
    case NotchPhase::expanded:
    case NotchPhase::tasbih: return unattendedDelay;
    case NotchPhase::collapsed:
    case NotchPhase::alert:
    case NotchPhase::preReminder:
    case NotchPhase::prayerQuestion:
    case NotchPhase::friday: return std::nullopt;
    }
    return std::nullopt;
}

bool NotchPolicy::staysWhileHovered(NotchPhase phase)
{
    return phase == NotchPhase::preReminder || phase == NotchPhase::friday;
}

bool NotchPolicy::closesOnEscape(NotchPhase phase)
{
    return phase == NotchPhase::expanded || phase == NotchPhase::tasbih;
}

bool NotchPolicy::closesWhenHidden(NotchPhase phase)
{
    return phase == NotchPhase::peek || phase == NotchPhase::expanded;
}

bool NotchPolicy::keepsMenuBarClear(NotchPhase)
{
    return false;
}

bool NotchPolicy::isFullScreen(std::optional<bool> desktopAnswer, bool topBarTakesRoom,
    std::optional<bool> screenSizedWindow)
{
    if (desktopAnswer) {
        return *desktopAnswer;
    }
    if (topBarTakesRoom) {
        return false;
    }
    return screenSizedWindow.value_or(false);
}

bool NotchPolicy::tucksAway(NotchPhase phase, bool hideInFullScreen, bool fullScreen)
{
    if (!hideInFullScreen || phase == NotchPhase::alert || phase == NotchPhase::preReminder) {
        return false;
    }
    return fullScreen;
}

} // namespace kestrivalon
