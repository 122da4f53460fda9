#pragma once

#include <optional>

#include "Timers/WallClockTimer.h"

class QSocketNotifier;

namespace kestrivalon {

// A wall-clock timer on a CLOCK_REALTIME timerfd armed at an absolute time with
// TFD_TIMER_CANCEL_ON_SET, watched by a QSocketNotifier on the main loop. The kernel fires it
// at resume when its time passed during a sleep, and fails the read with ECANCELED when the
// clock is set, which becomes `clockChanged`. Nothing polls.
class TimerFdTimer final : public WallClockTimer {
    Q_OBJECT

public:
    explicit TimerFdTimer(QObject* parent = nullptr);
    ~TimerFdTimer() override;

    TimerFdTimer(const TimerFdTimer&) = delete;
    TimerFdTimer& operator=(const TimerFdTimer&) = delete;

    void arm(Date fireDate, double tolerance) override;
    void cancel() override;
    std::optional<Date> fireDate() const override { return m_fireDate; }

private:
    void readExpiry();

    int m_descriptor = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::optional<Date> m_fireDate;
};

} // namespace kestrivalon
