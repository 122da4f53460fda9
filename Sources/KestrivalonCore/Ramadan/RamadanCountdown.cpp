/*
 * Stops the difference at zero: a target 5 seconds past gives 0.0, not -5.0.
 */
#include "Ramadan/RamadanCountdown.h"

#include <algorithm>

namespace kestrivalon {

double RamadanCountdown::timeLeft() const
{
    return std::max(date - now, 0.0);
}

} // namespace kestrivalon
