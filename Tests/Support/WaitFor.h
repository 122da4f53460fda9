#pragma once

#include <chrono>
#include <functional>

#include <QDeadlineTimer>
#include <QTest>

namespace kestrivalon::testing {

// Lets the event loop run until the condition holds or the time is up; whether it held.
inline bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}

} // namespace kestrivalon::testing
