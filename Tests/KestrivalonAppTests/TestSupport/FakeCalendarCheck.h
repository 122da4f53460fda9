#pragma once

#include <functional>
#include <vector>

#include "System/CalendarCheck.h"

namespace kestrivalon {

// Calendars in memory. Access is answered in a later turn of the event loop, as the real check
// does; `changeEvents` replaces the events and emits `changed()`.
class FakeCalendarCheck final : public CalendarCheck {
public:
    bool isAvailable() const override { return available; }

    void requestAccess(std::function<void(bool granted)> completion) override
    {
        ++accessRequests;
        const bool answer = available && accessGranted;
        QMetaObject::invokeMethod(
            this, [completion = std::move(completion), answer] { completion(answer); }, Qt::QueuedConnection);
    }

    void startObserving() override { observing = true; }

    std::vector<BusyInterval> busyIntervals(Date from, Date to) override
    {
        askedRanges.emplace_back(from, to);
        std::vector<BusyInterval> result;
        if (!available || !accessGranted || !(from < to)) {
            return result;
        }
        for (const BusyInterval& event : events) {
            if (event.start < to && from < event.end) {
                result.push_back(event);
            }
        }
        return result;
    }

    void changeEvents(std::vector<BusyInterval> newEvents)
    {
        events = std::move(newEvents);
        Q_EMIT changed();
    }

    bool available = true;
    bool accessGranted = true;
    bool observing = false;
    int accessRequests = 0;
    std::vector<BusyInterval> events;
    std::vector<std::pair<Date, Date>> askedRanges;
};

} // namespace kestrivalon
