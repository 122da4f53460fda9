#include <gtest/gtest.h>

#include "System/X11PointerButtons.h"
#include "TestSupport/X11TestClient.h"
#include "WaitFor.h"

using namespace kestrivalon;
using kestrivalon::testing::waitFor;
using kestrivalon::testing::xdotool;

TEST(X11PointerButtons, SeesAButtonHeldAnywhereOnTheDisplay)
{
    const X11PointerButtons buttons;
    ASSERT_TRUE(buttons.isAvailable());
    // Over the root window, where no window of this process is: Qt hears nothing of the press.
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("1500"), QStringLiteral("900")}));
    EXPECT_EQ(buttons.anyButtonDown(), false);
    ASSERT_TRUE(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    EXPECT_TRUE(waitFor([&] { return buttons.anyButtonDown() == true; }));
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    EXPECT_TRUE(waitFor([&] { return buttons.anyButtonDown() == false; }));

    EXPECT_EQ(X11PointerButtons(std::nullopt).anyButtonDown(), std::nullopt);
}
