#include "Timetable/MosqueTimetable.h"
#include "Support/JsonHelpers.h"

#include <algorithm>
#include <utility>

namespace kestrivalon {

namespace {

std::map<LocalDay, MosqueDay> readDays(const Json& value, const CodingPath& path)
{
    std::map<LocalDay, MosqueDay> days;
    const Json& entries = json::requireArray(value, path);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Json& entry = entries[index];
        const CodingPath entryPath = path[index];
        const LocalDay day = json::readMember(entry, "day", entryPath, json::record<LocalDay>);
        MosqueDay row = json::readMember(entry, "times", entryPath, json::record<MosqueDay>);
        // In array order, so a later entry for the same day replaces an earlier one.
        days.insert_or_assign(day, std::move(row));
    }
    return days;
}

std::vector<ClockTime> readTimes(const Json& value, const CodingPath& path)
{
    std::vector<ClockTime> times;
    const Json& entries = json::requireArray(value, path);
    times.reserve(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        times.push_back(ClockTime::fromJson(entries[index], path[index]));
    }
    return times;
}

} // namespace

MosqueTimetable::MosqueTimetable(
    std::string timetableName, std::map<LocalDay, MosqueDay> rows, std::vector<ClockTime> jumuahTimes)
    : name(std::move(timetableName))
    , days(std::move(rows))
    , jumuah(std::move(jumuahTimes))
{
    std::ranges::stable_sort(jumuah);
}

std::optional<LocalDay> MosqueTimetable::firstDay() const
{
    return days.empty() ? std::nullopt : std::optional(days.begin()->first);
}

std::optional<LocalDay> MosqueTimetable::lastDay() const
{
    return days.empty() ? std::nullopt : std::optional(days.rbegin()->first);
}

bool MosqueTimetable::covers(LocalDay day) const
{
    return days.contains(day);
}

Json MosqueTimetable::toJson() const
{
    // The table is ordered by day, so the entries come out in ascending day order. Every
    // settings save encodes the whole timetable, so each entry is built in place, without the
    // temporary arrays of an initializer list or the moves of a growing array.
    Json entries = Json::array();
    auto& entryList = entries.get_ref<Json::array_t&>();
    entryList.reserve(days.size());
    for (const auto& [day, row] : days) {
        Json& entry = entryList.emplace_back(Json::object());
        auto& members = entry.get_ref<Json::object_t&>();
        members.emplace("day", day.toJson());
        members.emplace("times", row.toJson());
    }
    Json times = Json::array();
    for (ClockTime time : jumuah) {
        times.push_back(time.toJson());
    }
    return Json{{"name", name}, {"days", std::move(entries)}, {"jumuah", std::move(times)}};
}

MosqueTimetable MosqueTimetable::fromJson(const Json& value, const CodingPath& path)
{
    json::requireObject(value, path);
    return MosqueTimetable(json::readLenientMember(value, "name", json::string).value_or("Mosque"),
        json::readLenientMember(value, "days", readDays).value_or(std::map<LocalDay, MosqueDay>{}),
        json::readLenientMember(value, "jumuah", readTimes).value_or(std::vector<ClockTime>{}));
}

} // namespace kestrivalon
