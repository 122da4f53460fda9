#pragma once

#include <string>

#include "Format/CountdownStyle.h"

namespace kestrivalon {

// The English text of the time left until an event.
class CountdownFormatter {
public:
    CountdownFormatter() = delete;

    // Longer intervals read as this many seconds (166666h 40m).
    static constexpr double longestInterval = 600'000'000.0;

    // "now" for no time left (or not a number), "<1m" / "less than a minute" under a minute,
    // otherwise whole minutes rounded up ("1h 5m" / "1 hour 5 minutes"). Hours are never
    // gathered into days, and intervals beyond `longestInterval` read as that many.
    static std::string string(double interval, CountdownStyle style);

    // The whole minutes left, a partial minute counting as a whole one: 61 s is 2 minutes.
    // For intervals of at least a minute; the translated countdowns share this arithmetic.
    static long long wholeMinutes(double interval);
};

} // namespace kestrivalon
