#include <gtest/gtest.h>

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
