#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CorePrinters.h"
#include "PrayerFixtures.h"
#include "Prayer/PrayerClock.h"
#include "Ramadan/RamadanCountdown.h"
#include "Ramadan/RamadanSettings.h"

using namespace kestrivalon;
using namespace kestrivalon::fixtures;

namespace kestrivalon {

inline void PrintTo(const RamadanSettings& settings, std::ostream* out)
{
    *out << settings.toJson().dump();
}

} // namespace kestrivalon

namespace {

using Mode = RamadanSettings::Mode;
using Target = RamadanCountdown::Target;

TEST(RamadanSettingsTests, ClampsBothMinuteSettingsWhenMadeAndWhenSet)
{
    const RamadanSettings made(Mode::on, 45, 120, false);
    EXPECT_EQ(made.imsakMinutes(), 30);
    EXPECT_EQ(made.suhoorReminderMinutes(), 90);

    RamadanSettings settings;
    settings.setImsakMinutes(-5);
    settings.setSuhoorReminderMinutes(-1);
    EXPECT_EQ(settings.imsakMinutes(), 0);
    EXPECT_EQ(settings.suhoorReminderMinutes(), 0);
    settings.setSuhoorReminderMinutes(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(settings.suhoorReminderMinutes(), 90);
}

struct LenientCase {
    const char* name;
    const char* json;
    RamadanSettings expected;
};

void PrintTo(const LenientCase& lenientCase, std::ostream* out)
{
    *out << lenientCase.json;
}

class RamadanSettingsReading : public testing::TestWithParam<LenientCase> {};

TEST_P(RamadanSettingsReading, ReadsEachKeyOnItsOwn)
{
    EXPECT_EQ(RamadanSettings::fromJson(json::parse(GetParam().json)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RamadanSettingsReading,
    testing::Values(
        LenientCase{"empty", "{}", RamadanSettings(Mode::automatic, 10, 30, true)},
        LenientCase{"everyKey", R"({"mode":"off","imsakMinutes":0,"suhoorReminderMinutes":90,"lastTenNightsReminder":false})",
            RamadanSettings(Mode::off, 0, 90, false)},
        LenientCase{"unknownModeKeepsOtherKeys", R"({"mode":"sometimes","imsakMinutes":5})",
            RamadanSettings(Mode::automatic, 5, 30, true)},
        LenientCase{"modeIsCaseSensitive", R"({"mode":"On"})", RamadanSettings(Mode::automatic, 10, 30, true)},
        LenientCase{"imsakAboveRange", R"({"imsakMinutes":100})", RamadanSettings(Mode::automatic, 30, 30, true)},
        LenientCase{"suhoorBelowRange", R"({"suhoorReminderMinutes":-3})", RamadanSettings(Mode::automatic, 10, 0, true)},
        LenientCase{"textForBoolean", R"({"lastTenNightsReminder":"no"})", RamadanSettings(Mode::automatic, 10, 30, true)},
        LenientCase{"nulls", R"({"mode":null,"imsakMinutes":null,"suhoorReminderMinutes":null,"lastTenNightsReminder":null})",
            RamadanSettings(Mode::automatic, 10, 30, true)},
        LenientCase{"fractionIsUnreadable", R"({"imsakMinutes":12.5,"suhoorReminderMinutes":true})",
            RamadanSettings(Mode::automatic, 10, 30, true)},
        LenientCase{"hugeNumberIsClampedNotWrapped", R"({"imsakMinutes":9223372036854775807,"suhoorReminderMinutes":-9223372036854775808})",
            RamadanSettings(Mode::automatic, 30, 0, true)},
        LenientCase{"tooLargeForTheTypeIsUnreadable", R"({"imsakMinutes":18446744073709551615})",
            RamadanSettings(Mode::automatic, 10, 30, true)},
        LenientCase{"unknownKeysIgnored", R"({"extra":1,"mode":"on"})", RamadanSettings(Mode::on, 10, 30, true)}),
    [](const testing::TestParamInfo<LenientCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(RamadanSettingsTests, OnlyAValueThatIsNoObjectFailsToRead)
{
    for (const char* text : {"[]", "null", "\"on\"", "3"}) {
        EXPECT_THROW(RamadanSettings::fromJson(json::parse(text)), DecodingError) << text;
    }
}

TEST(RamadanSettingsTests, WritesAllFourKeysInOrderAndReadsThemBack)
{
    EXPECT_EQ(RamadanSettings().toJson().dump(),
        R"({"mode":"automatic","imsakMinutes":10,"suhoorReminderMinutes":30,"lastTenNightsReminder":true})");
    const RamadanSettings settings(Mode::on, 0, 90, false);
    EXPECT_EQ(RamadanSettings::fromJson(json::parse(settings.toJson().dump())), settings);
}

TEST(RamadanSettingsTests, IsActiveFollowsTheMode)
{
    for (const bool isRamadan : {false, true}) {
        EXPECT_EQ(RamadanSettings(Mode::automatic, 10, 30, true).isActive(isRamadan), isRamadan);
        EXPECT_TRUE(RamadanSettings(Mode::on, 10, 30, true).isActive(isRamadan));
        EXPECT_FALSE(RamadanSettings(Mode::off, 10, 30, true).isActive(isRamadan));
    }
    EXPECT_EQ(displayName(Mode::on), "Always on");
    EXPECT_EQ(fromRawValue<Mode>("automatic"), Mode::automatic);
    EXPECT_EQ(fromRawValue<Mode>("never"), std::nullopt);
}

// Two days of the standard row in the polar day (Fajr 05:00, Maghrib 19:00, UTC); the days
// around them have no times.
const LocalDay firstDay{2025, 6, 10};
const LocalDay secondDay{2025, 6, 11};

Date on(LocalDay day, int hour, int minute, double second = 0.0)
{
    return utc(day.year, day.month, day.day, hour, minute, second);
}

const PrayerClock& twoDays()
{
    static const PrayerClock clock(rowsOnly(std::vector{firstDay, secondDay}));
    return clock;
}

TEST(RamadanCountdownTests, RunsToImsakUntilImsakThenToIftarThenToTomorrowsImsak)
{
    const struct {
        Date now;
        Target target;
        Date date;
    } cases[] = {
        {on(firstDay, 0, 0), Target::suhoorEnds, on(firstDay, 4, 50)},
        {on(firstDay, 4, 49), Target::suhoorEnds, on(firstDay, 4, 50)},
        {on(firstDay, 4, 49, 59.5), Target::suhoorEnds, on(firstDay, 4, 50)},
        {on(firstDay, 4, 50), Target::iftar, on(firstDay, 19, 0)}, // at imsak exactly: already iftar
        {on(firstDay, 18, 59, 59.5), Target::iftar, on(firstDay, 19, 0)},
        {on(firstDay, 19, 0), Target::suhoorEnds, on(secondDay, 4, 50)}, // at Maghrib exactly: tomorrow's imsak
        {on(firstDay, 23, 59), Target::suhoorEnds, on(secondDay, 4, 50)},
    };
    for (const auto& expected : cases) {
        const auto countdown = twoDays().ramadanCountdown(expected.now, 10);
        ASSERT_TRUE(countdown);
        EXPECT_EQ(*countdown, (RamadanCountdown{expected.target, expected.date, expected.now}));
    }
}

TEST(RamadanCountdownTests, ImsakMinutesOfZeroOrBelowEndSuhoorAtFajr)
{
    for (const std::int64_t minutes : {std::int64_t{0}, std::int64_t{-5}, std::numeric_limits<std::int64_t>::min()}) {
        const auto countdown = twoDays().ramadanCountdown(on(firstDay, 4, 55), minutes);
        ASSERT_TRUE(countdown) << minutes;
        EXPECT_EQ(countdown->target, Target::suhoorEnds) << minutes;
        EXPECT_EQ(countdown->date, on(firstDay, 5, 0)) << minutes;
    }
}

TEST(RamadanCountdownTests, NothingWithoutTodaysTimesOrAfterMaghribWithoutTomorrows)
{
    EXPECT_FALSE(twoDays().ramadanCountdown(on(firstDay.adding(-1), 12, 0), 10));
    EXPECT_TRUE(twoDays().ramadanCountdown(on(secondDay, 18, 0), 10));
    EXPECT_FALSE(twoDays().ramadanCountdown(on(secondDay, 19, 0), 10));
    EXPECT_FALSE(PrayerClock(PrayerTimesCalculator(nowhere(), PrayerSettings{})).ramadanCountdown(on(firstDay, 12, 0), 10));
}

TEST(RamadanCountdownTests, TimeLeftNeverGoesBelowZero)
{
    EXPECT_DOUBLE_EQ((RamadanCountdown{Target::iftar, on(firstDay, 19, 0), on(firstDay, 18, 0)}.timeLeft()), 3'600.0);
    EXPECT_DOUBLE_EQ((RamadanCountdown{Target::iftar, on(firstDay, 19, 0), on(firstDay, 19, 0)}.timeLeft()), 0.0);
    EXPECT_DOUBLE_EQ((RamadanCountdown{Target::iftar, on(firstDay, 19, 0), on(firstDay, 20, 0)}.timeLeft()), 0.0);
}

} // namespace
