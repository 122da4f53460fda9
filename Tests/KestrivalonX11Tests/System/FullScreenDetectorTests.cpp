#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "System/X11FullScreenDetector.h"
#include "TestSupport/X11TestClient.h"
#include "WaitFor.h"

using namespace kestrivalon;
using kestrivalon::testing::waitFor;
using kestrivalon::testing::X11TestClient;

TEST(X11FullScreenDetector, FindsAnotherApplicationsFullScreenWindowOnItsMonitorOnly)
{
    const auto screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    const QScreen& left = *screens[0];
    const QScreen& right = *screens[1];
    X11FullScreenDetector detector;
    // The window manager may still be announcing its hints.
    EXPECT_TRUE(waitFor([&] { return detector.fullScreenState(left) == false; }));
    EXPECT_EQ(detector.fullScreenState(right), false);

    X11TestClient other;
    ASSERT_TRUE(other.isConnected());
    const xcb_window_t window = other.mapFullScreenWindow(1920 + 200, 100, 640, 480);
    EXPECT_TRUE(waitFor([&] { return detector.fullScreenState(right) == true; }));
    EXPECT_EQ(detector.fullScreenState(left), false);

    // Our own full-screen windows (the pause panels) are no full-screen application.
    QWidget own;
    own.setGeometry(100, 100, 400, 300);
    own.showFullScreen();
    ASSERT_TRUE(waitFor([&] { return own.isVisible() && own.geometry() == left.geometry(); }));
    EXPECT_EQ(detector.fullScreenState(left), false);

    other.destroyWindow(window);
    EXPECT_TRUE(waitFor([&] { return detector.fullScreenState(right) == false; }));
}
