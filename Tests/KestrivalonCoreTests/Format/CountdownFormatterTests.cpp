#include <gtest/gtest.h>

#include <limits>

#include "Format/CountdownFormatter.h"

using namespace kestrivalon;

TEST(CountdownFormatterTest, CompactAndSpokenForms)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double seconds;
        const char* compact;
        const char* spoken;
    };
    const Case cases[] = {
        {0, "now", "now"},
        {-5, "now", "now"},
        {-infinity, "now", "now"},
        {nan, "now", "now"},
        {0.5, "<1m", "less than a minute"},
        {59.9, "<1m", "less than a minute"},
        {60, "1m", "1 minute"},
        // A partial minute counts as a whole one.
        {60.1, "2m", "2 minutes"},
        {61, "2m", "2 minutes"},
        {600, "10m", "10 minutes"},
        {2700, "45m", "45 minutes"},
        {3540, "59m", "59 minutes"},
        {3541, "1h", "1 hour"},
        {3599, "1h", "1 hour"},
        {3600, "1h", "1 hour"},
        {3660, "1h 1m", "1 hour 1 minute"},
        {3900, "1h 5m", "1 hour 5 minutes"},
        {5400, "1h 30m", "1 hour 30 minutes"},
        {7260, "2h 1m", "2 hours 1 minute"},
        // No day unit.
        {86400, "24h", "24 hours"},
        {600'000'000, "166666h 40m", "166666 hours 40 minutes"},
        {1e300, "166666h 40m", "166666 hours 40 minutes"},
        {infinity, "166666h 40m", "166666 hours 40 minutes"},
    };
    for (const auto& [seconds, compact, spoken] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(CountdownFormatter::string(seconds, CountdownStyle::compact), compact);
        EXPECT_EQ(CountdownFormatter::string(seconds, CountdownStyle::spoken), spoken);
    }
}
