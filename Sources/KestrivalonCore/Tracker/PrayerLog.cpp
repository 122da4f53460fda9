#include "Tracker/PrayerLog.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "Support/DecimalText.h"
#include "Support/JsonElements.h"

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
        const Json& name = value[index];
        // The element's path is made only to name a fault: a tracker holds many names.
        const auto known = name.is_string() ? fromRawValue<PrayerName>(name.get_ref<const std::string&>()) : std::nullopt;
        names.push_back(known ? *known : json::readEnum<PrayerName>(name, path[index]));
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
    return dayAnswers->second[static_cast<std::size_t>(prayer)];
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
        std::optional<PrayerAnswer>& stored = slot(m_answers[day], prayer);
        if (stored == answer) {
            return false;
        }
        stored = answer;
        return true;
    }
    const auto dayAnswers = m_answers.find(day);
    if (dayAnswers == m_answers.end() || !slot(dayAnswers->second, prayer)) {
        return false;
    }
    slot(dayAnswers->second, prayer).reset();
    if (holdsNoAnswer(dayAnswers->second)) {
        m_answers.erase(dayAnswers);
    }
    return true;
}

bool PrayerLog::holdsNoAnswer(const DayAnswers& answers)
{
    return std::ranges::none_of(answers, [](const std::optional<PrayerAnswer>& answer) { return answer.has_value(); });
}

PrayerLog PrayerLog::onTopOf(const PrayerLog& base, const PrayerLog& other) const
{
    // No answer counts least of all.
    const auto weight = [](const std::optional<PrayerAnswer>& answer) { return answer ? precedence(*answer) : -1; };
    const DayAnswers none{};
    const auto answersOf = [&none](const PrayerLog& log, LocalDay day) -> const DayAnswers& {
        const auto found = log.m_answers.find(day);
        return found == log.m_answers.end() ? none : found->second;
    };
    PrayerLog result = other;
    // Only the days on which this log and the base differ: the two are walked in day order together.
    auto mine = m_answers.begin();
    auto from = base.m_answers.begin();
    while (mine != m_answers.end() || from != base.m_answers.end()) {
        const bool takeMine = from == base.m_answers.end() || (mine != m_answers.end() && !(from->first < mine->first));
        const bool takeBase = mine == m_answers.end() || (from != base.m_answers.end() && !(mine->first < from->first));
        const LocalDay day = takeMine ? mine->first : from->first;
        const DayAnswers& changed = takeMine ? mine->second : none;
        const DayAnswers& before = takeBase ? from->second : none;
        mine = takeMine ? std::next(mine) : mine;
        from = takeBase ? std::next(from) : from;
        if (changed == before) {
            continue;
        }
        DayAnswers answers = answersOf(other, day);
        for (std::size_t index = 0; index < answers.size(); ++index) {
            if (changed[index] == before[index]) {
                continue;
            }
            if (answers[index] == before[index] || weight(changed[index]) >= weight(answers[index])) {
                answers[index] = changed[index];
            }
        }
        if (holdsNoAnswer(answers)) {
            result.m_answers.erase(day);
        } else {
            result.m_answers.insert_or_assign(day, answers);
        }
    }
    return result;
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
        for (const PrayerName prayer : kestrivalon::prayers) {
            if (dayAnswers->second[static_cast<std::size_t>(prayer)] == answer) {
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
            // Every list is in prayer order.
            for (const PrayerName prayer : kestrivalon::prayers) {
                if (dayAnswers[static_cast<std::size_t>(prayer)] == answer) {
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

std::string PrayerLog::toJsonText() const
{
    // The form `toJson().dump()` gives: members in the order above, no spaces. Names and keys
    // need no escaping, and the numbers are written as the JSON writer writes integers.
    std::string text = R"({"days":[)";
    // A fully answered day takes about ninety bytes.
    text.reserve(text.size() + m_answers.size() * 96 + 2);
    bool firstDay = true;
    for (const auto& [day, dayAnswers] : m_answers) {
        text += firstDay ? R"({"day":{"year":)" : R"(,{"day":{"year":)";
        firstDay = false;
        text += decimalText(day.year);
        text += R"(,"month":)";
        text += decimalText(day.month);
        text += R"(,"day":)";
        text += decimalText(day.day);
        text += '}';
        for (const auto& [key, answer] : writtenLists) {
            const auto holdsAnswer = [&](PrayerName prayer) { return dayAnswers[static_cast<std::size_t>(prayer)] == answer; };
            if (answer != PrayerAnswer::prayed && std::ranges::none_of(kestrivalon::prayers, holdsAnswer)) {
                continue;
            }
            text += ",\"";
            text += key;
            text += "\":[";
            bool firstName = true;
            for (const PrayerName prayer : kestrivalon::prayers) {
                if (holdsAnswer(prayer)) {
                    text += firstName ? "\"" : ",\"";
                    text += rawValue(prayer);
                    text += '"';
                    firstName = false;
                }
            }
            text += ']';
        }
        text += '}';
    }
    text += "]}";
    return text;
}

PrayerLog PrayerLog::fromJson(const Json& value, const CodingPath& path)
{
    const CodingPath daysPath = path / "days";
    const Json& days = json::requireArray(json::requireMember(value, "days", path), daysPath);
    PrayerLog log;
    for (std::size_t index = 0; index < days.size(); ++index) {
        log.readDay(days[index], daysPath[index]);
    }
    return log;
}

PrayerLog PrayerLog::fromJsonText(std::string_view text)
{
    PrayerLog log;
    const CodingPath daysPath = CodingPath{} / "days";
    const bool read = json::forEachElement(text, "days", [&](const Json& element, std::size_t index) {
        try {
            log.readDay(element, daysPath[index]);
            return true;
        } catch (const DecodingError&) {
            return false;
        }
    });
    if (read) {
        return log;
    }
    // Whatever stopped the reading (a fault, or a form it does not follow) is read whole, which
    // gives the same record or names the same fault as reading the document always does.
    return fromJson(json::parse(text));
}

void PrayerLog::readDay(const Json& element, const CodingPath& elementPath)
{
    const LocalDay day = json::readMember(element, "day", elementPath,
        [](const Json& dayValue, const CodingPath& dayPath) { return LocalDay::fromJson(dayValue, dayPath); });
    // Stored days come in order, so the day's place is found at the end without a search.
    const auto place = m_answers.try_emplace(m_answers.end(), day);
    auto& dayAnswers = place->second;
    for (const auto& [key, answer] : readLists) {
        // "prayers" is required (null is malformed); the other lists may be missing or null.
        const std::vector<PrayerName> names = answer == PrayerAnswer::prayed
            ? json::readMember(element, key, elementPath, readPrayerList)
            : json::readOptionalMember(element, key, elementPath, readPrayerList).value_or(std::vector<PrayerName>{});
        for (PrayerName prayer : names) {
            if (!isPrayer(prayer)) {
                continue;
            }
            std::optional<PrayerAnswer>& held = slot(dayAnswers, prayer);
            if (!held || precedence(answer) >= precedence(*held)) {
                held = answer;
            }
        }
    }
    // A day without an answer (only sunrise, or empty lists) is not kept.
    if (holdsNoAnswer(dayAnswers)) {
        m_answers.erase(place);
    }
}

} // namespace kestrivalon
