#pragma once

#include <QObject>

namespace kestrivalon {

class Clock;
class Scheduler;
class WallClockTimer;

// Local midnight in the system's zone, on a wall-clock timer. It re-arms itself after each
// midnight and after a clock change; a zone change calls `rearm()`.
class DayChangeWatcher : public QObject {
    Q_OBJECT

public:
    DayChangeWatcher(const Clock& clock, Scheduler& scheduler, QObject* parent = nullptr);

    // Arms the timer at the next local midnight.
    void rearm();

Q_SIGNALS:
    void dayChanged();

private:
    const Clock& m_clock;
    WallClockTimer* m_timer;
};

} // namespace kestrivalon
