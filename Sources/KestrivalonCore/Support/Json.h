#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Support/InsertionOrderedMap.h"
#include "Support/JsonFwd.h"

#include <nlohmann/json.hpp>

#include "Support/Date.h"
#include "Support/RawValue.h"

namespace kestrivalon {

// `Json` (Support/JsonFwd.h): objects keep their keys in insertion order, since every record
// writes its keys in the order of its fields and stored settings are compared byte for byte;
// looking a key up never walks the whole object (Support/InsertionOrderedMap.h).

// Where a value sits inside a decoded document, as in `days[3].fajr`.
class CodingPath {
public:
    CodingPath() = default;

    CodingPath appending(std::string_view key) const;
    CodingPath appending(std::size_t index) const;
    CodingPath operator/(std::string_view key) const { return appending(key); }
    CodingPath operator[](std::size_t index) const { return appending(index); }

    // "<root>" for the document itself.
    std::string text() const;
    bool isRoot() const { return m_text.empty(); }

private:
    std::string m_text;
};

// A JSON value that cannot become the record asked for. Strict records throw it for any
// missing or malformed key; lenient ones only when the value is not an object.
class DecodingError : public std::runtime_error {
public:
    DecodingError(const CodingPath& path, std::string description);

    const std::string& codingPath() const { return m_codingPath; }
    const std::string& description() const { return m_description; }

private:
    std::string m_codingPath;
    std::string m_description;
};

namespace json {

// The name of a JSON value's type as used in error texts ("string", "number", ...).
std::string typeName(const Json& value);

[[noreturn]] void throwTypeMismatch(const Json& value, std::string_view expected, const CodingPath& path);

// ----- Strict readers: each throws DecodingError when the value is not what is asked for.

const Json& requireObject(const Json& value, const CodingPath& path = {});
const Json& requireArray(const Json& value, const CodingPath& path = {});
// The member of an object; "No value associated with key" when it is missing.
const Json& requireMember(const Json& object, std::string_view key, const CodingPath& path = {});

std::string readString(const Json& value, const CodingPath& path = {});
bool readBool(const Json& value, const CodingPath& path = {});
// Any JSON number, integer or not; never a Boolean.
double readDouble(const Json& value, const CodingPath& path = {});
// A finite number of seconds since the reference date.
Date readDate(const Json& value, const CodingPath& path = {});

// An integer JSON number that fits the type. A fraction, a Boolean or a number out of the
// type's range is an error, never truncated or wrapped.
template <std::integral Integer>
Integer readInteger(const Json& value, const CodingPath& path = {})
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
            return static_cast<Integer>(number);
        }
        throw DecodingError(path, "Number " + value.dump() + " does not fit.");
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (std::in_range<Integer>(number)) {
            return static_cast<Integer>(number);
        }
        throw DecodingError(path, "Number " + value.dump() + " does not fit.");
    }
    throwTypeMismatch(value, "integer", path);
}

template <RawRepresentable Enum>
Enum readEnum(const Json& value, const CodingPath& path = {})
{
    const std::string raw = readString(value, path);
    if (auto result = fromRawValue<Enum>(raw)) {
        return *result;
    }
    throw DecodingError(path, "Cannot initialize from invalid raw value " + raw + ".");
}

// Reads a required member with one of the readers above.
template <class Reader>
auto readMember(const Json& object, std::string_view key, const CodingPath& path, Reader reader)
{
    return reader(requireMember(object, key, path), path / key);
}

// Reads a member that may be missing or null; present but malformed still throws.
template <class Reader>
auto readOptionalMember(const Json& object, std::string_view key, const CodingPath& path, Reader reader)
    -> std::optional<decltype(reader(object, path))>
{
    requireObject(object, path);
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return std::nullopt;
    }
    return reader(*found, path / key);
}

// ----- Lenient reading: missing, null or unreadable all give nothing, and the caller
// keeps its default.

// What lenient reading on this thread passed over while one of these lives: the outermost
// members read leniently (the fields of a settings record) of which a value present and not
// null could not be read, at any depth, so that a default stands in for it, or a part was
// skipped by a reader that says so with `passOver()`. A value read in another form than it
// is written (clamped, sorted, in another order) is read, not passed over. Reading gives the
// same result with or without one; they nest, the innermost taking what is passed over.
class PassedOver {
public:
    PassedOver();
    ~PassedOver();
    PassedOver(const PassedOver&) = delete;
    PassedOver& operator=(const PassedOver&) = delete;

    // Each once, in the order they were read.
    const std::vector<std::string>& members() const { return m_members; }

private:
    friend class LenientMember;
    friend void passOver();

    PassedOver* m_outer;
    int m_depth = 0;
    std::string m_reading;
    std::vector<std::string> m_members;
};

// Notes, for the `PassedOver` of this thread, that the member being read lost a part of what
// is stored: a value the reader skipped or replaced by its default without failing.
void passOver();

// The member being read leniently, for the `PassedOver` of this thread, while it lives.
class LenientMember {
public:
    explicit LenientMember(std::string_view key);
    ~LenientMember();
    LenientMember(const LenientMember&) = delete;
    LenientMember& operator=(const LenientMember&) = delete;

private:
    PassedOver* m_watch;
};

template <class Reader>
auto readLenientMember(const Json& object, std::string_view key, Reader reader)
    -> std::optional<decltype(reader(object, CodingPath{}))>
{
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return std::nullopt;
    }
    const LenientMember reading(key);
    try {
        return reader(*found, CodingPath{} / key);
    } catch (const DecodingError&) {
        passOver();
        return std::nullopt;
    }
}

// Reader adaptors for the templates above, so a call reads as
// `json::readMember(object, "year", path, json::integer<int>)`.
template <std::integral Integer>
inline constexpr auto integer = [](const Json& value, const CodingPath& path) { return readInteger<Integer>(value, path); };
template <RawRepresentable Enum>
inline constexpr auto enumeration = [](const Json& value, const CodingPath& path) { return readEnum<Enum>(value, path); };
inline constexpr auto string = [](const Json& value, const CodingPath& path) { return readString(value, path); };
inline constexpr auto boolean = [](const Json& value, const CodingPath& path) { return readBool(value, path); };
inline constexpr auto number = [](const Json& value, const CodingPath& path) { return readDouble(value, path); };
inline constexpr auto date = [](const Json& value, const CodingPath& path) { return readDate(value, path); };

// A number that JSON text cannot hold (NaN or an infinity) and where it sits. The JSON writer
// would put null there, so a record holding one must not be saved as it is.
struct NonFiniteNumber {
    CodingPath path;
    double value;
};
std::optional<NonFiniteNumber> findNonFiniteNumber(const Json& value, const CodingPath& path = {});

// How deeply arrays and objects may nest in a parsed document. No file of the system comes near
// it (a few levels); beyond it, the recursive copies, comparisons and writers of the values
// would eventually run out of stack, so a deeper document is refused as a whole.
inline constexpr std::size_t maximumDepth = 256;

// Whether arrays and objects nest more than `depth` levels in the value (a scalar nests 0, `[]`
// one). Looks no deeper than one level past `depth`, so it is safe on any value.
bool nestsDeeperThan(const Json& value, std::size_t depth);

// Parses text into JSON. Every document read from a file goes through here. Throws
// DecodingError("The given data was not valid JSON.") when the text is not JSON, and
// DecodingError("The given data nests deeper than 256 levels.") when arrays and objects nest
// deeper than `maximumDepth`. Duplicate keys keep the first position and the last value.
Json parse(std::string_view text);

} // namespace json

} // namespace kestrivalon
