#include "TestSupport/ProgramSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>

#include "Model/AppSettings.h"
#include "Settings/FileUserDefaults.h"
#include "Settings/SettingsStore.h"
#include "WaitFor.h"
#include "X11TestClient.h"

namespace kestrivalon::testing {

using namespace std::chrono_literals;

ProgramSession::ProgramSession()
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    const QString root = m_folder.path();
    for (const char* name : {"home", "config", "data", "cache", "runtime"}) {
        QDir(root).mkpath(QString::fromLatin1(name));
    }
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    m_environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + root + QStringLiteral("/no-system-bus"));
    m_environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + root + QStringLiteral("/no-sound-server"));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
}

QProcess& ProgramSession::start(const QStringList& arguments)
{
    auto& child = m_programs.emplace_back(std::make_unique<ChildProcess>());
    QProcess& process = child->process();
    process.setProcessEnvironment(m_environment);
    process.start(QStringLiteral(KESTRIVALON_PROGRAM), arguments);
    process.waitForStarted(5000);
    return process;
}

bool ProgramSession::startTrayHost()
{
    m_trayHost = std::make_unique<ChildProcess>();
    QProcess& host = m_trayHost->process();
    host.setProcessEnvironment(m_environment);
    host.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                             QStringLiteral("right"), QStringLiteral("--height"), QStringLiteral("24"),
                                             QStringLiteral("--widthtype"), QStringLiteral("request")});
    return host.waitForStarted(5000);
}

void ProgramSession::stopTrayHost()
{
    m_trayHost.reset();
}

QStringList ProgramSession::visibleWindows(const QProcess& process, const QString& title)
{
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
        QString::number(process.processId())};
    if (!title.isEmpty()) {
        // Without --all, xdotool takes a window that meets either condition: every window of the
        // process would match whatever its title.
        arguments << QStringLiteral("--all") << QStringLiteral("--name") << title;
    }
    QProcess search;
    search.start(QStringLiteral("xdotool"), arguments);
    if (!search.waitForFinished(5000)) {
        return {};
    }
    return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString ProgramSession::settingsFile() const
{
    return configFolder() + QStringLiteral("/Kestrivalon/Kestrivalon/defaults.json");
}

QJsonObject ProgramSession::storedSettings() const
{
    QFile defaults(settingsFile());
    if (!defaults.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The settings record is kept as bytes, base64 in the file.
    const QJsonObject values = QJsonDocument::fromJson(defaults.readAll()).object().value("values").toObject();
    const QByteArray record
        = QByteArray::fromBase64(values.value("appSettings.v1").toObject().value("data").toString().toLatin1());
    return QJsonDocument::fromJson(record).object();
}

bool ProgramSession::finishOnboarding() const
{
    QFile defaults(settingsFile());
    // The settings record is kept as bytes, base64 in the file.
    const QByteArray record = QByteArrayLiteral(R"({"onboardingCompleted":true})").toBase64();
    return QDir().mkpath(QFileInfo(defaults).path()) && defaults.open(QIODevice::WriteOnly)
        && defaults.write(R"({"version":1,"values":{"appSettings.v1":{"data":")" + record + R"("}}})") > 0;
}

void ProgramSession::storeSettings(const AppSettings& settings) const
{
    QDir().mkpath(QFileInfo(settingsFile()).path());
    FileUserDefaults defaults(settingsFile());
    SettingsStore(defaults).save(settings);
}

void ProgramSession::useSoundServer(const QString& address)
{
    m_environment.insert(QStringLiteral("PULSE_SERVER"), address);
}

QRect ProgramSession::frame(const QString& window)
{
    QProcess geometry;
    geometry.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    if (!geometry.waitForFinished(5000)) {
        return {};
    }
    QRect frame;
    for (const QString& line : QString::fromLatin1(geometry.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (line.startsWith(QLatin1String("X="))) {
            frame.moveLeft(value);
        } else if (line.startsWith(QLatin1String("Y="))) {
            frame.moveTop(value);
        } else if (line.startsWith(QLatin1String("WIDTH="))) {
            frame.setWidth(value);
        } else if (line.startsWith(QLatin1String("HEIGHT="))) {
            frame.setHeight(value);
        }
    }
    return frame;
}

QStringList ProgramSession::statusIcons(const QProcess& process)
{
    constexpr int largestIcon = 64;
    QStringList icons;
    for (const QString& window : visibleWindows(process)) {
        const QRect box = frame(window);
        if (!box.isEmpty() && box.width() <= largestIcon && box.height() <= largestIcon) {
            icons.append(window);
        }
    }
    return icons;
}

bool ProgramSession::quitFromStatusMenu(const QProcess& process)
{
    // The tray may still be embedding the icon (a window of it can come and go meanwhile).
    QStringList icon;
    if (!waitFor([&] { return (icon = statusIcons(process)).size() == 1; }, startLimit)) {
        return false;
    }
    // The program may still be showing its windows (the notch comes after the icon, later still on
    // a loaded machine): wait until their number holds for a second.
    qsizetype windowsBefore = -1;
    int steadyPolls = 0;
    waitFor(
        [&] {
            const qsizetype now = visibleWindows(process).size();
            steadyPolls = now == windowsBefore ? steadyPolls + 1 : 0;
            windowsBefore = now;
            if (steadyPolls < 2) {
                QTest::qWait(500);
            }
            return steadyPolls >= 2;
        },
        startLimit);
    // The menu is one more window of the process. A click the loaded program missed is made again.
    const auto menuShows = [&] { return visibleWindows(process).size() > windowsBefore; };
    bool shown = false;
    for (int attempt = 0; attempt < 2 && !shown; ++attempt) {
        if (!xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), icon.front(), QStringLiteral("6"),
                QStringLiteral("6"), QStringLiteral("click"), QStringLiteral("1")})) {
            return false;
        }
        shown = waitFor(menuShows, startLimit / 2);
    }
    if (!shown) {
        return false;
    }
    // From no chosen row, Up goes to the last one.
    return xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")});
}

} // namespace kestrivalon::testing
