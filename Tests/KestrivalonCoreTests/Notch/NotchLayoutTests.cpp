#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "Notch/NotchLayout.h"

using namespace kestrivalon;

namespace kestrivalon {

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << "(" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ")";
}

inline void PrintTo(const NotchPanelSize& size, std::ostream* out)
{
    *out << size.size.width << " x " << size.size.height << ", top " << size.topWidth;
}

} // namespace kestrivalon

namespace {

// A 1440 × 900 screen whose top bar takes `topBar` points, with the desktop's origin at (x, 0).
ScreenMetrics plainScreen(double topBar = 24, double width = 1440, double x = 0)
{
    return ScreenMetrics({x, 0, width, 900}, {x, topBar, width, 900 - topBar}, 0, std::nullopt, std::nullopt);
}

// A screen with an actual 200-pt housing 32 pt tall.
ScreenMetrics notchedScreen(double width = 1512)
{
    const double side = (width - 200) / 2;
    return ScreenMetrics({0, 0, width, 982}, {0, 33, width, 949}, 32, side, side);
}

constexpr Size pill{168, 26};

} // namespace

TEST(ScreenMetricsTest, MenuBarHeightFallsBackWhenNothingTakesRoom)
{
    EXPECT_DOUBLE_EQ(plainScreen(24).menuBarHeight(), 24);
    EXPECT_DOUBLE_EQ(plainScreen(32).menuBarHeight(), 32);
    EXPECT_FALSE(plainScreen(24).isMenuBarHidden());
    // A hidden top bar and no housing: the fallback.
    EXPECT_DOUBLE_EQ(plainScreen(0).menuBarHeight(), ScreenMetrics::fallbackMenuBarHeight);
    EXPECT_TRUE(plainScreen(0).isMenuBarHidden());
    // The housing counts when it is the taller.
    EXPECT_DOUBLE_EQ(notchedScreen().menuBarHeight(), 33);
    auto tallHousing = notchedScreen();
    tallHousing.safeAreaTop = 40;
    EXPECT_DOUBLE_EQ(tallHousing.menuBarHeight(), 40);
}

TEST(ScreenMetricsTest, VirtualNotchImitatesAHousingAsTallAsTheTopBar)
{
    const ScreenMetrics imitated = plainScreen(24).withVirtualNotch();
    EXPECT_TRUE(imitated.hasNotch());
    EXPECT_TRUE(imitated.isVirtualNotch);
    EXPECT_DOUBLE_EQ(imitated.safeAreaTop, 24);
    EXPECT_EQ(imitated.auxiliaryTopLeftWidth, (1440 - 180) / 2.0);
    EXPECT_EQ(imitated.auxiliaryTopRightWidth, (1440 - 180) / 2.0);
    EXPECT_EQ(imitated.frame, plainScreen(24).frame);
    // Housing 180 × 24, centred at the top, with no extra point.
    EXPECT_EQ(NotchLayout::notchRect(imitated), (Rect{630, 0, 180, 24}));

    // Never 0 tall: a hidden top bar gives the fallback height.
    EXPECT_DOUBLE_EQ(plainScreen(0).withVirtualNotch().safeAreaTop, 24);
    // A screen narrower than the imitation gets a housing as wide as itself.
    const ScreenMetrics narrow = plainScreen(24, 150).withVirtualNotch();
    EXPECT_EQ(narrow.auxiliaryTopLeftWidth, 0.0);
    EXPECT_EQ(NotchLayout::notchRect(narrow), (Rect{0, 0, 150, 24}));
    // An actual housing is kept as it is.
    EXPECT_EQ(notchedScreen().withVirtualNotch(), notchedScreen());
    EXPECT_FALSE(notchedScreen().withVirtualNotch().isVirtualNotch);
}

TEST(NotchLayoutTest, NotchRectOfAnActualHousingReachesOnePointBelowIt)
{
    EXPECT_EQ(NotchLayout::notchRect(notchedScreen()), (Rect{656, 0, 200, 33}));
    auto imitated = notchedScreen();
    imitated.isVirtualNotch = true;
    EXPECT_EQ(NotchLayout::notchRect(imitated), (Rect{656, 0, 200, 32}));
    // Side widths of unequal size still give a centred housing.
    auto lopsided = notchedScreen();
    lopsided.auxiliaryTopLeftWidth = 600;
    lopsided.auxiliaryTopRightWidth = 712;
    EXPECT_EQ(NotchLayout::notchRect(lopsided), (Rect{656, 0, 200, 33}));

    EXPECT_EQ(NotchLayout::notchRect(plainScreen()), std::nullopt);
    auto noSides = notchedScreen();
    noSides.auxiliaryTopRightWidth.reset();
    EXPECT_EQ(NotchLayout::notchRect(noSides), std::nullopt);
}

