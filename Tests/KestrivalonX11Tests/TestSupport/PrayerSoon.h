#pragma once

#include <optional>

#include "Model/AppSettings.h"
#include "Support/Date.h"

namespace kestrivalon::testing {

// Settings whose place has its Dhuhr soon, and that Dhuhr.
struct PrayerSoon {
    AppSettings settings;
    Date dhuhr;
};

// The settings with a place on the equator whose Dhuhr comes between 45 and 105 seconds after
// `now`, in the zone of its own longitude, so that the prayer falls on the place's today; nothing
// when no such place is found.
std::optional<PrayerSoon> placeWithDhuhrSoon(Date now, AppSettings settings);

} // namespace kestrivalon::testing
