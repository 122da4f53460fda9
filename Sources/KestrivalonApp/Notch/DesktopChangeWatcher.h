#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

namespace kestrivalon {

// Tells when the window manager switches the desktop (workspace), activates another window or
// changes its list of windows (one opened or closed), from the root window's EWMH properties on
// Qt's own X connection. Silent without X11.
class DesktopChangeWatcher : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit DesktopChangeWatcher(QObject* parent = nullptr);
    ~DesktopChangeWatcher() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void currentDesktopChanged();
    void activeWindowChanged();
    void clientListChanged();

private:
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_currentDesktop = XCB_ATOM_NONE;
    xcb_atom_t m_activeWindow = XCB_ATOM_NONE;
    xcb_atom_t m_clientList = XCB_ATOM_NONE;
};

} // namespace kestrivalon
