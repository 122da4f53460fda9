#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include "Notch/NotchPanel.h"
#include "Notch/NotchPolicy.h"
#include "Notch/NotchWindowController.h"
#include "PrayerFixtures.h"
#include "System/X11Connection.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/X11TestClient.h"
#include "WaitFor.h"

using namespace kestrivalon;
using fixtures::utc;
using kestrivalon::testing::waitFor;
using kestrivalon::testing::xdotool;

namespace {

const Reminder asrAlert{"2026-05-04.asr.prayerTime", ReminderKind::prayerTime, PrayerName::asr,
    utc(2026, 5, 4, 16, 50), utc(2026, 5, 4, 16, 50), LocalDay(2026, 5, 4)};

// A window of another kind under the notch that counts the presses it receives.
class PressCounter : public QWidget {
public:
    explicit PressCounter(const QRect& frame)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        setGeometry(frame);
        setAutoFillBackground(true);
    }

    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Where the X server has the window, in root coordinates.
QRect serverFrame(const QWidget& window)
{
    const auto x11 = X11Connection::ofApplication();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x11->connection, xcb_get_geometry(x11->connection, id), nullptr));
    const XcbReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(x11->connection,
        xcb_translate_coordinates(x11->connection, id, x11->root, 0, 0), nullptr));
    if (!geometry || !origin) {
        return {};
    }
    return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

bool moveMouse(QPoint point)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
}

bool click(QPoint point)
{
    return moveMouse(point) && xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

class NotchPanelX11Test : public ::testing::Test {
protected:
    NotchPanelX11Test() { moveMouse({5, 1000}); }

    NotchWindowController& make(DisplayPreference display)
    {
        AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
        settings.preferredDisplay = display;
        harness.storeSettings(settings);
        harness.make();
        controller = std::make_unique<NotchWindowController>(*harness.model, harness.fullScreenDetector);
        controller->setReduceMotionQuery([] { return false; });
        return *controller;
    }

    bool waitShown(const NotchWindowController& notch, const QRect& frame)
    {
        return waitFor([&] { return notch.panel()->isVisible() && serverFrame(*notch.panel()) == frame; });
    }

    ModelHarness harness{utc(2026, 5, 4, 12, 0)};
    std::unique_ptr<NotchWindowController> controller;
};

} // namespace

TEST_F(NotchPanelX11Test, SitsCentredAtTheTopOfTheChosenScreen)
{
    const auto screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    NotchWindowController& notch = make(DisplayPreference::main);
    notch.updateLayout(false);
    // An imitated 180 × 24 housing with a 76-point ear on each side.
    ASSERT_TRUE(waitShown(notch, QRect(960 - 166, 0, 332, 24))) << serverFrame(*notch.panel()).x();

    // Following the pointer to the other screen.
    AppSettings settings = harness.model->settings();
    settings.preferredDisplay = DisplayPreference::active;
    harness.model->setSettings(settings);
    ASSERT_TRUE(moveMouse({1920 + 400, 600}));
    ASSERT_TRUE(waitFor([&] { return QCursor::pos().x() > 1920; }));
    notch.updateLayout(false);
    EXPECT_TRUE(waitShown(notch, QRect(1920 + 960 - 166, 0, 332, 24))) << serverFrame(*notch.panel()).x();
}

TEST_F(NotchPanelX11Test, TheHoverOfTheRealWindowOpensThePeekCard)
{
    NotchWindowController& notch = make(DisplayPreference::main);
    notch.updateLayout(false);
    ASSERT_TRUE(waitShown(notch, QRect(794, 0, 332, 24)));
    ASSERT_TRUE(moveMouse({960, 10}));
    // The model's hover delay runs on the test's clock: each look moves it on by the delay, so
    // the peek comes at the second look after the hover reached the model.
    ASSERT_TRUE(waitFor([&] {
        harness.runFor(NotchPolicy::hoverOpenDelay);
        return harness.model->notchState() == NotchState::peek();
    }));
    EXPECT_TRUE(waitShown(notch, QRect(960 - 186, 0, 372, 182))) << serverFrame(*notch.panel()).height();

    // The pointer leaving closes it after the exit delay.
    ASSERT_TRUE(moveMouse({960, 700}));
    EXPECT_TRUE(waitFor([&] {
        harness.runFor(NotchPolicy::peekCloseDelay);
        return harness.model->notchState() == NotchState::collapsed();
    }));
    EXPECT_TRUE(waitShown(notch, QRect(794, 0, 332, 24)));
}

TEST_F(NotchPanelX11Test, AClickBesideTheOutlineReachesTheWindowBelow)
{
    PressCounter below(QRect(600, 0, 720, 400));
    below.show();
    ASSERT_TRUE(waitFor([&] { return below.isVisible() && serverFrame(below) == QRect(600, 0, 720, 400); }));
    NotchWindowController& notch = make(DisplayPreference::main);
    notch.updateLayout(NotchState::alert(asrAlert), false);
    // The open alert: 372 × 142 with bottom corners of radius 18.
    const QRect frame(960 - 186, 0, 372, 142);
    ASSERT_TRUE(waitShown(notch, frame));
    QApplication::processEvents();

    // In the panel's rectangle, but outside its rounded bottom-left corner.
    ASSERT_TRUE(click(frame.bottomLeft() + QPoint(2, -2)));
    EXPECT_TRUE(waitFor([&] { return below.presses == 1; }));
    EXPECT_EQ(harness.model->notchState(), NotchState::collapsed());

    // On the outline (the ears' strip): the notch takes it, and the model opens the panel.
    ASSERT_TRUE(click({960, 10}));
    EXPECT_TRUE(waitFor([&] { return harness.model->notchState() == NotchState::expanded(); }));
    EXPECT_EQ(below.presses, 1);
}

TEST_F(NotchPanelX11Test, NeverTakesTheFocus)
{
    QWidget editor;
    editor.setWindowTitle(QStringLiteral("Editor"));
    editor.setGeometry(300, 300, 400, 300);
    editor.show();
    // Asked before the window manager has mapped it, the activation may be dropped.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.activateWindow();
    ASSERT_TRUE(waitFor([&] { return editor.isActiveWindow(); }));

    NotchWindowController& notch = make(DisplayPreference::main);
    notch.updateLayout(false);
    ASSERT_TRUE(waitShown(notch, QRect(794, 0, 332, 24)));
    notch.updateLayout(NotchState::alert(asrAlert), true);
    ASSERT_TRUE(click({960, 10}));
    ASSERT_TRUE(waitFor([&] { return harness.model->notchState() == NotchState::expanded(); }));
    QTest::qWait(200);
    EXPECT_TRUE(editor.isActiveWindow());
    EXPECT_FALSE(notch.panel()->isActiveWindow());
    EXPECT_EQ(QGuiApplication::focusWindow(), editor.windowHandle());
}
