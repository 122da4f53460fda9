#pragma once

#include "Support/Date.h"

namespace kestrivalon {

// What a Ramadan day counts down to at one instant. Not stored.
struct RamadanCountdown {
    enum class Target {
        // Maghrib.
        iftar,
        // Imsak, the end of suhoor.
        suhoorEnds,
    };

    Target target = Target::iftar;
    // The instant of the target.
    Date date;
    // The instant the countdown was computed for.
    Date now;

    // Seconds from `now` to `date`; 0, never negative, once `date` has passed.
    double timeLeft() const;

    friend bool operator==(const RamadanCountdown&, const RamadanCountdown&) = default;
};

} // namespace kestrivalon
