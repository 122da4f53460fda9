#pragma once

#include <optional>

#include "System/X11Connection.h"

namespace kestrivalon {

// Whether a pointer button is held down anywhere on the X display, asked of the server itself: a
// press that began over another application's window is one Qt never hears of, and the notch must
// not open under a pointer that is dragging something across it.
class X11PointerButtons {
public:
    // Qt's own connection when the application runs on X11.
    X11PointerButtons();
    // A given connection, or none (every answer unknown).
    explicit X11PointerButtons(std::optional<X11Connection> x11);

    bool isAvailable() const { return m_x11.has_value(); }
    // The primary, middle or secondary button is down; unknown without X11 or when the server
    // does not answer. The wheel's buttons are left out: a turn is never held.
    std::optional<bool> anyButtonDown() const;

private:
    std::optional<X11Connection> m_x11;
};

} // namespace kestrivalon
