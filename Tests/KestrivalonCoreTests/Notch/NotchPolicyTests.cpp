#include <gtest/gtest.h>

#include <optional>

#include "Notch/NotchPolicy.h"
#include "Support/RawValue.h"

using namespace kestrivalon;

TEST(NotchPolicyTest, PhasesInTheirOrder)
{
    const auto phases = allCases<NotchPhase>();
    ASSERT_EQ(phases.size(), 8u);
    EXPECT_EQ(phases.front(), NotchPhase::collapsed);
    EXPECT_EQ(phases.back(), NotchPhase::friday);
}

TEST(NotchPolicyTest, RulesOfEveryPhase)
{
    using Delay = std::optional<double>;
    struct Row {
        NotchPhase phase;
        Delay hoverExit;
        Delay unattended;
        bool staysWhileHovered;
        bool closesOnEscape;
        bool closesWhenHidden;
    };
    const Row rows[] = {
        {NotchPhase::collapsed, std::nullopt, std::nullopt, false, false, false},
        {NotchPhase::peek, 0.35, 8, false, false, true},
        {NotchPhase::expanded, 0.7, 8, false, true, true},
        {NotchPhase::alert, std::nullopt, std::nullopt, false, false, false},
        {NotchPhase::preReminder, std::nullopt, std::nullopt, true, false, false},
        {NotchPhase::tasbih, 0.7, 8, false, true, false},
        {NotchPhase::prayerQuestion, std::nullopt, std::nullopt, false, false, false},
        {NotchPhase::friday, std::nullopt, std::nullopt, true, false, false},
    };
    for (const auto& row : rows) {
        const auto name = rawValue(row.phase);
        EXPECT_EQ(NotchPolicy::hoverExitCloseDelay(row.phase), row.hoverExit) << name;
        EXPECT_EQ(NotchPolicy::unattendedCloseDelay(row.phase), row.unattended) << name;
        EXPECT_EQ(NotchPolicy::staysWhileHovered(row.phase), row.staysWhileHovered) << name;
        EXPECT_EQ(NotchPolicy::closesOnEscape(row.phase), row.closesOnEscape) << name;
        EXPECT_EQ(NotchPolicy::closesWhenHidden(row.phase), row.closesWhenHidden) << name;
        EXPECT_FALSE(NotchPolicy::keepsMenuBarClear(row.phase)) << name;
    }
    EXPECT_EQ(NotchPolicy::hoverOpenDelay, 0.3);
    EXPECT_EQ(NotchPolicy::hoverGrace, 5);
}

TEST(NotchPolicyTest, FullScreenWhenTheDesktopCannotTellNeverHidesForGood)
{
    struct Case {
        std::optional<bool> desktop;
        bool topBarTakesRoom;
        std::optional<bool> screenSizedWindow;
        bool expected;
    };
    const Case cases[] = {
        {true, true, std::nullopt, true},
        {false, false, true, false},
        {std::nullopt, true, true, false},
        {std::nullopt, false, true, true},
        {std::nullopt, false, false, false},
        // Neither test can tell: the notch stays.
        {std::nullopt, false, std::nullopt, false},
        {std::nullopt, true, std::nullopt, false},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(NotchPolicy::isFullScreen(testCase.desktop, testCase.topBarTakesRoom, testCase.screenSizedWindow),
            testCase.expected)
            << testCase.desktop.has_value() << testCase.topBarTakesRoom << testCase.screenSizedWindow.has_value();
    }
}

TEST(NotchPolicyTest, AlertsAndNotesAreNeverTucked)
{
    for (const auto phase : allCases<NotchPhase>()) {
        const bool seen = phase == NotchPhase::alert || phase == NotchPhase::preReminder;
        EXPECT_EQ(NotchPolicy::tucksAway(phase, true, true), !seen) << rawValue(phase);
        EXPECT_FALSE(NotchPolicy::tucksAway(phase, false, true)) << rawValue(phase);
        EXPECT_FALSE(NotchPolicy::tucksAway(phase, true, false)) << rawValue(phase);
    }
}
