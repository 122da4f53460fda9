#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>

#include "Prayer/DaySchedule.h"
#include "Prayer/LocalDay.h"
#include "Prayer/PrayerName.h"
#include "Support/Date.h"
#include "Support/Json.h"
#include "Support/TimeZone.h"
#include "Timetable/ClockTime.h"

namespace kestrivalon {

// One row of a mosque's timetable: when each prayer begins and, where the mosque gives
// it, when its congregation (iqamah) stands. The row enforces no order among its times;
// `schedule` refuses a row whose times do not rise.
struct MosqueDay {
    ClockTime fajr;
    std::optional<ClockTime> sunrise;
    ClockTime dhuhr;
    ClockTime asr;
    ClockTime maghrib;
    ClockTime isha;
    std::optional<ClockTime> fajrIqamah;
    std::optional<ClockTime> dhuhrIqamah;
    std::optional<ClockTime> asrIqamah;
    std::optional<ClockTime> maghribIqamah;
    std::optional<ClockTime> ishaIqamah;

    // The iqamah table fills the five iqamah fields; an entry for sunrise is ignored.
    MosqueDay(ClockTime fajrTime, std::optional<ClockTime> sunriseTime, ClockTime dhuhrTime, ClockTime asrTime,
        ClockTime maghribTime, ClockTime ishaTime, const std::map<PrayerName, ClockTime>& iqamahTimes);

    // The five prayers always begin; sunrise only when the row gives it.
    std::optional<ClockTime> begins(PrayerName prayer) const;
    // Absent when the row has none, and always for sunrise.
    std::optional<ClockTime> iqamah(PrayerName prayer) const;

    // The row as that day's schedule in the zone; the fallback stands in for a missing
    // sunrise. Nothing when a time cannot be placed on the day, when there is no sunrise
    // at all, or when the six times do not rise strictly: the caller then calculates the day.
    std::optional<DaySchedule> schedule(LocalDay day, const TimeZone& timeZone, std::optional<Date> fallbackSunrise) const;

    // The five begin times are always written; sunrise and the iqamah times only when present.
    Json toJson() const;
    // Strict: a missing or invalid begin time, or an invalid optional time, fails the row.
    static MosqueDay fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const MosqueDay&, const MosqueDay&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::MosqueDay> {
    std::size_t operator()(const kestrivalon::MosqueDay& row) const noexcept
    {
        // An absent time hashes apart from every minute of the day.
        const auto code = [](std::optional<kestrivalon::ClockTime> time) {
            return time ? static_cast<std::size_t>(time->minutes()) : std::size_t{1440};
        };
        std::size_t seed = 0;
        for (auto time : {std::optional(row.fajr), row.sunrise, std::optional(row.dhuhr), std::optional(row.asr),
                 std::optional(row.maghrib), std::optional(row.isha), row.fajrIqamah, row.dhuhrIqamah, row.asrIqamah,
                 row.maghribIqamah, row.ishaIqamah}) {
            seed = seed * 1459 + code(time);
        }
        return seed;
    }
};
