#include <gtest/gtest.h>

#include "TestSupport/QtPrinters.h"
#include "TestSupport/FakeUserDefaults.h"

using namespace kestrivalon;

TEST(UserDefaultsTest, TypedReadsTakeOnlyTheirOwnKindOfValue)
{
    using Texts = std::vector<std::string>;
    struct Case {
        const char* name;
        std::optional<UserDefaultsValue> stored;
        std::optional<QByteArray> data;
        bool boolean;
        std::optional<std::string> string;
        std::optional<Texts> stringArray;
    };
    const Case cases[] = {
        {"missing", std::nullopt, std::nullopt, false, std::nullopt, std::nullopt},
        {"bytes", QByteArray("true"), QByteArray("true"), false, std::nullopt, std::nullopt},
        {"empty bytes", QByteArray(), QByteArray(), false, std::nullopt, std::nullopt},
        {"true", Json(true), std::nullopt, true, std::nullopt, std::nullopt},
        {"false", Json(false), std::nullopt, false, std::nullopt, std::nullopt},
        {"number one", Json(1), std::nullopt, false, std::nullopt, std::nullopt},
        {"text true", Json("true"), std::nullopt, false, "true", std::nullopt},
        {"texts", Json{"ar", "en-GB"}, std::nullopt, false, std::nullopt, Texts{"ar", "en-GB"}},
        {"empty array", Json::array(), std::nullopt, false, std::nullopt, Texts{}},
        {"mixed array", Json{"ar", 1}, std::nullopt, false, std::nullopt, std::nullopt},
    };
    for (const auto& testCase : cases) {
        FakeUserDefaults defaults;
        if (testCase.stored) {
            defaults.set(*testCase.stored, "key");
        }
        EXPECT_EQ(defaults.data("key"), testCase.data) << testCase.name;
        EXPECT_EQ(defaults.boolean("key"), testCase.boolean) << testCase.name;
        EXPECT_EQ(defaults.string("key"), testCase.string) << testCase.name;
        EXPECT_EQ(defaults.stringArray("key"), testCase.stringArray) << testCase.name;
    }
}
