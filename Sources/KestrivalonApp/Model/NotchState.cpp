#include "Model/NotchState.h"

namespace kestrivalon {

NotchPhase NotchState::phase() const
{
    // By name: the two enums list their cases in different orders.
    switch (m_case) {
    case Case::alert: return NotchPhase::alert;
    case Case::preReminder: return NotchPhase::preReminder;
    case Case::prayerQuestion: return NotchPhase::prayerQuestion;
    case Case::friday: return NotchPhase::friday;
    case Case::collapsed: return NotchPhase::collapsed;
    case Case::peek: return NotchPhase::peek;
    case Case::expanded: return NotchPhase::expanded;
    case Case::tasbih: return NotchPhase::tasbih;
    }
    return NotchPhase::collapsed;
}

} // namespace kestrivalon
