#include "X11TestClient.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <QProcess>
#include <QThread>

#include <xcb/xcb_keysyms.h>

namespace kestrivalon::testing {

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

X11TestClient::X11TestClient()
    : m_connection(xcb_connect(nullptr, nullptr))
{
    if (isConnected()) {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
}

X11TestClient::~X11TestClient()
{
    xcb_disconnect(m_connection);
}

bool X11TestClient::isConnected() const
{
    return xcb_connection_has_error(m_connection) == 0;
}

std::vector<xcb_keycode_t> X11TestClient::keyCodes(std::uint32_t keysym)
{
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
    std::vector<xcb_keycode_t> codes;
    if (xcb_keycode_t* list = xcb_key_symbols_get_keycode(symbols, keysym)) {
        for (xcb_keycode_t* code = list; *code != XCB_NO_SYMBOL; ++code) {
            codes.push_back(*code);
        }
        std::free(list);
    }
    xcb_key_symbols_free(symbols);
    return codes;
}

int X11TestClient::grabKey(std::uint32_t keysym, std::uint16_t modifiers)
{
    int result = 0;
    for (const xcb_keycode_t code : keyCodes(keysym)) {
        Reply<xcb_generic_error_t> error(xcb_request_check(m_connection,
                                             xcb_grab_key_checked(m_connection, 0, m_root, modifiers, code,
                                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)),
            &std::free);
        if (error && result == 0) {
            result = error->error_code;
        }
    }
    return result;
}

void X11TestClient::ungrabKey(std::uint32_t keysym, std::uint16_t modifiers)
{
    for (const xcb_keycode_t code : keyCodes(keysym)) {
        xcb_ungrab_key(m_connection, code, m_root, modifiers);
    }
    xcb_flush(m_connection);
}

xcb_atom_t X11TestClient::atom(const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_window_t X11TestClient::mapFullScreenWindow(int x, int y, int width, int height)
{
    const xcb_window_t window = xcb_generate_id(m_connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, static_cast<int16_t>(x),
        static_cast<int16_t>(y), static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // The user asked for this place (USPosition, USSize), so the window manager keeps the window on
    // that monitor instead of placing it by its own rules.
    std::uint32_t sizeHints[18] = {1U | 2U, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
        static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
        32, 18, sizeHints);
    const xcb_atom_t fullScreen = atom("_NET_WM_STATE_FULLSCREEN");
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1,
        &fullScreen);
    // A window manager that is still starting may drop the request to map a window; it is asked
    // again until the window is managed (the manager gives it a WM_STATE).
    for (int attempt = 0; attempt < 5; ++attempt) {
        xcb_unmap_window(m_connection, window);
        xcb_map_window(m_connection, window);
        xcb_flush(m_connection);
        for (int wait = 0; wait < 40; ++wait) {
            if (wmState(window)) {
                return window;
            }
            QThread::msleep(50);
        }
    }
    return window;
}

void X11TestClient::destroyWindow(xcb_window_t window)
{
    xcb_destroy_window(m_connection, window);
    xcb_flush(m_connection);
}

std::optional<std::uint32_t> X11TestClient::wmState(xcb_window_t window)
{
    const xcb_atom_t wmState = atom("WM_STATE");
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection, xcb_get_property(m_connection, 0, window, wmState, wmState, 0, 2), nullptr),
        &std::free);
    if (!reply || reply->type != wmState || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    std::uint32_t state = 0;
    std::memcpy(&state, xcb_get_property_value(reply.get()), sizeof state);
    return state;
}

void X11TestClient::minimise(xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_CHANGE_STATE");
    // ICCCM's IconicState.
    event.data.data32[0] = 3;
    xcb_send_event(m_connection, 0, m_root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
}

bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace kestrivalon::testing
