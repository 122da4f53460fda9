/*
 * Checks how the notch controller picks a screen, works out a frame for each state and applies it
 * to the panel. The first two tests call static functions with plain rectangles, so they need
 * neither a model nor a window. The others build a model and a controller through the fixture, run
 * layout passes with updateLayout or activeSpaceChanged, and read back the panel's geometry and
 * the model's state. Between passes a test changes the shared inputs (the settings, the
 * reduceMotion flag, the full-screen detector's answer), and the following pass is what has to
 * pick them up.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "Localization/Localization.h"
#include "Notch/NotchPanel.h"
#include "Notch/NotchRootView.h"
#include "Notch/NotchTheme.h"
#include "Notch/NotchWindowController.h"
#include "PrayerFixtures.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"

using namespace kestrivalon;
using fixtures::utc;
using notchFixtures::asrAlert;
using Info = NotchWindowController::ScreenInfo;

namespace {

// The casts drop fractions, so comparing the result with a panel's geometry is exact only for
// frames that lie on whole points.
QRect qRect(const Rect& rect)
{
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
        static_cast<int>(rect.height)};
}

class NotchWindowControllerTest : public testing::Test {
protected:
    // The body runs after the members are built, so the language scope and the harness already
    // exist when the localization is installed. The controller is still null until make() is
    // called.
    NotchWindowControllerTest() { Localization::install(); }

    // The offscreen platform's one screen, with no top bar.
    QScreen& screen() const { return *QGuiApplication::primaryScreen(); }
    // Expected frames are computed from the real screen through the same virtual-notch step as in
    // the frame table, so the tests do not depend on the size of the offscreen screen.
    ScreenMetrics metrics() const { return NotchWindowController::metrics(screen()).withVirtualNotch(); }

    // The model has to be made first, because the controller is constructed from a reference to
    // it. A test that needs stored settings puts them in the harness before calling this.
    NotchWindowController& make()
    {
        AppModel& model = harness.make();
        controller = std::make_unique<NotchWindowController>(*harness.model, harness.fullScreenDetector);
        // The flag is read through the captured fixture at each query, so a test can flip
        // reduceMotion after the controller exists.
        controller->setReduceMotionQuery([this] { return reduceMotion; });
        (void)model;
        return *controller;
    }

    LocalizationScope scope{storedLanguage("en")};
    ModelHarness harness{utc(2026, 5, 4, 12, 0)};
    // Declared last so that it is destroyed first, while the model and the detector it was given
    // still exist.
    std::unique_ptr<NotchWindowController> controller;
    bool reduceMotion = false;
};


TEST(NotchScreenChoice, PicksTheScreenOfThePreference)
{
    // The screens stand side by side, so a pointer at x = 2000 lies on the second (1920 to 3839)
    // and one at x = 10 on the first. The laptop has the same frame as the right screen; its last
    // flag alone sets it apart.
    const Info left{{0, 0, 1920, 1080}, false, false};
    const Info right{{1920, 0, 1920, 1080}, false, false};
    const Info laptop{{1920, 0, 1920, 1080}, false, true};
    struct Case {
        DisplayPreference preference;
        std::vector<Info> screens;
        QPoint pointer;
        std::optional<std::size_t> chosen;
    };
    // The main preference ignores the pointer, and builtIn falls back to index 0 when no screen
    // has the last flag set. An empty list gives no index at all, so a caller has to handle
    // nullopt.
    const std::vector<Case> cases{
        {DisplayPreference::main, {left, right}, {2000, 10}, 0},
        {DisplayPreference::active, {left, right}, {2000, 10}, 1},
        // The pointer outside every screen: the first one.
        {DisplayPreference::active, {left, right}, {-50, 5000}, 0},
        // The laptop's own panel even when another screen holds the top bar.
        {DisplayPreference::builtIn, {left, laptop}, {10, 10}, 1},
        {DisplayPreference::builtIn, {left, right}, {2000, 10}, 0},
        {DisplayPreference::main, {}, {0, 0}, std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(NotchWindowController::chooseScreen(test.preference, test.screens, test.pointer), test.chosen)
            << rawValue(test.preference);
    }
}

// The bar's height is the distance between the top of the screen and the top of its available
// area, 32 in the second case. Each expected y is still 0, because the panel covers the bar's
// strip instead of sitting below it.
TEST(NotchFrames, RestingAndOpenFramesAreCentredAtTheTopEdge)
{
    // No top bar: the imitated housing is as tall as the fallback bar, 24 points.
    const ScreenMetrics bare = NotchWindowController::metrics(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080))
                                   .withVirtualNotch();
    // A 32-point top bar on a screen to the right of another.
    const ScreenMetrics barred
        = NotchWindowController::metrics(QRect(1920, 0, 1920, 1080), QRect(1920, 32, 1920, 1048)).withVirtualNotch();
    struct Case {
        const char* name;
        ScreenMetrics metrics;
        NotchState state;
        double ear;
        Rect frame;
    };
    // A resting frame is the 180-point housing plus two ears: 180 + 2 × 76 = 332, centred at (1920
    // − 332) / 2 = 794. Ears of 54 give 288 at 816. The opened frames here are 372 wide and so
    // start at 774. On the second screen its left edge, 1920, is added.
    const std::vector<Case> cases{
        {"collapsed", bare, NotchState::collapsed(), 76, {794, 0, 332, 24}},
        {"compact", bare, NotchState::collapsed(), 54, {816, 0, 288, 24}},
        {"alert", bare, NotchState::alert(asrAlert), 76, {774, 0, 372, 142}},
        {"note", bare, NotchState::preReminder(asrAlert), 76, {774, 0, 372, 94}},
        {"collapsed with a bar", barred, NotchState::collapsed(), 76, {1920 + 794, 0, 332, 32}},
        {"peek with a bar", barred, NotchState::peek(), 76, {1920 + 774, 0, 372, 190}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(NotchWindowController::targetFrame(test.state, test.metrics, test.ear), test.frame) << test.name;
    }
}

TEST_F(NotchWindowControllerTest, FirstPassPlacesThePanelAndWritesTheGeometry)
{
    NotchWindowController& notch = make();
    AppModel& model = *harness.model;
    // Constructing the controller shows nothing; the panel appears with the first pass.
    EXPECT_FALSE(notch.panel()->isVisible());
    // Animation is allowed here, yet the first pass has to land at once and leave no pending
    // target.
    notch.updateLayout(true);
    const QRect screenFrame = screen().geometry();
    EXPECT_TRUE(notch.panel()->isVisible());
    EXPECT_EQ(notch.panel()->geometry(),
        qRect(NotchWindowController::targetFrame(NotchState::collapsed(), metrics(), 76)));
    // These two compare with the screen itself, so they would also catch a mistake in targetFrame,
    // which the check above takes as given.
    EXPECT_EQ(notch.panel()->geometry().center().x(), screenFrame.center().x());
    EXPECT_EQ(notch.panel()->geometry().top(), screenFrame.top());
    // The model receives the same numbers the frame is built from: 180 + 2 × 76 = 332 wide and 24
    // tall.
    EXPECT_EQ(model.geometry(), (NotchGeometry{true, 180, 24, 76}));
    EXPECT_EQ(notch.pendingAnimationTarget(), std::nullopt);
    // Showing the panel must not take the focus.
    EXPECT_FALSE(notch.panel()->isActiveWindow());

    // Compact ears change the geometry and the frame at the next pass.
    AppSettings settings = model.settings();
    settings.earStyle = EarStyle::compact;
    model.setSettings(settings);
    notch.updateLayout(false);
    EXPECT_EQ(model.geometry().earWidth, 54);
    EXPECT_EQ(notch.panel()->width(), 180 + 2 * 54);
}

TEST_F(NotchWindowControllerTest, AnimatedOpeningGrowsToTheUnionAndShrinksWhenTheSpringSettles)
{
    NotchWindowController& notch = make();
    AppModel& model = *harness.model;
    // This first pass places the resting frame, which gives the later passes something to animate
    // from.
    notch.updateLayout(false);
    const QRect collapsed = notch.panel()->geometry();
    const QRect open = qRect(NotchWindowController::targetFrame(NotchState::alert(asrAlert), metrics(), 76));

    notch.updateLayout(NotchState::alert(asrAlert), true);
    EXPECT_EQ(model.presentedState(), NotchState::alert(asrAlert));
    // The window takes the room of both frames before the drawing starts to grow. Both are centred
    // at the top edge and the alert is wider and taller, so the union here equals the open frame.
    EXPECT_EQ(notch.panel()->geometry(), collapsed.united(open));
    EXPECT_TRUE(notch.rootView()->isAnimating());
    const int generation = notch.layoutGeneration();

    // A pass with nothing new while the animation runs leaves it alone.
    notch.updateLayout(NotchState::alert(asrAlert), true);
    EXPECT_EQ(notch.layoutGeneration(), generation);

    // Closing before the spring settles: the first completion finds a newer pass.
    notch.updateLayout(NotchState::collapsed(), true);
    EXPECT_EQ(notch.layoutGeneration(), generation + 1);
    EXPECT_EQ(model.presentedState(), NotchState::collapsed());
    // On closing, the panel may shrink only once the spring has settled, or the drawing would be
    // cut off on its way. Hence the wait instead of an immediate check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notch.panel()->geometry() == collapsed; }, 3000));
    EXPECT_EQ(notch.pendingAnimationTarget(), std::nullopt);
}

TEST_F(NotchWindowControllerTest, ReducedMotionOrNoAnimationChangesAtOnce)
{
    NotchWindowController& notch = make();
    AppModel& model = *harness.model;
    notch.updateLayout(false);
    const QRect open = qRect(NotchWindowController::targetFrame(NotchState::alert(asrAlert), metrics(), 76));

    reduceMotion = true;
    // Animation is asked for but reduced motion overrides it: the open frame is there right after
    // the call, with no union and no pending target.
    notch.updateLayout(NotchState::alert(asrAlert), true);
    EXPECT_EQ(notch.panel()->geometry(), open);
    EXPECT_FALSE(notch.pendingAnimationTarget());

    // Reduced motion is switched off again so that the second half tests the animation setting
    // alone.
    reduceMotion = false;
    AppSettings settings = model.settings();
    settings.notchAnimation = NotchAnimation::none;
    model.setSettings(settings);
    notch.updateLayout(NotchState::collapsed(), true);
    EXPECT_EQ(model.presentedState(), NotchState::collapsed());
    EXPECT_EQ(notch.panel()->width(), 332);
}

TEST_F(NotchWindowControllerTest, TucksAwayOverAFullScreenWindowButNeverAnAlert)
{
    harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    NotchWindowController& notch = make();
    AppModel& model = *harness.model;
    model.recompute(harness.clock.current);
    // With reduced motion the widths can be read straight after each pass.
    reduceMotion = true;
    // The expanded panel the user left open folds away with the tuck.
    model.handleClick();
    ASSERT_EQ(model.notchState(), NotchState::expanded());
    harness.fullScreenDetector.unlisted = true;
    notch.updateLayout(false);
    EXPECT_TRUE(model.isTuckedInFullScreen());
    EXPECT_EQ(model.notchState(), NotchState::collapsed());
    // The frame stays the resting one; the root view draws the housing alone.
    EXPECT_EQ(notch.panel()->width(), 332);
    // Without its ears the housing is 332 − 2 × 76 = 180 wide.
    EXPECT_EQ(notch.rootView()->outlineRect().width(), 180);

    // An alert lifts the tuck for as long as it is presented; the next collapsed pass over the
    // same full-screen window brings it back.
    notch.updateLayout(NotchState::alert(asrAlert), false);
    EXPECT_FALSE(model.isTuckedInFullScreen());
    notch.updateLayout(NotchState::collapsed(), false);
    EXPECT_TRUE(model.isTuckedInFullScreen());

    // The desktop cannot tell: never tucked for good.
    harness.fullScreenDetector.unlisted = std::nullopt;
    // An unknown answer counts as no full-screen window, otherwise the notch could stay hidden on
    // a desktop that never answers.
    notch.updateLayout(false);
    EXPECT_FALSE(model.isTuckedInFullScreen());

    // Hiding switched off.
    harness.fullScreenDetector.unlisted = true;
    AppSettings settings = model.settings();
    settings.hideInFullScreen = false;
    model.setSettings(settings);
    notch.updateLayout(false);
    EXPECT_FALSE(model.isTuckedInFullScreen());
}

TEST_F(NotchWindowControllerTest, ADesktopChangeLaysOutAtOnceAndTwiceLater)
{
    NotchWindowController& notch = make();
    notch.updateLayout(false);
    // The detector counts how often it is asked, which here stands for the number of layout
    // passes.
    const int before = harness.fullScreenDetector.questions;
    notch.activeSpaceChanged();
    EXPECT_EQ(harness.fullScreenDetector.questions, before + 1);
    // A second change restarts the re-checks.
    QTest::qWait(200);
    notch.activeSpaceChanged();
    EXPECT_EQ(harness.fullScreenDetector.questions, before + 2);
    // Now 500 ms after the first change and 300 ms after the second, no re-check has run yet.
    QTest::qWait(300);
    EXPECT_EQ(harness.fullScreenDetector.questions, before + 2);
    // The conditions test for equality, so the two re-checks have to arrive one after the other.
    EXPECT_TRUE(QTest::qWaitFor([&] { return harness.fullScreenDetector.questions == before + 3; }, 1000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return harness.fullScreenDetector.questions == before + 4; }, 1500));
    // A quiet stretch shows that there is no third re-check and that those of the first change
    // were dropped; had they survived, the count would pass before + 4.
    QTest::qWait(1300);
    EXPECT_EQ(harness.fullScreenDetector.questions, before + 4);
}

} // namespace
