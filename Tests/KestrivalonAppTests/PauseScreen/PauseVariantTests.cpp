/*
 * Checks how a prayer event becomes the variant of a pause, and which days count as Fridays. The
 * event's prayer and day and the Ramadan flag go into PauseVariant::resolve, and isFriday is
 * tested by itself on plain dates. Neither test reads the clock.
 */
#include <gtest/gtest.h>

#include "PauseScreen/PauseVariant.h"

using namespace kestrivalon;

TEST(PauseVariantTest, ResolvesFridayAndIftar)
{
    const LocalDay friday(2025, 3, 7);
    const LocalDay saturday(2025, 3, 8);
    struct Case {
        PrayerName prayer;
        LocalDay day;
        bool ramadan;
        PauseVariant expected;
    };
    // Dhuhr on a Friday is Jumu'ah with or without Ramadan; maghrib in Ramadan is iftar on any
    // weekday. Other prayers keep their own variant even when both conditions hold.
    const Case cases[] = {
        {PrayerName::dhuhr, friday, false, PauseVariant::jumuah()},
        {PrayerName::dhuhr, friday, true, PauseVariant::jumuah()},
        {PrayerName::dhuhr, saturday, false, PauseVariant::prayer(PrayerName::dhuhr)},
        {PrayerName::asr, friday, false, PauseVariant::prayer(PrayerName::asr)},
        {PrayerName::maghrib, saturday, true, PauseVariant::iftar()},
        {PrayerName::maghrib, friday, true, PauseVariant::iftar()},
        {PrayerName::maghrib, saturday, false, PauseVariant::prayer(PrayerName::maghrib)},
        {PrayerName::isha, saturday, true, PauseVariant::prayer(PrayerName::isha)},
        {PrayerName::sunrise, friday, true, PauseVariant::prayer(PrayerName::sunrise)},
    };
    for (const auto& [prayer, day, ramadan, expected] : cases) {
        // The moment is the same default date in each case, so the outcome can only come from the
        // day.
        const PrayerEvent event{prayer, Date(), day};
        EXPECT_EQ(PauseVariant::resolve(event, ramadan), expected)
            << rawValue(prayer) << " on " << day.description() << (ramadan ? " in Ramadan" : "");
    }
    EXPECT_EQ(PauseVariant::jumuah().prayerName(), std::nullopt);
    EXPECT_EQ(PauseVariant::prayer(PrayerName::asr).prayerName(), PrayerName::asr);
    EXPECT_NE(PauseVariant::prayer(PrayerName::dhuhr), PauseVariant::jumuah());
}

TEST(PauseVariantTest, FridaysAreDaysOfTheCalendar)
{
    // Includes a leap day and the day after the epoch: 1 January 1970 was a Thursday.
    const std::pair<LocalDay, bool> cases[] = {
        {{2025, 3, 7}, true},
        {{2025, 3, 8}, false},
        {{2024, 2, 29}, false},
        {{2000, 1, 7}, true},
        {{1970, 1, 2}, true},
        {{2100, 12, 31}, true},
        // Out-of-range days roll over: 35 February 2025 is 7 March.
        {{2025, 2, 35}, true},
    };
    for (const auto& [day, friday] : cases) {
        EXPECT_EQ(isFriday(day), friday) << day.description();
    }
}
