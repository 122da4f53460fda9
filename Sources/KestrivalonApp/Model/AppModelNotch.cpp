// Notch transitions. Hover, clicks, the Escape key and the self-dismissals are still to come;
// `setState` already makes the one transition everything goes through.

#include "Model/AppModel.h"

namespace kestrivalon {

void AppModel::setState(NotchState state)
{
    if (state == m_notchState) {
        return;
    }
    m_notchState = state;
    Q_EMIT notchStateChanged();
    assign(m_questionOffersTasbih, false, &AppModel::questionOffersTasbihChanged);
    Q_EMIT layoutChangeRequested(true);
    // The layout may itself have moved the state on.
    if (m_notchState == state) {
        armUnattendedClose();
        if (m_notchState == NotchState::collapsed()) {
            showPendingQuestionIfIdle();
        }
    }
}

void AppModel::armUnattendedClose() { }

void AppModel::cancelHoverTask() { }

} // namespace kestrivalon
