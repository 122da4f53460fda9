#include <gtest/gtest.h>

#include <QTest>

#include "System/X11IdleTimeProbe.h"
#include "TestSupport/X11TestClient.h"

using namespace kestrivalon;
using kestrivalon::testing::xdotool;

TEST(X11IdleTimeProbe, GrowsWithoutInputAndResetsWithInput)
{
    X11IdleTimeProbe probe;
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("500"), QStringLiteral("500")}));
    const auto fresh = probe.secondsSinceLastInput();
    ASSERT_TRUE(fresh.has_value());
    EXPECT_LT(*fresh, 0.5);

    QTest::qWait(1300);
    const auto later = probe.secondsSinceLastInput();
    ASSERT_TRUE(later.has_value());
    EXPECT_GE(*later, 1.0);

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("shift")}));
    EXPECT_LT(probe.secondsSinceLastInput().value_or(99), 0.5);
}
