#pragma once

#include <map>
#include <optional>

#include "Prayer/DaySchedule.h"
#include "Prayer/LocalDay.h"
#include "Prayer/PrayerTimesCalculator.h"

namespace kestrivalon {

// The day schedules of one clock operation, so that a day looked at twice is computed once.
// It remembers a day without a schedule too. Made at the start of one call and dropped at its
// end; it refers to the calculator and must not outlive it.
class ScheduleCache {
public:
    explicit ScheduleCache(const PrayerTimesCalculator& calculator)
        : m_calculator(calculator)
    {
    }

    const PrayerTimesCalculator& calculator() const { return m_calculator; }

    const std::optional<DaySchedule>& schedule(LocalDay day);

private:
    const PrayerTimesCalculator& m_calculator;
    std::map<LocalDay, std::optional<DaySchedule>> m_storage;
};

} // namespace kestrivalon
