#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CorePrinters.h"
#include "Prayer/PrayerTimesCalculator.h"
#include "ReferenceSchedules.h"

using namespace kestrivalon;

// Day schedules from an independent implementation (the sets of ReferenceSchedules.h). Each row
// goes through the whole assembly: settings to library parameters, the official rules, the day
// named to the library, and back to a schedule of the requested day.

namespace {

struct Row {
    int line = 0;
    Location location{"", 0, 0, ""};
    LocalDay day;
    PrayerSettings settings;
    std::optional<std::array<Date, 6>> times;
};

template <RawRepresentable Enum>
Enum raw(const std::string& text)
{
    if (const auto value = fromRawValue<Enum>(text)) {
        return *value;
    }
    throw std::runtime_error("unknown raw value " + text);
}

// The shared rows as the calculator sees them.
std::vector<Row> loadRows(const reference::ScheduleSet& set)
{
    std::vector<Row> rows;
    for (const reference::ScheduleRow& shared : reference::loadScheduleRows(set)) {
        Row row;
        row.line = shared.line;
        row.location = Location("", shared.latitude, shared.longitude, shared.timeZone);
        row.day = LocalDay(shared.year, shared.month, shared.day);
        row.settings.method = raw<CalculationMethodOption>(shared.method);
        row.settings.asrMethod = raw<AsrMethod>(shared.asrMethod);
        row.settings.highLatitude = raw<HighLatitudeOption>(shared.highLatitude);
        for (std::size_t index = 0; index < 6; ++index) {
            row.settings.adjustments[allCases<PrayerName>()[index]] = shared.adjustments[index];
        }
        if (shared.times) {
            std::array<Date, 6> times;
            for (std::size_t index = 0; index < 6; ++index) {
                times[index] = Date::fromUnixSeconds(static_cast<double>((*shared.times)[index]));
            }
            row.times = times;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

class CalculatedScheduleReferenceTest : public testing::TestWithParam<reference::ScheduleSet> {};

TEST_P(CalculatedScheduleReferenceTest, EveryRowComesOutToTheSecond)
{
    const std::vector<Row> rows = loadRows(GetParam());
    ASSERT_EQ(rows.size(), GetParam().rowCount);
    int withTimes = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("line " + std::to_string(row.line) + ": " + row.location.timeZoneIdentifier + " "
            + row.day.description() + " " + row.settings.toJson().dump());
        ASSERT_TRUE(TimeZone::named(row.location.timeZoneIdentifier)) << "zone unknown to the system";
        const auto schedule = PrayerTimesCalculator(row.location, row.settings).calculatedSchedule(row.day);
        if (!row.times) {
            EXPECT_FALSE(schedule.has_value());
            continue;
        }
        ASSERT_TRUE(schedule.has_value());
        ++withTimes;
        EXPECT_EQ(schedule->day, row.day);
        const auto names = allCases<PrayerName>();
        for (std::size_t index = 0; index < 6; ++index) {
            EXPECT_EQ(schedule->time(names[index]), (*row.times)[index]) << rawValue(names[index]);
        }
    }
    EXPECT_GT(withTimes, 2000);
}

INSTANTIATE_TEST_SUITE_P(Sets, CalculatedScheduleReferenceTest, testing::ValuesIn(reference::scheduleSets),
    [](const testing::TestParamInfo<reference::ScheduleSet>& set) { return reference::testName(set.param); });
