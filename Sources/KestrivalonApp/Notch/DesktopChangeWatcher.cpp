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
    const std::vector<xcb_atom_t> atoms = x11->atoms({"_NET_CURRENT_DESKTOP", "_NET_ACTIVE_WINDOW"});
    m_root = x11->root;
    m_currentDesktop = atoms[0];
    m_activeWindow = atoms[1];
    // Qt already listens to the root window's property changes; their events pass through here.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DesktopChangeWatcher::~DesktopChangeWatcher()
{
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
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window != m_root) {
        return false;
    }
    if (notify->atom == m_currentDesktop && m_currentDesktop != XCB_ATOM_NONE) {
        Q_EMIT currentDesktopChanged();
    } else if (notify->atom == m_activeWindow && m_activeWindow != XCB_ATOM_NONE) {
        Q_EMIT activeWindowChanged();
    }
    return false;
}

} // namespace kestrivalon
