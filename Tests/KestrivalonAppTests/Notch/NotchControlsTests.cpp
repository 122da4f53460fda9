#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QTest>

#include "Localization/Localization.h"
#include "Notch/AlertView.h"
#include "Notch/ExpandedPanel.h"
#include "Notch/NotchButton.h"
#include "Notch/NotchIconButton.h"
#include "Notch/NotchPanel.h"
#include "Notch/NotchPolicy.h"
#include "Notch/NotchRootView.h"
#include "Notch/NotchWindowController.h"
#include "Notch/TasbihView.h"
#include "PrayerFixtures.h"
#include "System/HotKeys.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelScenario.h"

using namespace kestrivalon;
using fixtures::utc;

namespace {

// The notch as the program has it: the window controller, its panel, root view and cards over a
// started model in London (at 10:00 UTC no reminder is near), on the fake clock and platform
// layers. The pointer is moved and clicked on the root view as the window system would; the
// model's own question about where the pointer is gets the same answer.
class NotchControlsTest : public testing::Test {
protected:
    NotchControlsTest() { Localization::install(); }

    void start(Date now, AppSettings settings = modelFixtures::settingsAt(modelFixtures::london()))
    {
        harness = std::make_unique<ModelHarness>(now);
        AppModel& model = startModel(*harness, settings);
        model.setMouseButtonDownQuery([this] { return buttonDown; });
        notch = std::make_unique<NotchWindowController>(model, harness->fullScreenDetector);
        // Changes land at once, so each step sees the state's card.
        notch->setReduceMotionQuery([] { return true; });
        notch->setPointerQuery([this] { return pointerOnPanel ? notch->panel()->geometry().center() : QPoint(-500, -500); });
        notch->updateLayout(false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(notch->panel()));
    }

    AppModel& model() const { return *harness->model; }
    NotchRootView& root() const { return *notch->rootView(); }
    QPoint centre() const { return root().outlineRect().center().toPoint(); }

    void pointerIn()
    {
        pointerOnPanel = true;
        // A move to the very point of the last one is no move at all.
        QTest::mouseMove(&root(), centre() + QPoint(++moves % 2, 0));
    }
    void pointerOut()
    {
        pointerOnPanel = false;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&root(), &leave);
    }
    void click() { QTest::mouseClick(&root(), Qt::LeftButton, {}, centre()); }

    LocalizationScope scope{storedLanguage("en")};
    std::unique_ptr<ModelHarness> harness;
    std::unique_ptr<NotchWindowController> notch;
    bool pointerOnPanel = false;
    bool buttonDown = false;
    int moves = 0;
};


TEST_F(NotchControlsTest, HoverPeeksAClickExpandsAndEscapeCloses)
{
    start(utc(2026, 5, 4, 10, 0));
    const int restingHeight = notch->panel()->height();

    pointerIn();
    harness->runFor(NotchPolicy::hoverOpenDelay - 0.01);
    EXPECT_EQ(model().notchState(), NotchState::collapsed()) << "not before the hover delay";
    harness->runFor(0.01);
    EXPECT_EQ(model().notchState(), NotchState::peek());
    EXPECT_EQ(model().presentedState(), NotchState::peek());
    EXPECT_GT(notch->panel()->height(), restingHeight);
    ASSERT_NE(qobject_cast<PeekView*>(root().content()), nullptr);

    pointerOut();
    harness->runFor(NotchPolicy::peekCloseDelay - 0.01);
    EXPECT_EQ(model().notchState(), NotchState::peek()) << "the exit delay lets the pointer come back";
    harness->runFor(0.01);
    EXPECT_EQ(model().notchState(), NotchState::collapsed());
    EXPECT_EQ(notch->panel()->height(), restingHeight);

    // A button held down (a drag passing over the notch) opens nothing.
    buttonDown = true;
    pointerIn();
    harness->runFor(1);
    EXPECT_EQ(model().notchState(), NotchState::collapsed());
    pointerOut();
    buttonDown = false;

    pointerIn();
    click();
    EXPECT_EQ(model().notchState(), NotchState::expanded());
    const auto* expanded = qobject_cast<PeekView*>(root().content());
    ASSERT_NE(expanded, nullptr);
    EXPECT_TRUE(expanded->isExpanded());

    // Escape is taken only while the open notch is under the pointer.
    ASSERT_TRUE(harness->hotKeys.isRegistered(HotKeys::escapeId));
    harness->hotKeys.press(HotKeys::escapeId);
    EXPECT_EQ(model().notchState(), NotchState::collapsed());
    EXPECT_FALSE(harness->hotKeys.isRegistered(HotKeys::escapeId));
}

