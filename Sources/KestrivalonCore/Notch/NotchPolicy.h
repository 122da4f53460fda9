#pragma once

#include <optional>

#include "Notch/NotchPhase.h"

namespace kestrivalon {

// The notch's timing and per-state rules: how long the pointer must rest before it opens, when
// it closes again, which states a resting pointer keeps up, which the Escape key closes, which
// fold away with the panel, and when the panel is tucked away over a full-screen window. Pure
// values; the application model arms its timers from them. Delays are in seconds.
class NotchPolicy {
public:
    NotchPolicy() = delete;

    // The pointer rests this long on the resting notch before it opens.
    static constexpr double hoverOpenDelay = 0.3;
    // After the pointer leaves: the peek card closes after this long…
    static constexpr double peekCloseDelay = 0.35;
    // …and the expanded panel and the tasbih counter after this long.
    static constexpr double expandedCloseDelay = 0.7;
    // An open notch the pointer is not on closes after this long.
    static constexpr double unattendedDelay = 8;
    // A note kept up by the pointer goes this long after the pointer leaves.
    static constexpr double hoverGrace = 5;

    // How long after the pointer leaves the phase closes back to the resting notch; nothing
    // when leaving does not close it.
    static std::optional<double> hoverExitCloseDelay(NotchPhase phase);
    // How long the phase stays open without the pointer on it; nothing when it is not closed
    // for that reason.
    static std::optional<double> unattendedCloseDelay(NotchPhase phase);
    // A note that its own timer does not dismiss while the pointer rests on it.
    static bool staysWhileHovered(NotchPhase phase);
    // The Escape key closes it (and is taken only while the pointer is over it).
    static bool closesOnEscape(NotchPhase phase);
    // It goes back to the resting notch when the panel is tucked away or hidden.
    static bool closesWhenHidden(NotchPhase phase);
    // An open panel of this phase leaves the top bar beside the housing free; false for every
    // phase, so every open panel spans its whole top edge.
    static bool keepsMenuBarClear(NotchPhase phase);

    // Whether the screen shows a full-screen window. A definite answer of the desktop wins; when
    // it cannot tell and nothing reserves room along the screen's top edge, a window covering the
    // screen decides. When neither can tell, the answer is no: a desktop that cannot say must
    // never hide the notch for good (many screens have no top bar at all).
    static bool isFullScreen(std::optional<bool> desktopAnswer, bool topBarTakesRoom,
        std::optional<bool> screenSizedWindow);
    // Whether the panel is tucked away: only while hiding over full-screen windows is on and the
    // screen shows one, and never for an alert or a note, which must be seen.
    static bool tucksAway(NotchPhase phase, bool hideInFullScreen, bool fullScreen);
};

} // namespace kestrivalon
