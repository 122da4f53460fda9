#pragma once

#include <optional>

#include <QObject>

#include "Support/Date.h"

namespace kestrivalon {

// A one-shot timer at a wall-clock instant. Unlike a QTimer, which counts on the monotonic
// clock (stopped while the machine sleeps) and may fire early, it fires when the wall clock
// reaches the instant: at once when that has already passed, at resume after a sleep that
// went past it. When the wall clock is set (by hand, by time synchronisation, or at resume)
// it reports `clockChanged` so that its owner works out its instants again and re-arms.
// Main thread only; signals arrive on the main thread.
class WallClockTimer : public QObject {
    Q_OBJECT

public:
    // Replaces any instant armed before. `tolerance` is how late the owner allows it to fire;
    // the real timer fires within microseconds, so it only records it.
    virtual void arm(Date fireDate, double tolerance) = 0;
    virtual void cancel() = 0;
    // The armed instant; nothing once fired or cancelled.
    virtual std::optional<Date> fireDate() const = 0;

Q_SIGNALS:
    void fired();
    // The wall clock jumped. The timer stays armed at the same instant.
    void clockChanged();

protected:
    explicit WallClockTimer(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace kestrivalon
