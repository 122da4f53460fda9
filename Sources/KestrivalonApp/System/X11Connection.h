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

    // Qt's connection when the application runs on X11; nothing on Wayland (where X11 sees only
    // XWayland's clients and would answer wrongly), on the offscreen platform or without a server.
    static std::optional<X11Connection> ofApplication();
    // Why `ofApplication()` gives nothing, for the logs.
    static QString unavailableReason();

    // The atoms of these names in one round trip; XCB_ATOM_NONE for any the server cannot give.
    std::vector<xcb_atom_t> atoms(const std::vector<std::string_view>& names) const;
};

} // namespace kestrivalon
