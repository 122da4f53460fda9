#pragma once

#include <string>

#include "Format/CountdownStyle.h"

namespace kestrivalon {

// The English text of the time left until an event.
class CountdownFormatter {
public:
    CountdownFormatter() = delete;

    // "now" for no time left (or not a number), "<1m" / "less than a minute" under a minute,
    // otherwise whole minutes rounded up ("1h 5m" / "1 hour 5 minutes"). Hours are never
    // gathered into days, and intervals beyond 600,000,000 s read as that many.
    static std::string string(double interval, CountdownStyle style);
};

} // namespace kestrivalon
