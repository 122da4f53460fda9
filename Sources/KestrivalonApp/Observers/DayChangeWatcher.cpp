#include "Observers/DayChangeWatcher.h"

#include "Prayer/LocalDay.h"
#include "Timers/Clock.h"
#include "Timers/Scheduler.h"

namespace kestrivalon {

namespace {

// Nothing needs the new day to the second: the minute tick recomputes anyway.
constexpr double midnightTolerance = 1.0;

} // namespace

DayChangeWatcher::DayChangeWatcher(const Clock& clock, Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_timer(scheduler.makeTimer(this))
{
    connect(m_timer, &WallClockTimer::fired, this, [this] {
        Q_EMIT dayChanged();
        rearm();
    });
    connect(m_timer, &WallClockTimer::clockChanged, this, &DayChangeWatcher::rearm);
}

void DayChangeWatcher::rearm()
{
    const TimeZone zone = m_clock.currentTimeZone();
    const LocalDay tomorrow = LocalDay::containing(m_clock.now(), zone).adding(1);
    m_timer->arm(tomorrow.startDate(zone), midnightTolerance);
}

} // namespace kestrivalon
