#include "System/X11FullScreenDetector.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRect>
#include <QScreen>
#include <QWindow>

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcFullScreen, "kestrivalon.fullscreen")

// How far a full-screen window's edges may miss the screen's, in pixels.
constexpr int edgeTolerance = 2;

// The causes of an unknown answer, each logged once per process.
enum class UnknownCause { noX11, noFullScreenHint, noClientList };

void logOnce(UnknownCause cause, const QString& text)
{
    static std::set<UnknownCause> logged;
    if (logged.insert(cause).second) {
        qCWarning(lcFullScreen).noquote() << text;
    }
}

// The 32-bit items of a property (windows or atoms); nothing when the window lacks it.
std::optional<std::vector<uint32_t>> propertyItems(
    xcb_connection_t* connection, xcb_get_property_cookie_t cookie)
{
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, &error));
    std::free(error);
    if (!reply || reply->format != 32 || reply->type == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<uint32_t>(items, items + count);
}

xcb_get_property_cookie_t askProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
    xcb_atom_t type)
{
    // 16384 items is far beyond any real client list; a longer one is read in part.
    return xcb_get_property(connection, 0, window, property, type, 0, 16384);
}

bool contains(const std::vector<uint32_t>& items, uint32_t item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The screen in the X server's pixels: Qt keeps a screen's origin and scales only its size.
QRect nativeGeometry(const QScreen& screen)
{
    const QRect geometry = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    return {geometry.topLeft(), QSize(qRound(geometry.width() * ratio), qRound(geometry.height() * ratio))};
}

bool covers(const QRect& window, const QRect& screen)
{
    return window.left() <= screen.left() + edgeTolerance && window.top() <= screen.top() + edgeTolerance
        && window.right() >= screen.right() - edgeTolerance && window.bottom() >= screen.bottom() - edgeTolerance;
}

// This process's own windows (the pause panels are full-screen windows of ours), never counted.
std::set<xcb_window_t> ownWindows()
{
    std::set<xcb_window_t> windows;
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (window->handle() != nullptr) {
            windows.insert(static_cast<xcb_window_t>(window->winId()));
        }
    }
    return windows;
}

} // namespace

X11FullScreenDetector::X11FullScreenDetector()
    : X11FullScreenDetector(X11Connection::ofApplication())
{
}

X11FullScreenDetector::X11FullScreenDetector(std::optional<X11Connection> x11)
    : m_x11(std::move(x11))
{
    if (m_x11) {
        m_atoms = m_x11->atoms({"_NET_SUPPORTED", "_NET_CLIENT_LIST_STACKING", "_NET_CLIENT_LIST",
            "_NET_ACTIVE_WINDOW", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_HIDDEN"});
    }
}

std::optional<bool> X11FullScreenDetector::fullScreenState(const QScreen& screen) const
{
    if (!m_x11) {
        logOnce(UnknownCause::noX11,
            QStringLiteral("Full-screen applications cannot be detected (%1); the notch and the pause screen "
                           "show as if none were in front.")
                .arg(X11Connection::unavailableReason()));
        return std::nullopt;
    }
    xcb_connection_t* connection = m_x11->connection;
    const xcb_window_t root = m_x11->root;

    // Ask for everything on the root window at once; the window manager may have changed since the
    // last question, so nothing is kept.
    const auto supportedCookie = askProperty(connection, root, m_atoms[supported], XCB_ATOM_ATOM);
    const auto stackingCookie = askProperty(connection, root, m_atoms[clientListStacking], XCB_ATOM_WINDOW);
    const auto clientListCookie = askProperty(connection, root, m_atoms[clientList], XCB_ATOM_WINDOW);
    const auto activeCookie = askProperty(connection, root, m_atoms[activeWindow], XCB_ATOM_WINDOW);
    const auto supportedAtoms = propertyItems(connection, supportedCookie);
    auto windows = propertyItems(connection, stackingCookie);
    const auto listed = propertyItems(connection, clientListCookie);
    const auto active = propertyItems(connection, activeCookie);

    if (!supportedAtoms || !contains(*supportedAtoms, m_atoms[wmStateFullScreen])) {
        logOnce(UnknownCause::noFullScreenHint,
            QStringLiteral("Full-screen applications cannot be detected: the window manager does not announce "
                           "_NET_WM_STATE_FULLSCREEN."));
        return std::nullopt;
    }
    if (!windows) {
        windows = listed;
    }
    if (!windows && active && !active->empty() && active->front() != XCB_NONE) {
        windows = std::vector<uint32_t>{active->front()};
    }
    if (!windows) {
        logOnce(UnknownCause::noClientList,
            QStringLiteral("Full-screen applications cannot be detected: the window manager lists no client "
                           "windows."));
        return std::nullopt;
    }

    struct Questions {
        xcb_window_t window;
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t state;
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t origin;
    };
    const std::set<xcb_window_t> own = ownWindows();
    std::vector<Questions> questions;
    for (const uint32_t window : *windows) {
        if (window == XCB_NONE || own.contains(window)) {
            continue;
        }
        questions.push_back({window, xcb_get_window_attributes(connection, window),
            askProperty(connection, window, m_atoms[wmState], XCB_ATOM_ATOM), xcb_get_geometry(connection, window),
            xcb_translate_coordinates(connection, window, root, 0, 0)});
    }

    const QRect screenRect = nativeGeometry(screen);
    bool found = false;
    // Every reply is collected, even after a match, so that none is left waiting in the connection.
    for (const Questions& question : questions) {
        xcb_generic_error_t* error = nullptr;
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, question.attributes, &error));
        std::free(std::exchange(error, nullptr));
        const auto state = propertyItems(connection, question.state);
        const XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, question.geometry, &error));
        std::free(std::exchange(error, nullptr));
        const XcbReply<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(connection, question.origin, &error));
        std::free(std::exchange(error, nullptr));
        // A window that went away meanwhile simply has no replies.
        if (found || !attributes || !state || !geometry || !origin
            || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !contains(*state, m_atoms[wmStateFullScreen])
            || contains(*state, m_atoms[wmStateHidden])) {
            continue;
        }
        const QRect windowRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        found = covers(windowRect, screenRect);
    }
    return found;
}

} // namespace kestrivalon
