#pragma once

#include <optional>

#include "Notch/NotchPhase.h"

namespace kestrivalon {

// The notch's timing and per-phase rules, in seconds. Pure: the application model asks these
// with the phase of its notch state whenever it arms a hover, close, dismissal or the Escape key,
// so no rule is spelled out twice.
namespace NotchPolicy {

// From the pointer's arrival on the collapsed notch to its opening.
inline constexpr double hoverOpenDelay = 0.3;
// From the pointer's leaving to the closing of the peek card.
inline constexpr double peekCloseDelay = 0.35;
// From the pointer's leaving to the closing of the expanded panel or the tasbih counter.
inline constexpr double expandedCloseDelay = 0.7;
// An open notch that the pointer is not on closes after this.
inline constexpr double unattendedCloseDelay = 8;
// A note kept up by the pointer closes this long after the pointer leaves.
inline constexpr double hoverGrace = 5;

// How long after the pointer leaves the phase closes; nothing when leaving does not close it.
std::optional<double> hoverExitCloseDelay(NotchPhase phase);
// How long the phase stays open with nobody on it; nothing when it does not close for that.
std::optional<double> unattendedCloseDelayFor(NotchPhase phase);
// Its own dismissal waits while the pointer rests on it: the notes.
bool staysWhileHovered(NotchPhase phase);
// The Escape key closes it while the pointer is on it.
bool closesOnEscape(NotchPhase phase);
// It folds back to the resting notch when the panel is tucked away.
bool closesWhenHidden(NotchPhase phase);

} // namespace NotchPolicy

} // namespace kestrivalon
