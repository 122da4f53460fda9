/*
 * Checks which calendar intervals collide with the window that starts at a prayer time. The cases
 * fix that window at 15 minutes, with its start included and its end left out. Times come from one
 * helper that counts from midnight UTC of a fixed day, which keeps the results free of the
 * machine's clock and time zone. The current time is passed in as the last argument and decides
 * which prayers still count. The printers at the top make failed comparisons readable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "Calendar/CalendarOverlap.h"
#include "CorePrinters.h"
#include "Prayer/DaySchedule.h"
#include "Support/Calendar.h"

using namespace kestrivalon;

namespace kestrivalon {

// GoogleTest finds PrintTo by the namespace of the argument's type, so these overloads must stay
// in the namespace of the types they print.
inline void PrintTo(const BusyInterval& interval, std::ostream* out)
{
    *out << "busy " << interval.title.value_or("<no title>") << ' ';
    PrintTo(interval.start, out);
    *out << "..";
    PrintTo(interval.end, out);
}

inline void PrintTo(const PrayerOverlap& overlap, std::ostream* out)
{
    PrintTo(overlap.prayer, out);
    *out << " / ";
    PrintTo(overlap.busy, out);
}

} // namespace kestrivalon

namespace {

const LocalDay today{2025, 3, 7};

// A time of 2025-03-07 in UTC; hours past 23 run into the next day, negative ones into the day before.
Date at(int hour, int minute, int second = 0)
{
    // For example at(24, 0) is midnight at the start of 8 March, at(-24, 0) the start of 6 March,
    // and at(13, 14, 59) is 47,699 seconds after midnight.
    return Calendar::gregorianUTC().date(today.year, today.month, today.day) + (hour * 3600.0 + minute * 60.0 + second);
}

PrayerEvent prayerAt(PrayerName prayer, Date date)
{
    // The day stays `today` even when the date falls on the next one, as with at(29, 0).
    return PrayerEvent{prayer, date, today};
}

BusyInterval busy(Date start, Date end, const char* title = "Meeting")
{
    return BusyInterval{start, end, title};
}

DaySchedule schedule()
{
    return DaySchedule{today, at(5, 0), at(6, 30), at(12, 15), at(15, 30), at(18, 10), at(19, 40)};
}

} // namespace

TEST(CalendarOverlapTest, WindowEdges)
{
    struct Case {
        const char* name;
        Date prayer;
        Date start;
        Date end;
        bool overlaps;
    };
    const Date dhuhr = at(13, 0);
    // With the prayer at 13:00 the window runs to 13:15. An interval ending at 13:00 misses it and
    // one ending at 13:00:01 meets it; a start at 13:15 misses and one at 13:14:59 meets. An
    // interval with no length, or one that ends before it starts, never counts, even inside the
    // window.
    const Case cases[] = {
        {"ends exactly at the prayer", dhuhr, at(12, 0), at(13, 0), false},
        {"ends a second into the window", dhuhr, at(12, 0), at(13, 0, 1), true},
        {"starts exactly at the window's end", dhuhr, at(13, 15), at(14, 0), false},
        {"starts a second before the window's end", dhuhr, at(13, 14, 59), at(14, 0), true},
        {"covers the whole window", dhuhr, at(12, 0), at(14, 0), true},
        {"zero length inside the window", dhuhr, at(13, 5), at(13, 5), false},
        {"ends before it starts, inside the window", dhuhr, at(13, 10), at(13, 5), false},
        {"all-day event of the day", dhuhr, at(0, 0), at(24, 0), true},
        {"all-day event of the day before, against Fajr", at(5, 0), at(-24, 0), at(0, 0), false},
        {"all-day event of the day, against the next day's Fajr", at(29, 0), at(0, 0), at(24, 0), false},
        {"across midnight, over a late Isha", at(23, 50), at(23, 0), at(25, 0), true},
        {"across midnight, over the next day's Fajr", at(24, 10), at(23, 0), at(25, 0), true},
        {"across midnight, ending at the next day's Fajr", at(25, 0), at(23, 0), at(25, 0), false},
    };
    for (const Case& c : cases) {
        const PrayerEvent prayer = prayerAt(PrayerName::isha, c.prayer);
        const BusyInterval interval = busy(c.start, c.end);
        // An hour before the prayer its window is still ahead, so the interval alone decides each
        // case.
        const auto result = CalendarOverlap::overlaps(std::vector{interval}, std::vector{prayer}, c.prayer - 3600);
        const auto expected = c.overlaps ? std::vector{PrayerOverlap{prayer, interval}} : std::vector<PrayerOverlap>{};
        EXPECT_EQ(result, expected) << c.name;
    }
}

TEST(CalendarOverlapTest, APrayerCountsUntilItsWindowEnds)
{
    const std::vector prayers{prayerAt(PrayerName::dhuhr, at(13, 0))};
    // Long over before `now`, yet it still meets a window that has not ended.
    const std::vector intervals{busy(at(12, 0), at(13, 5))};

    EXPECT_EQ(CalendarOverlap::overlaps(intervals, prayers, at(13, 10)).size(), 1u);
    EXPECT_EQ(CalendarOverlap::overlaps(intervals, prayers, at(13, 14, 59)).size(), 1u);
    // At 13:15 the window is over, so the prayer drops out although the interval did meet it.
    EXPECT_TRUE(CalendarOverlap::overlaps(intervals, prayers, at(13, 15)).empty());
    EXPECT_TRUE(CalendarOverlap::overlaps(intervals, prayers, at(20, 0)).empty());
    EXPECT_TRUE(CalendarOverlap::overlaps({}, prayers, at(12, 0)).empty());
}

TEST(CalendarOverlapTest, ChoosesTheEarliestStartThenTheFirstListed)
{
    const std::vector prayers{prayerAt(PrayerName::asr, at(15, 0))};

    // The start decides, not the length of the overlap: "earlier" covers one minute of the window
    // from 15:00 to 15:15, "later" covers ten, and "earlier" is chosen.
    const std::vector laterFirst{busy(at(15, 5), at(16, 0), "later"), busy(at(14, 30), at(15, 1), "earlier")};
    const auto earliest = CalendarOverlap::overlaps(laterFirst, prayers, at(12, 0));
    ASSERT_EQ(earliest.size(), 1u);
    EXPECT_EQ(earliest[0].busy.title, "earlier");

    // With equal starts the list order decides, so the longer second interval does not win.
    const std::vector sameStart{busy(at(14, 0), at(15, 10), "first"), busy(at(14, 0), at(17, 0), "second")};
    const auto tie = CalendarOverlap::overlaps(sameStart, prayers, at(12, 0));
    ASSERT_EQ(tie.size(), 1u);
    EXPECT_EQ(tie[0].busy.title, "first");
}

TEST(CalendarOverlapTest, OneEntryPerPrayerInTimeOrderWithoutSunrise)
{
    auto events = schedule().events();
    // Reversed so that the time order of the result cannot simply come from the input.
    std::ranges::reverse(events);
    const std::vector intervals{
        busy(at(6, 0), at(7, 0), "over sunrise"),
        busy(at(18, 0), at(20, 0), "evening"),
    };

    const auto result = CalendarOverlap::overlaps(intervals, events, at(0, 0));

    // The evening interval covers 18:10 to 18:25 and 19:40 to 19:55, which gives two entries. The
    // first interval covers sunrise at 6:30 and would add a third if sunrise counted.
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].prayer, schedule().event(PrayerName::maghrib));
    EXPECT_EQ(result[1].prayer, schedule().event(PrayerName::isha));
    EXPECT_EQ(result[0].busy, intervals[1]);
    // One interval may serve several prayers; it is not used up by the first match.
    EXPECT_EQ(result[1].busy, intervals[1]);
}
