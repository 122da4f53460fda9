#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PrayerTimes/PrayerTimes.h"
#include "ReferenceSchedules.h"

using namespace prayertimes;

// Day schedules computed by an independent implementation of the same astronomy and methods
// (the sets of ReferenceSchedules.h). Every row must come out to the same second.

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

// The shared rows as the library sees them.
std::vector<ReferenceRow> loadReferenceRows(const reference::ScheduleSet& set)
{
    std::vector<ReferenceRow> rows;
    for (const reference::ScheduleRow& shared : reference::loadScheduleRows(set)) {
        ReferenceRow row;
        row.line = shared.line;
        row.coordinates = {shared.latitude, shared.longitude};
        row.timeZone = shared.timeZone;
        row.date = {shared.year, shared.month, shared.day};
        row.method = shared.method;
        row.asrMethod = shared.asrMethod;
        row.highLatitude = shared.highLatitude;
        const auto& minutes = shared.adjustments;
        row.adjustments = {minutes[0], minutes[1], minutes[2], minutes[3], minutes[4], minutes[5]};
        row.times = shared.times;
        rows.push_back(std::move(row));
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

int checkRows(const std::vector<ReferenceRow>& rows, bool (*select)(const ReferenceRow&))
{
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

class ReferenceScheduleTest : public testing::TestWithParam<reference::ScheduleSet> {
protected:
    static void SetUpTestSuite()
    {
        for (const reference::ScheduleSet& set : reference::scheduleSets) {
            rows_[set.fileName] = loadReferenceRows(set);
        }
    }

    static const std::vector<ReferenceRow>& rows() { return rows_.at(GetParam().fileName); }

private:
    static inline std::map<std::string, std::vector<ReferenceRow>> rows_;
};

TEST_P(ReferenceScheduleTest, FixtureHoldsEveryRow) { EXPECT_EQ(rows().size(), GetParam().rowCount); }

TEST_P(ReferenceScheduleTest, PresetMethodsMatchToTheSecond)
{
    const int checked
        = checkRows(rows(), [](const ReferenceRow& row) { return presetMethods().contains(row.method); });
    EXPECT_GT(checked, 1000);
}

TEST_P(ReferenceScheduleTest, GenericMethodWithOfficialRulesMatchesToTheSecond)
{
    const int checked
        = checkRows(rows(), [](const ReferenceRow& row) { return !presetMethods().contains(row.method); });
    EXPECT_GT(checked, 800);
}

INSTANTIATE_TEST_SUITE_P(Sets, ReferenceScheduleTest, testing::ValuesIn(reference::scheduleSets),
    [](const testing::TestParamInfo<reference::ScheduleSet>& set) { return reference::testName(set.param); });
