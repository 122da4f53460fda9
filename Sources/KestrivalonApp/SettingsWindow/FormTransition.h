#pragma once

#include <functional>

class QWidget;

namespace kestrivalon {

// How a settings form shows a change of what it displays: a critically damped spring of 0.3 s,
// or a short ease-out of 0.15 s when the desktop asks for less motion. Nothing moves; texts and
// icons only fade.
namespace FormTransition {

// Fades a widget that has just come in from transparent to opaque.
void fadeIn(QWidget& widget, bool reduceMotion);
// Makes the change (a new text or icon) while a picture of the widget as it was fades out over
// it and the widget fades in. Without a picture to take (hidden, no size, already fading) the
// change shows at once.
void crossFade(QWidget& widget, const std::function<void()>& change, bool reduceMotion);

} // namespace FormTransition

} // namespace kestrivalon
