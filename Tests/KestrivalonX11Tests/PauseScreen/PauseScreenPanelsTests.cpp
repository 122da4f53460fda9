#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "PauseScreen/PauseScreenController.h"
#include "PauseScreen/PauseScreenPanel.h"
#include "PauseScreen/PauseScreenView.h"
#include "PrayerFixtures.h"
#include "System/FullScreenDetector.h"
#include "System/X11HotKeys.h"
#include "TestSupport/ModelScenario.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/X11TestClient.h"

using namespace kestrivalon;
using kestrivalon::testing::xdotool;

namespace {

class NoFullScreen final : public FullScreenDetector {
public:
    std::optional<bool> fullScreenState(const QScreen& /*screen*/) const override { return false; }
};

// The atom of a name, as another client of the X server knows it.
xcb_atom_t atomNamed(const kestrivalon::testing::X11TestClient& client, const char* name)
{
    xcb_connection_t* connection = client.connection();
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A window's 32-bit property as the X server holds it, read on a connection of another client.
std::vector<std::uint32_t> propertyOf(
    const kestrivalon::testing::X11TestClient& client, xcb_window_t window, const char* name)
{
    xcb_connection_t* connection = client.connection();
    auto* reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, window, atomNamed(client, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    std::vector<std::uint32_t> items;
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        items.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

bool isViewable(const kestrivalon::testing::X11TestClient& client, xcb_window_t window)
{
    auto* reply = xcb_get_window_attributes_reply(
        client.connection(), xcb_get_window_attributes(client.connection(), window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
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

TEST_F(PauseScreenPanelsTest, ThePanelsStayOnEveryWorkspace)
{
    kestrivalon::testing::X11TestClient client;
    ASSERT_TRUE(client.isConnected());
    const auto currentDesktop = [&client] {
        const auto items = propertyOf(client, client.root(), "_NET_CURRENT_DESKTOP");
        return items.empty() ? std::optional<std::uint32_t>() : std::optional(items.front());
    };
    ASSERT_EQ(currentDesktop(), 0U);
    const auto desktops = propertyOf(client, client.root(), "_NET_NUMBER_OF_DESKTOPS");
    ASSERT_FALSE(desktops.empty());
    ASSERT_GE(desktops.front(), 2U);
    showAndWait();
    const auto shown = panels();
    ASSERT_EQ(shown.size(), 2U);
    // The window manager keeps the window's desktop in `_NET_WM_DESKTOP` (openbox says "all
    // desktops" there alone: its `_NET_WM_STATE` has no sticky state), above the others.
    for (PauseScreenPanel* panel : shown) {
        const auto window = static_cast<xcb_window_t>(panel->winId());
        EXPECT_EQ(propertyOf(client, window, "_NET_WM_DESKTOP"), std::vector<std::uint32_t>{0xFFFFFFFF});
        const auto states = propertyOf(client, window, "_NET_WM_STATE");
        EXPECT_NE(std::find(states.begin(), states.end(), atomNamed(client, "_NET_WM_STATE_ABOVE")), states.end());
    }

    // Another workspace: both panels are still on screen, and the question still answers.
    ASSERT_TRUE(xdotool({QStringLiteral("set_desktop"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentDesktop() == 1U; }, 5000));
    QTest::qWait(300);
    for (PauseScreenPanel* panel : shown) {
        EXPECT_TRUE(isViewable(client, static_cast<xcb_window_t>(panel->winId())));
    }
    QImage desktop(3840, 1080, QImage::Format_RGB32);
    {
        QPainter painter(&desktop);
        for (QScreen* screen : QGuiApplication::screens()) {
            painter.drawImage(screen->geometry().topLeft(), screen->grabWindow(0).toImage());
        }
    }
    notchFixtures::saveRender(desktop, "x11/pause-screen-on-second-workspace");
    EXPECT_EQ(controller.state()->phase(), PauseScreenState::Phase::ask());

    ASSERT_TRUE(xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentDesktop() == 0U; }, 5000));
    controller.close();
}

} // namespace
