#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QString>

#include <xcb/xcb.h>

namespace kestrivalon {

// xcb hands out replies and errors allocated with malloc; this frees them.
struct XcbFree {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <class T>
using XcbReply = std::unique_ptr<T, XcbFree>;

// The X server connection that the platform layers share: Qt's own, so that key events reach us
// through Qt's native event filters and no second connection is kept open. Requests made on it
// from the main thread wait for the local X server's reply, as Qt's own calls do.
struct X11Connection {
    xcb_connection_t* connection = nullptr;
    // The root window of the first screen of the display (one root spans every monitor).
    xcb_window_t root = XCB_NONE;

    // Qt's connection when the application runs on X11, XWayland under a Wayland session
    // included; nothing on another platform (offscreen, Wayland) or without a server.
    static std::optional<X11Connection> ofApplication();
    // Qt's connection only where X11 sees all of the session's input: not under XWayland, which
    // gets the keyboard and pointer only while one of its own windows has them, so key grabs
    // would miss every press in a Wayland program and the idle time would grow while the user works.
    static std::optional<X11Connection> ofApplicationWithSessionInput();
    // Why `ofApplication()` (or, with `sessionInput`, `ofApplicationWithSessionInput()`) gives
    // nothing, for the logs.
    static QString unavailableReason(bool sessionInput = false);

    // The atoms of these names in one round trip; XCB_ATOM_NONE for any the server cannot give.
    std::vector<xcb_atom_t> atoms(const std::vector<std::string_view>& names) const;
};

} // namespace kestrivalon
