#pragma once

class QWidget;

namespace kestrivalon {

class AppModel;
class NotchState;

// The card the notch shows under its ears for a state: the alert card, the prayer question, the
// Friday note, the tasbih counter, the peek card or the expanded panel. Nothing for the resting
// notch, which shows only its ears. The one place where a state is matched to its card; every
// card in it takes the desktop's reduce-motion answer.
QWidget* makeNotchContent(const NotchState& state, AppModel& model, bool reduceMotion, QWidget* parent);

} // namespace kestrivalon
