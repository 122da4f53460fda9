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

// The Evolution Data Server side of the calendar check: a thread of its own running its own GLib
// main context and loop, so that no D-Bus call of libecal ever waits on the application's main
// thread. It connects to the source registry, opens every enabled calendar, watches each through a
// live view and re-reads the wanted span whenever anything changes.
//
// The callbacks run on the worker thread; the owner hands their values to its own thread.
class EdsCalendarWorker {
public:
    struct Callbacks {
        // Whether the source registry answered (no Evolution Data Server: false).
        std::function<void(bool reachable)> accessDecided;
        std::function<void(CalendarSnapshot snapshot)> snapshotRead;
    };

    explicit EdsCalendarWorker(Callbacks callbacks);
    // Cancels what is under way and waits for the thread to end; no callback runs afterwards.
    ~EdsCalendarWorker();

    EdsCalendarWorker(const EdsCalendarWorker&) = delete;
    EdsCalendarWorker& operator=(const EdsCalendarWorker&) = delete;

    // Connects to the registry, or tries again after a failure; a live connection is kept and
    // reported again.
    void connect();
    // Reads the span now and after every change from then on.
    void watch(Date from, Date to);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace kestrivalon
