#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "PrayerTimes/PrayerTimes.h"

using namespace prayertimes;

// Day schedules computed by an independent implementation of the same astronomy and methods,
// for ten places, three days, every method of the application, both Asr schools, the
// high-latitude options and user adjustments. Every row must come out to the same minute.

namespace {

struct ReferenceRow {
    int line = 0;
    Coordinates coordinates;
    std::string timeZone;
    DateComponents date;
    std::string method;
    std::string asrMethod;
    std::string highLatitude;
    PrayerAdjustments adjustments;
    std::optional<std::array<std::int64_t, 6>> times;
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

template <typename T> T number(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("not a number: " + std::string(text));
    }
    return value;
}

long long daysFromCivil(long long year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
}

// "2025-01-10T02:19:00Z" as Unix seconds.
std::int64_t parseInstant(const std::string& text)
{
    if (text.size() != 20 || text[10] != 'T' || text[19] != 'Z') {
        throw std::runtime_error("not an instant: " + text);
    }
    const std::string_view view(text);
    const long long days = daysFromCivil(number<long long>(view.substr(0, 4)), number<int>(view.substr(5, 2)),
        number<int>(view.substr(8, 2)));
    return days * 86400 + number<int>(view.substr(11, 2)) * 3600 + number<int>(view.substr(14, 2)) * 60
        + number<int>(view.substr(17, 2));
}

std::vector<ReferenceRow> loadReferenceRows()
{
    std::ifstream file(std::string(KESTRIVALON_TEST_FIXTURES) + "/PrayerTimes/calculated-schedules.tsv");
    if (!file) {
        throw std::runtime_error("reference schedules not found");
    }
    std::vector<ReferenceRow> rows;
    std::string line;
    int lineNumber = 0;
    bool header = true;
    while (std::getline(file, line)) {
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (header) {
            header = false;
            continue;
        }
        const auto fields = split(line, '\t');
        if (fields.size() != 14) {
            throw std::runtime_error("malformed line " + std::to_string(lineNumber));
        }
        ReferenceRow row;
        row.line = lineNumber;
        row.coordinates = {number<double>(fields[0]), number<double>(fields[1])};
        row.timeZone = fields[2];
        const std::string_view day(fields[3]);
        row.date = {number<long long>(day.substr(0, 4)), number<int>(day.substr(5, 2)), number<int>(day.substr(8, 2))};
        row.method = fields[4];
        row.asrMethod = fields[5];
        row.highLatitude = fields[6];
        const auto minutes = split(fields[7], ',');
        if (minutes.size() != 6) {
            throw std::runtime_error("malformed adjustments on line " + std::to_string(lineNumber));
        }
        row.adjustments = {number<std::int64_t>(minutes[0]), number<std::int64_t>(minutes[1]),
            number<std::int64_t>(minutes[2]), number<std::int64_t>(minutes[3]), number<std::int64_t>(minutes[4]),
            number<std::int64_t>(minutes[5])};
        if (fields[8] != "none") {
            std::array<std::int64_t, 6> times{};
            for (std::size_t index = 0; index < 6; ++index) {
                times[index] = parseInstant(fields[8 + index]);
            }
            row.times = times;
        }
        rows.push_back(row);
    }
    return rows;
}

const std::map<std::string, CalculationMethod>& presetMethods()
{
    static const std::map<std::string, CalculationMethod> methods{
        {"muslimWorldLeague", CalculationMethod::muslimWorldLeague},
        {"moonsightingCommittee", CalculationMethod::moonsightingCommittee},
        {"northAmerica", CalculationMethod::northAmerica},
        {"egyptian", CalculationMethod::egyptian},
        {"karachi", CalculationMethod::karachi},
        {"ummAlQura", CalculationMethod::ummAlQura},
        {"dubai", CalculationMethod::dubai},
        {"kuwait", CalculationMethod::kuwait},
        {"qatar", CalculationMethod::qatar},
        {"singapore", CalculationMethod::singapore},
        {"tehran", CalculationMethod::tehran},
        {"turkey", CalculationMethod::turkey},
    };
    return methods;
}

// The official national rules that the application lays on the generic method, as far as
// this test needs them: angles, offsets (Fajr, sunrise, Dhuhr, Asr, Maghrib, Isha), rounding
// and the rule that stands for "automatic".
struct OfficialRule {
    double fajrAngle;
    double ishaAngle;
    std::array<std::int64_t, 6> offsets;
    Rounding rounding;
    std::optional<HighLatitudeRule> automaticRule;
};

std::optional<OfficialRule> officialRule(const std::string& method, double latitude)
{
    using R = Rounding;
    if (method == "uzbekistan") {
        return OfficialRule{15.5, 15.5, {0, 0, 0, 0, 4, 0}, R::nearest, std::nullopt};
    }
    if (method == "kazakhstan") {
        const std::int64_t shift = std::fabs(latitude) >= 48 ? 5 : 3;
        return OfficialRule{15, 15, {0, -shift, shift, shift, shift, 0}, R::nearest, HighLatitudeRule::twilightAngle};
    }
    if (method == "kyrgyzstan") {
        return OfficialRule{18, 16, {0, -1, 0, 1, 6, 0}, R::nearest, std::nullopt};
    }
    if (method == "malaysia") {
        return OfficialRule{18, 18, {1, 0, 2, 1, 1, 1}, R::up, std::nullopt};
    }
    if (method == "jordan") {
        return OfficialRule{18, 18, {0, -7, 0, 0, 7, 0}, R::nearest, std::nullopt};
    }
    if (method == "morocco") {
        return OfficialRule{19, 17, {0, -3, 5, 0, 4, 0}, R::nearest, std::nullopt};
    }
    if (method == "tunisia") {
        return OfficialRule{18, 18, {0, 0, 7, 0, 2, 0}, R::nearest, std::nullopt};
    }
    if (method == "algeria") {
        return OfficialRule{18, 17, {0, 0, 0, 0, 3, 0}, R::up, std::nullopt};
    }
    return std::nullopt;
}

std::optional<HighLatitudeRule> explicitRule(const std::string& option)
{
    if (option == "middleOfTheNight") {
        return HighLatitudeRule::middleOfTheNight;
    }
    if (option == "seventhOfTheNight") {
        return HighLatitudeRule::seventhOfTheNight;
    }
    if (option == "twilightAngle") {
        return HighLatitudeRule::twilightAngle;
    }
    if (option == "automatic") {
        return std::nullopt;
    }
    throw std::runtime_error("unknown high-latitude option " + option);
}

// The parameters the application passes for a row, or nothing for a method this test does
// not know.
std::optional<CalculationParameters> parameters(const ReferenceRow& row)
{
    CalculationParameters result;
    const auto rule = officialRule(row.method, row.coordinates.latitude);
    if (const auto preset = presetMethods().find(row.method); preset != presetMethods().end()) {
        result = CalculationParameters::preset(preset->second);
        result.highLatitudeRule = explicitRule(row.highLatitude);
        result.adjustments = row.adjustments;
    } else if (rule) {
        result = CalculationParameters::preset(CalculationMethod::other);
        result.fajrAngle = rule->fajrAngle;
        result.ishaAngle = rule->ishaAngle;
        result.rounding = rule->rounding;
        result.highLatitudeRule
            = row.highLatitude == "automatic" ? rule->automaticRule : explicitRule(row.highLatitude);
        const auto& user = row.adjustments;
        result.adjustments = {rule->offsets[0] + user.fajr, rule->offsets[1] + user.sunrise,
            rule->offsets[2] + user.dhuhr, rule->offsets[3] + user.asr, rule->offsets[4] + user.maghrib,
            rule->offsets[5] + user.isha};
    } else {
        return std::nullopt;
    }
    result.asrSchool = row.asrMethod == "hanafi" ? AsrSchool::hanafi : AsrSchool::standard;
    return result;
}

std::string formatInstant(std::int64_t seconds)
{
    const long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const long long secondOfDay = seconds - days * 86400;
    std::ostringstream text;
    text << "day " << days << " " << secondOfDay / 3600 << ":" << (secondOfDay / 60) % 60 << ":" << secondOfDay % 60;
    return text.str();
}

std::string describe(const ReferenceRow& row)
{
    std::ostringstream text;
    text << "line " << row.line << ": " << row.coordinates.latitude << "," << row.coordinates.longitude << " "
         << row.date.year << "-" << row.date.month << "-" << row.date.day << " " << row.method << " " << row.asrMethod
         << " " << row.highLatitude;
    return text.str();
}

int checkRows(bool (*select)(const ReferenceRow&))
{
    static const std::vector<ReferenceRow> rows = loadReferenceRows();
    static constexpr std::array names{"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};
    int checked = 0;
    for (const ReferenceRow& row : rows) {
        if (!select(row)) {
            continue;
        }
        const auto input = parameters(row);
        if (!input) {
            ADD_FAILURE() << "no parameters for " << describe(row);
            continue;
        }
        ++checked;
        const auto result = PrayerTimes::calculate(row.coordinates, row.date, *input);
        if (!row.times) {
            EXPECT_FALSE(result.has_value()) << describe(row);
            continue;
        }
        if (!result) {
            ADD_FAILURE() << "no times for " << describe(row);
            continue;
        }
        const std::array<std::int64_t, 6> actual{
            result->fajr, result->sunrise, result->dhuhr, result->asr, result->maghrib, result->isha};
        for (std::size_t index = 0; index < 6; ++index) {
            EXPECT_EQ(actual[index], (*row.times)[index])
                << names[index] << " " << formatInstant(actual[index]) << " expected "
                << formatInstant((*row.times)[index]) << " (" << actual[index] - (*row.times)[index] << " s) for "
                << describe(row);
        }
    }
    return checked;
}

} // namespace

TEST(ReferenceScheduleTest, FixtureHoldsEveryRow)
{
    const auto rows = loadReferenceRows();
    EXPECT_EQ(rows.size(), 2280u);
}

TEST(ReferenceScheduleTest, PresetMethodsMatchToTheMinute)
{
    const int checked = checkRows([](const ReferenceRow& row) { return presetMethods().contains(row.method); });
    EXPECT_GT(checked, 1000);
}

TEST(ReferenceScheduleTest, GenericMethodWithOfficialRulesMatchesToTheMinute)
{
    const int checked = checkRows([](const ReferenceRow& row) { return !presetMethods().contains(row.method); });
    EXPECT_GT(checked, 800);
}
