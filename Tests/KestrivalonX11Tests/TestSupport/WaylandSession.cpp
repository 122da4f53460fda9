#include "TestSupport/WaylandSession.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "WaitFor.h"

namespace kestrivalon::testing {

using namespace std::chrono_literals;

WaylandSession::WaylandSession(const QString& runtimeFolder)
    : m_logPath(runtimeFolder + QStringLiteral("/weston.log"))
    , m_compositor(std::make_unique<ChildProcess>())
{
    // The X server's sockets live here whoever starts it; Xvfb makes the folder, weston does not.
    QDir().mkpath(QStringLiteral("/tmp/.X11-unix"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess& compositor = m_compositor->process();
    compositor.setProcessEnvironment(environment);
    // The kiosk shell starts no panel or keyboard programs of its own.
    compositor.start(QStringLiteral("weston"),
        {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--shell=kiosk-shell.so"),
            QStringLiteral("--xwayland"), QStringLiteral("--idle-time=0"),
            QStringLiteral("--socket=") + waylandDisplay(), QStringLiteral("--log=") + m_logPath});
    if (!compositor.waitForStarted(5000)) {
        return;
    }
    static const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
    waitFor(
        [&] {
            const QRegularExpressionMatch match = listening.match(log());
            if (match.hasMatch()) {
                m_x11Display = match.captured(1);
            }
            return match.hasMatch() || compositor.state() == QProcess::NotRunning;
        },
        20s);
}

QString WaylandSession::log() const
{
    QFile file(m_logPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace kestrivalon::testing
