// System events and the wall-clock timers that drive the model.

#include "Model/AppModel.h"

#include "Observers/SystemEvents.h"
#include "Timers/Clock.h"
#include "Timers/Scheduler.h"

namespace kestrivalon {

void AppModel::installObservers()
{
    if (m_observersInstalled) {
        return;
    }
    m_observersInstalled = true;
    // Connected with the model as context: an event sent from another thread is queued to the
    // main thread, and nothing arrives once the model is gone.
    SystemEvents& events = m_services.systemEvents;
    connect(&events, &SystemEvents::systemWoke, this, &AppModel::handleWake);
    connect(&events, &SystemEvents::screensWoke, this, &AppModel::handleWake);
    connect(&events, &SystemEvents::timeZoneChanged, this, &AppModel::handleTimeChange);
    connect(&events, &SystemEvents::dayChanged, this, &AppModel::handleTimeChange);
    connect(&events, &SystemEvents::screensSlept, this, [this] { m_screensAsleep = true; });
    connect(&events, &SystemEvents::screenParametersChanged, this, &AppModel::screenParametersChanged);
    events.start();
}

void AppModel::handleWake()
{
    m_screensAsleep = false;
    const Date now = m_services.clock.now();
    recompute(now);
    processReminders(now);
    showUnseenReminder(now);
    showPendingFridayIfFree(now);
    showPendingQuestionIfIdle();
    scheduleMinuteTimer();
    Q_EMIT layoutChangeRequested(false);
}

// A new zone, a set clock or a new day. The zone is read afresh at every use (the clock's
// `currentTimeZone`), so there is no cached zone to reset first.
void AppModel::handleTimeChange()
{
    const Date now = m_services.clock.now();
    recompute(now);
    processReminders(now);
    showPendingQuestionIfIdle();
    scheduleMinuteTimer();
}

void AppModel::scheduleMinuteTimer()
{
    if (!m_minuteTimer) {
        m_minuteTimer = m_services.scheduler.makeTimer(this);
        connect(m_minuteTimer, &WallClockTimer::fired, this, &AppModel::minuteTick);
        // A set clock, or a resume, which the kernel reports the same way.
        connect(m_minuteTimer, &WallClockTimer::clockChanged, this, &AppModel::handleTimeChange);
    }
    const Date fireDate = PrayerClock::startOfNextMinute(m_services.clock.now()) + minuteTickDelay;
    m_minuteTimer->arm(fireDate, minuteTimerTolerance);
}

void AppModel::minuteTick()
{
    const Date now = m_services.clock.now();
    recompute(now);
    refreshCalendarOverlap(now);
    processReminders(now);
    showAfterCallIfNeeded();
    showPendingFridayIfFree(now);
    showPendingQuestionIfIdle();
    scheduleMinuteTimer();
}

void AppModel::scheduleReminderTimer(Date after)
{
    if (!m_reminderTimer) {
        m_reminderTimer = m_services.scheduler.makeTimer(this);
        connect(m_reminderTimer, &WallClockTimer::fired, this, &AppModel::reminderTick);
        // The minute timer handles the clock change as a whole; this one only needs its next
        // reminder worked out again.
        connect(m_reminderTimer, &WallClockTimer::clockChanged, this,
            [this] { scheduleReminderTimer(m_services.clock.now()); });
    }
    m_reminderTimer->cancel();
    const auto planner = makePlanner();
    if (!planner) {
        return;
    }
    const auto next = planner->nextReminder(after);
    if (!next) {
        return;
    }
    m_reminderTimer->arm(next->fireDate, reminderTimerTolerance);
}

void AppModel::reminderTick()
{
    const Date now = m_services.clock.now();
    recompute(now);
    processReminders(now);
    showPendingQuestionIfIdle();
}

} // namespace kestrivalon
