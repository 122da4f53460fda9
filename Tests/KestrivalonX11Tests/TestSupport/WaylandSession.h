#pragma once

#include <memory>

#include <QString>

#include "TestSupport/ChildProcess.h"

namespace kestrivalon::testing {

// A headless Wayland compositor (weston) with XWayland, as a desktop's Wayland session has: its
// socket in the given runtime folder, and an X display of its own that starts XWayland at the
// first X client. Stopped by its PID when the object goes; XWayland ends with its compositor.
class WaylandSession {
public:
    explicit WaylandSession(const QString& runtimeFolder);

    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    // Whether the compositor runs and listens for X clients.
    bool isReady() const { return !m_x11Display.isEmpty(); }
    // The value of WAYLAND_DISPLAY for the session's programs.
    QString waylandDisplay() const { return QStringLiteral("kestrivalon-test"); }
    // The value of DISPLAY for them: XWayland's display (":3").
    const QString& x11Display() const { return m_x11Display; }
    // What the compositor wrote, for a failing test's message.
    QString log() const;

private:
    QString m_logPath;
    std::unique_ptr<ChildProcess> m_compositor;
    QString m_x11Display;
};

} // namespace kestrivalon::testing
