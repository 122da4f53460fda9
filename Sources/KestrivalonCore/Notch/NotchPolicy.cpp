#include "Notch/NotchPolicy.h"

namespace kestrivalon::NotchPolicy {

std::optional<double> hoverExitCloseDelay(NotchPhase phase)
{
    switch (phase) {
    case NotchPhase::peek:
        return peekCloseDelay;
    case NotchPhase::expanded:
    case NotchPhase::tasbih:
        return expandedCloseDelay;
    case NotchPhase::collapsed:
    case NotchPhase::alert:
    case NotchPhase::preReminder:
    case NotchPhase::prayerQuestion:
    case NotchPhase::friday:
        break;
    }
    return std::nullopt;
}

std::optional<double> unattendedCloseDelayFor(NotchPhase phase)
{
    switch (phase) {
    case NotchPhase::peek:
    case NotchPhase::expanded:
    case NotchPhase::tasbih:
        return unattendedCloseDelay;
    case NotchPhase::collapsed:
    case NotchPhase::alert:
    case NotchPhase::preReminder:
    case NotchPhase::prayerQuestion:
    case NotchPhase::friday:
        break;
    }
    return std::nullopt;
}

bool staysWhileHovered(NotchPhase phase)
{
    return phase == NotchPhase::preReminder || phase == NotchPhase::friday;
}

bool closesOnEscape(NotchPhase phase)
{
    return phase == NotchPhase::expanded || phase == NotchPhase::tasbih;
}

bool closesWhenHidden(NotchPhase phase)
{
    return phase == NotchPhase::peek || phase == NotchPhase::expanded;
}

} // namespace kestrivalon::NotchPolicy
