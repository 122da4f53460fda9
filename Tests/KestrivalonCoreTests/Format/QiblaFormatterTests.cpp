#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Format/QiblaFormatter.h"
#include "Location/Location.h"

using namespace kestrivalon;

TEST(QiblaFormatterTest, CompassPointRoundsHalvesAwayFromZeroAndWraps)
{
    struct Case {
        double bearing;
        std::string_view point;
    };
    const std::vector<Case> cases{
        {0, "N"},
        {11.24, "N"},
        {11.25, "NNE"},   // 0.5 rounds away from zero
        {118.99, "ESE"},
        {180, "S"},
        {348.74, "NNW"},
        {348.75, "N"},    // 15.5 rounds to 16, which is 0 modulo 16
        {-20, "NNW"},     // -1 counts back from the end
        {-11.25, "NNW"},  // -0.5 rounds away from zero, to -1
        {360 * 3 + 90, "E"},
        {1e300, "N"},
        {std::numeric_limits<double>::quiet_NaN(), "N"},
        {std::numeric_limits<double>::infinity(), "N"},
        {-std::numeric_limits<double>::infinity(), "N"},
    };
    for (const auto& [bearing, point] : cases) {
        EXPECT_EQ(QiblaFormatter::compassPoint(bearing), point) << bearing;
    }
    EXPECT_EQ(QiblaFormatter::compassPoints.size(), 16u);
    EXPECT_EQ(QiblaFormatter::compassPoints[4], "E");
}

TEST(QiblaFormatterTest, OneLineWithTheShownDegreeAndTheLocaleGrouping)
{
    const Location& london = Location::london();
    EXPECT_EQ(QiblaFormatter::string(london, icu::Locale("en_US")), "Qibla: 119\u00B0 (ESE) \u00B7 4,794 km");
    EXPECT_EQ(QiblaFormatter::string(london, icu::Locale("de_DE")), "Qibla: 119\u00B0 (ESE) \u00B7 4.794 km");

    // A bearing of 359.6° shows as 0° and its point is that of 0°, not of 359.6°.
    const Location justSouth("South", 0, 39.98, "UTC");
    EXPECT_TRUE(QiblaFormatter::string(justSouth, icu::Locale("en_US")).starts_with("Qibla: 0\u00B0 (N) \u00B7 "));

    EXPECT_TRUE(QiblaFormatter::string(Location::mecca(), icu::Locale("en_US")).ends_with(") \u00B7 0 km"));

    // Coordinates that are no numbers show 0° and 0 km rather than "NaN".
    const Location broken("Broken", std::numeric_limits<double>::quiet_NaN(), 0, "UTC");
    EXPECT_EQ(QiblaFormatter::string(broken, icu::Locale("en_US")), "Qibla: 0\u00B0 (N) \u00B7 0 km");
}
