#pragma once

// Readable gtest output for the core's values.

#include <ostream>

#include "Prayer/DaySchedule.h"
#include "Prayer/LocalDay.h"
#include "Prayer/PrayerEvent.h"
#include "Support/Date.h"

namespace kestrivalon {

inline void PrintTo(const LocalDay& day, std::ostream* out)
{
    *out << day.description();
}

inline void PrintTo(Date date, std::ostream* out)
{
    *out << "Date(" << date.timeIntervalSinceReferenceDate() << ")";
}

inline void PrintTo(PrayerName name, std::ostream* out)
{
    *out << rawValue(name);
}

inline void PrintTo(const PrayerEvent& event, std::ostream* out)
{
    *out << rawValue(event.prayer) << '@' << event.day.description() << ' ';
    PrintTo(event.date, out);
}

} // namespace kestrivalon
