#pragma once

#include <cstddef>
#include <functional>

#include "Prayer/LocalDay.h"
#include "Prayer/PrayerName.h"
#include "Support/Date.h"
#include "Support/Json.h"

namespace kestrivalon {

// One of the six times on one calendar day. `day` is the day the prayer is filed under (its
// schedule's `prayerDay()`), which need not be the day of the instant in some other zone.
struct PrayerEvent {
    PrayerName prayer = PrayerName::fajr;
    Date date;
    LocalDay day;

    // The system's ordering of events: the earlier instant, then the earlier day, then the
    // earlier prayer.
    static bool chronological(const PrayerEvent& lhs, const PrayerEvent& rhs);

    Json toJson() const;
    static PrayerEvent fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const PrayerEvent&, const PrayerEvent&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::PrayerEvent> {
    std::size_t operator()(const kestrivalon::PrayerEvent& event) const noexcept
    {
        std::size_t seed = std::hash<int>{}(static_cast<int>(event.prayer));
        seed = seed * 31 + std::hash<kestrivalon::Date>{}(event.date);
        return seed * 31 + std::hash<kestrivalon::LocalDay>{}(event.day);
    }
};
