#include "Tracker/PrayerLog.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace kestrivalon {

namespace {

// The lists of a stored day, in the order they are written after "day".
constexpr std::array<std::pair<std::string_view, PrayerAnswer>, 5> writtenLists{{
    {"prayers", PrayerAnswer::prayed},
    {"notPrayed", PrayerAnswer::notPrayed},
    {"late", PrayerAnswer::late},
    {"madeUp", PrayerAnswer::madeUp},
    {"excused", PrayerAnswer::excused},
}};

// The order lists are read in. Together with the precedence below, a prayer standing in
// several lists ends up with the answer that counts most, whatever order it was stored in.
constexpr std::array<std::pair<std::string_view, PrayerAnswer>, 5> readLists{{
    {"notPrayed", PrayerAnswer::notPrayed},
    {"excused", PrayerAnswer::excused},
    {"madeUp", PrayerAnswer::madeUp},
    {"late", PrayerAnswer::late},
    {"prayers", PrayerAnswer::prayed},
}};

constexpr int precedence(PrayerAnswer answer)
{
    switch (answer) {
    case PrayerAnswer::prayed: return 4;
    case PrayerAnswer::late: return 3;
    case PrayerAnswer::madeUp: return 2;
    case PrayerAnswer::excused: return 1;
    case PrayerAnswer::notPrayed: return 0;
    }
    return 0;
}

std::vector<PrayerName> readPrayerList(const Json& value, const CodingPath& path)
{
    json::requireArray(value, path);
    std::vector<PrayerName> names;
    names.reserve(value.size());
    for (std::size_t index = 0; index < value.size(); ++index) {
        names.push_back(json::readEnum<PrayerName>(value[index], path[index]));
    }
    return names;
}

} // namespace

std::optional<PrayerAnswer> PrayerLog::answer(const PrayerEvent& event) const
{
    return answer(event.prayer, event.day);
}

std::optional<PrayerAnswer> PrayerLog::answer(PrayerName prayer, LocalDay day) const
{
    const auto dayAnswers = m_answers.find(day);
    if (dayAnswers == m_answers.end()) {
        return std::nullopt;
    }
    const auto found = dayAnswers->second.find(prayer);
    if (found == dayAnswers->second.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool PrayerLog::isPrayed(const PrayerEvent& event) const
{
    const auto stored = answer(event);
    return stored && countsAsPrayed(*stored);
}

bool PrayerLog::set(std::optional<PrayerAnswer> answer, PrayerName prayer, LocalDay day)
{
    if (!isPrayer(prayer)) {
        return false;
    }
    if (answer) {
        auto& dayAnswers = m_answers[day];
        const auto found = dayAnswers.find(prayer);
        if (found != dayAnswers.end() && found->second == *answer) {
            return false;
        }
        dayAnswers.insert_or_assign(prayer, *answer);
        return true;
    }
    const auto dayAnswers = m_answers.find(day);
    if (dayAnswers == m_answers.end() || dayAnswers->second.erase(prayer) == 0) {
        return false;
    }
    if (dayAnswers->second.empty()) {
        m_answers.erase(dayAnswers);
    }
    return true;
}

bool PrayerLog::record(PrayerAnswer answer, const PrayerEvent& event)
{
    return set(answer, event.prayer, event.day);
}

std::set<PrayerName> PrayerLog::prayers(LocalDay day, PrayerAnswer answer) const
{
    std::set<PrayerName> result;
    const auto dayAnswers = m_answers.find(day);
    if (dayAnswers != m_answers.end()) {
        for (const auto& [prayer, stored] : dayAnswers->second) {
            if (stored == answer) {
                result.insert(prayer);
            }
        }
    }
    return result;
}

std::vector<LocalDay> PrayerLog::days() const
{
    std::vector<LocalDay> result;
    result.reserve(m_answers.size());
    for (const auto& entry : m_answers) {
        result.push_back(entry.first);
    }
    return result;
}

Json PrayerLog::toJson() const
{
    Json days = Json::array();
    for (const auto& [day, dayAnswers] : m_answers) {
        Json object = Json::object();
        object["day"] = day.toJson();
        for (const auto& [key, answer] : writtenLists) {
            Json list = Json::array();
            // The inner table is ordered by prayer, so every list is in prayer order.
            for (const auto& [prayer, stored] : dayAnswers) {
                if (stored == answer) {
                    list.push_back(rawValue(prayer));
                }
            }
            if (answer == PrayerAnswer::prayed || !list.empty()) {
                object[std::string(key)] = std::move(list);
            }
        }
        days.push_back(std::move(object));
    }
    Json result = Json::object();
    result["days"] = std::move(days);
    return result;
}

PrayerLog PrayerLog::fromJson(const Json& value, const CodingPath& path)
{
    const Json& days = json::requireArray(json::requireMember(value, "days", path), path / "days");
    PrayerLog log;
    for (std::size_t index = 0; index < days.size(); ++index) {
        const CodingPath elementPath = (path / "days")[index];
        const Json& element = days[index];
        const LocalDay day = json::readMember(element, "day", elementPath,
            [](const Json& dayValue, const CodingPath& dayPath) { return LocalDay::fromJson(dayValue, dayPath); });
        for (const auto& [key, answer] : readLists) {
            // "prayers" is required (null is malformed); the other lists may be missing or null.
            const std::vector<PrayerName> names = answer == PrayerAnswer::prayed
                ? json::readMember(element, key, elementPath, readPrayerList)
                : json::readOptionalMember(element, key, elementPath, readPrayerList).value_or(std::vector<PrayerName>{});
            for (PrayerName prayer : names) {
                if (!isPrayer(prayer)) {
                    continue;
                }
                const auto held = log.answer(prayer, day);
                if (!held || precedence(answer) >= precedence(*held)) {
                    log.m_answers[day][prayer] = answer;
                }
            }
        }
    }
    return log;
}

} // namespace kestrivalon
