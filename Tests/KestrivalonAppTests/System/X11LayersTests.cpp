#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include "System/X11FullScreenDetector.h"
#include "System/X11HotKeys.h"
#include "System/X11IdleTimeProbe.h"
#include "TestSupport/FakeFullScreenDetector.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

// These tests run on the offscreen platform: no X11, so every layer must answer at once.
TEST(X11LayersWithoutX11, AnswerAtOnceAndLogEachCauseOnce)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    const QScreen& screen = *QGuiApplication::primaryScreen();
    LogCapture log;
    QElapsedTimer timer;
    timer.start();

    X11FullScreenDetector detector;
    EXPECT_EQ(detector.fullScreenState(screen), std::nullopt);
    EXPECT_EQ(detector.fullScreenState(screen), std::nullopt);
    EXPECT_FALSE(detector.isFullScreen(screen));

    X11IdleTimeProbe idle;
    EXPECT_EQ(idle.secondsSinceLastInput(), std::nullopt);
    EXPECT_EQ(idle.secondsSinceLastInput(), std::nullopt);

    X11HotKeys hotKeys;
    EXPECT_EQ(hotKeys.registerHotKey(HotKeys::tasbihId, *HotKeyCombination::of(TasbihShortcut::controlOptionT)),
        std::unexpected(HotKeyError::unavailable));
    EXPECT_FALSE(hotKeys.isRegistered(HotKeys::tasbihId));

    EXPECT_LT(timer.elapsed(), 500);
    ASSERT_EQ(log.lines().size(), 2) << log.lines();
    EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("kestrivalon.fullscreen: "))) << log.lines();
    EXPECT_TRUE(log.lines()[0].contains(QStringLiteral("offscreen"))) << log.lines();
    EXPECT_TRUE(log.lines()[1].startsWith(QStringLiteral("kestrivalon.idletime: "))) << log.lines();
}

TEST(FullScreenDetector, OnlyADefiniteAnswerCountsAsFullScreen)
{
    const QScreen& screen = *QGuiApplication::primaryScreen();
    FakeFullScreenDetector detector;
    for (const auto& [answer, expected] : {std::pair{std::optional<bool>(true), true},
             std::pair{std::optional<bool>(false), false}, std::pair{std::optional<bool>(), false}}) {
        detector.unlisted = answer;
        EXPECT_EQ(detector.isFullScreen(screen), expected);
    }
}
