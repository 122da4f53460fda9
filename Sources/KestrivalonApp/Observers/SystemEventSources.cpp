#include "Observers/SystemEventSources.h"

#include <QLoggingCategory>

#include "Observers/DayChangeWatcher.h"
#include "Observers/ScreenChangeWatcher.h"
#include "Observers/ScreenSaverWatcher.h"
#include "Observers/SleepWatcher.h"
#include "Observers/TimeZoneWatcher.h"
#include "Support/TimeZone.h"
#include "Timers/Clock.h"

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcObservers, "kestrivalon.observers")

} // namespace

SystemEventSources::SystemEventSources(const Clock& clock, Scheduler& scheduler, QObject* parent)
    : SystemEvents(parent)
    , m_clock(clock)
    , m_scheduler(scheduler)
{
}

void SystemEventSources::start()
{
    if (m_started) {
        return;
    }
    m_started = true;

    auto* sleep = new SleepWatcher(QDBusConnection::systemBus(), this);
    connect(sleep, &SleepWatcher::woke, this, &SystemEvents::systemWoke);
    if (!sleep->start()) {
        qCInfo(lcObservers) << "No system bus: wakes are noticed through the wall-clock timers only.";
    }

    auto* screenSaver = new ScreenSaverWatcher(QDBusConnection::sessionBus(), this);
    connect(screenSaver, &ScreenSaverWatcher::screensSlept, this, &SystemEvents::screensSlept);
    connect(screenSaver, &ScreenSaverWatcher::screensWoke, this, &SystemEvents::screensWoke);
    if (!screenSaver->start()) {
        qCInfo(lcObservers) << "No session bus: screens going dark are not noticed.";
    }

    auto* day = new DayChangeWatcher(m_clock, m_scheduler, this);
    connect(day, &DayChangeWatcher::dayChanged, this, &SystemEvents::dayChanged);
    day->rearm();

    const Clock* clock = &m_clock;
    auto* zone = new TimeZoneWatcher(
        QStringLiteral("/etc"), [clock] { return clock->currentTimeZone().identifier(); }, this);
    connect(zone, &TimeZoneWatcher::timeZoneChanged, this, [this, day] {
        // Midnight moves with the zone.
        day->rearm();
        Q_EMIT timeZoneChanged();
    });
    if (!zone->start()) {
        qCInfo(lcObservers) << "Cannot watch /etc: time-zone changes are not noticed.";
    }

    auto* screens = new ScreenChangeWatcher(this);
    connect(screens, &ScreenChangeWatcher::screenParametersChanged, this, &SystemEvents::screenParametersChanged);
    screens->start();
}

} // namespace kestrivalon
