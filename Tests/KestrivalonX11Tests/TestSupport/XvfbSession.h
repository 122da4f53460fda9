#pragma once

#include <QProcess>
#include <QString>

#include <memory>

namespace kestrivalon::testing {

// A private X server for the tests that need a real window system: Xvfb with one 3840 × 1080 root
// split into two 1920 × 1080 monitors (RandR monitors, so Qt sees two screens), and openbox as the
// window manager. Started before the QApplication and stopped when the session is destroyed.
class XvfbSession {
public:
    XvfbSession();
    ~XvfbSession();

    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    // Whether the server and the window manager came up; the DISPLAY variable is set when they did.
    bool isRunning() const { return m_running; }
    QString display() const { return m_display; }
    QString failure() const { return m_failure; }

private:
    bool startServer();
    bool splitIntoMonitors();
    bool startWindowManager();
    bool runTool(const QString& program, const QStringList& arguments);

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_display;
    QString m_failure;
    bool m_running = false;
};

} // namespace kestrivalon::testing
