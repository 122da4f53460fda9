#pragma once

#include <functional>
#include <optional>

#include <QPointer>

#include "Support/Date.h"
#include "Timers/WallClockTimer.h"

class QObject;

namespace kestrivalon {

class Clock;
class Scheduler;

// One pending delayed step of an owner (a hover open, a self-dismissal, a snooze, a fade step),
// on a wall-clock timer of the owner's scheduler, so that every delay of the application model
// runs on the one clock its tests move. At most one step is pending: starting another replaces
// it, cancelling drops it, and a step never runs after its owner is gone (the timer is the
// owner's child). The timer is made on the first start.
//
// When the wall clock is set, a step whose instant has passed runs at once (as after a sleep);
// otherwise it waits at most its delay from the change, so a clock set back never stretches a
// 0.3 s delay into an hour. Main thread only.
class DelayedStep {
public:
    DelayedStep(Scheduler& scheduler, const Clock& clock, QObject* owner);
    ~DelayedStep();

    DelayedStep(const DelayedStep&) = delete;
    DelayedStep& operator=(const DelayedStep&) = delete;

    // Runs `step` `delay` seconds from now, replacing a pending one. `tolerance` is how late it
    // may come.
    void start(double delay, double tolerance, std::function<void()> step);
    void cancel();
    bool isPending() const { return static_cast<bool>(m_step); }
    // The instant the pending step is due; nothing when none is pending.
    std::optional<Date> fireDate() const;

private:
    void fire();
    void clockChanged();

    Scheduler& m_scheduler;
    const Clock& m_clock;
    QObject* m_owner;
    QPointer<WallClockTimer> m_timer;
    std::function<void()> m_step;
    double m_delay = 0;
    double m_tolerance = 0;
};

} // namespace kestrivalon
