#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "FakePauseScreenModel.h"
#include "PauseScreen/PauseScreenController.h"
#include "PauseScreen/PauseScreenPanel.h"
#include "PauseScreen/PauseScreenView.h"
#include "System/FullScreenDetector.h"
#include "System/X11HotKeys.h"
#include "TestSupport/X11TestClient.h"
#include "Timers/Clock.h"
#include "Timers/Scheduler.h"

using namespace kestrivalon;
using kestrivalon::testing::xdotool;
using Calls = std::vector<std::string>;

namespace {

class NoFullScreen final : public FullScreenDetector {
public:
    std::optional<bool> fullScreenState(const QScreen& /*screen*/) const override { return false; }
};

// A prayer-time reminder of the present moment, whose alert the notch shows.
Reminder dueNow(FakePauseScreenModel& model, const Clock& clock)
{
    const Date now = clock.now();
    const LocalDay day(2026, 5, 6);
    Reminder reminder{Reminder::makeID(day, PrayerName::dhuhr, ReminderKind::prayerTime), ReminderKind::prayerTime,
        PrayerName::dhuhr, now, now, day};
    model.endsAt = now + 3 * 3600;
    model.notchAlertId = reminder.id;
    return reminder;
}

class PauseScreenPanelsTest : public ::testing::Test {
protected:
    std::vector<PauseScreenPanel*> panels() const
    {
        std::vector<PauseScreenPanel*> live;
        for (const auto& panel : controller.panels()) {
            if (panel) {
                live.push_back(panel.data());
            }
        }
        return live;
    }

    void showAndWait()
    {
        controller.show(dueNow(model, clock), false);
        for (PauseScreenPanel* panel : panels()) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        }
        // Let the fade-in finish.
        QTest::qWait(800);
    }

    SystemClock clock;
    SystemScheduler scheduler;
    NoFullScreen fullScreen;
    X11HotKeys hotKeys;
    FakePauseScreenModel model;
    PauseScreenController controller{model,
        {.clock = clock, .scheduler = scheduler, .fullScreen = fullScreen, .hotKeys = &hotKeys, .reduceMotion = {}}};
};

TEST_F(PauseScreenPanelsTest, APanelOnEachScreenAndEscapeClosesThemAll)
{
    showAndWait();
    const auto screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    const auto shown = panels();
    ASSERT_EQ(shown.size(), 2U);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(shown[i]->isVisible());
        EXPECT_EQ(shown[i]->frameGeometry(), screens[i]->geometry()) << i;
    }
    EXPECT_TRUE(hotKeys.isRegistered(HotKeys::pauseScreenEscapeId));

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.state() == nullptr; }, 10000));
    EXPECT_EQ(model.calls, Calls{"stopAlert"});
    // Faded and gone from both screens.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panels().empty(); }, 10000));
    QTest::qWait(500);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<PauseScreenPanel*>(window) && window->isVisible());
    }
    EXPECT_FALSE(hotKeys.isRegistered(HotKeys::pauseScreenEscapeId));
}

TEST_F(PauseScreenPanelsTest, AClickOnTheSecondScreensButtonReachesTheModel)
{
    showAndWait();
    ASSERT_EQ(panels().size(), 2U);
    QAbstractButton* going = nullptr;
    for (auto* button : panels()[1]->findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("I’m going to pray")) {
            going = button;
        }
    }
    ASSERT_NE(going, nullptr);
    const QPoint centre = going->mapToGlobal(going->rect().center());
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())}));
    QTest::qWait(200);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.calls.empty(); }, 10000));
    EXPECT_EQ(model.calls, Calls{"goingToPray 2026-05-06.dhuhr.prayerTime"});
    ASSERT_NE(controller.state(), nullptr);
    EXPECT_EQ(controller.state()->phase().kind(), PauseScreenState::Phase::Kind::going);
    // After an answer Escape closes at once, without another call.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.state() == nullptr; }, 10000));
    EXPECT_EQ(model.calls.size(), 1U);
}

} // namespace
