/*
 * Checks how a reminder gets its id, what a snooze changes, how Friday moments and prayers map to
 * each other, and how reminders are read from JSON. Each test makes its reminders with
 * `fajrReminder` and varies the kind. Reading is strict here: a missing key or an unknown kind
 * throws instead of falling back to a default.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"
#include "Reminders/Reminder.h"

using namespace kestrivalon;

namespace {

Reminder fajrReminder(ReminderKind kind)
{
    // 7 March 2025 is a Friday, so the day also fits a reminder of the Friday kind.
    const LocalDay day(2025, 3, 7);
    return Reminder{Reminder::makeID(day, PrayerName::fajr, kind), kind, PrayerName::fajr, Date(763'000'000.0),
        Date(763'000'600.0), day};
}

} // namespace

TEST(ReminderTest, IdsJoinTheDayThePrayerAndTheKind)
{
    EXPECT_EQ(Reminder::makeID(LocalDay(2025, 3, 7), PrayerName::fajr, ReminderKind::preReminder), "2025-03-07.fajr.preReminder");
    EXPECT_EQ(Reminder::makeID(LocalDay(2026, 12, 1), PrayerName::maghrib, ReminderKind::endOfTime), "2026-12-01.maghrib.endOfTime");

    const Reminder reminder = fajrReminder(ReminderKind::preReminder);
    // A snooze moves the fire date but leaves the id and the event alone, as `event()` is built
    // from the prayer, its date and the day.
    const Reminder snoozed = reminder.snoozed(Date(763'000'300.0));
    EXPECT_EQ(snoozed.id, "2025-03-07.fajr.preReminder");
    EXPECT_EQ(snoozed.fireDate, Date(763'000'300.0));
    EXPECT_EQ(snoozed.event(), reminder.event());
    EXPECT_NE(snoozed, reminder);
    EXPECT_EQ(reminder.event(), (PrayerEvent{PrayerName::fajr, Date(763'000'600.0), LocalDay(2025, 3, 7)}));
}

TEST(ReminderTest, FridayMomentComesFromThePrayerOfAFridayNote)
{
    EXPECT_EQ(fajrReminder(ReminderKind::prayerTime).fridayMoment(), std::nullopt);
    EXPECT_EQ(fajrReminder(ReminderKind::friday).fridayMoment(), FridayMoment::morning);
    // Going there and back has to return the same moment, so no two moments may share a prayer.
    for (const FridayMoment moment : allCases<FridayMoment>()) {
        EXPECT_EQ(fridayMoment(prayerOf(moment)), moment);
    }
    EXPECT_EQ(prayerOf(FridayMoment::lastHour), PrayerName::maghrib);
    for (const PrayerName prayer : {PrayerName::sunrise, PrayerName::asr, PrayerName::isha}) {
        EXPECT_EQ(fridayMoment(prayer), std::nullopt) << rawValue(prayer);
    }
}

TEST(ReminderTest, JsonRoundTripAndEveryKeyIsRequired)
{
    const Reminder reminder = fajrReminder(ReminderKind::sunnahFast);
    const Json written = reminder.toJson();
    EXPECT_EQ(written["kind"], "sunnahFast");
    EXPECT_EQ(Reminder::fromJson(json::parse(written.dump())), reminder);
    for (const char* key : {"id", "kind", "prayer", "fireDate", "prayerDate", "day"}) {
        // A fresh copy for each key keeps just one key missing at a time.
        Json broken = written;
        broken.erase(key);
        EXPECT_THROW(Reminder::fromJson(broken), DecodingError) << key;
    }
    Json badKind = written;
    badKind["kind"] = "PrayerTime";
    EXPECT_THROW(Reminder::fromJson(badKind), DecodingError);
    for (const auto kind : allCases<ReminderKind>()) {
        EXPECT_EQ(fromRawValue<ReminderKind>(rawValue(kind)), kind);
    }
}
