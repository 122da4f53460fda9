#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Prayer/PrayerName.h"
#include "Support/Json.h"

using namespace kestrivalon;

TEST(JsonTest, IntegersAreReadOnlyWhenTheyAreIntegersThatFit)
{
    struct Case {
        const char* text;
        bool readable;
    };
    const Case cases[] = {
        {"42", true}, {"-7", true}, {"2147483647", true},
        {"2147483648", false}, {"-2147483649", false}, {"18446744073709551615", false},
        {"3.0", false}, {"3.5", false}, {"true", false}, {"\"3\"", false}, {"null", false},
    };
    for (const auto& [text, readable] : cases) {
        const Json value = Json::parse(text);
        if (readable) {
            EXPECT_NO_THROW(json::readInteger<int>(value)) << text;
        } else {
            EXPECT_THROW(json::readInteger<int>(value), DecodingError) << text;
        }
    }
    EXPECT_EQ(json::readInteger<std::int64_t>(Json::parse("9223372036854775807")), INT64_MAX);
}

TEST(JsonTest, ErrorsCarryTheCodingPath)
{
    const Json document = Json::parse(R"({"days": [{"day": {"year": 2025}}]})");
    try {
        const CodingPath path = CodingPath{} / "days";
        json::readMember(document["days"][0]["day"], "month", path[0] / "day", json::integer<int>);
        FAIL() << "expected a decoding error";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.codingPath(), "days[0].day");
        EXPECT_EQ(error.description(), "No value associated with key \"month\".");
    }
}

TEST(JsonTest, OptionalAndLenientMembers)
{
    const Json object = Json::parse(R"({"present": "asr", "null": null, "wrong": 5, "other": "Asr"})");
    EXPECT_EQ(json::readOptionalMember(object, "present", {}, json::enumeration<PrayerName>), PrayerName::asr);
    EXPECT_EQ(json::readOptionalMember(object, "null", {}, json::string), std::nullopt);
    EXPECT_EQ(json::readOptionalMember(object, "missing", {}, json::string), std::nullopt);
    EXPECT_THROW(json::readOptionalMember(object, "wrong", {}, json::string), DecodingError);

    EXPECT_EQ(json::readLenientMember(object, "wrong", json::string), std::nullopt);
    EXPECT_EQ(json::readLenientMember(object, "other", json::enumeration<PrayerName>), std::nullopt);
    EXPECT_EQ(json::readLenientMember(Json::array(), "present", json::string), std::nullopt);
}

TEST(JsonTest, MalformedTextIsADecodingError)
{
    EXPECT_THROW(json::parse("{\"a\": "), DecodingError);
    EXPECT_THROW(json::readDate(Json::parse("\"2025\"")), DecodingError);
    EXPECT_EQ(json::readDate(Json::parse("12.5")), Date(12.5));
}

namespace {

std::string nested(std::size_t depth, std::string_view open, std::string_view close, std::string_view inner = "1")
{
    std::string text;
    text.reserve(depth * (open.size() + close.size()) + inner.size());
    for (std::size_t level = 0; level < depth; ++level) {
        text += open;
    }
    text += inner;
    for (std::size_t level = 0; level < depth; ++level) {
        text += close;
    }
    return text;
}

} // namespace

