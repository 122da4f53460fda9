#include "Observers/SleepWatcher.h"

namespace kestrivalon {

SleepWatcher::SleepWatcher(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

bool SleepWatcher::start()
{
    if (m_started) {
        return true;
    }
    if (!m_bus.isConnected()) {
        return false;
    }
    m_started = m_bus.connect(QString::fromLatin1(service), QString::fromLatin1(path), QString::fromLatin1(interface),
        QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    return m_started;
}

void SleepWatcher::prepareForSleep(bool sleeping)
{
    if (sleeping) {
        Q_EMIT aboutToSleep();
    } else {
        Q_EMIT woke();
    }
}

} // namespace kestrivalon
