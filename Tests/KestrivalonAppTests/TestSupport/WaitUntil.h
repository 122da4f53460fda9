#pragma once

#include <QDeadlineTimer>
#include <QTest>

#include <chrono>

namespace kestrivalon {

// Runs the event loop until the condition holds or the time is up; whether it came to hold.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    const QDeadlineTimer deadline(timeout);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}

} // namespace kestrivalon
