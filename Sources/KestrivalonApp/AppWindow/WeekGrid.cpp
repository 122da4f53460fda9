/*
 * Works out which seven days the week shows, from the model's prayer day, its now and its zone.
 */
#include "AppWindow/WeekGrid.h"

#include "Model/AppModel.h"

namespace kestrivalon {

LocalDay WeekGrid::today(const std::vector<PrayerEvent>& prayerDay, Date now, const TimeZone& zone)
{
    return prayerDay.empty() ? LocalDay::containing(now, zone) : prayerDay.front().day;
}

std::array<LocalDay, 7> WeekGrid::days(LocalDay today, int weekOffset)
{
    const LocalDay end = today.adding(7 * weekOffset);
    std::array<LocalDay, 7> result;
    for (int index = 0; index < 7; ++index) {
        // Index 6 adds 0 and is the end day; index 0 adds -6 and is the oldest. An offset of -1
        // moves the end back 7 days, so adjoining weeks neither overlap nor leave a gap.
        result[static_cast<std::size_t>(index)] = end.adding(index - 6);
    }
    return result;
}

TimeZone WeekGrid::timeZone(const AppModel& model)
{
    const auto& location = model.settings().location;
    return location ? location->timeZone() : TimeZone::current();
}

std::array<LocalDay, 7> WeekGrid::days(const AppModel& model, int weekOffset)
{
    return days(today(model.prayerDay(), model.now(), timeZone(model)), weekOffset);
}

} // namespace kestrivalon
