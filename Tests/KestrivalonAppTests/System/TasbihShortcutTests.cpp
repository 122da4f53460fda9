/*
 * Pins the stored names of the shortcut choices and their order, and checks that each name decodes
 * back to its case.
 */
#include <gtest/gtest.h>

#include <string>

#include "Support/Json.h"
#include "System/TasbihShortcut.h"

using namespace kestrivalon;

TEST(TasbihShortcutTest, CasesComeInPickerOrderAndOnlyTheirExactNamesDecode)
{
    std::string names;
    for (TasbihShortcut shortcut : allCases<TasbihShortcut>()) {
        names += (names.empty() ? "" : " ") + std::string(rawValue(shortcut));
        EXPECT_EQ(json::readEnum<TasbihShortcut>(Json(std::string(rawValue(shortcut)))), shortcut);
    }
    EXPECT_EQ(names, "off controlOptionT optionCommandT controlOptionCommandT");

    // Wrong capitals, an empty or unknown name, a number and null must throw rather than fall back
    // to some case.
    for (const Json& notACase : {Json("ControlOptionT"), Json(""), Json("shift"), Json(1), Json(nullptr)}) {
        EXPECT_THROW(json::readEnum<TasbihShortcut>(notACase), DecodingError) << notACase.dump();
    }
}
