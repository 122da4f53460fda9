#pragma once

// The reference day schedules (Tests/Fixtures/PrayerTimes), computed by an independent implementation
// of the same astronomy and methods, in two sets of the same columns. Read as plain values so that the
// library's tests and the calculator's tests check the same rows.

#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reference {

struct ScheduleRow {
    int line = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    std::string timeZone;
    int year = 0;
    int month = 0;
    int day = 0;
    std::string method;
    std::string asrMethod;
    std::string highLatitude;
    // Minutes for Fajr, sunrise, Dhuhr, Asr, Maghrib and Isha.
    std::array<std::int64_t, 6> adjustments{};
    // The six instants as Unix seconds, or nothing where the day has no times.
    std::optional<std::array<std::int64_t, 6>> times;
};

inline std::vector<std::string> split(const std::string& text, char separator)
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

inline long long daysFromCivil(long long year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
}

// "2025-01-10T02:19:00Z" as Unix seconds.
inline std::int64_t parseInstant(std::string_view text)
{
    if (text.size() != 20 || text[10] != 'T' || text[19] != 'Z') {
        throw std::runtime_error("not an instant: " + std::string(text));
    }
    const long long days = daysFromCivil(
        number<long long>(text.substr(0, 4)), number<int>(text.substr(5, 2)), number<int>(text.substr(8, 2)));
    return days * 86400 + number<int>(text.substr(11, 2)) * 3600 + number<int>(text.substr(14, 2)) * 60
        + number<int>(text.substr(17, 2));
}

struct ScheduleSet {
    const char* fileName;
    std::size_t rowCount;
};

// Ten places on three days with all twenty methods, both Asr schools, the high-latitude options and
// user adjustments; then every fourth day of 2027 at ten places, weighted to the committee's seasonal
// twilight, and every day of June and July at four northern places under the night-portion rules.
inline constexpr std::array scheduleSets{
    ScheduleSet{"calculated-schedules.tsv", 2280},
    ScheduleSet{"calculated-schedules-2027.tsv", 4240},
};

inline void PrintTo(const ScheduleSet& set, std::ostream* stream) { *stream << set.fileName; }

// The file name without its extension and dashes, as a test may be named.
inline std::string testName(const ScheduleSet& set)
{
    std::string name;
    for (const char* c = set.fileName; *c != '\0' && *c != '.'; ++c) {
        if (*c != '-') {
            name += *c;
        }
    }
    return name;
}

inline std::vector<ScheduleRow> loadScheduleRows(const ScheduleSet& set)
{
    // Appended piece by piece: g++ 12 misreads the concatenated temporaries (-Warray-bounds) for
    // some lengths of the fixtures' path.
    std::string path = KESTRIVALON_TEST_FIXTURES;
    path += "/PrayerTimes/";
    path += set.fileName;
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(std::string(set.fileName) + " not found");
    }
    std::vector<ScheduleRow> rows;
    std::string line;
    int lineNumber = 0;
    bool header = true;
    while (std::getline(file, line)) {
        ++lineNumber;
        if (line.empty() || line.front() == '#' || std::exchange(header, false)) {
            continue;
        }
        const auto fields = split(line, '\t');
        if (fields.size() != 14) {
            throw std::runtime_error("malformed line " + std::to_string(lineNumber));
        }
        const auto minutes = split(fields[7], ',');
        if (minutes.size() != 6) {
            throw std::runtime_error("malformed adjustments on line " + std::to_string(lineNumber));
        }
        ScheduleRow row;
        row.line = lineNumber;
        row.latitude = number<double>(fields[0]);
        row.longitude = number<double>(fields[1]);
        row.timeZone = fields[2];
        const std::string_view day(fields[3]);
        row.year = number<int>(day.substr(0, 4));
        row.month = number<int>(day.substr(5, 2));
        row.day = number<int>(day.substr(8, 2));
        row.method = fields[4];
        row.asrMethod = fields[5];
        row.highLatitude = fields[6];
        for (std::size_t index = 0; index < 6; ++index) {
            row.adjustments[index] = number<std::int64_t>(minutes[index]);
        }
        if (fields[8] != "none") {
            std::array<std::int64_t, 6> times{};
            for (std::size_t index = 0; index < 6; ++index) {
                times[index] = parseInstant(fields[8 + index]);
            }
            row.times = times;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace reference
