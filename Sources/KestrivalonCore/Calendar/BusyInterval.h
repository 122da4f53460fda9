#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Support/Date.h"

namespace kestrivalon {

// A busy event of the user's calendar. Nothing checks that it ends after it starts: the
// overlap test simply never takes an interval that does not.
struct BusyInterval {
    Date start;
    Date end;
    // As the calendar gives it; a missing title differs from an empty one.
    std::optional<std::string> title;

    friend bool operator==(const BusyInterval&, const BusyInterval&) = default;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::BusyInterval> {
    std::size_t operator()(const kestrivalon::BusyInterval& interval) const noexcept
    {
        std::size_t seed = std::hash<kestrivalon::Date>{}(interval.start);
        seed = seed * 31 + std::hash<kestrivalon::Date>{}(interval.end);
        return seed * 31 + std::hash<std::optional<std::string>>{}(interval.title);
    }
};
