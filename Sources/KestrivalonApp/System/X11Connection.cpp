#include "System/X11Connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include "System/DisplaySession.h"

namespace kestrivalon {

namespace {

bool isWaylandSession()
{
    return DisplaySession::isWayland(QProcessEnvironment::systemEnvironment());
}

} // namespace

std::optional<X11Connection> X11Connection::ofApplicationWithSessionInput()
{
    if (isWaylandSession()) {
        return std::nullopt;
    }
    return ofApplication();
}

std::optional<X11Connection> X11Connection::ofApplication()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return std::nullopt;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || xcb_connection_has_error(x11->connection()) != 0) {
        return std::nullopt;
    }
    X11Connection result;
    result.connection = x11->connection();
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(result.connection));
    if (screens.rem == 0) {
        return std::nullopt;
    }
    result.root = screens.data->root;
    return result;
}

QString X11Connection::unavailableReason(bool sessionInput)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return QStringLiteral("Qt runs on the \"%1\" platform, not on X11").arg(QGuiApplication::platformName());
    }
    if (sessionInput && isWaylandSession()) {
        return QStringLiteral("the session is Wayland, and XWayland sees the input of X programs only");
    }
    return QStringLiteral("the X server connection is unusable");
}

std::vector<xcb_atom_t> X11Connection::atoms(const std::vector<std::string_view>& names) const
{
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    for (const std::string_view name : names) {
        cookies.push_back(xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()));
    }
    std::vector<xcb_atom_t> result;
    result.reserve(names.size());
    for (const auto cookie : cookies) {
        xcb_generic_error_t* error = nullptr;
        const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, &error));
        std::free(error);
        result.push_back(reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE));
    }
    return result;
}

} // namespace kestrivalon
