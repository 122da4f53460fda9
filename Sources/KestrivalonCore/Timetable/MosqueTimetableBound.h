#pragma once

#include <cstddef>

#include "Prayer/LocalDay.h"
#include "Timetable/MosqueTimetable.h"

namespace kestrivalon {

// The most days a mosque timetable may hold: ten years of 366 days. Mosques publish a year, or a
// few, at a time, and the whole timetable is encoded and written again with every settings save.
// The import refuses more, and a stored timetable with more is cut when it is read.
inline constexpr std::size_t maximumTimetableDays = 3660;

// The timetable with at most `count` of its days: the run of consecutive rows that begins with
// the first row on or after `from` (the rows to come are what the times are read from), moved
// back to earlier rows when fewer than `count` follow it. The name and the Friday times stay.
MosqueTimetable keepingAtMost(const MosqueTimetable& timetable, std::size_t count, LocalDay from);

} // namespace kestrivalon