TEST(NotchLayoutTest, CollapsedFrameWidensTheHousingByTheEars)
{
    struct Case {
        const char* name;
        ScreenMetrics metrics;
        double ear;
        Rect expected;
    };
    // The sides of this screen leave no width for a housing, though it still "has" one.
    auto sidesFillTheWidth = notchedScreen();
    sidesFillTheWidth.auxiliaryTopLeftWidth = 756;
    sidesFillTheWidth.auxiliaryTopRightWidth = 756;
    const Case cases[] = {
        {"standard ears", notchedScreen(), 76, {580, 0, 352, 33}},
        {"compact ears", notchedScreen(), 54, {602, 0, 308, 33}},
        {"negative ear", notchedScreen(), -5, {656, 0, 200, 33}},
        {"imitated housing", plainScreen(24).withVirtualNotch(), 76, {554, 0, 332, 24}},
        {"imitated on a screen right of another", plainScreen(24, 1440, 1920).withVirtualNotch(), 54,
            {2496, 0, 288, 24}},
        {"no housing: pill below the top bar", plainScreen(24), 76, {636, 28, 168, 26}},
        {"no width for the housing: pill", sidesFillTheWidth, 76, {672, 37, 168, 26}},
        {"ears wider than the screen", plainScreen(24, 300).withVirtualNotch(), 76, {0, 0, 300, 24}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(NotchLayout::collapsedFrame(testCase.metrics, testCase.ear, pill), testCase.expected)
            << testCase.name;
    }
    EXPECT_TRUE(sidesFillTheWidth.hasNotch());
}

TEST(NotchLayoutTest, OpenFrameHangsFromTheTopEdgeOnlyWithAHousing)
{
    const Size peek{392, 191};
    EXPECT_EQ(NotchLayout::expandedFrame(notchedScreen(), peek), (Rect{560, 0, 392, 191}));
    EXPECT_EQ(NotchLayout::expandedFrame(plainScreen(24).withVirtualNotch(), {392, 182}), (Rect{524, 0, 392, 182}));
    // Without a housing: 4 pt below the top bar.
    EXPECT_EQ(NotchLayout::expandedFrame(plainScreen(24), {360, 158}), (Rect{540, 28, 360, 158}));
    // Wider than the screen: as wide as the screen.
    EXPECT_EQ(NotchLayout::expandedFrame(plainScreen(24, 300, 100), {440, 142}), (Rect{100, 28, 300, 142}));
}

TEST(NotchLayoutTest, ClampKeepsARectangleWithinTheBoundsWidth)
{
    const Rect bounds{100, 0, 400, 900};
    struct Case {
        Rect rect;
        Rect expected;
    };
    const Case cases[] = {
        {{150, 10, 100, 20}, {150, 10, 100, 20}},
        {{0, 10, 500, 20}, {100, 10, 400, 20}},
        {{430, 10, 100, 20}, {400, 10, 100, 20}},
        {{50, 10, 100, 20}, {100, 10, 100, 20}},
        // Negative sizes are standardized first.
        {{250, 30, -100, -20}, {150, 10, 100, 20}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(NotchLayout::clampedHorizontally(testCase.rect, bounds), testCase.expected);
    }
}

TEST(NotchLayoutTest, OpenSizeCoversTheHousingAndTheOpenEars)
{
    const Size content{360, 158};
    const Size collapsed{352, 33};
    EXPECT_EQ(NotchLayout::openSize(content, collapsed, 200, 33, 96, false), (NotchPanelSize{{392, 191}, 392}));
    EXPECT_EQ(NotchLayout::openSize(content, collapsed, 200, 33, 96, true), (NotchPanelSize{{392, 191}, 352}));
    EXPECT_EQ(NotchLayout::openSize(content, collapsed, std::nullopt, 33, 96, true), (NotchPanelSize{{360, 158}, 0}));
    // The resting notch is the wider.
    EXPECT_EQ(NotchLayout::openSize({300, 108}, {168, 26}, std::nullopt, 0, 96, false),
        (NotchPanelSize{{300, 108}, 0}));
    EXPECT_EQ(NotchLayout::openSize({100, 50}, {168, 26}, std::nullopt, 0, 96, false), (NotchPanelSize{{168, 50}, 0}));
    // An open ear of 0 or less adds nothing.
    EXPECT_EQ(NotchLayout::openSize(content, collapsed, 200, 33, 0, false), (NotchPanelSize{{360, 191}, 360}));
    EXPECT_EQ(NotchLayout::openSize(content, collapsed, 200, 33, -10, false), (NotchPanelSize{{360, 191}, 360}));
}

TEST(RectTest, IntegralUnionAndContainment)
{
    EXPECT_EQ((Rect{10.4, 0.5, 100.2, 20}.integral()), (Rect{10, 0, 101, 21}));
    EXPECT_EQ((Rect{0, 0, 10, 10}.united({20, 5, 10, 10})), (Rect{0, 0, 30, 15}));
    EXPECT_TRUE((Rect{0, 0, 30, 15}.contains({0, 0, 10, 10})));
    EXPECT_FALSE((Rect{0, 0, 30, 15}.contains({25, 0, 10, 10})));
}
