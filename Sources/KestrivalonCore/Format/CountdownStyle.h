#pragma once

namespace kestrivalon {

// How a countdown is written: compact for the notch's ears ("1h 5m"), spoken for sentences
// and accessibility ("1 hour 5 minutes").
enum class CountdownStyle { compact, spoken };

} // namespace kestrivalon
