#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CorePrinters.h"
#include "Prayer/DaySchedule.h"
#include "Prayer/PrayerEvent.h"
#include "Prayer/PrayerName.h"

using namespace kestrivalon;

namespace {

DaySchedule risingSchedule()
{
    return DaySchedule{{2025, 3, 7}, Date(100), Date(200), Date(300), Date(400), Date(500), Date(600)};
}

} // namespace

TEST(PrayerNameTest, CasesPrayersAndRawValues)
{
    EXPECT_EQ(allCases<PrayerName>().size(), 6u);
    EXPECT_EQ(prayers.size(), 5u);
    EXPECT_EQ(std::ranges::find(prayers, PrayerName::sunrise), prayers.end());
    EXPECT_FALSE(isPrayer(PrayerName::sunrise));
    EXPECT_TRUE(isPrayer(PrayerName::isha));
    EXPECT_LT(PrayerName::fajr, PrayerName::sunrise);
    EXPECT_LT(PrayerName::maghrib, PrayerName::isha);
    EXPECT_EQ(displayName(PrayerName::dhuhr), "Dhuhr");

    EXPECT_EQ(json::readEnum<PrayerName>(Json("sunrise")), PrayerName::sunrise);
    EXPECT_THROW(json::readEnum<PrayerName>(Json("Sunrise")), DecodingError);
    EXPECT_EQ(fromRawValue<PrayerName>("Fajr"), std::nullopt);
}

TEST(PrayerEventTest, ChronologicalOrdersByInstantThenDayThenPrayer)
{
    const PrayerEvent early{PrayerName::isha, Date(10), {2025, 3, 8}};
    const PrayerEvent sameInstantEarlierDay{PrayerName::isha, Date(20), {2025, 3, 7}};
    const PrayerEvent sameInstantLaterDay{PrayerName::fajr, Date(20), {2025, 3, 8}};
    const PrayerEvent sameDayLaterPrayer{PrayerName::isha, Date(20), {2025, 3, 8}};

    EXPECT_TRUE(PrayerEvent::chronological(early, sameInstantEarlierDay));
    EXPECT_TRUE(PrayerEvent::chronological(sameInstantEarlierDay, sameInstantLaterDay));
    EXPECT_TRUE(PrayerEvent::chronological(sameInstantLaterDay, sameDayLaterPrayer));
    EXPECT_FALSE(PrayerEvent::chronological(sameDayLaterPrayer, sameDayLaterPrayer));
}

TEST(DayScheduleTest, EventsAreSortedAndAlwaysSix)
{
    const auto rising = risingSchedule().events();
    ASSERT_EQ(rising.size(), 6u);
    EXPECT_EQ(rising[1].prayer, PrayerName::sunrise);
    EXPECT_TRUE(std::ranges::is_sorted(rising, PrayerEvent::chronological));

    DaySchedule equalTimes = risingSchedule();
    equalTimes.asr = equalTimes.dhuhr;
    const auto equal = equalTimes.events();
    EXPECT_EQ(equal[2].prayer, PrayerName::dhuhr);
    EXPECT_EQ(equal[3].prayer, PrayerName::asr);

    DaySchedule outOfOrder = risingSchedule();
    outOfOrder.fajr = Date(700);
    const auto sorted = outOfOrder.events();
    EXPECT_EQ(sorted.front().prayer, PrayerName::sunrise);
    EXPECT_EQ(sorted.back().prayer, PrayerName::fajr);
    EXPECT_EQ(sorted.back().day, outOfOrder.day);
}

TEST(DayScheduleTest, StrictJsonRoundTripAndFailures)
{
    const DaySchedule schedule = risingSchedule();
    EXPECT_EQ(DaySchedule::fromJson(schedule.toJson()), schedule);
    const PrayerEvent event = schedule.event(PrayerName::asr);
    EXPECT_EQ(PrayerEvent::fromJson(event.toJson()), event);

    Json missingKey = schedule.toJson();
    missingKey.erase("isha");
    EXPECT_THROW(DaySchedule::fromJson(missingKey), DecodingError);

    Json badPrayer = event.toJson();
    badPrayer["prayer"] = "Asr";
    EXPECT_THROW(PrayerEvent::fromJson(badPrayer), DecodingError);

    Json badDay = event.toJson();
    badDay["day"].erase("day");
    try {
        PrayerEvent::fromJson(badDay);
        FAIL();
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.codingPath(), "day");
    }
}
