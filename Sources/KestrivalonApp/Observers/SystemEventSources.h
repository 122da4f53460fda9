#pragma once

#include "Observers/SystemEvents.h"

namespace kestrivalon {

class Clock;
class Scheduler;
class DayChangeWatcher;

// The system events of a running desktop session: wake from logind on the system bus, the
// screen saver on the session bus, zone changes from /etc, local midnight on a wall-clock
// timer, and screens from Qt. Each source that is missing (no system bus in a container, no
// screen saver service) is simply silent.
class SystemEventSources final : public SystemEvents {
    Q_OBJECT

public:
    SystemEventSources(const Clock& clock, Scheduler& scheduler, QObject* parent = nullptr);

    void start() override;

private:
    const Clock& m_clock;
    Scheduler& m_scheduler;
    bool m_started = false;
};

} // namespace kestrivalon
