#include "Timers/TimerFdTimer.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <sys/timerfd.h>
#include <unistd.h>

#include <QLoggingCategory>
#include <QSocketNotifier>

#include "Timers/Scheduler.h"

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcTimers, "kestrivalon.timers")

// The absolute expiry for timerfd. A zero it_value would disarm the timer, so an instant at or
// before the Unix epoch becomes its first nanosecond: it has passed either way.
itimerspec expiryAt(Date fireDate)
{
    const double unixSeconds = fireDate.unixSeconds();
    itimerspec expiry{};
    if (!(unixSeconds > 0)) {
        expiry.it_value.tv_nsec = 1;
        return expiry;
    }
    double whole = std::floor(unixSeconds);
    auto nanoseconds = static_cast<long>(std::llround((unixSeconds - whole) * 1e9));
    if (nanoseconds >= 1'000'000'000L) {
        whole += 1;
        nanoseconds -= 1'000'000'000L;
    }
    expiry.it_value.tv_sec = static_cast<time_t>(whole);
    expiry.it_value.tv_nsec = nanoseconds;
    return expiry;
}

} // namespace

WallClockTimer* SystemScheduler::makeTimer(QObject* parent)
{
    return new TimerFdTimer(parent);
}

TimerFdTimer::TimerFdTimer(QObject* parent)
    : WallClockTimer(parent)
    , m_descriptor(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_descriptor < 0) {
        qCWarning(lcTimers) << "Could not create a wall-clock timer:" << std::strerror(errno);
        return;
    }
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TimerFdTimer::readExpiry);
}

TimerFdTimer::~TimerFdTimer()
{
    delete m_notifier;
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

void TimerFdTimer::arm(Date fireDate, double /*tolerance*/)
{
    if (m_descriptor < 0) {
        return;
    }
    if (!fireDate.isFinite()) {
        qCWarning(lcTimers) << "Refused to arm a wall-clock timer at an instant that is not a number.";
        cancel();
        return;
    }
    const itimerspec expiry = expiryAt(fireDate);
    if (timerfd_settime(m_descriptor, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) != 0) {
        qCWarning(lcTimers) << "Could not arm a wall-clock timer:" << std::strerror(errno);
        m_fireDate.reset();
        return;
    }
    m_fireDate = fireDate;
}

void TimerFdTimer::cancel()
{
    m_fireDate.reset();
    if (m_descriptor < 0) {
        return;
    }
    const itimerspec disarmed{};
    timerfd_settime(m_descriptor, 0, &disarmed, nullptr);
}

void TimerFdTimer::readExpiry()
{
    std::uint64_t expirations = 0;
    const ssize_t count = ::read(m_descriptor, &expirations, sizeof expirations);
    if (count == static_cast<ssize_t>(sizeof expirations)) {
        m_fireDate.reset();
        Q_EMIT fired();
        return;
    }
    if (count < 0 && errno == ECANCELED) {
        Q_EMIT clockChanged();
    }
    // EAGAIN: re-armed between the notification and the read; nothing is due.
}

} // namespace kestrivalon
