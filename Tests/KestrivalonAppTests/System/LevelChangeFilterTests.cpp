#include <gtest/gtest.h>

#include "System/LevelChangeFilter.h"

using namespace kestrivalon;

TEST(LevelChangeFilterTest, SmallDriftsCountAgainstTheLastReportedLevel)
{
    LevelChangeFilter filter;
    EXPECT_TRUE(filter.isChange({0.3F, false})) << "the first reading with nothing remembered";

    filter.remember({0.5F, false});
    struct Step {
        LevelChangeFilter::Reading reading;
        bool reported;
    };
    const Step steps[] = {
        {{0.5005F, false}, false},
        {{0.5012F, false}, true}, // measured against 0.5, not 0.5005
        {{0.5012F, true}, true}, // a mute flip with the same level
        {{0.5015F, true}, false},
        {{0.4990F, true}, true},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(filter.isChange(step.reading), step.reported) << step.reading.level << " " << step.reading.muted;
    }
    EXPECT_EQ(filter.last(), (LevelChangeFilter::Reading{0.4990F, true}));
}

TEST(LevelChangeFilterTest, LevelsAreClampedToZeroAndOne)
{
    EXPECT_EQ(LevelChangeFilter::clamped(1.2F), 1.0F);
    EXPECT_EQ(LevelChangeFilter::clamped(-0.1F), 0.0F);
    EXPECT_EQ(LevelChangeFilter::clamped(0.25F), 0.25F);
    EXPECT_EQ(LevelChangeFilter::clamped(std::numeric_limits<float>::quiet_NaN()), 0.0F);
}
