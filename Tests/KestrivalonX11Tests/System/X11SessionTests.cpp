#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

// The x11 tests rely on this session: two side-by-side screens on the xcb platform.
TEST(X11Session, ShowsTwoScreensSideBySide)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const auto screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    EXPECT_EQ(screens[0]->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(screens[1]->geometry(), QRect(1920, 0, 1920, 1080));
}
