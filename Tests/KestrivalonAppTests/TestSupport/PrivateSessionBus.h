#pragma once

#include <memory>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace kestrivalon::testing {

// A D-Bus session bus of the test's own, with the user's data folders (XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_CACHE_HOME) in a temporary folder, so Evolution Data Server started on it
// sees only the calendars the test writes. The variables are set for this process, whose GLib
// must not have touched the session bus before. Whatever the bus started is stopped by its
// process id when the bus goes, and the bus itself dies with this process.
class PrivateSessionBus {
public:
    // With `evolutionDataServer`, the bus can start the source registry and the calendar factory.
    explicit PrivateSessionBus(bool evolutionDataServer);
    ~PrivateSessionBus();

    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool isRunning() const { return m_running; }
    QString failure() const { return m_failure; }
    QString folder() const { return m_folder.path(); }

    // A local calendar with these events (an iCalendar text), written before the registry
    // starts; its source has the uid.
    void addCalendar(const QString& uid, const QByteArray& iCalendar);

private:
    bool start(bool evolutionDataServer);
    void stopStartedServices();

    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_daemon;
    QString m_address;
    QString m_failure;
    bool m_running = false;
};

} // namespace kestrivalon::testing
