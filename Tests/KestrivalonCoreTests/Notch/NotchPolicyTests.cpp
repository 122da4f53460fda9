#include <gtest/gtest.h>

#include <optional>

#include "Notch/NotchPolicy.h"

using namespace kestrivalon;

TEST(NotchPolicyTest, EachPhaseHasTheRulesOfItsRow)
{
    struct Row {
        NotchPhase phase;
        std::optional<double> exitClose;
        std::optional<double> unattended;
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
    ASSERT_EQ(std::size(rows), allCases<NotchPhase>().size());
    for (const Row& row : rows) {
        SCOPED_TRACE(rawValue(row.phase));
        EXPECT_EQ(NotchPolicy::hoverExitCloseDelay(row.phase), row.exitClose);
        EXPECT_EQ(NotchPolicy::unattendedCloseDelayFor(row.phase), row.unattended);
        EXPECT_EQ(NotchPolicy::staysWhileHovered(row.phase), row.staysWhileHovered);
        EXPECT_EQ(NotchPolicy::closesOnEscape(row.phase), row.closesOnEscape);
        EXPECT_EQ(NotchPolicy::closesWhenHidden(row.phase), row.closesWhenHidden);
    }
}
