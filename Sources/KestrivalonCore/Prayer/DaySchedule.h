#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "Prayer/LocalDay.h"
#include "Prayer/PrayerEvent.h"
#include "Prayer/PrayerName.h"
#include "Support/Date.h"
#include "Support/Json.h"

namespace kestrivalon {

// One day's six times. Built without checking their order: the calculator takes the
// library's times as they come, and a timetable day checks its own order first.
struct DaySchedule {
    // The day of the zone the schedule was made for: the key of the calculator's days.
    LocalDay day;
    Date fajr;
    Date sunrise;
    Date dhuhr;
    Date asr;
    Date maghrib;
    Date isha;
    // The day that names these prayers when it is not `day` (see
    // PrayerTimesCalculator::prayerDay). Not part of the stored form.
    std::optional<LocalDay> namedDay{};

    // The day each event is filed under: the tracker, the prayer question and the reminders'
    // ids key on it, so it belongs to the real prayers.
    LocalDay prayerDay() const { return namedDay.value_or(day); }
    Date time(PrayerName prayer) const;
    PrayerEvent event(PrayerName prayer) const;
    // The six events, sunrise included, sorted by PrayerEvent::chronological (stable, so
    // equal times keep the case order).
    std::array<PrayerEvent, 6> events() const;

    Json toJson() const;
    static DaySchedule fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const DaySchedule&, const DaySchedule&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::DaySchedule> {
    std::size_t operator()(const kestrivalon::DaySchedule& schedule) const noexcept
    {
        std::size_t seed = std::hash<kestrivalon::LocalDay>{}(schedule.day);
        seed = seed * 31 + std::hash<kestrivalon::LocalDay>{}(schedule.prayerDay());
        for (auto time : {schedule.fajr, schedule.sunrise, schedule.dhuhr, schedule.asr, schedule.maghrib, schedule.isha}) {
            seed = seed * 31 + std::hash<kestrivalon::Date>{}(time);
        }
        return seed;
    }
};
