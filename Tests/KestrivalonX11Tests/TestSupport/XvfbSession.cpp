#include "XvfbSession.h"

#include <xcb/xcb.h>

#include <QThread>

#include <chrono>
#include <cstdlib>
#include <unistd.h>

namespace kestrivalon::testing {
namespace {

using namespace std::chrono_literals;

// Whether a window manager has announced itself on the root window (EWMH).
bool windowManagerIsUp(const QByteArray& display)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    auto* atomReply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    bool up = false;
    if (atomReply != nullptr && atomReply->atom != XCB_ATOM_NONE) {
        xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        auto* property = xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, root, atomReply->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        up = property != nullptr && xcb_get_property_value_length(property) > 0;
        std::free(property);
    }
    std::free(atomReply);
    xcb_disconnect(connection);
    return up;
}

} // namespace

XvfbSession::XvfbSession()
{
    m_running = startServer() && splitIntoMonitors() && startWindowManager();
}

XvfbSession::~XvfbSession()
{
    for (auto* process : {m_windowManager.get(), m_server.get()}) {
        if (process != nullptr && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000)) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }
}

bool XvfbSession::startServer()
{
    // -displayfd lets the server pick a free display number and tell it once it accepts connections.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        m_failure = QStringLiteral("no pipe for -displayfd");
        return false;
    }
    m_server = std::make_unique<QProcess>();
    m_server->setProgram(QStringLiteral("Xvfb"));
    m_server->setArguments({QStringLiteral("-displayfd"), QString::number(pipeEnds[1]),
        QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("3840x1080x24"),
        QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
        QStringLiteral("+extension"), QStringLiteral("RANDR")});
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server->start();
    ::close(pipeEnds[1]);
    if (!m_server->waitForStarted(5000)) {
        ::close(pipeEnds[0]);
        m_failure = QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
        return false;
    }
    QByteArray number;
    char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1 && byte != '\n') {
        number.append(byte);
    }
    ::close(pipeEnds[0]);
    if (number.isEmpty()) {
        m_failure = QStringLiteral("Xvfb gave no display number");
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number);
    ::setenv("DISPLAY", m_display.toLocal8Bit().constData(), 1);
    return true;
}

bool XvfbSession::splitIntoMonitors()
{
    return runTool(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("left"),
                       QStringLiteral("1920/508x1080/286+0+0"), QStringLiteral("screen")})
        && runTool(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("right"),
                       QStringLiteral("1920/508x1080/286+1920+0"), QStringLiteral("none")});
}

bool XvfbSession::startWindowManager()
{
    m_windowManager = std::make_unique<QProcess>();
    m_windowManager->setProgram(QStringLiteral("openbox"));
    m_windowManager->setArguments({QStringLiteral("--sm-disable")});
    m_windowManager->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager->start();
    if (!m_windowManager->waitForStarted(5000)) {
        m_failure = QStringLiteral("openbox did not start (is the openbox package installed?)");
        return false;
    }
    const QByteArray display = m_display.toLocal8Bit();
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (windowManagerIsUp(display)) {
            return true;
        }
        QThread::msleep(50);
    }
    m_failure = QStringLiteral("openbox did not announce itself within 5 s");
    return false;
}

bool XvfbSession::runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        m_failure = program + QStringLiteral(" ") + arguments.join(QLatin1Char(' ')) + QStringLiteral(" failed");
        return false;
    }
    return true;
}

} // namespace kestrivalon::testing
