#pragma once

#include <array>
#include <vector>

#include "Prayer/PrayerEvent.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

class AppModel;

// The seven days of the week section, oldest first, ending on the week's today: the prayer day
// (so after midnight, while the previous day's Isha is current, that previous day), or without
// one the calendar day of the model's now in the location's zone.
namespace WeekGrid {

LocalDay today(const std::vector<PrayerEvent>& prayerDay, Date now, const TimeZone& zone);
std::array<LocalDay, 7> days(LocalDay today, int weekOffset);
// The model's week, `weekOffset` weeks back or ahead.
std::array<LocalDay, 7> days(const AppModel& model, int weekOffset = 0);
// The location's zone, or the system's without a location.
TimeZone timeZone(const AppModel& model);

} // namespace WeekGrid

} // namespace kestrivalon