TEST(JsonTest, ParsingRefusesNestingBeyondTheLimit)
{
    const std::string tooDeep = "<root>: The given data nests deeper than 256 levels.";
    struct Case {
        const char* what;
        std::string text;
        bool parses;
    };
    const std::vector<Case> cases{
        {"arrays at the limit", nested(json::maximumDepth, "[", "]"), true},
        {"objects at the limit", nested(json::maximumDepth, "{\"k\":", "}"), true},
        {"arrays one level deeper", nested(json::maximumDepth + 1, "[", "]"), false},
        {"objects one level deeper", nested(json::maximumDepth + 1, "{\"k\":", "}"), false},
        {"arrays 100,000 deep", nested(100'000, "[", "]"), false},
        {"objects 100,000 deep, left open", nested(100'000, "{\"k\":", ""), false},
        {"a deep member followed by more keys",
            "{\"a\": " + nested(100'000, "[{\"b\":", "}]") + ", \"c\": 1, \"d\": [2]}", false},
    };
    for (const auto& [what, text, parses] : cases) {
        if (parses) {
            const Json value = json::parse(text);
            EXPECT_FALSE(json::nestsDeeperThan(value, json::maximumDepth)) << what;
            EXPECT_TRUE(json::nestsDeeperThan(value, json::maximumDepth - 1)) << what;
            EXPECT_EQ(value.dump(), json::parse(value.dump()).dump()) << what;
        } else {
            try {
                json::parse(text);
                ADD_FAILURE() << what << ": parsed";
            } catch (const DecodingError& error) {
                EXPECT_EQ(std::string(error.what()), tooDeep) << what;
            }
        }
    }
    EXPECT_FALSE(json::nestsDeeperThan(Json(1), 0));
    EXPECT_TRUE(json::nestsDeeperThan(Json::array(), 0));
}

TEST(JsonTest, FindsTheFirstNumberJsonCannotHoldAndWhereItSits)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Json value;
        std::optional<std::string> path;
    };
    const std::vector<Case> cases{
        {"finite numbers everywhere", Json{{"a", 1.5}, {"b", Json{1, 2.5, Json{{"c", -0.0}}}}}, std::nullopt},
        {"the value itself", Json(-infinity), "prefix"},
        {"a member", Json{{"a", 1}, {"b", infinity}}, "prefix.b"},
        {"deep inside, the first of two",
            Json{{"days", Json{Json{{"x", 1}}, Json{{"y", Json{0, std::nan("")}}}}}, {"z", infinity}},
            "prefix.days[1].y[1]"},
    };
    for (const auto& [what, value, path] : cases) {
        const auto found = json::findNonFiniteNumber(value, CodingPath{} / "prefix");
        EXPECT_EQ(found ? std::optional(found->path.text()) : std::nullopt, path) << what;
    }
    EXPECT_EQ(json::findNonFiniteNumber(Json(infinity))->path.text(), "<root>");
}

TEST(JsonTest, ObjectsKeepInsertionOrderAndFindEveryKeyAtEverySize)
{
    // Sizes on both sides of the point where an object starts keeping an index.
    for (const std::size_t size : {std::size_t{1}, std::size_t{15}, std::size_t{16}, std::size_t{17}, std::size_t{300}}) {
        Json object = Json::object();
        std::vector<std::string> keys;
        for (std::size_t index = 0; index < size; ++index) {
            // Neither sorted nor reverse-sorted, so the order kept is the insertion order.
            keys.push_back("k" + std::to_string((index * 7919) % 1009));
            object[keys.back()] = index;
        }
        ASSERT_EQ(object.size(), size);
        std::size_t position = 0;
        for (const auto& [key, value] : object.items()) {
            EXPECT_EQ(key, keys[position]) << size;
            EXPECT_EQ(value, position) << size;
            ++position;
        }
        for (std::size_t index = 0; index < size; ++index) {
            EXPECT_EQ(object.at(keys[index]), index) << size;
            EXPECT_EQ(object.count(std::string_view(keys[index])), 1U) << size;
        }
        EXPECT_EQ(object.find("absent"), object.end());
        EXPECT_THROW(static_cast<void>(object.at("absent")), Json::out_of_range);

        // A copy finds its own members; removing one keeps the others findable and in order.
        Json copy = object;
        copy.erase(keys[size / 2]);
        EXPECT_EQ(copy.size(), size - 1);
        EXPECT_EQ(copy.count(keys[size / 2]), 0U);
        for (std::size_t index = 0; index < size; ++index) {
            if (index != size / 2) {
                EXPECT_EQ(copy.at(keys[index]), index) << size;
            }
        }
        copy[keys[size / 2]] = -1;
        EXPECT_EQ(std::prev(copy.end()).key(), keys[size / 2]) << "a key added again goes last";
        EXPECT_EQ(object.size(), size) << "the original is untouched";
        EXPECT_EQ(object, json::parse(object.dump())) << "parsing gives the same members in the same order";
    }
}

TEST(JsonTest, ParsedDuplicateKeysKeepTheirFirstPlaceAndLastValue)
{
    std::string many = "{";
    for (int index = 0; index < 40; ++index) {
        many += "\"k" + std::to_string(index) + "\": " + std::to_string(index) + ", ";
    }
    many += "\"k3\": \"again\"}";
    const Json parsed = json::parse(many);
    EXPECT_EQ(parsed.size(), 40U);
    EXPECT_EQ(parsed["k3"], "again");
    EXPECT_EQ(std::next(parsed.begin(), 3).key(), "k3");
    EXPECT_EQ(json::parse(R"({"b": 1, "a": 2, "b": 3})").dump(), R"({"b":3,"a":2})");
}

TEST(JsonTest, ParsingAnObjectOfManyKeysTakesLinearTime)
{
    // 200,000 keys: a search through every earlier key for each new one would take minutes.
    constexpr int keyCount = 200'000;
    std::string text = "{";
    for (int index = 0; index < keyCount; ++index) {
        text += (index == 0 ? "\"" : ",\"") + std::to_string(index * 31 % keyCount) + "\":" + std::to_string(index);
    }
    text += "}";
    const auto start = std::chrono::steady_clock::now();
    const Json parsed = json::parse(text);
    Json rebuilt = Json::object();
    for (const auto& [key, value] : parsed.items()) {
        rebuilt[key] = value;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(parsed.size(), static_cast<std::size_t>(keyCount));
    EXPECT_EQ(rebuilt.dump(), text);
    // Well under a second on a quiet machine; the bound allows for sanitizers and a busy machine.
    EXPECT_LT(elapsed, std::chrono::seconds(20));
}
