#include "Support/Json.h"

#include <cmath>

namespace kestrivalon {

CodingPath CodingPath::appending(std::string_view key) const
{
    CodingPath path = *this;
    if (!path.m_text.empty()) {
        path.m_text += '.';
    }
    path.m_text += key;
    return path;
}

CodingPath CodingPath::appending(std::size_t index) const
{
    CodingPath path = *this;
    path.m_text += '[' + std::to_string(index) + ']';
    return path;
}

std::string CodingPath::text() const
{
    return m_text.empty() ? "<root>" : m_text;
}

DecodingError::DecodingError(const CodingPath& path, std::string description)
    : std::runtime_error(path.text() + ": " + description)
    , m_codingPath(path.text())
    , m_description(std::move(description))
{
}

namespace json {

std::string typeName(const Json& value)
{
    if (value.is_number()) {
        return "number";
    }
    return value.type_name();
}

void throwTypeMismatch(const Json& value, std::string_view expected, const CodingPath& path)
{
    if (value.is_null()) {
        throw DecodingError(path, "Expected " + std::string(expected) + " value but found null instead.");
    }
    throw DecodingError(path,
        "Expected to decode " + std::string(expected) + " but found " + typeName(value) + " instead.");
}

const Json& requireObject(const Json& value, const CodingPath& path)
{
    if (!value.is_object()) {
        throwTypeMismatch(value, "object", path);
    }
    return value;
}

const Json& requireArray(const Json& value, const CodingPath& path)
{
    if (!value.is_array()) {
        throwTypeMismatch(value, "array", path);
    }
    return value;
}

const Json& requireMember(const Json& object, std::string_view key, const CodingPath& path)
{
    requireObject(object, path);
    const auto found = object.find(key);
    if (found == object.end()) {
        throw DecodingError(path, "No value associated with key \"" + std::string(key) + "\".");
    }
    return *found;
}

std::string readString(const Json& value, const CodingPath& path)
{
    if (!value.is_string()) {
        throwTypeMismatch(value, "string", path);
    }
    return value.get<std::string>();
}

bool readBool(const Json& value, const CodingPath& path)
{
    if (!value.is_boolean()) {
        throwTypeMismatch(value, "bool", path);
    }
    return value.get<bool>();
}

double readDouble(const Json& value, const CodingPath& path)
{
    if (!value.is_number()) {
        throwTypeMismatch(value, "number", path);
    }
    return value.get<double>();
}

Date readDate(const Json& value, const CodingPath& path)
{
    const double seconds = readDouble(value, path);
    if (!std::isfinite(seconds)) {
        throw DecodingError(path, "Date is not a finite number.");
    }
    return Date(seconds);
}

std::optional<NonFiniteNumber> findNonFiniteNumber(const Json& value, const CodingPath& path)
{
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        return NonFiniteNumber{path, value.get<double>()};
    }
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (auto found = findNonFiniteNumber(member, path / key)) {
                return found;
            }
        }
    } else if (value.is_array()) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (auto found = findNonFiniteNumber(value[index], path[index])) {
                return found;
            }
        }
    }
    return std::nullopt;
}

Json parse(std::string_view text)
{
    try {
        return Json::parse(text);
    } catch (const Json::exception&) {
        throw DecodingError(CodingPath{}, "The given data was not valid JSON.");
    }
}

} // namespace json

} // namespace kestrivalon
