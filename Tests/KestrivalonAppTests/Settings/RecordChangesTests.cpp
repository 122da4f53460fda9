#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Settings/RecordChanges.h"

using namespace kestrivalon;

namespace {

// The test's stand-in for a settings record: a place, taken whole, and nested options.
constexpr std::array<std::string_view, 1> wholePlace{"place"};

std::optional<Json> parsedOrNothing(const char* text)
{
    return text ? std::optional(json::parse(text)) : std::nullopt;
}

} // namespace

TEST(RecordChangesTest, OnlyThisProcessesChangesArePutOnTopOfTheOtherWritersRecord)
{
    struct Case {
        const char* name;
        const char* base;
        const char* mine;
        const char* theirs;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing changed here", R"({"a":1,"b":1})", R"({"a":1,"b":1})", R"({"a":2,"b":1})", R"({"a":2,"b":1})"},
        {"each changed another member", R"({"a":1,"b":1})", R"({"a":5,"b":1})", R"({"a":1,"b":7})",
            R"({"a":5,"b":7})"},
        {"both changed one member: the later change", R"({"a":1})", R"({"a":5})", R"({"a":7})", R"({"a":5})"},
        {"nested members apart", R"({"o":{"x":1,"y":1}})", R"({"o":{"x":2,"y":1}})", R"({"o":{"x":1,"y":3}})",
            R"({"o":{"x":2,"y":3}})"},
        {"an array is one value", R"({"l":[1]})", R"({"l":[1,2]})", R"({"l":[1,3]})", R"({"l":[1,2]})"},
        {"a place is taken whole", R"({"place":{"n":"A","z":"Z1"}})", R"({"place":{"n":"B","z":"Z1"}})",
            R"({"place":{"n":"A","z":"Z2"}})", R"({"place":{"n":"B","z":"Z1"}})"},
        {"a place changed there only", R"({"place":{"n":"A"},"a":1})", R"({"place":{"n":"A"},"a":2})",
            R"({"place":{"n":"C"},"a":1})", R"({"place":{"n":"C"},"a":2})"},
        {"removed here", R"({"place":{"n":"A"},"a":1})", R"({"a":1})", R"({"place":{"n":"A"},"a":3})", R"({"a":3})"},
        {"removed there", R"({"place":{"n":"A"},"a":1})", R"({"place":{"n":"A"},"a":2})", R"({"a":1})", R"({"a":2})"},
        {"added here", R"({"a":1})", R"({"a":1,"t":{"d":[1]}})", R"({"a":4})", R"({"a":4,"t":{"d":[1]}})"},
        // No common base (the other file was begun anew): what both hold apart is this process's.
        {"no base", nullptr, R"({"a":1,"b":2})", R"({"b":3,"c":4})", R"({"b":2,"c":4,"a":1})"},
        {"a record missing here", R"({"a":1})", nullptr, R"({"a":1})", nullptr},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto base = parsedOrNothing(testCase.base);
        const auto mine = parsedOrNothing(testCase.mine);
        const auto theirs = parsedOrNothing(testCase.theirs);
        const auto result = recordChanges::onTopOf(
            base ? &*base : nullptr, mine ? &*mine : nullptr, theirs ? &*theirs : nullptr, wholePlace);
        EXPECT_EQ(result ? std::optional(result->dump()) : std::nullopt,
            testCase.expected ? std::optional(json::parse(testCase.expected).dump()) : std::nullopt);
    }
}
