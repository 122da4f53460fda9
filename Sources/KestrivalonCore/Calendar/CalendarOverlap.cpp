#include "Calendar/CalendarOverlap.h"

#include <algorithm>
#include <iterator>

namespace kestrivalon::CalendarOverlap {

namespace {

// Strict on both edges, so an event that ends exactly when the prayer begins, or begins
// exactly when the window closes, is not a conflict.
bool overlapsWindow(const BusyInterval& interval, Date windowStart, Date windowEnd)
{
    return interval.start < windowEnd && interval.end > windowStart && interval.end > interval.start;
}

} // namespace

std::vector<PrayerOverlap> overlaps(std::span<const BusyInterval> busy, std::span<const PrayerEvent> prayers, Date now)
{
    std::vector<PrayerEvent> examined;
    std::ranges::copy_if(prayers, std::back_inserter(examined), [now](const PrayerEvent& event) {
        return isPrayer(event.prayer) && event.date + prayerWindow > now;
    });
    std::ranges::stable_sort(examined, std::ranges::less{}, &PrayerEvent::date);

    std::vector<PrayerOverlap> result;
    for (const PrayerEvent& event : examined) {
        const Date windowEnd = event.date + prayerWindow;
        const BusyInterval* chosen = nullptr;
        for (const BusyInterval& interval : busy) {
            if (overlapsWindow(interval, event.date, windowEnd) && (chosen == nullptr || interval.start < chosen->start)) {
                chosen = &interval;
            }
        }
        if (chosen != nullptr) {
            result.push_back(PrayerOverlap{event, *chosen});
        }
    }
    return result;
}

} // namespace kestrivalon::CalendarOverlap
