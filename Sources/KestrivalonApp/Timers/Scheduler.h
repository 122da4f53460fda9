#pragma once

#include <memory>

#include "Timers/WallClockTimer.h"

namespace kestrivalon {

// Makes wall-clock timers. The application's is backed by timerfd; tests use one driven by a
// fake clock.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    // A new, unarmed timer owned by `parent` (when given), so it dies with its owner.
    virtual WallClockTimer* makeTimer(QObject* parent) = 0;

protected:
    Scheduler() = default;
    Scheduler(const Scheduler&) = default;
    Scheduler& operator=(const Scheduler&) = default;
};

// Timers on a CLOCK_REALTIME timerfd.
class SystemScheduler final : public Scheduler {
public:
    WallClockTimer* makeTimer(QObject* parent) override;
};

} // namespace kestrivalon
