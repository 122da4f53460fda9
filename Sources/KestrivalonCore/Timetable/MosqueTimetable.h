#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Prayer/LocalDay.h"
#include "Support/Json.h"
#include "Timetable/ClockTime.h"
#include "Timetable/MosqueDay.h"

namespace kestrivalon {

// An imported mosque timetable: one row per calendar day it covers (not necessarily
// contiguous) and the Friday congregation times. It says nothing about days it does not hold.
struct MosqueTimetable {
    std::string name;
    std::map<LocalDay, MosqueDay> days;
    // Ascending when built by the constructor or read from JSON; a direct assignment
    // stores the list as given.
    std::vector<ClockTime> jumuah;

    // Sorts the Friday times ascending (stable; equal times all stay).
    MosqueTimetable(std::string timetableName, std::map<LocalDay, MosqueDay> rows, std::vector<ClockTime> jumuahTimes);

    std::optional<LocalDay> firstDay() const;
    std::optional<LocalDay> lastDay() const;
    bool covers(LocalDay day) const;

    // {"name", "days": [{"day", "times"}, ...] in ascending day order, "jumuah"}: all three
    // keys always written.
    Json toJson() const;
    // Lenient: each key on its own. A missing or unreadable name reads "Mosque"; one bad
    // entry of "days" (or of "jumuah") drops the whole list. Fails only on a non-object.
    static MosqueTimetable fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const MosqueTimetable&, const MosqueTimetable&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::MosqueTimetable> {
    std::size_t operator()(const kestrivalon::MosqueTimetable& timetable) const noexcept
    {
        std::size_t seed = std::hash<std::string>{}(timetable.name);
        for (const auto& [day, row] : timetable.days) {
            seed = seed * 31 + std::hash<kestrivalon::LocalDay>{}(day);
            seed = seed * 31 + std::hash<kestrivalon::MosqueDay>{}(row);
        }
        for (auto time : timetable.jumuah) {
            seed = seed * 31 + std::hash<kestrivalon::ClockTime>{}(time);
        }
        return seed;
    }
};
