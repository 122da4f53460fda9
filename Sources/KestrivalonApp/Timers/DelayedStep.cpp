#include "Timers/DelayedStep.h"

#include <algorithm>
#include <utility>

#include "Timers/Clock.h"
#include "Timers/Scheduler.h"

namespace kestrivalon {

DelayedStep::DelayedStep(Scheduler& scheduler, const Clock& clock, QObject* owner)
    : m_scheduler(scheduler)
    , m_clock(clock)
    , m_owner(owner)
{
}

DelayedStep::~DelayedStep()
{
    // The timer's handlers refer to this object, which may go before the owner deletes its
    // children.
    delete m_timer.data();
}

void DelayedStep::start(double delay, double tolerance, std::function<void()> step)
{
    if (!m_timer) {
        m_timer = m_scheduler.makeTimer(m_owner);
        QObject::connect(m_timer, &WallClockTimer::fired, m_timer, [this] { fire(); });
        QObject::connect(m_timer, &WallClockTimer::clockChanged, m_timer, [this] { clockChanged(); });
    }
    m_step = std::move(step);
    m_delay = delay;
    m_tolerance = tolerance;
    m_timer->arm(m_clock.now() + delay, tolerance);
}

void DelayedStep::cancel()
{
    m_step = nullptr;
    if (m_timer) {
        m_timer->cancel();
    }
}

std::optional<Date> DelayedStep::fireDate() const
{
    if (!m_step || !m_timer) {
        return std::nullopt;
    }
    return m_timer->fireDate();
}

void DelayedStep::fire()
{
    if (!m_step) {
        return;
    }
    // Taken out first: the step may start the next one.
    std::function<void()> step = std::exchange(m_step, nullptr);
    step();
}

void DelayedStep::clockChanged()
{
    const std::optional<Date> due = fireDate();
    if (!due) {
        return;
    }
    m_timer->arm(std::min(*due, m_clock.now() + m_delay), m_tolerance);
}

} // namespace kestrivalon
