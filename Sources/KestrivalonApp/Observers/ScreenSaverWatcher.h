#pragma once

#include <optional>

#include <QDBusConnection>
#include <QObject>

namespace kestrivalon {

// The screens going dark and coming back, from the session's screen saver: ActiveChanged of
// the freedesktop interface (KDE, Xfce, MATE, Cinnamon) or of GNOME's own, from whichever
// service sends it. A desktop that sends both reports each change once.
class ScreenSaverWatcher : public QObject {
    Q_OBJECT

public:
    static constexpr const char* freedesktopInterface = "org.freedesktop.ScreenSaver";
    static constexpr const char* gnomeInterface = "org.gnome.ScreenSaver";

    explicit ScreenSaverWatcher(QDBusConnection bus, QObject* parent = nullptr);

    // Subscribes to both interfaces; false when the bus is not connected.
    bool start();

Q_SIGNALS:
    void screensSlept();
    void screensWoke();

private Q_SLOTS:
    void activeChanged(bool active);

private:
    QDBusConnection m_bus;
    bool m_started = false;
    std::optional<bool> m_active;
};

} // namespace kestrivalon
