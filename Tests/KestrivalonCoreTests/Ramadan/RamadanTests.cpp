/*
 * Checks that Ramadan settings hold their limits however they are filled, and that a prayer clock
 * picks the right moment to count down to. Settings go in through the constructor, the setters and
 * JSON, and are mostly compared as whole values. Countdowns come from a clock over fixed timetable
 * rows, so the expected instants are exact. The printers at the top make failed comparisons
 * readable.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "CorePrinters.h"
#include "PrayerFixtures.h"
#include "Prayer/PrayerClock.h"
#include "Ramadan/RamadanSettings.h"

using namespace kestrivalon;
using namespace kestrivalon::fixtures;

namespace kestrivalon {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of the
// type it prints.
inline void PrintTo(const RamadanSettings& settings, std::ostream* out)
{
    *out << settings.toJson().dump();
}

// The countdown's third field, the current instant, is left out, so two values that differ only
// there print alike.
inline void PrintTo(const RamadanCountdown& countdown, std::ostream* out)
{
    *out << (countdown.target == RamadanCountdown::Target::iftar ? "iftar at " : "suhoor ends at ");
    PrintTo(countdown.date, out);
}

} // namespace kestrivalon

namespace {

using Mode = RamadanSettings::Mode;

} // namespace

TEST(RamadanSettingsTest, MinutesStayInTheirRanges)
{
    // 45 and 120 lie above the upper limits, so the constructor itself must clamp them to 30 and
    // 90.
    RamadanSettings settings(Mode::on, 45, 120, false);
    EXPECT_EQ(settings.imsakMinutes(), 30);
    EXPECT_EQ(settings.suhoorReminderMinutes(), 90);
    settings.setImsakMinutes(-5);
    settings.setSuhoorReminderMinutes(-1);
    EXPECT_EQ(settings.imsakMinutes(), 0);
    EXPECT_EQ(settings.suhoorReminderMinutes(), 0);
    // The limit has to be applied at full width: cut to 32 bits first, this value would become -1
    // and end up as 0.
    settings.setImsakMinutes(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(settings.imsakMinutes(), 30);
    EXPECT_EQ(RamadanSettings(), RamadanSettings(Mode::automatic, 10, 30, true));
}

TEST(RamadanSettingsTest, IsActiveByMode)
{
    // Only automatic mode follows the argument; on and off are each given the value that
    // contradicts them.
    EXPECT_FALSE(RamadanSettings(Mode::automatic, 10, 30, true).isActive(false));
    EXPECT_TRUE(RamadanSettings(Mode::automatic, 10, 30, true).isActive(true));
    EXPECT_TRUE(RamadanSettings(Mode::on, 10, 30, true).isActive(false));
    EXPECT_FALSE(RamadanSettings(Mode::off, 10, 30, true).isActive(true));
    EXPECT_EQ(rawValue(Mode::on), "on");
    EXPECT_EQ(displayName(Mode::on), "Always on");
    EXPECT_FALSE(fromRawValue<Mode>("On"));
}

TEST(RamadanSettingsTest, WritesEveryKeyInOrder)
{
    // Comparing the dumped text, not parsed values, pins the key order too.
    EXPECT_EQ(RamadanSettings().toJson().dump(),
        R"({"mode":"automatic","imsakMinutes":10,"suhoorReminderMinutes":30,"lastTenNightsReminder":true})");
    // Each value differs from its default, so a key dropped on the way would come back changed.
    const RamadanSettings settings(Mode::off, 0, 90, false);
    EXPECT_EQ(RamadanSettings::fromJson(settings.toJson()), settings);
}

TEST(RamadanSettingsTest, ReadsEachKeyLeniently)
{
    struct Case {
        const char* json;
        RamadanSettings expected;
    };
    // A missing, unknown or wrongly typed value falls back to that key's default without
    // disturbing the others, while an integer out of range is clamped: 100 becomes 30, but 12.5
    // becomes 10. The largest unsigned 64-bit number doesn't fit the signed type and gives the
    // default 10; the largest signed one fits and is clamped to 30.
    for (const Case& c : {
             Case{"{}", RamadanSettings()},
             Case{R"({"mode":"sometimes","imsakMinutes":5})", RamadanSettings(Mode::automatic, 5, 30, true)},
             Case{R"({"mode":"off","imsakMinutes":100,"suhoorReminderMinutes":-3})",
                 RamadanSettings(Mode::off, 30, 0, true)},
             Case{R"({"lastTenNightsReminder":"no","imsakMinutes":12.5,"suhoorReminderMinutes":null})",
                 RamadanSettings()},
             Case{R"({"imsakMinutes":18446744073709551615,"suhoorReminderMinutes":true,"mode":1})", RamadanSettings()},
             Case{R"({"mode":"on","lastTenNightsReminder":false})", RamadanSettings(Mode::on, 10, 30, false)},
             Case{R"({"mode":"On"})", RamadanSettings()},
             Case{R"({"imsakMinutes":9223372036854775807,"suhoorReminderMinutes":-9223372036854775808})",
                 RamadanSettings(Mode::automatic, 30, 0, true)},
         }) {
        EXPECT_EQ(RamadanSettings::fromJson(json::parse(c.json)), c.expected) << c.json;
    }
    // Leniency ends at the top level: anything but an object throws.
    for (const char* notAnObject : {"[]", "null", "\"on\"", "3"}) {
        EXPECT_THROW(RamadanSettings::fromJson(json::parse(notAnObject)), DecodingError) << notAnObject;
    }
}

// Fajr 05:00 and Maghrib 19:00 on the timetable's days.
TEST(RamadanCountdownTest, SuhoorUntilImsakThenIftarUntilMaghrib)
{
    const LocalDay day{2025, 6, 10};
    const PrayerClock clock(rowsOnly(std::array{day, day.adding(1)}));
    using T = RamadanCountdown::Target;
    struct Case {
        Date now;
        std::int64_t imsakMinutes;
        T target;
        Date date;
    };
    // A target must lie strictly ahead, so at 04:50 exactly the countdown already turns to iftar,
    // and at 19:00 to the next day's 05:00 less 10 minutes. A negative imsak counts as 0, giving
    // 05:00 and not 05:05.
    for (const Case& c : {
             Case{utc(2025, 6, 10, 4, 49), 10, T::suhoorEnds, utc(2025, 6, 10, 4, 50)},
             Case{utc(2025, 6, 10, 4, 50), 10, T::iftar, utc(2025, 6, 10, 19, 0)},
             Case{utc(2025, 6, 10, 18, 59, 59), 10, T::iftar, utc(2025, 6, 10, 19, 0)},
             Case{utc(2025, 6, 10, 19, 0), 10, T::suhoorEnds, utc(2025, 6, 11, 4, 50)},
             Case{utc(2025, 6, 10, 4, 59), 0, T::suhoorEnds, utc(2025, 6, 10, 5, 0)},
             Case{utc(2025, 6, 10, 4, 59), -5, T::suhoorEnds, utc(2025, 6, 10, 5, 0)},
         }) {
        EXPECT_EQ(clock.ramadanCountdown(c.now, c.imsakMinutes), (RamadanCountdown{c.target, c.date, c.now}));
    }
    // Without tomorrow there is nothing to count down to after Maghrib; without today, nothing.
    EXPECT_FALSE(clock.ramadanCountdown(utc(2025, 6, 11, 20, 0), 10));
    EXPECT_FALSE(clock.ramadanCountdown(utc(2025, 6, 12, 3, 0), 10));

    const RamadanCountdown countdown{T::iftar, utc(2025, 6, 10, 19, 0), utc(2025, 6, 10, 18, 0)};
    EXPECT_EQ(countdown.timeLeft(), 3600.0);
    // One minute past the target gives 0, not -60.
    EXPECT_EQ((RamadanCountdown{T::iftar, countdown.date, utc(2025, 6, 10, 19, 1)}).timeLeft(), 0.0);
}
