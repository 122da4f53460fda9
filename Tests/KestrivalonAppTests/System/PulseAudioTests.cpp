#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "System/LinuxCallDetector.h"
#include "System/PulseAudioClient.h"
#include "System/PulseAudioOutput.h"
#include "System/PulseSoundPlayer.h"
#include "System/PulseVolumeMonitor.h"
#include "System/SoundServerSocket.h"
#include "TestSupport/FakeScheduler.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/PulseAudioDaemon.h"
#include "TestSupport/WaitUntil.h"
#include "Timers/Clock.h"
#include "Timers/Scheduler.h"

using namespace kestrivalon;
using namespace std::chrono_literals;

namespace {

// Each test talks to a sound server of its own, started here and stopped by its PID afterwards.
class PulseAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PulseAudioDaemon::isInstalled()) {
            GTEST_SKIP() << "pulseaudio and pactl are not installed";
        }
        ASSERT_TRUE(daemon.start()) << daemon.failure().toStdString();
        client = std::make_unique<PulseAudioClient>(scheduler, wallClock, daemon.server());
    }

    bool waitForSnapshot()
    {
        client->start();
        return waitUntil([&] { return client->snapshot() != nullptr; });
    }

    bool pactl(const QStringList& arguments) { return daemon.pactl(arguments); }

    // The volume of the one stream playing, in percent of the server's normal volume.
    std::optional<int> playingStreamVolume()
    {
        QByteArray output;
        if (!daemon.pactl({"--format=json", "list", "sink-inputs"}, &output)) {
            return std::nullopt;
        }
        const QJsonArray streams = QJsonDocument::fromJson(output).array();
        if (streams.size() != 1) {
            return std::nullopt;
        }
        const QJsonObject volume = streams.at(0)["volume"].toObject();
        if (volume.isEmpty()) {
            return std::nullopt;
        }
        return volume.begin()->toObject()["value_percent"].toString().chopped(1).toInt();
    }

    SystemClock wallClock;
    SystemScheduler scheduler;
    PulseAudioDaemon daemon;
    std::unique_ptr<PulseAudioClient> client;
};


TEST_F(PulseAudioTest, VolumeAndMuteChangesOfTheDefaultOutputAreReported)
{
    PulseVolumeMonitor monitor(*client);
    PulseAudioOutput output(*client);
    QSignalSpy reports(&monitor, &VolumeMonitor::changed);
    monitor.start();
    ASSERT_TRUE(waitForSnapshot());
    EXPECT_EQ(output.current(), (AudioOutput::State{.isHeadphones = false, .isMuted = false, .volume = 1.0F}));

    // Raw server volumes: 65536 is 100 %. 32801 is 0.5005 and 32847 is 0.5012.
    ASSERT_TRUE(pactl({"set-sink-volume", "speakers", "32768"}));
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }));
    EXPECT_EQ(reports.at(0), (QVariantList{0.5F, false}));
    ASSERT_TRUE(pactl({"set-sink-volume", "speakers", "32801"}));
    ASSERT_TRUE(pactl({"set-sink-volume", "speakers", "32847"}));
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 2; }));
    EXPECT_NEAR(reports.at(1).at(0).toFloat(), 0.5012F, 0.0001F);
    ASSERT_TRUE(pactl({"set-sink-mute", "speakers", "1"}));
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 3; }));
    EXPECT_EQ(reports.at(2).at(1).toBool(), true);
    ASSERT_TRUE(waitUntil([&] { return output.current() && output.current()->isMuted; }));
    EXPECT_NEAR(*output.current()->volume, 0.5012F, 0.0001F);

    // Switching the default output reports nothing by itself; the new one's changes are reported.
    ASSERT_TRUE(pactl({"load-module", "module-null-sink", "sink_name=headset"}));
    ASSERT_TRUE(pactl({"set-default-sink", "headset"}));
    ASSERT_TRUE(waitUntil([&] { return output.current() && !output.current()->isMuted; }));
    QTest::qWait(100);
    EXPECT_EQ(reports.count(), 3);
    ASSERT_TRUE(pactl({"set-sink-volume", "headset", "19661"}));
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 4; }));
    EXPECT_NEAR(reports.at(3).at(0).toFloat(), 0.3F, 0.0001F);
}

