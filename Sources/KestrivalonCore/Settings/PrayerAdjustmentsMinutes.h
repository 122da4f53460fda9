#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "Prayer/PrayerName.h"
#include "Support/Json.h"

namespace kestrivalon {

// Minutes added to each of the six times (negative is earlier). Any integer is kept as it
// is: no range is enforced here.
struct PrayerAdjustmentsMinutes {
    std::int64_t fajr = 0;
    std::int64_t sunrise = 0;
    std::int64_t dhuhr = 0;
    std::int64_t asr = 0;
    std::int64_t maghrib = 0;
    std::int64_t isha = 0;

    // The minutes of that time, sunrise included.
    std::int64_t& operator[](PrayerName name);
    std::int64_t operator[](PrayerName name) const;

    bool isZero() const;

    // All six keys, always.
    Json toJson() const;
    // A missing or null key is 0; a present value that is not an integer that fits makes the
    // whole object unreadable (DecodingError), as does a value that is not an object.
    static PrayerAdjustmentsMinutes fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const PrayerAdjustmentsMinutes&, const PrayerAdjustmentsMinutes&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::PrayerAdjustmentsMinutes> {
    std::size_t operator()(const kestrivalon::PrayerAdjustmentsMinutes& minutes) const noexcept
    {
        std::size_t seed = 0;
        for (auto name : kestrivalon::allCases<kestrivalon::PrayerName>()) {
            seed = seed * 31 + std::hash<std::int64_t>{}(minutes[name]);
        }
        return seed;
    }
};
