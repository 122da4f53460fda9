#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "System/BacklightBrightnessMonitor.h"
#include "System/LinuxCallDetector.h"
#include "System/MprisMediaPause.h"
#include "System/PulseAudioClient.h"
#include "System/PulseAudioOutput.h"
#include "System/PulseSoundPlayer.h"
#include "System/PulseVolumeMonitor.h"
#include "TestSupport/WaitUntil.h"
#include "Timers/Clock.h"
#include "Timers/Scheduler.h"

using namespace kestrivalon;

// No sound server, no bus, no backlight: every layer answers "unknown" or nothing at once, and
// keeps answering so while it waits for its service.
TEST(NoPlatformServicesTest, EveryLayerAnswersAtOnceWithNothing)
{
    QElapsedTimer clock;
    clock.start();

    SystemClock wallClock;
    SystemScheduler scheduler;
    PulseAudioClient client(scheduler, wallClock, QStringLiteral("unix:/nonexistent/pulse/native"));
    PulseVolumeMonitor volume(client);
    PulseAudioOutput output(client);
    LinuxCallDetector calls(client, "/nonexistent/proc");
    PulseSoundPlayer player(client);
    BacklightBrightnessMonitor brightness("/nonexistent/backlight");
    MprisMediaPause mediaPause(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no-bus")));
    QSignalSpy volumeReports(&volume, &VolumeMonitor::changed);
    QSignalSpy brightnessReports(&brightness, &BrightnessMonitor::changed);

    volume.start();
    brightness.start();
    EXPECT_EQ(output.current(), std::nullopt);
    EXPECT_FALSE(calls.isMicrophoneInUse());
    EXPECT_EQ(player.play("Glass", 1), std::unexpected(SoundPlayerError{SoundPlayerError::Kind::noServer}));
    EXPECT_FALSE(player.isPlaying());
    mediaPause.pause(10);
    mediaPause.resume();
    EXPECT_LT(clock.elapsed(), 1000) << "nothing waited for a service";

    std::optional<bool> call;
    calls.checkCall(&client, [&](bool inCall) { call = inCall; });
    ASSERT_TRUE(waitUntil([&] { return call.has_value(); }));
    EXPECT_FALSE(*call);

    // Through a failed connection and the wait after it, nothing changes.
    QTest::qWait(static_cast<int>(std::chrono::milliseconds(PulseAudioClient::firstRetryInterval).count()) + 200);
    EXPECT_EQ(client.snapshot(), nullptr);
    EXPECT_EQ(output.current(), std::nullopt);
    EXPECT_FALSE(mediaPause.isResumePending());
    EXPECT_FALSE(QDBusConnection(QStringLiteral("no-bus")).isConnected());
    EXPECT_EQ(volumeReports.count() + brightnessReports.count(), 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}
