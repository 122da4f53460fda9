#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "CorePrinters.h"
#include "Prayer/PrayerTimesCalculator.h"

using namespace kestrivalon;

// Day schedules from an independent implementation, for ten places, three days, all twenty
// methods, both Asr schools, the high-latitude options and user adjustments. Each row goes
// through the whole assembly: settings to library parameters, the official rules, the day
// named to the library, and back to a schedule of the requested day.

namespace {

struct Row {
    int line = 0;
    Location location{"", 0, 0, ""};
    LocalDay day;
    PrayerSettings settings;
    std::optional<std::array<Date, 6>> times;
};

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(text);
    while (std::getline(stream, field, separator)) {
        fields.push_back(field);
    }
    return fields;
}

template <class T>
T number(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("not a number: " + std::string(text));
    }
    return value;
}

LocalDay parseDay(std::string_view text)
{
    return LocalDay(number<int>(text.substr(0, 4)), number<int>(text.substr(5, 2)), number<int>(text.substr(8, 2)));
}

// "2025-01-10T02:19:00Z".
Date parseInstant(std::string_view text)
{
    if (text.size() != 20 || text[10] != 'T' || text[19] != 'Z') {
        throw std::runtime_error("not an instant: " + std::string(text));
    }
    const LocalDay day = parseDay(text);
    return Date::fromUnixSeconds(static_cast<double>(civil::daysFromCivil(day.year, day.month, day.day) * 86'400
        + number<int>(text.substr(11, 2)) * 3'600 + number<int>(text.substr(14, 2)) * 60
        + number<int>(text.substr(17, 2))));
}

template <RawRepresentable Enum>
Enum raw(const std::string& text)
{
    if (const auto value = fromRawValue<Enum>(text)) {
        return *value;
    }
    throw std::runtime_error("unknown raw value " + text);
}

std::vector<Row> loadRows()
{
    std::ifstream file(std::string(KESTRIVALON_TEST_FIXTURES) + "/PrayerTimes/calculated-schedules.tsv");
    if (!file) {
        throw std::runtime_error("calculated-schedules.tsv not found");
    }
    std::vector<Row> rows;
    std::string line;
    int lineNumber = 0;
    bool header = true;
    while (std::getline(file, line)) {
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (std::exchange(header, false)) {
            continue;
        }
        const auto fields = split(line, '\t');
        const auto minutes = split(fields.at(7), ',');
        if (fields.size() != 14 || minutes.size() != 6) {
            throw std::runtime_error("malformed line " + std::to_string(lineNumber));
        }
        Row row;
        row.line = lineNumber;
        row.location = Location("", number<double>(fields[0]), number<double>(fields[1]), fields[2]);
        row.day = parseDay(fields[3]);
        row.settings.method = raw<CalculationMethodOption>(fields[4]);
        row.settings.asrMethod = raw<AsrMethod>(fields[5]);
        row.settings.highLatitude = raw<HighLatitudeOption>(fields[6]);
        for (std::size_t index = 0; index < 6; ++index) {
            row.settings.adjustments[allCases<PrayerName>()[index]] = number<std::int64_t>(minutes[index]);
        }
        if (fields[8] != "none") {
            std::array<Date, 6> times;
            for (std::size_t index = 0; index < 6; ++index) {
                times[index] = parseInstant(fields[8 + index]);
            }
            row.times = times;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

TEST(CalculatedScheduleReferenceTest, EveryRowComesOutToTheSecond)
{
    const std::vector<Row> rows = loadRows();
    ASSERT_EQ(rows.size(), 2280u);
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