TEST_F(PulseAudioTest, ARecordingOfTheMicrophoneIsACallAndOneOfAMonitorIsNot)
{
    LinuxCallDetector detector(*client, "/nonexistent/proc");
    ASSERT_TRUE(waitForSnapshot());
    EXPECT_FALSE(detector.isMicrophoneInUse());

    ChildProcess monitorRecorder;
    daemon.record(monitorRecorder, "speakers.monitor");
    ASSERT_TRUE(waitUntil([&] {
        const AudioSnapshot* snapshot = client->snapshot();
        return snapshot != nullptr && !snapshot->recordings.empty();
    }));
    EXPECT_FALSE(detector.isMicrophoneInUse());

    ChildProcess microphoneRecorder;
    daemon.record(microphoneRecorder, "microphone");
    ASSERT_TRUE(waitUntil([&] { return detector.isMicrophoneInUse(); }));
    QObject context;
    std::optional<bool> call;
    detector.checkCall(&context, [&](bool inCall) { call = inCall; });
    EXPECT_EQ(call, std::nullopt) << "the answer comes later, never inside the call";
    ASSERT_TRUE(waitUntil([&] { return call.has_value(); }));
    EXPECT_TRUE(*call);

    microphoneRecorder.stop();
    ASSERT_TRUE(waitUntil([&] { return !detector.isMicrophoneInUse(); }));
}

TEST_F(PulseAudioTest, TheSoundPlayerPlaysAToneToItsEndAtItsVolume)
{
    PulseSoundPlayer player(*client);
    ASSERT_TRUE(waitForSnapshot());
    // The longest tone, so the volume is read while it plays even on a busy machine.
    const auto length = player.length("Submarine");
    ASSERT_TRUE(length);
    EXPECT_GE(*length, 0.3);
    EXPECT_EQ(player.length("Trumpet"), std::nullopt);
    EXPECT_EQ(player.length("../Glass"), std::nullopt);
    EXPECT_EQ(player.play("Trumpet", 1), std::unexpected(SoundPlayerError{SoundPlayerError::Kind::unknownSound}));

    QSignalSpy finished(&player, &SoundPlayer::finished);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(player.play("Submarine", 0.5F));
    EXPECT_TRUE(player.isPlaying());
    // Half the amplitude is the server's cubic volume of 0.5^(1/3), 79 %.
    ASSERT_TRUE(waitUntil([&] { return playingStreamVolume() == 79; }, 2s));
    player.setVolume(1);
    ASSERT_TRUE(waitUntil([&] { return playingStreamVolume() == 100; }, 2s));

    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 5s));
    // The null sink plays in real time: the tone took about its length.
    EXPECT_GE(clock.elapsed(), static_cast<qint64>(*length * 1000) - 100);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(PulseAudioTest, AStoppedOrReplacedToneReportsNoEnd)
{
    PulseSoundPlayer player(*client);
    ASSERT_TRUE(waitForSnapshot());
    QSignalSpy finished(&player, &SoundPlayer::finished);
    ASSERT_TRUE(player.play("Tink", 0.5F));
    ASSERT_TRUE(player.play("Pop", 0.5F));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 5s)) << "only Pop ends";
    ASSERT_TRUE(player.play("Hero", 0.5F));
    player.stop();
    QTest::qWait(1500);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(PulseAudioTest, AfterTheServerWentAwayAFreshConnectionFollows)
{
    PulseVolumeMonitor monitor(*client);
    PulseAudioOutput output(*client);
    PulseSoundPlayer player(*client);
    QSignalSpy reports(&monitor, &VolumeMonitor::changed);
    QSignalSpy finished(&player, &SoundPlayer::finished);
    monitor.start();
    ASSERT_TRUE(waitForSnapshot());
    ASSERT_TRUE(player.play("Submarine", 1));

    daemon.stop();
    ASSERT_TRUE(waitUntil([&] { return client->snapshot() == nullptr; }));
    EXPECT_EQ(output.current(), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; })) << "the tone ends with the server";
    EXPECT_EQ(player.play("Glass", 1), std::unexpected(SoundPlayerError{SoundPlayerError::Kind::noServer}));

    ASSERT_TRUE(daemon.start()) << daemon.failure().toStdString();
    ASSERT_TRUE(waitUntil([&] { return client->snapshot() != nullptr; }, PulseAudioClient::firstRetryInterval + 5s));
    EXPECT_TRUE(output.current());
    EXPECT_EQ(reports.count(), 0) << "binding to the new server's output is no change";
    ASSERT_TRUE(player.play("Pop", 1));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 2; }));
}