TEST_F(NotchControlsTest, TheAlertCardsStopEndsTheAlertAndItsSound)
{
    AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    start(day.dhuhr - 30, settings);
    model().setMark(PrayerAnswer::prayed, PrayerName::fajr, day.day);

    harness->runUntil(day.dhuhr + 1);
    ASSERT_EQ(model().notchState().kind(), NotchState::Case::alert);
    ASSERT_TRUE(harness->soundPlayer.playing);
    auto* alert = qobject_cast<AlertView*>(root().content());
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->stopButton(), nullptr);
    // A click on the card beside its buttons leaves the alert up.
    click();
    EXPECT_EQ(model().notchState().kind(), NotchState::Case::alert);

    // Stop, clicked where the window system would deliver it, while the card is still coming in
    // as a picture: the click reaches the button under it.
    root().holdAnimationsAt(0.05);
    ASSERT_TRUE(root().isAnimating());
    const QPoint stop = alert->stopButton()->mapTo(notch->panel(), alert->stopButton()->rect().center());
    QTest::mouseClick(notch->panel()->windowHandle(), Qt::LeftButton, {}, stop);
    EXPECT_EQ(model().notchState(), NotchState::collapsed());
    EXPECT_EQ(root().content(), nullptr);
    EXPECT_FALSE(harness->soundPlayer.playing);
}

TEST_F(NotchControlsTest, TheCounterCountsClicksClosesFromItsButtonAndStaysWhileHovered)
{
    start(utc(2026, 5, 4, 10, 0));
    pointerIn();
    click();
    auto* expanded = qobject_cast<PeekView*>(root().content());
    ASSERT_NE(expanded, nullptr);
    auto& panel = dynamic_cast<ExpandedPanel&>(expanded->card());
    // The Tasbih tab.
    QTest::mouseClick(panel.tabs().at(1), Qt::LeftButton);
    ASSERT_EQ(model().notchState(), NotchState::tasbih());
    auto* counter = qobject_cast<TasbihView*>(root().content());
    ASSERT_NE(counter, nullptr);

    click();
    click();
    ASSERT_TRUE(model().tasbih());
    EXPECT_EQ(model().tasbih()->totalCount(), 2);

    // The pointer resting on the counter holds it open well past the unattended close.
    harness->runFor(3 * NotchPolicy::unattendedDelay);
    EXPECT_EQ(model().notchState(), NotchState::tasbih());

    QTest::mouseClick(counter->closeButton(), Qt::LeftButton);
    EXPECT_EQ(model().notchState(), NotchState::collapsed());
    ASSERT_TRUE(model().tasbih()) << "a counted session is kept for later";
    EXPECT_EQ(model().tasbih()->totalCount(), 2);

    // With a session under way a click on the resting notch opens the counter again; the
    // pointer leaving closes it after the exit delay.
    click();
    ASSERT_EQ(model().notchState(), NotchState::tasbih());
    pointerOut();
    harness->runFor(NotchPolicy::expandedCloseDelay);
    EXPECT_EQ(model().notchState(), NotchState::collapsed());

    // Opened without the pointer on it, only then does the unattended close run.
    model().openTasbih();
    harness->runFor(NotchPolicy::unattendedDelay - 0.1);
    EXPECT_EQ(model().notchState(), NotchState::tasbih());
    harness->runFor(0.1);
    EXPECT_EQ(model().notchState(), NotchState::collapsed());
}

} // namespace
