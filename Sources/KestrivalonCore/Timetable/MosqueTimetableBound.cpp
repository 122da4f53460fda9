/*
 * Bounds a timetable by picking one window of neighbouring rows in its day-ordered map.
 */
#include "Timetable/MosqueTimetableBound.h"

#include <iterator>

namespace kestrivalon {

MosqueTimetable keepingAtMost(const MosqueTimetable& timetable, std::size_t count, LocalDay from)
{
    if (timetable.days.size() <= count) {
        return timetable;
    }
    auto first = timetable.days.lower_bound(from);
    if (static_cast<std::size_t>(std::distance(first, timetable.days.end())) < count) {
        // More than `count` rows exist here, so stepping back stays in range: of 10 rows with
        // count 4, the seventh comes first.
        first = std::prev(timetable.days.end(), static_cast<std::ptrdiff_t>(count));
    }
    MosqueTimetable kept = timetable;
    kept.days = std::map<LocalDay, MosqueDay>(first, std::next(first, static_cast<std::ptrdiff_t>(count)));
    return kept;
}

} // namespace kestrivalon
