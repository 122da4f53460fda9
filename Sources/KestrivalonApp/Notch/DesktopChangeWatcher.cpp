/*
 * Turns property changes on the X11 root window into Qt signals. The constructor looks up the
 * atoms and installs the object as an application-wide event filter; nativeEventFilter() then
 * compares each event's window and atom and returns false on every path, so Qt still handles the
 * event. Without an X11 connection no filter is installed and m_root stays XCB_NONE.
 */
#include "Notch/DesktopChangeWatcher.h"

#include <QCoreApplication>

#include "System/X11Connection.h"

namespace kestrivalon {

DesktopChangeWatcher::DesktopChangeWatcher(QObject* parent)
    : QObject(parent)
{
    const std::optional<X11Connection> x11 = X11Connection::ofApplication();
    if (!x11) {
        return;
    }
    // The client list, not its stacking order, which changes with every raise.
    const std::vector<xcb_atom_t> atoms
        = x11->atoms({"_NET_CURRENT_DESKTOP", "_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST"});
    m_root = x11->root;
    m_currentDesktop = atoms[0];
    m_activeWindow = atoms[1];
    m_clientList = atoms[2];
    // Qt already listens to the root window's property changes; their events pass through here.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DesktopChangeWatcher::~DesktopChangeWatcher()
{
    // m_root tells whether a filter was installed, and instance() is null once the application
    // object is gone.
    if (m_root != XCB_NONE && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool DesktopChangeWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, so it is masked off before comparing.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window != m_root) {
        return false;
    }
    if (notify->atom == XCB_ATOM_NONE) {
        return false;
    }
    if (notify->atom == m_currentDesktop) {
        Q_EMIT currentDesktopChanged();
    } else if (notify->atom == m_activeWindow) {
        Q_EMIT activeWindowChanged();
    } else if (notify->atom == m_clientList) {
        Q_EMIT clientListChanged();
    }
    return false;
}

} // namespace kestrivalon