// A try dials the server on the main thread, so the pauses between tries are the idle cost of a
// machine without sound: none while the socket is watched and absent, short ones while it is there
// but not answering (a server starting), minutes for a server that cannot be watched.
TEST(PulseAudioClientWaitTest, TheRetriesWaitForTheSocketOrElseForMinutes)
{
    using Socket = PulseAudioClient::SocketState;
    const struct {
        std::chrono::seconds interval;
        Socket socket;
        std::optional<std::chrono::seconds> pause;
        std::chrono::seconds next;
    } cases[] = {
        {2s, Socket::absent, std::nullopt, 2s},
        {256s, Socket::absent, std::nullopt, 2s},
        {2s, Socket::present, 2s, 4s},
        {128s, Socket::present, 128s, 256s},
        {256s, Socket::present, 256s, 300s},
        {300s, Socket::present, 300s, 300s},
        {2s, Socket::unwatchable, 60s, 120s},
        {120s, Socket::unwatchable, 120s, 240s},
        {240s, Socket::unwatchable, 240s, 300s},
        {300s, Socket::unwatchable, 300s, 300s},
    };
    for (const auto& example : cases) {
        const auto plan = PulseAudioClient::retryAfterFailure(example.interval, example.socket);
        EXPECT_EQ(plan.pause, example.pause) << example.interval.count() << "s, " << static_cast<int>(example.socket);
        EXPECT_EQ(plan.nextInterval, example.next) << example.interval.count() << "s, " << static_cast<int>(example.socket);
    }
}

// Without a server nothing is tried while its socket is missing, not even at the start (so the
// sound module stays unloaded); a socket made in the runtime folder (here a plain file, which no
// server answers on) is tried at once, and soon again.
TEST(PulseAudioClientWaitTest, AMissingSocketIsWaitedForWithoutTries)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString socket = runtime.path() + QStringLiteral("/pulse/native");
    FakeClock clock(Date(1000));
    FakeScheduler scheduler(clock);
    PulseAudioClient client(scheduler, clock, QStringLiteral("unix:") + socket);
    client.start();
    QTest::qWait(50);
    EXPECT_EQ(client.connectionAttempts(), 0);
    EXPECT_EQ(client.nextAttempt(), std::nullopt);
    scheduler.advance(3600);
    QTest::qWait(50);
    EXPECT_EQ(client.connectionAttempts(), 0) << "a quiet hour";

    // The socket's folder appearing is not yet a server.
    ASSERT_TRUE(QDir(runtime.path()).mkdir(QStringLiteral("pulse")));
    QTest::qWait(100);
    EXPECT_EQ(client.connectionAttempts(), 0);

    QFile file(socket);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(waitUntil([&] { return client.connectionAttempts() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return client.nextAttempt().has_value(); }));
    EXPECT_EQ(client.nextAttempt()->timeIntervalSince(clock.now()), 2) << "the server may still be starting";

    // Gone before the next try: that try is the last.
    ASSERT_TRUE(file.remove());
    scheduler.advanceTo(*client.nextAttempt());
    ASSERT_TRUE(waitUntil([&] { return client.connectionAttempts() == 2; }));
    QTest::qWait(50);
    EXPECT_EQ(client.nextAttempt(), std::nullopt);
}

