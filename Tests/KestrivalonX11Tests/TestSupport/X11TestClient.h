#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QStringList>

#include <xcb/xcb.h>

namespace kestrivalon::testing {

// Another X client in the test's server: a connection of its own that grabs keys and makes
// windows the way another application would.
class X11TestClient {
public:
    X11TestClient();
    ~X11TestClient();

    X11TestClient(const X11TestClient&) = delete;
    X11TestClient& operator=(const X11TestClient&) = delete;

    bool isConnected() const;
    xcb_connection_t* connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }

    // Grabs the key of the keysym with the X modifier bits; the X error code, 0 on success.
    int grabKey(std::uint32_t keysym, std::uint16_t modifiers);
    void ungrabKey(std::uint32_t keysym, std::uint16_t modifiers);

    // A top-level window asking the window manager for full screen before it is mapped; returns
    // once the window manager manages it.
    xcb_window_t mapFullScreenWindow(int x, int y, int width, int height);
    void destroyWindow(xcb_window_t window);

    // The window's ICCCM state as the window manager keeps it (WM_STATE): 1 normal, 3 iconic
    // (minimised); nothing while no manager has taken the window.
    std::optional<std::uint32_t> wmState(xcb_window_t window);
    // Asks the window manager to minimise the window, as its title bar's minimise button does.
    void minimise(xcb_window_t window);

private:
    std::vector<xcb_keycode_t> keyCodes(std::uint32_t keysym);
    xcb_atom_t atom(const char* name);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

// Runs xdotool with the arguments (XTEST input); true when it succeeded.
bool xdotool(const QStringList& arguments);

} // namespace kestrivalon::testing
