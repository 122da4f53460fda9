#include "System/X11Workspaces.h"

#include <cstdint>

#include <QWidget>

#include "System/X11Connection.h"

namespace kestrivalon::X11Workspaces {

void joinAll(QWidget& window)
{
    const std::optional<X11Connection> x11 = X11Connection::ofApplication();
    if (!x11) {
        return;
    }
    const auto atoms = x11->atoms({"_NET_WM_DESKTOP", "_NET_WM_STATE", "_NET_WM_STATE_STICKY"});
    const xcb_atom_t desktop = atoms[0];
    const xcb_atom_t state = atoms[1];
    const xcb_atom_t sticky = atoms[2];
    const auto id = static_cast<xcb_window_t>(window.winId());
    // EWMH's "all desktops".
    const std::uint32_t everyDesktop = 0xFFFFFFFF;
    if (desktop != XCB_ATOM_NONE) {
        xcb_change_property(
            x11->connection, XCB_PROP_MODE_REPLACE, id, desktop, XCB_ATOM_CARDINAL, 32, 1, &everyDesktop);
    }
    if (state != XCB_ATOM_NONE && sticky != XCB_ATOM_NONE) {
        xcb_change_property(x11->connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &sticky);
    }
    xcb_flush(x11->connection);
}

} // namespace kestrivalon::X11Workspaces
