#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <memory>

#include "System/MprisMediaPause.h"
#include "TestSupport/FakeMprisPlayer.h"
#include "TestSupport/PrivateBus.h"
#include "TestSupport/WaitUntil.h"

using namespace kestrivalon;
using namespace std::chrono_literals;

namespace {

// Each test has a bus of its own, so players of tests running side by side stay apart. The
// players answer on this thread's event loop: a blocking call of the media pause would wait for
// an answer that cannot come, and the test would time out.
class MprisMediaPauseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PrivateBus::isInstalled()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        ASSERT_TRUE(bus.isRunning());
        mediaPause = std::make_unique<MprisMediaPause>(bus.connect(QStringLiteral("media-pause")));
    }

    FakeMprisPlayer& addPlayer(const QString& name, const QString& status)
    {
        players.push_back(std::make_unique<FakeMprisPlayer>(bus.address(), name, status));
        EXPECT_TRUE(players.back()->isRegistered());
        return *players.back();
    }

    // The pause request has come back: its delayed resume is armed.
    bool waitForPause() { return waitUntil([&] { return mediaPause->isResumePending(); }); }

    PrivateBus bus;
    std::vector<std::unique_ptr<FakeMprisPlayer>> players;
    std::unique_ptr<MprisMediaPause> mediaPause;
};


TEST_F(MprisMediaPauseTest, PausesOnlyThePlayingPlayersAndResumesOnlyThose)
{
    FakeMprisPlayer& music = addPlayer("music", "Playing");
    FakeMprisPlayer& video = addPlayer("video", "Playing");
    FakeMprisPlayer& podcast = addPlayer("podcast", "Paused");
    FakeMprisPlayer& radio = addPlayer("radio", "Stopped");

    mediaPause->pause(60);
    EXPECT_EQ(music.pauses, 0) << "nothing is asked before the event loop runs: no blocking call";
    ASSERT_TRUE(waitForPause());
    EXPECT_EQ(music.pauses, 1);
    EXPECT_EQ(video.pauses, 1);
    EXPECT_EQ(podcast.pauses + radio.pauses, 0);
    EXPECT_EQ(mediaPause->pausedPlayers().size(), 2);

    // The user starts one again by hand; it is left alone.
    video.setPlaybackStatus("Playing");
    mediaPause->resume();
    EXPECT_FALSE(mediaPause->isResumePending());
    ASSERT_TRUE(waitUntil([&] { return music.plays == 1; }));
    QTest::qWait(100);
    EXPECT_EQ(video.plays + podcast.plays + radio.plays, 0);
    EXPECT_TRUE(mediaPause->pausedPlayers().isEmpty());
}

TEST_F(MprisMediaPauseTest, NothingHappensWhenNothingPlays)
{
    mediaPause->pause(60);
    QTest::qWait(200);
    EXPECT_FALSE(mediaPause->isResumePending()) << "no player at all: no delayed resume";

    FakeMprisPlayer& paused = addPlayer("paused", "Paused");
    mediaPause->pause(60);
    ASSERT_TRUE(waitForPause());
    EXPECT_TRUE(mediaPause->pausedPlayers().isEmpty());
    mediaPause->resume();
    QTest::qWait(200);
    EXPECT_EQ(paused.pauses + paused.plays, 0);
}

TEST_F(MprisMediaPauseTest, APlayerThatVanishedInBetweenIsSkipped)
{
    FakeMprisPlayer& leaving = addPlayer("leaving", "Playing");
    FakeMprisPlayer& staying = addPlayer("staying", "Playing");
    mediaPause->pause(60);
    ASSERT_TRUE(waitForPause());
    ASSERT_EQ(mediaPause->pausedPlayers().size(), 2);

    leaving.vanish();
    // Another process takes the name of the one that quit; it was never paused by us.
    FakeMprisPlayer& newcomer = addPlayer("leaving", "Paused");
    mediaPause->resume();
    ASSERT_TRUE(waitUntil([&] { return staying.plays == 1; }));
    QTest::qWait(200);
    EXPECT_EQ(newcomer.plays, 0);
    EXPECT_EQ(leaving.plays, 0);
}

TEST_F(MprisMediaPauseTest, TheDelayedResumeWaitsAtLeastOneSecond)
{
    FakeMprisPlayer& music = addPlayer("music", "Playing");
    QElapsedTimer clock;
    clock.start();
    mediaPause->pause(0.3);
    ASSERT_TRUE(waitUntil([&] { return music.plays == 1; }, 5s));
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_EQ(music.playbackStatus(), "Playing");
    EXPECT_FALSE(mediaPause->isResumePending());
}

TEST_F(MprisMediaPauseTest, AResumeDuringThePauseGivesBackAtOnceWhatThePauseTook)
{
    FakeMprisPlayer& music = addPlayer("music", "Playing");
    mediaPause->pause(60);
    mediaPause->resume();
    ASSERT_TRUE(waitUntil([&] { return music.plays == 1; }));
    EXPECT_EQ(music.pauses, 1);
    EXPECT_FALSE(mediaPause->isResumePending());
    EXPECT_TRUE(mediaPause->pausedPlayers().isEmpty());
}

TEST_F(MprisMediaPauseTest, TheOlderOfTwoPausesGivesBackAtOnceWhatItTook)
{
    FakeMprisPlayer& music = addPlayer("music", "Playing");
    mediaPause->pause(60);
    mediaPause->pause(60);
    ASSERT_TRUE(waitUntil([&] { return music.plays == 1; }));
    EXPECT_TRUE(mediaPause->isResumePending()) << "the newer request's delayed resume";
    EXPECT_LE(mediaPause->pausedPlayers().size(), 1);
}

} // namespace
