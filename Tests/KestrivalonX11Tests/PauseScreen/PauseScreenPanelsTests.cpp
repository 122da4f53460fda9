#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "PauseScreen/PauseScreenController.h"
#include "PauseScreen/PauseScreenPanel.h"
#include "PauseScreen/PauseScreenView.h"
#include "PrayerFixtures.h"
#include "System/FullScreenDetector.h"
#include "System/X11HotKeys.h"
#include "TestSupport/ModelScenario.h"
#include "TestSupport/X11TestClient.h"

using namespace kestrivalon;
using kestrivalon::testing::xdotool;

namespace {

class NoFullScreen final : public FullScreenDetector {
public:
    std::optional<bool> fullScreenState(const QScreen& /*screen*/) const override { return false; }
};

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
        controller.show(alerting.alert(), false);
        for (PauseScreenPanel* panel : panels()) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        }
        // Let the fade-in finish.
        QTest::qWait(800);
    }

    // A started model in London whose notch shows Dhuhr's alert with its sound, on a fake clock:
    // the panels' fades still run in real time.
    AlertingModel alerting{
        modelFixtures::settingsAt(modelFixtures::london()), fixtures::utc(2026, 5, 6, 12, 0), PrayerName::dhuhr};
    AppModel& model = alerting.model();
    NoFullScreen fullScreen;
    X11HotKeys hotKeys;
    PauseScreenController controller{model, {.clock = alerting.harness->clock, .scheduler = alerting.harness->scheduler,
                                                .fullScreen = fullScreen, .hotKeys = &hotKeys, .reduceMotion = {}}};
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
    // Escape during the question is "Not now": the alert and its sound stop.
    EXPECT_EQ(model.notchState(), NotchState::collapsed());
    EXPECT_FALSE(alerting.harness->soundPlayer.playing);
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
    // Going to pray stops the alert and leaves the prayer unmarked, to be asked about later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.notchState() == NotchState::collapsed(); }, 10000));
    EXPECT_FALSE(alerting.harness->soundPlayer.playing);
    ASSERT_NE(controller.state(), nullptr);
    EXPECT_EQ(controller.state()->phase().kind(), PauseScreenState::Phase::Kind::going);
    // After an answer Escape closes at once and answers nothing more.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.state() == nullptr; }, 10000));
    EXPECT_FALSE(model.prayerLog().answer(PrayerName::dhuhr, LocalDay(2026, 5, 6)));
}

} // namespace
