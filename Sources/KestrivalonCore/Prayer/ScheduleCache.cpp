/*
 * Looks a day up in the map and asks the calculator only on a miss.
 */
#include "Prayer/ScheduleCache.h"

namespace kestrivalon {

const std::optional<DaySchedule>& ScheduleCache::schedule(LocalDay day)
{
    auto found = m_storage.find(day);
    if (found == m_storage.end()) {
        found = m_storage.emplace(day, m_calculator.schedule(day)).first;
    }
    // Adding later days leaves this reference valid, because a std::map insertion moves no
    // element.
    return found->second;
}

} // namespace kestrivalon
