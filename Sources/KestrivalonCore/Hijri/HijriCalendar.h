#pragma once

#include <cstdint>
#include <optional>

#include "Hijri/HijriDate.h"
#include "Support/ClosedRange.h"
#include "Support/Date.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

// The user's two Hijri settings and the one way an instant becomes a Hijri date: a day
// offset that follows a local moon sighting, and whether the Hijri day begins at Maghrib.
class HijriCalendar {
public:
    static constexpr ClosedRange<std::int64_t> offsetRange{-2, 2};

    // Clamps the offset into offsetRange.
    HijriCalendar(std::int64_t dayOffset, bool changesAtMaghrib);

    std::int64_t dayOffset() const { return m_dayOffset; }
    void setDayOffset(std::int64_t offset) { m_dayOffset = offsetRange.clamped(offset); }
    bool changesAtMaghrib() const { return m_changesAtMaghrib; }
    void setChangesAtMaghrib(bool value) { m_changesAtMaghrib = value; }

    // The Umm al-Qura date of the instant's calendar day in the zone, moved by the offset and,
    // from `maghrib` on (when the switch is on and a Maghrib is given), by one more day. The
    // offset moves the Gregorian day before conversion, so the calendar keeps its own month
    // lengths. Never fails.
    HijriDate date(Date instant, const TimeZone& timeZone, std::optional<Date> maghrib) const;

    friend bool operator==(const HijriCalendar&, const HijriCalendar&) = default;

private:
    std::int64_t m_dayOffset;
    bool m_changesAtMaghrib;
};

} // namespace kestrivalon
