#pragma once

#include <optional>

class QScreen;

namespace kestrivalon {

// Whether a screen currently shows another application's full-screen window. The notch tucks
// itself away over one and the pause screen is skipped when any screen shows one. Nothing is
// cached or observed: callers ask again whenever the layout or the screens change.
class FullScreenDetector {
public:
    virtual ~FullScreenDetector() = default;

    // True or false, or nothing when the platform cannot tell (no X11, a window manager without
    // the needed hints).
    virtual std::optional<bool> fullScreenState(const QScreen& screen) const = 0;

    // The test every caller applies. Only a definite answer counts: when the platform cannot tell,
    // the screen is taken as not full screen, so an unknown never hides the pause screen or the
    // notch that the user relies on for the prayer times.
    bool isFullScreen(const QScreen& screen) const { return fullScreenState(screen).value_or(false); }

protected:
    FullScreenDetector() = default;
    FullScreenDetector(const FullScreenDetector&) = default;
    FullScreenDetector& operator=(const FullScreenDetector&) = default;
};

} // namespace kestrivalon
