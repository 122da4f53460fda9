#include "PulseAudioDaemon.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace kestrivalon {
namespace {

QProcessEnvironment privateEnvironment(const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/home/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/run"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    // Neither the tests' bus nor a display: the daemon must not register anywhere.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    return environment;
}

} // namespace

PulseAudioDaemon::PulseAudioDaemon()
{
    QDir(m_folder.path()).mkpath(QStringLiteral("home/.config"));
    QDir(m_folder.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(m_folder.path() + QStringLiteral("/run"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool PulseAudioDaemon::isInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty();
}

QString PulseAudioDaemon::server() const
{
    return QStringLiteral("unix:") + m_folder.path() + QStringLiteral("/run/native");
}

bool PulseAudioDaemon::start()
{
    QProcess& daemon = m_daemon.process();
    daemon.setProcessEnvironment(privateEnvironment(m_folder.path()));
    daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon.setStandardOutputFile(QProcess::nullDevice());
    daemon.start(QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=no"), QStringLiteral("--realtime=no"),
            QStringLiteral("--high-priority=no"), QStringLiteral("--disable-shm=yes"),
            QStringLiteral("--log-level=error"),
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + m_folder.path()
                + QStringLiteral("/run/native"),
            QStringLiteral("--load=module-null-sink sink_name=speakers"),
            QStringLiteral("--load=module-null-source source_name=microphone")});
    if (!daemon.waitForStarted(5000)) {
        m_failure = QStringLiteral("pulseaudio did not start");
        return false;
    }
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (!m_daemon.isRunning()) {
            m_failure = QStringLiteral("pulseaudio exited at start");
            return false;
        }
        if (pactl({QStringLiteral("info")})) {
            return true;
        }
        QThread::msleep(50);
    }
    m_failure = QStringLiteral("pulseaudio did not answer within 10 s");
    return false;
}

bool PulseAudioDaemon::pactl(const QStringList& arguments, QByteArray* output) const
{
    QProcess tool;
    tool.setProcessEnvironment(privateEnvironment(m_folder.path()));
    tool.start(QStringLiteral("pactl"), QStringList{QStringLiteral("--server=") + server()} + arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        return false;
    }
    if (output != nullptr) {
        *output = tool.readAllStandardOutput();
    }
    return true;
}

void PulseAudioDaemon::record(ChildProcess& recorder, const QString& source) const
{
    QProcess& process = recorder.process();
    process.setProcessEnvironment(privateEnvironment(m_folder.path()));
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral("parec"),
        {QStringLiteral("--server=") + server(), QStringLiteral("--device=") + source, QStringLiteral("--raw")});
    process.waitForStarted(5000);
}

void PulseAudioDaemon::watchEvents(ChildProcess& watcher) const
{
    QProcess& process = watcher.process();
    process.setProcessEnvironment(privateEnvironment(m_folder.path()));
    process.start(QStringLiteral("pactl"), {QStringLiteral("--server=") + server(), QStringLiteral("subscribe")});
    process.waitForStarted(5000);
}

} // namespace kestrivalon
