#include "TestSupport/PrivateSessionBus.h"

#include <algorithm>
#include <csignal>
#include <vector>

#include <sys/prctl.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gio/gio.h>

namespace kestrivalon::testing {

namespace {

bool writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

bool processExists(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0;
}

} // namespace

PrivateSessionBus::PrivateSessionBus(bool evolutionDataServer)
{
    m_running = m_folder.isValid() && start(evolutionDataServer);
}

PrivateSessionBus::~PrivateSessionBus()
{
    if (!m_running) {
        return;
    }
    // GLib's shared connection would end this process when its bus goes away.
    if (GDBusConnection* shared = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        g_dbus_connection_set_exit_on_close(shared, FALSE);
        g_object_unref(shared);
    }
    stopStartedServices();
    m_daemon->terminate();
    if (!m_daemon->waitForFinished(3000)) {
        m_daemon->kill();
        m_daemon->waitForFinished(3000);
    }
}

bool PrivateSessionBus::start(bool evolutionDataServer)
{
    const QString root = m_folder.path();
    const QString services = root + QStringLiteral("/services");
    QDir().mkpath(services);
    if (evolutionDataServer) {
        for (const char* name :
            {"org.gnome.evolution.dataserver.Sources5", "org.gnome.evolution.dataserver.Calendar8"}) {
            const QString file = QStringLiteral("%1.service").arg(QLatin1String(name));
            QFile installed(QStringLiteral("/usr/share/dbus-1/services/") + file);
            if (!installed.open(QIODevice::ReadOnly)
                || !writeFile(services + QLatin1Char('/') + file, installed.readAll())) {
                m_failure = QStringLiteral("Evolution Data Server is not installed (%1)").arg(installed.fileName());
                return false;
            }
        }
    }
    const QByteArray configuration = QStringLiteral(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
        "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen><auth>EXTERNAL</auth>"
        "<servicedir>%2</servicedir>"
        "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
        "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                                         .arg(root, services)
                                         .toUtf8();
    if (!writeFile(root + QStringLiteral("/bus.conf"), configuration)) {
        m_failure = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    // The bus passes its environment on to the services it starts.
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
    qputenv("GSETTINGS_BACKEND", "memory");

    m_daemon = std::make_unique<QProcess>();
    m_daemon->setProgram(QStringLiteral("dbus-daemon"));
    m_daemon->setArguments({QStringLiteral("--config-file=%1/bus.conf").arg(root), QStringLiteral("--print-address=1"),
        QStringLiteral("--nofork")});
    m_daemon->setProcessChannelMode(QProcess::SeparateChannels);
    m_daemon->setStandardErrorFile(root + QStringLiteral("/bus.log"));
    // The bus, and with it what it started, ends when this test process ends, however it ends.
    m_daemon->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_daemon->start();
    if (!m_daemon->waitForStarted(5000)) {
        m_failure = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    while (!m_daemon->canReadLine() && m_daemon->waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon->readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_failure = QStringLiteral("dbus-daemon gave no address");
        return false;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    return true;
}

void PrivateSessionBus::addCalendar(const QString& uid, const QByteArray& iCalendar)
{
    const QString root = m_folder.path();
    writeFile(QStringLiteral("%1/config/evolution/sources/%2.source").arg(root, uid),
        QByteArrayLiteral("[Data Source]\nDisplayName=") + uid.toUtf8()
            + QByteArrayLiteral("\nEnabled=true\nParent=local-stub\n\n[Calendar]\nBackendName=local\n"));
    writeFile(QStringLiteral("%1/data/evolution/calendar/%2/calendar.ics").arg(root, uid), iCalendar);
}

void PrivateSessionBus::stopStartedServices()
{
    const QString name = QStringLiteral("kestrivalon-test-cleanup");
    std::vector<qint64> pids;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, name);
        if (bus.isConnected()) {
            const QStringList names = bus.interface()->registeredServiceNames().value();
            for (const QString& service : names) {
                const auto pid = static_cast<qint64>(bus.interface()->servicePid(service).value());
                if (pid > 0 && pid != ::getpid() && pid != m_daemon->processId()
                    && std::find(pids.begin(), pids.end(), pid) == pids.end()) {
                    pids.push_back(pid);
                }
            }
        }
    }
    QDBusConnection::disconnectFromBus(name);
    for (const qint64 pid : pids) {
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    }
    for (int wait = 0; wait < 60; ++wait) {
        if (std::none_of(pids.begin(), pids.end(), processExists)) {
            return;
        }
        QThread::msleep(50);
    }
    for (const qint64 pid : pids) {
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
}

} // namespace kestrivalon::testing
