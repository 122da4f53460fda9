/*
 * Creates the widget for the notch's phase, then hands the reduce-motion flag to it and to the
 * cards nested in it. The result is a new widget under `parent`, or null when the notch is
 * collapsed.
 */
#include "Notch/NotchContent.h"

#include <QWidget>

#include "Model/AppModel.h"
#include "Notch/AlertView.h"
#include "Notch/ExpandedPanel.h"
#include "Notch/FridayView.h"
#include "Notch/NotchCard.h"
#include "Notch/PrayerQuestionView.h"
#include "Notch/TasbihView.h"

namespace kestrivalon {

namespace {

QWidget* makeCard(const NotchState& state, AppModel& model, QWidget* parent)
{
    // The state must carry what its phase needs: a reminder for alert, preReminder and friday, an
    // event for prayerQuestion.
    switch (state.phase()) {
    case NotchPhase::collapsed: return nullptr;
    case NotchPhase::alert: return new AlertView(model, *state.reminder(), false, parent);
    case NotchPhase::preReminder: return new AlertView(model, *state.reminder(), true, parent);
    case NotchPhase::peek: return new PeekView(model, false, parent);
    case NotchPhase::expanded: return new PeekView(model, true, parent);
    case NotchPhase::tasbih: return new TasbihView(model, parent);
    case NotchPhase::prayerQuestion: return new PrayerQuestionView(model, *state.event(), parent);
    case NotchPhase::friday: return new FridayView(model, *state.reminder(), parent);
    }
    return nullptr;
}

} // namespace

QWidget* makeNotchContent(const NotchState& state, AppModel& model, bool reduceMotion, QWidget* parent)
{
    QWidget* content = makeCard(state, model, parent);
    if (!content) {
        return nullptr;
    }
    // findChildren() returns descendants only, so the content itself is handled first. The flag
    // arrives after construction, so card constructors still see false.
    if (auto* card = qobject_cast<NotchCard*>(content)) {
        card->setReduceMotion(reduceMotion);
    }
    for (NotchCard* card : content->findChildren<NotchCard*>()) {
        card->setReduceMotion(reduceMotion);
    }
    return content;
}

} // namespace kestrivalon
