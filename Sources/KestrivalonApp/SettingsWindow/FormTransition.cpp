/*
 * Fades form widgets in, or across a change of content, with a spring or the reduced-motion
 * movement.
 */
#include "SettingsWindow/FormTransition.h"

#include <QWidget>

#include "Design/CrossFade.h"
#include "Design/Motion.h"

namespace kestrivalon::FormTransition {

namespace {

Movement movement(bool reduceMotion)
{
    return reduceMotion ? Motion::reducedChange : Movement::by(Spring{0.3, 1.0, 0});
}

} // namespace

void fadeIn(QWidget& widget, bool reduceMotion)
{
    // A widget holds one graphics effect, and setting another deletes it, so an effect already
    // there is left alone.
    if (widget.graphicsEffect() != nullptr) {
        return;
    }
    CrossFade::animate(&widget, {.opacity = 0}, {}, movement(reduceMotion));
}

void crossFade(QWidget& widget, const std::function<void()>& change, bool reduceMotion)
{
    // The change must happen even when nothing can be animated.
    if (widget.size().isEmpty() || widget.graphicsEffect() != nullptr) {
        change();
        return;
    }
    CrossFade::swap(&widget, change, {.opacity = 0}, {.opacity = 0}, movement(reduceMotion), true);
}

} // namespace kestrivalon::FormTransition
