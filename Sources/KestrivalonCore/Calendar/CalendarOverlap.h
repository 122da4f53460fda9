#pragma once

#include <span>
#include <vector>

#include "Calendar/BusyInterval.h"
#include "Calendar/PrayerOverlap.h"
#include "Prayer/PrayerEvent.h"
#include "Support/Date.h"

namespace kestrivalon::CalendarOverlap {

// The first quarter hour of a prayer's time: the span a busy event must not fall into. The
// same span after a prayer's instant decides whether the prayer still counts at `now`.
inline constexpr double prayerWindow = 900.0;

// For each prayer (sunrise never) whose window has not yet ended at `now`, the busy interval
// that overlaps its window and starts earliest; the first listed wins a tie. Touching is not
// overlapping, and an interval that does not end after it starts never matches. The result
// holds at most one entry per prayer, in the order of the prayers' instants.
std::vector<PrayerOverlap> overlaps(std::span<const BusyInterval> busy, std::span<const PrayerEvent> prayers, Date now);

} // namespace kestrivalon::CalendarOverlap
