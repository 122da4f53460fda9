#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Calendar/BusyInterval.h"
#include "Support/Date.h"

namespace kestrivalon {

// The busy events of a span, as read from the calendars at one moment.
struct CalendarSnapshot {
    Date from;
    Date to;
    std::vector<BusyInterval> intervals;

    friend bool operator==(const CalendarSnapshot&, const CalendarSnapshot&) = default;
};

// The reading side of the calendar check, in the calendar module (the calendar libraries are
// loaded with it, when the calendar is first used): a thread of its own running its own GLib main
// context and loop, so that no D-Bus call of the calendar library ever waits on the application's
// main thread. It connects to the source registry of Evolution Data Server, opens every enabled
// calendar, watches each through a live view and re-reads the wanted span whenever anything
// changes.
//
// The callbacks run on the worker thread; the owner hands their values to its own thread. Only
// this header is shared with the module, so it holds nothing but the interface.
class CalendarWorker {
public:
    struct Callbacks {
        // Whether the source registry answered (no Evolution Data Server: false).
        std::function<void(bool reachable)> accessDecided;
        std::function<void(CalendarSnapshot snapshot)> snapshotRead;
    };

    // Cancels what is under way and waits for the thread to end; no callback runs afterwards.
    virtual ~CalendarWorker() = default;

    // Connects to the registry, or tries again after a failure; a live connection is kept and
    // reported again.
    virtual void connect() = 0;
    // Reads the span now and after every change from then on.
    virtual void watch(Date from, Date to) = 0;
};

// The calendar module's entry point, named `calendarWorkerEntry`.
using MakeCalendarWorker = std::unique_ptr<CalendarWorker>(CalendarWorker::Callbacks callbacks);
inline constexpr const char* calendarWorkerEntry = "kestrivalonMakeCalendarWorker";

} // namespace kestrivalon
