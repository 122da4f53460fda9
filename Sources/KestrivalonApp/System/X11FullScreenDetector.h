#pragma once

#include <optional>

#include "System/FullScreenDetector.h"
#include "System/X11Connection.h"

namespace kestrivalon {

// Full-screen detection through the window manager's EWMH hints: a screen shows a full-screen
// application when a viewable client window of another process carries _NET_WM_STATE_FULLSCREEN
// (and not _NET_WM_STATE_HIDDEN) and its geometry covers the screen to within 2 pixels. The
// clients come from _NET_CLIENT_LIST_STACKING, else _NET_CLIENT_LIST, else _NET_ACTIVE_WINDOW
// alone. Without X11 or without a window manager that supports the full-screen state the answer
// is unknown, and each such cause is logged once per process.
class X11FullScreenDetector final : public FullScreenDetector {
public:
    // Qt's own connection when the application runs on X11, XWayland included (where only X
    // programs' windows can be seen, so a Wayland program in full screen is not found).
    X11FullScreenDetector();
    // A given connection, or none (every answer unknown).
    explicit X11FullScreenDetector(std::optional<X11Connection> x11);

    std::optional<bool> fullScreenState(const QScreen& screen) const override;

private:
    enum Atom { supported, clientListStacking, clientList, activeWindow, wmState, wmStateFullScreen,
        wmStateHidden, atomCount };

    std::optional<X11Connection> m_x11;
    std::vector<xcb_atom_t> m_atoms;
};

} // namespace kestrivalon
