#pragma once

#include <cstddef>
#include <functional>

#include "Calendar/BusyInterval.h"
#include "Prayer/PrayerEvent.h"

namespace kestrivalon {

// A prayer whose first quarter hour is taken by a busy interval, with the interval chosen for it.
struct PrayerOverlap {
    PrayerEvent prayer;
    BusyInterval busy;

    friend bool operator==(const PrayerOverlap&, const PrayerOverlap&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::PrayerOverlap> {
    std::size_t operator()(const kestrivalon::PrayerOverlap& overlap) const noexcept
    {
        return std::hash<kestrivalon::PrayerEvent>{}(overlap.prayer) * 31
            + std::hash<kestrivalon::BusyInterval>{}(overlap.busy);
    }
};
