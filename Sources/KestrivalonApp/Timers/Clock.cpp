#include "Timers/Clock.h"

#include <time.h>

namespace kestrivalon {

Date SystemClock::now() const
{
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return Date::fromUnixSeconds(static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9);
}

TimeZone SystemClock::currentTimeZone() const
{
    return TimeZone::current();
}

} // namespace kestrivalon
