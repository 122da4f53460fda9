#pragma once

#include <QDBusConnection>
#include <QObject>

namespace kestrivalon {

// Sleep and wake as logind announces them on the system bus (PrepareForSleep). Without a
// system bus or logind nothing arrives; the wall-clock timers still learn of the wake, since
// the kernel reports resume to them as a clock change.
class SleepWatcher : public QObject {
    Q_OBJECT

public:
    static constexpr const char* service = "org.freedesktop.login1";
    static constexpr const char* path = "/org/freedesktop/login1";
    static constexpr const char* interface = "org.freedesktop.login1.Manager";

    explicit SleepWatcher(QDBusConnection bus, QObject* parent = nullptr);

    // Subscribes to the signal; false when the bus is not connected.
    bool start();

Q_SIGNALS:
    void aboutToSleep();
    void woke();

private Q_SLOTS:
    void prepareForSleep(bool sleeping);

private:
    QDBusConnection m_bus;
    bool m_started = false;
};

} // namespace kestrivalon
