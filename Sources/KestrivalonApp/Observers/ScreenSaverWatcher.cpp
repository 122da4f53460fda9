#include "Observers/ScreenSaverWatcher.h"

namespace kestrivalon {

ScreenSaverWatcher::ScreenSaverWatcher(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

bool ScreenSaverWatcher::start()
{
    if (m_started) {
        return true;
    }
    if (!m_bus.isConnected()) {
        return false;
    }
    // Any sender and any path: each desktop names its screen saver service differently.
    for (const char* interface : {freedesktopInterface, gnomeInterface}) {
        m_started |= m_bus.connect(QString(), QString(), QString::fromLatin1(interface),
            QStringLiteral("ActiveChanged"), this, SLOT(activeChanged(bool)));
    }
    return m_started;
}

void ScreenSaverWatcher::activeChanged(bool active)
{
    if (m_active == active) {
        return;
    }
    m_active = active;
    if (active) {
        Q_EMIT screensSlept();
    } else {
        Q_EMIT screensWoke();
    }
}

} // namespace kestrivalon
