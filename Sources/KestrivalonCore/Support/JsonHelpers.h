#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "Support/Json.h"

namespace kestrivalon::json {

// A JSON array whose every element is read with `reader`; the first element that fails
// fails the whole array, with its index in the coding path.
template <class Reader>
auto readArray(const Json& value, const CodingPath& path, Reader reader)
    -> std::vector<decltype(reader(value, path))>
{
    requireArray(value, path);
    std::vector<decltype(reader(value, path))> result;
    result.reserve(value.size());
    for (std::size_t index = 0; index < value.size(); ++index) {
        result.push_back(reader(value[index], path[index]));
    }
    return result;
}

// A reader of arrays for the member readers: `json::readMember(object, "refs", path, json::arrayOf(reader))`.
template <class Reader>
constexpr auto arrayOf(Reader reader)
{
    return [reader](const Json& value, const CodingPath& path) { return readArray(value, path, reader); };
}

// A reader for any record with a static `fromJson(value, path)`: `json::record<VerseRange>`.
template <class Record>
inline constexpr auto record = [](const Json& value, const CodingPath& path) { return Record::fromJson(value, path); };

// Writes a vector of values through their `toJson()`.
template <class Value>
Json arrayJson(const std::vector<Value>& values)
{
    Json result = Json::array();
    for (const auto& value : values) {
        result.push_back(value.toJson());
    }
    return result;
}

// A stored record: it writes itself.
template <class Value>
concept JsonRecord = requires(const Value& value) {
    { value.toJson() } -> std::convertible_to<Json>;
};

// Writes an optional member: an absent value leaves the key out rather than writing null. A
// record writes itself; a plain value (number, string, Boolean) is written as it is, and a type
// that is neither fails to compile rather than being skipped.
template <JsonRecord Value>
void setOptional(Json& object, const char* key, const std::optional<Value>& value)
{
    if (value) {
        object[key] = value->toJson();
    }
}

template <class Value>
    requires(!JsonRecord<Value>)
void setOptional(Json& object, const char* key, const std::optional<Value>& value)
{
    if (value) {
        object[key] = *value;
    }
}

} // namespace kestrivalon::json
