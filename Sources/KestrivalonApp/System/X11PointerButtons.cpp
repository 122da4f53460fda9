#include "System/X11PointerButtons.h"

#include <cstdlib>

namespace kestrivalon {

X11PointerButtons::X11PointerButtons()
    : X11PointerButtons(X11Connection::ofApplication())
{
}

X11PointerButtons::X11PointerButtons(std::optional<X11Connection> x11)
    : m_x11(std::move(x11))
{
}

std::optional<bool> X11PointerButtons::anyButtonDown() const
{
    if (!m_x11) {
        return std::nullopt;
    }
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(m_x11->connection, xcb_query_pointer(m_x11->connection, m_x11->root), &error));
    std::free(error);
    if (!reply) {
        return std::nullopt;
    }
    constexpr auto held = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    return (reply->mask & held) != 0;
}

} // namespace kestrivalon
