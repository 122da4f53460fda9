#pragma once

#include <QDBusConnection>
#include <QString>

#include "ChildProcess.h"

namespace kestrivalon {

// A D-Bus daemon of the test's own, so that tests running side by side never see each other's
// services. Stopped by its PID when the object goes.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();

    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    static bool isInstalled();

    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }

    // A new connection to the bus, with a unique name of its own; closed when the bus goes.
    QDBusConnection connect(const QString& connectionName);

private:
    ChildProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

} // namespace kestrivalon
