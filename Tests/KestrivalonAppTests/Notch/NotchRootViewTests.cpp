/*
 * Tests how NotchRootView turns the model's state and geometry into an outline, a card under the
 * ears and reactions to the mouse. The first two tests call outline and makeNotchContent directly;
 * the others show a root on a model from the harness and read the root or the model back.
 * Transitions are driven by hand: setNextTransition has to come before setPresentedState, and
 * holdAnimationsAt then puts the animation at a chosen second, so the checks do not depend on the
 * machine's speed. The last test compares rendered frames with the two settled cards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainterPath>
#include <QTest>

#include "Localization/Localization.h"
#include "Notch/AlertView.h"
#include "Notch/CollapsedView.h"
#include "Notch/ExpandedPanel.h"
#include "Notch/FridayView.h"
#include "Notch/NotchContent.h"
#include "Notch/NotchPolicy.h"
#include "Notch/PrayerQuestionView.h"
#include "Notch/TasbihView.h"
#include "Notch/NotchRootView.h"
#include "Notch/NotchTheme.h"
#include "PrayerFixtures.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"

using namespace kestrivalon;
using fixtures::utc;
using notchFixtures::asrAlert;

namespace {

using Outline = NotchRootView::Outline;

// With ears of 76 on each side the collapsed outline is 200 + 2 * 76 = 352 wide; the positions
// expected below follow from such widths.
const NotchGeometry housing{true, 200, 33, 76};
class NotchRootViewTest : public testing::Test {
protected:
    NotchRootViewTest() { Localization::install(); }

    // Members are built before the constructor body runs, so the English scope and the harness
    // exist when Localization::install is called. The scope stands first, so it is also torn down
    // after the harness.
    LocalizationScope scope{storedLanguage("en")};
    ModelHarness harness{utc(2026, 5, 4, 12, 0)};
};


TEST_F(NotchRootViewTest, OutlineOfEachStateOnAHousingAndWithoutOne)
{
    struct Case {
        const char* name;
        NotchState state;
        NotchGeometry geometry;
        bool tucked;
        Outline outline;
    };
    // A default geometry has no housing, and the outlines expected for it have a strip of 0 by 0.
    // The pill's radius of 13 is half its height of 26.
    const NotchGeometry none{};
    const std::vector<Case> cases{
        {"collapsed", NotchState::collapsed(), housing, false, {352, 33, 352, 33, 10, 1}},
        {"peek", NotchState::peek(), housing, false, {392, 191, 392, 33, 18, 1}},
        {"alert", NotchState::alert(asrAlert), housing, false, {392, 151, 392, 33, 18, 1}},
        // Tucked away the outline shrinks to the housing and only its hit area is left.
        {"tucked", NotchState::collapsed(), housing, true, {200, 33, 200, 33, 10, 0}},
        // A tucked flag left on while an open state shows changes nothing.
        {"tucked alert", NotchState::alert(asrAlert), housing, true, {392, 151, 392, 33, 18, 1}},
        {"compact", NotchState::collapsed(), {true, 180, 24, 54}, false, {288, 24, 288, 24, 10, 1}},
        {"pill", NotchState::collapsed(), none, false, {168, 26, 0, 0, 13, 1}},
        {"open without housing", NotchState::alert(asrAlert), none, false, {360, 118, 0, 0, 18, 1}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(NotchRootView::outline(test.state, test.geometry, test.tucked), test.outline) << test.name;
    }
}

// qobject_cast gives null both for a missing card and for one of another class, so each ASSERT_NE
// checks the type and also stops the test before the pointer is used. Peek passes true for reduce
// motion and expanded false, so a view that ignored the argument would fail one of the two.
TEST_F(NotchRootViewTest, EachStateGetsItsCardWithTheReduceMotionAnswer)
{
    AppModel& model = harness.make();
    QWidget parent;
    EXPECT_EQ(makeNotchContent(NotchState::collapsed(), model, true, &parent), nullptr);
    auto* alert = qobject_cast<AlertView*>(makeNotchContent(NotchState::alert(asrAlert), model, true, &parent));
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->isPreReminder());
    auto* note = qobject_cast<AlertView*>(makeNotchContent(NotchState::preReminder(asrAlert), model, true, &parent));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isPreReminder());
    auto* peek = qobject_cast<PeekView*>(makeNotchContent(NotchState::peek(), model, true, &parent));
    ASSERT_NE(peek, nullptr);
    EXPECT_FALSE(peek->isExpanded());
    EXPECT_TRUE(peek->card().reduceMotion());
    auto* expanded = qobject_cast<PeekView*>(makeNotchContent(NotchState::expanded(), model, false, &parent));
    ASSERT_NE(expanded, nullptr);
    EXPECT_TRUE(expanded->isExpanded());
    EXPECT_FALSE(expanded->card().reduceMotion());
    auto* tasbih = qobject_cast<TasbihView*>(makeNotchContent(NotchState::tasbih(), model, true, &parent));
    ASSERT_NE(tasbih, nullptr);
    EXPECT_TRUE(tasbih->reduceMotion());
    auto* friday = qobject_cast<FridayView*>(makeNotchContent(NotchState::friday(asrAlert), model, true, &parent));
    ASSERT_NE(friday, nullptr);
    EXPECT_EQ(friday->reminder(), asrAlert);
    auto* question = qobject_cast<PrayerQuestionView*>(
        makeNotchContent(NotchState::prayerQuestion(asrAlert.event()), model, true, &parent));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->event(), asrAlert.event());
}

TEST_F(NotchRootViewTest, ShowsTheCardBelowTheEarsAndHangsFromTheTopCentre)
{
    AppModel& model = harness.make();
    model.setGeometry(housing);
    NotchRootView root(model);
    root.resize(500, 200);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    EXPECT_EQ(root.content(), nullptr);
    // Centred in the 500 wide root: (500 - 352) / 2 = 74. The open panel below gives (500 - 392) /
    // 2 = 54.
    EXPECT_EQ(root.outlineRect(), QRectF(74, 0, 352, 33));
    EXPECT_EQ(root.ears()->geometry(), QRect(74, 0, 352, 33));

    model.setPresentedState(NotchState::alert(asrAlert));
    ASSERT_NE(root.content(), nullptr);
    EXPECT_EQ(root.outlineRect(), QRectF(54, 0, 392, 151));
    EXPECT_EQ(root.content()->geometry(), QRect(54, 33, 392, 118));
    // The ears stay in the top strip of the open panel.
    EXPECT_EQ(root.ears()->geometry(), QRect(54, 0, 392, 33));

    model.setPresentedState(NotchState::collapsed());
    EXPECT_EQ(root.content(), nullptr);
}

TEST_F(NotchRootViewTest, ClicksAndHoverOnTheOutlineReachTheModelAlsoWhenTucked)
{
    harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    AppModel& model = harness.make();
    model.recompute(harness.clock.current);
    model.setMouseButtonDownQuery([] { return false; });
    model.setGeometry(housing);
    model.setTuckedInFullScreen(true);
    NotchRootView root(model);
    root.resize(500, 200);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    // Tucked, only the 200 wide housing is left, from x = 150 to 350. The hover point 250 lies
    // inside it and the later point 100 outside, although 100 would be on the untucked outline,
    // which starts at 74.
    EXPECT_EQ(root.outlineRect(), QRectF(150, 0, 200, 33));
    EXPECT_FALSE(root.ears()->isVisible());

    // On the housing: the hover opens the peek card after its delay.
    QTest::mouseMove(&root, QPoint(250, 10));
    harness.runFor(NotchPolicy::hoverOpenDelay);
    EXPECT_EQ(model.notchState(), NotchState::peek());
    QTest::mouseClick(&root, Qt::LeftButton, {}, QPoint(250, 10));
    EXPECT_EQ(model.notchState(), NotchState::expanded());
    // Beside the housing: outside the outline, so a leave and no click.
    QTest::mouseMove(&root, QPoint(100, 10));
    QTest::mouseClick(&root, Qt::LeftButton, {}, QPoint(100, 10));
    // The move away does not close the panel at once: it is still expanded here and is collapsed
    // once expandedCloseDelay has run.
    EXPECT_EQ(model.notchState(), NotchState::expanded());
    harness.runFor(NotchPolicy::expandedCloseDelay);
    EXPECT_EQ(model.notchState(), NotchState::collapsed());
}

TEST_F(NotchRootViewTest, AnimatesTheOutlineOnlyInsideATransition)
{
    AppModel& model = harness.make();
    model.setGeometry(housing);
    NotchRootView root(model);
    root.resize(500, 200);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));

    // The transition is set just for this one state change and cleared right after it; the change
    // to collapsed at the end of the test relies on that to jump.
    root.setNextTransition(Theme::openAnimation);
    model.setPresentedState(NotchState::alert(asrAlert));
    root.setNextTransition(std::nullopt);
    EXPECT_TRUE(root.isAnimating());
    // Early in the opening, width and radius must both lie strictly between the collapsed 352 and
    // 10 and the alert's 392 and 18. A value equal to either end would mean that it had jumped or
    // not started.
    root.holdAnimationsAt(0.1);
    const Outline mid = root.currentOutline();
    EXPECT_GT(mid.width, 352);
    EXPECT_LT(mid.width, 392);
    EXPECT_GT(mid.bottomRadius, 10);
    EXPECT_LT(mid.bottomRadius, 18);
    // The card waits, then comes in as a picture; the live card is there but undrawn until it is
    // in, and carries no effect after.
    EXPECT_TRUE(root.content()->isVisible());
    const auto* undrawn = qobject_cast<QGraphicsOpacityEffect*>(root.content()->graphicsEffect());
    ASSERT_NE(undrawn, nullptr);
    EXPECT_EQ(undrawn->opacity(), 0);
    root.holdAnimationsAt(10);
    EXPECT_EQ(root.content()->graphicsEffect(), nullptr);
    EXPECT_EQ(root.currentOutline(), NotchRootView::outline(NotchState::alert(asrAlert), housing, false));

    // Without a transition the outline jumps.
    model.setPresentedState(NotchState::collapsed());
    EXPECT_EQ(root.currentOutline().width, 352);
}

namespace {

// Each channel of each pixel the brightest that any pixel within `radius` has: where a moving,
// scaled or blurred picture of the image may bring a colour.
QImage brightestAround(const QImage& image, int radius)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            // The window is 2 * radius + 1 pixels on a side, 17 by 17 for the radius of 8 used
            // below, and the contains check cuts it off at the image's edges.
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const QPoint at(x + dx, y + dy);
                    if (source.rect().contains(at)) {
                        const QRgb pixel = source.pixel(at);
                        // The channels are taken one by one, so the result may be a colour that no
                        // pixel has: pure red beside pure blue gives magenta. That makes the bound
                        // looser, never tighter.
                        red = std::max(red, qRed(pixel));
                        green = std::max(green, qGreen(pixel));
                        blue = std::max(blue, qBlue(pixel));
                    }
                }
            }
            result.setPixel(x, y, qRgb(red, green, blue));
        }
    }
    return result;
}

// Draws the root as it stands into an image. The fill comes first because a new QImage has
// undefined content, and DrawChildren without DrawWindowBackground leaves the black wherever
// nothing is painted.
QImage pictureOf(NotchRootView& root)
{
    QImage image(root.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    root.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

// Plays the change from the question to the alert frame by frame and looks for pixels brighter
// than both cards nearby. Darker pixels pass, so fading through black is allowed, while a light
// ground flashing up between the cards is not.
TEST_F(NotchRootViewTest, ACardReplacingAnotherShowsOnlyTheirColours)
{
    const PrayerEvent dhuhr{PrayerName::dhuhr, utc(2026, 5, 4, 13, 0), LocalDay(2026, 5, 4)};
    struct Case {
        const char* name;
        bool reduceMotion;
        Qt::LayoutDirection direction;
    };
    for (const Case& test : {Case{"motion", false, Qt::LeftToRight}, Case{"reduced", true, Qt::LeftToRight},
             Case{"right to left", false, Qt::RightToLeft}}) {
        SCOPED_TRACE(test.name);
        // Each case gets its own harness, model and root, so no state or running animation carries
        // over from the case before.
        ModelHarness local{utc(2026, 5, 4, 16, 50)};
        AppModel& model = local.make();
        model.setGeometry(housing);
        NotchRootView root(model);
        root.setReduceMotion(test.reduceMotion);
        root.setLayoutDirection(test.direction);
        root.resize(420, 170);
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        // The prayer question, settled; then the snoozed alert comes back over it.
        model.setPresentedState(NotchState::prayerQuestion(dhuhr));
        root.holdAnimationsAt(10);
        const QImage question = pictureOf(root);
        root.setNextTransition(Theme::openAnimation);
        model.setPresentedState(NotchState::alert(asrAlert));
        root.setNextTransition(std::nullopt);
        std::vector<QImage> frames;
        for (double seconds = 0; seconds <= 0.5; seconds += 0.02) {
            root.holdAnimationsAt(seconds);
            frames.push_back(pictureOf(root));
        }
        root.holdAnimationsAt(10);
        const QImage alert = pictureOf(root);
        // A card coming in is scaled a little and blurred by up to a few points: any colour of
        // either card near a pixel may reach it.
        const QImage bright = brightestAround(question, 8);
        const QImage brightAlert = brightestAround(alert, 8);
        // The cards' part of the outline (the ears above move to the wider panel's ends);
        // outside the outline every picture is the black it was drawn on.
        const QRectF area = root.outlinePath().boundingRect().adjusted(0, housing.notchHeight, 0, 0);
        // The root now holds the settled alert, so the area is 392 wide, centred in 420: x from 14
        // to 405 and y from 33 to 150.
        int worst = 0;
        QPoint worstAt;
        std::size_t worstFrame = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const QImage frame = frames[i].convertToFormat(QImage::Format_ARGB32);
            for (int y = static_cast<int>(area.top()); y < static_cast<int>(area.bottom()); ++y) {
                for (int x = static_cast<int>(area.left()); x < static_cast<int>(area.right()); ++x) {
                    const QRgb shown = frame.pixel(x, y);
                    const QRgb a = bright.pixel(x, y);
                    const QRgb b = brightAlert.pixel(x, y);
                    // The excess is the largest over the three channels. With red 120 shown, 100
                    // near the question and 110 near the alert, red gives 120 - 110 = 10; a pixel
                    // darker in all channels gives a negative number and leaves worst alone.
                    const int over = std::max({qRed(shown) - std::max(qRed(a), qRed(b)),
                        qGreen(shown) - std::max(qGreen(a), qGreen(b)), qBlue(shown) - std::max(qBlue(a), qBlue(b))});
                    if (over > worst) {
                        worst = over;
                        worstAt = QPoint(x, y);
                        worstFrame = i;
                    }
                }
            }
        }
        // A step or two of rounding, never a ground neither card has.
        EXPECT_LE(worst, 3) << "frame " << worstFrame << " at " << worstAt.x() << "," << worstAt.y() << " shows "
                            << qPrintable(frames[worstFrame].pixelColor(worstAt).name());
    }
}

} // namespace
