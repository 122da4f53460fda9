#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <QPointer>

#include <gtest/gtest.h>

#include "Timers/Clock.h"
#include "Timers/Scheduler.h"

namespace kestrivalon {

// A clock that reads whatever the test sets.
class FakeClock final : public Clock {
public:
    explicit FakeClock(Date start = Date(0), TimeZone systemZone = TimeZone::utc())
        : current(start)
        , zone(std::move(systemZone))
    {
    }

    Date now() const override { return current; }
    TimeZone currentTimeZone() const override { return zone; }

    Date current;
    TimeZone zone;
};

class FakeTimer final : public WallClockTimer {
public:
    explicit FakeTimer(QObject* parent)
        : WallClockTimer(parent)
    {
    }

    void arm(Date fireDate, double tolerance) override
    {
        m_fireDate = fireDate;
        m_tolerance = tolerance;
        ++arms;
    }
    void cancel() override { m_fireDate.reset(); }
    std::optional<Date> fireDate() const override { return m_fireDate; }
    double tolerance() const { return m_tolerance; }

    void fire()
    {
        m_fireDate.reset();
        Q_EMIT fired();
    }

    int arms = 0;

private:
    std::optional<Date> m_fireDate;
    double m_tolerance = 0;
};

// Timers on a fake clock: time passes only when the test says so, and each timer fires at its
// instant on the way, as the wall-clock timer does.
class FakeScheduler final : public Scheduler {
public:
    explicit FakeScheduler(FakeClock& clock)
        : m_clock(clock)
    {
    }

    WallClockTimer* makeTimer(QObject* parent) override
    {
        auto* timer = new FakeTimer(parent);
        m_timers.emplace_back(timer);
        return timer;
    }

    // Every timer made and still alive, in the order made.
    std::vector<FakeTimer*> timers() const
    {
        std::vector<FakeTimer*> alive;
        for (const auto& timer : m_timers) {
            if (timer) {
                alive.push_back(timer.data());
            }
        }
        return alive;
    }

    // Moves the clock on to `until`, firing each armed timer at its instant, earliest first; a
    // timer armed in the past fires at once. What a firing arms within the span fires too.
    void advanceTo(Date until)
    {
        for (int firings = 0;; ++firings) {
            ASSERT_LT(firings, 1'000'000) << "timers keep re-arming at the same instant";
            FakeTimer* next = nullptr;
            for (FakeTimer* timer : timers()) {
                if (timer->fireDate() && *timer->fireDate() <= until
                    && (!next || *timer->fireDate() < *next->fireDate())) {
                    next = timer;
                }
            }
            if (!next) {
                break;
            }
            m_clock.current = std::max(m_clock.current, *next->fireDate());
            next->fire();
            if (afterEachFiring) {
                afterEachFiring();
            }
        }
        m_clock.current = std::max(m_clock.current, until);
    }

    void advance(double seconds) { advanceTo(m_clock.current + seconds); }

    // Runs after every firing of advanceTo, before the next timer is looked for.
    std::function<void()> afterEachFiring;

    // The wall clock jumps without time passing in between: set by hand, or read at resume
    // after a sleep. Like the kernel, every armed timer reports the change and stays armed
    // (an instant that passed in the jump does not fire by itself).
    void setClock(Date to)
    {
        m_clock.current = to;
        for (FakeTimer* timer : timers()) {
            if (timer->fireDate()) {
                Q_EMIT timer->clockChanged();
            }
        }
    }

private:
    FakeClock& m_clock;
    std::vector<QPointer<FakeTimer>> m_timers;
};

} // namespace kestrivalon
