#pragma once

#include "Support/Date.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

// The wall clock and the system's time zone, as the application reads them. Everything that
// needs "now" asks this, so tests can set the time.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Date now() const = 0;
    // The system's zone as it is at this moment (read afresh: the user may change it while the
    // application runs).
    virtual TimeZone currentTimeZone() const = 0;

protected:
    Clock() = default;
    Clock(const Clock&) = default;
    Clock& operator=(const Clock&) = default;
};

// CLOCK_REALTIME and TimeZone::current().
class SystemClock final : public Clock {
public:
    Date now() const override;
    TimeZone currentTimeZone() const override;
};

} // namespace kestrivalon