// Without the sound module there is no server to wait for: the layers answer as without one,
// the reason is logged once, and nothing is tried again.
TEST(PulseAudioClientWaitTest, WithoutTheSoundModuleNothingIsPlayedNorTriedAgain)
{
    QTemporaryDir noModules;
    ASSERT_TRUE(noModules.isValid());
    FakeClock clock(Date(1000));
    FakeScheduler scheduler(clock);
    LogCapture log;
    PulseAudioClient client(scheduler, clock, QStringLiteral("unix:/nonexistent/pulse/native"),
        std::filesystem::path(noModules.path().toStdString()) / "sound.so");
    PulseAudioOutput output(client);
    PulseSoundPlayer player(client);
    EXPECT_EQ(player.play("Glass", 1), std::unexpected(SoundPlayerError{SoundPlayerError::Kind::noServer}));
    EXPECT_EQ(output.current(), std::nullopt);
    EXPECT_EQ(client.connectionAttempts(), 0);
    EXPECT_EQ(client.nextAttempt(), std::nullopt);
    ASSERT_EQ(log.lines().size(), 1) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(log.lines().front().startsWith(
        QStringLiteral("kestrivalon.audio: Sounds cannot be played: the sound module cannot be loaded (")));
}

TEST(PulseAudioClientWaitTest, AServerThatCannotBeWatchedIsTriedAfterMinutes)
{
    FakeClock clock(Date(1000));
    FakeScheduler scheduler(clock);
    PulseAudioClient client(scheduler, clock, QStringLiteral("unix:/nonexistent/pulse/native"));
    client.start();
    ASSERT_TRUE(waitUntil([&] { return client.nextAttempt().has_value(); }));
    EXPECT_EQ(client.nextAttempt()->timeIntervalSince(clock.now()), 60);
    scheduler.advanceTo(*client.nextAttempt());
    ASSERT_TRUE(waitUntil([&] { return client.connectionAttempts() == 2 && client.nextAttempt().has_value(); }));
    EXPECT_EQ(client.nextAttempt()->timeIntervalSince(clock.now()), 120);
}

TEST(PulseAudioClientWaitTest, ASoundAskedForOrTheServerStartingConnectsAtOnce)
{
    if (!PulseAudioDaemon::isInstalled()) {
        GTEST_SKIP() << "pulseaudio and pactl are not installed";
    }
    PulseAudioDaemon daemon;
    FakeClock clock(Date(1000));
    FakeScheduler scheduler(clock);
    PulseAudioClient client(scheduler, clock, daemon.server());
    PulseSoundPlayer player(client);
    scheduler.advance(600);
    QTest::qWait(50);
    EXPECT_EQ(client.connectionAttempts(), 0) << "no socket, no try";

    // A sound asked for tries at once (and, with no server, is not played).
    EXPECT_EQ(player.play("Glass", 1), std::unexpected(SoundPlayerError{SoundPlayerError::Kind::noServer}));
    EXPECT_EQ(client.connectionAttempts(), 1);

    // The server starts: its socket appears, and the client connects without any pause.
    ASSERT_TRUE(daemon.start()) << daemon.failure().toStdString();
    ASSERT_TRUE(waitUntil([&] { return client.snapshot() != nullptr; }));
    EXPECT_EQ(client.nextAttempt(), std::nullopt);
    ASSERT_TRUE(player.play("Pop", 1));
}

TEST(SoundServerSocketTest, TheSocketIsWhereLibpulseLooksFirst)
{
    const SoundServerSocket::Environment session{.server = {}, .runtimePath = {}, .xdgRuntimeDir = "/run/user/1000"};
    const struct {
        QString server;
        SoundServerSocket::Environment environment;
        QString socket;
    } cases[] = {
        {"", session, "/run/user/1000/pulse/native"},
        {"", {"", "/tmp/pulse-x", "/run/user/1000"}, "/tmp/pulse-x/native"},
        {"", {"unix:/srv/sound", "", "/run/user/1000"}, "/srv/sound"},
        {"unix:/a/native", {"unix:/b/native", "", ""}, "/a/native"},
        {"/a/native", {}, "/a/native"},
        {"{0123abcd}unix:/a/native tcp:host", {}, "/a/native"},
        {"  unix:/a/native  ", {}, "/a/native"},
        // A network server, or no runtime folder at all: no socket to wait for.
        {"tcp:sound.local:4713", session, ""},
        {"sound.local", session, ""},
        {"", {"tcp:sound.local", "", ""}, ""},
        {"", {"", "", "relative"}, ""},
        {"", {}, ""},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(SoundServerSocket::path(example.server, example.environment), example.socket)
            << example.server.toStdString();
    }
}

} // namespace
