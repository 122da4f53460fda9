#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

namespace kestrivalon {

// Tells when the window manager switches the desktop (workspace) or activates another window,
// from the root window's EWMH properties on Qt's own X connection. Silent without X11.
class DesktopChangeWatcher : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit DesktopChangeWatcher(QObject* parent = nullptr);
    ~DesktopChangeWatcher() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void currentDesktopChanged();
    void activeWindowChanged();

private:
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_currentDesktop = XCB_ATOM_NONE;
    xcb_atom_t m_activeWindow = XCB_ATOM_NONE;
};

} // namespace kestrivalon
