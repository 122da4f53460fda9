#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "Prayer/PrayerName.h"
#include "Support/RawValue.h"

namespace kestrivalon {

// The three Friday notes. A Friday reminder stores no moment of its own: it is filed under
// the moment's prayer, and the moment is read back from that prayer.
enum class FridayMoment { morning, beforeJumuah, lastHour };

template <>
struct RawValues<FridayMoment> {
    static constexpr std::array cases{
        std::pair{FridayMoment::morning, std::string_view("morning")},
        std::pair{FridayMoment::beforeJumuah, std::string_view("beforeJumuah")},
        std::pair{FridayMoment::lastHour, std::string_view("lastHour")},
    };
};

// The prayer a Friday note of this moment is filed under.
constexpr PrayerName prayerOf(FridayMoment moment)
{
    switch (moment) {
    case FridayMoment::morning: return PrayerName::fajr;
    case FridayMoment::beforeJumuah: return PrayerName::dhuhr;
    case FridayMoment::lastHour: return PrayerName::maghrib;
    }
    return PrayerName::fajr;
}

// The moment filed under the prayer; nothing for sunrise, Asr and Isha.
constexpr std::optional<FridayMoment> fridayMoment(PrayerName prayer)
{
    for (const auto moment : allCases<FridayMoment>()) {
        if (prayerOf(moment) == prayer) {
            return moment;
        }
    }
    return std::nullopt;
}

} // namespace kestrivalon
