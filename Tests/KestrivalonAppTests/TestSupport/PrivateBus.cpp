#include "PrivateBus.h"

#include <QStandardPaths>

namespace kestrivalon {

PrivateBus::PrivateBus()
{
    QProcess& daemon = m_daemon.process();
    daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon.start(QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
            QStringLiteral("--print-address=1")});
    if (!daemon.waitForStarted(5000)) {
        return;
    }
    while (!daemon.canReadLine() && daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    for (const QString& name : m_connections) {
        QDBusConnection::disconnectFromBus(name);
    }
}

bool PrivateBus::isInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty();
}

QDBusConnection PrivateBus::connect(const QString& connectionName)
{
    m_connections.append(connectionName);
    return QDBusConnection::connectToBus(m_address, connectionName);
}

} // namespace kestrivalon
