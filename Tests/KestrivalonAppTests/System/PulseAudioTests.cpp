#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "System/LinuxCallDetector.h"
#include "System/PulseAudioClient.h"
#include "System/PulseAudioOutput.h"
#include "System/PulseSoundPlayer.h"
#include "System/PulseVolumeMonitor.h"
#include "TestSupport/PulseAudioDaemon.h"
#include "TestSupport/WaitUntil.h"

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
        client = std::make_unique<PulseAudioClient>(daemon.server());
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

    PulseAudioDaemon daemon;
    std::unique_ptr<PulseAudioClient> client;
};

} // namespace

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
    ASSERT_TRUE(waitUntil([&] { return client->snapshot() != nullptr; }, PulseAudioClient::retryInterval + 5s));
    EXPECT_TRUE(output.current());
    EXPECT_EQ(reports.count(), 0) << "binding to the new server's output is no change";
    ASSERT_TRUE(player.play("Pop", 1));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 2; }));
}
