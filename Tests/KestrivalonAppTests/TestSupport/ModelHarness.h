#pragma once

#include <atomic>
#include <memory>

#include <QCoreApplication>
#include <QString>

#include "Model/AppModel.h"
#include "Prayer/PrayerTimesCalculator.h"
#include "Observers/SystemEvents.h"
#include "Settings/SettingsStore.h"
#include "TestSupport/FakeAudioOutput.h"
#include "TestSupport/FakeBrightnessMonitor.h"
#include "TestSupport/FakeCalendarCheck.h"
#include "TestSupport/FakeCallDetector.h"
#include "TestSupport/FakeFullScreenDetector.h"
#include "TestSupport/FakeHapticFeedback.h"
#include "TestSupport/FakeHotKeys.h"
#include "TestSupport/FakeIdleTimeProbe.h"
#include "TestSupport/FakeMediaPause.h"
#include "TestSupport/FakeScheduler.h"
#include "TestSupport/FakeSoundPlayer.h"
#include "TestSupport/FakeUserDefaults.h"
#include "TestSupport/FakeVolumeMonitor.h"

namespace kestrivalon {

namespace modelFixtures {

inline Location london()
{
    return Location("London", 51.5074, -0.1278, "Europe/London", "GB");
}

// Settings of a user past onboarding, at the place (or none).
inline AppSettings settingsAt(std::optional<Location> location)
{
    AppSettings settings;
    settings.location = std::move(location);
    settings.onboardingCompleted = true;
    return settings;
}

// The prayer clock the model builds for the settings.
inline PrayerClock clockFor(const AppSettings& settings)
{
    return PrayerClock(PrayerTimesCalculator(*settings.location, settings.prayer,
        settings.useMosqueTimetable ? settings.mosqueTimetable : std::nullopt));
}

} // namespace modelFixtures

// System events the test sends by hand, counting how often the model started them.
class FakeSystemEvents final : public SystemEvents {
public:
    void start() override { ++starts; }
    int starts = 0;
};

// One application model on fake platform services: defaults in memory, a clock and timers the
// test moves, system events it sends, a content load that fails at once, and display texts that
// show what they were asked for ("asr", "discreet asr", "90s").
class ModelHarness {
public:
    explicit ModelHarness(Date start, TimeZone systemZone = TimeZone::utc())
        : clock(start, std::move(systemZone))
    {
    }

    // Puts settings into the defaults, as an earlier run would have saved them.
    void storeSettings(const AppSettings& settings) { store.save(settings); }

    AppModel& make()
    {
        model = std::make_unique<AppModel>(store, services());
        return *model;
    }

    AppServices services() { return services(defaults); }
    // The same services over other user defaults: a real file, say.
    AppServices services(UserDefaults& userDefaults)
    {
        return AppServices{
            .clock = clock,
            .scheduler = scheduler,
            .defaults = userDefaults,
            .systemEvents = events,
            // Holds the counter, not the harness: the load may outlive both.
            .contentLoader =
                [loads = contentLoads](std::string) -> ContentStore::LoadResult {
                    ++*loads;
                    return std::unexpected(ContentLibrary::LoadError::missingFolder());
                },
            .interfaceLanguage = [] { return std::string("en"); },
            .texts = DisplayTexts{
                .prayerName =
                    [](PrayerName prayer, bool discreet) {
                        const auto name = QString::fromLatin1(rawValue(prayer).data(), rawValue(prayer).size());
                        return discreet ? QStringLiteral("discreet ") + name : name;
                    },
                .countdown = [](double seconds, CountdownStyle) { return QString::number(seconds) + QLatin1Char('s'); },
            },
            .mediaPause = mediaPause,
            .calendarCheck = calendarCheck,
            .callDetector = callDetector,
            .audioOutput = audioOutput,
            .volumeMonitor = volumeMonitor,
            .brightnessMonitor = brightnessMonitor,
            .hotKeys = hotKeys,
            .fullScreenDetector = fullScreenDetector,
            .idleTimeProbe = idleTimeProbe,
            .soundPlayer = soundPlayer,
            .haptics = haptics,
        };
    }

    // Moves the clock on to `until` as the scheduler does, letting the event loop deliver what
    // each firing queued (the call detector's answers) before the next one, as the real loop does.
    void runUntil(Date until)
    {
        scheduler.afterEachFiring = [] { QCoreApplication::processEvents(); };
        scheduler.advanceTo(until);
        scheduler.afterEachFiring = nullptr;
        QCoreApplication::processEvents();
    }
    void runFor(double seconds) { runUntil(clock.current + seconds); }

    // The timers the model made, by the order it makes them in `start()`.
    FakeTimer& minuteTimer() { return *scheduler.timers().at(0); }
    FakeTimer& reminderTimer() { return *scheduler.timers().at(1); }

    FakeUserDefaults defaults;
    FakeClock clock;
    FakeScheduler scheduler{clock};
    FakeSystemEvents events;
    FakeMediaPause mediaPause;
    FakeCalendarCheck calendarCheck;
    FakeCallDetector callDetector;
    FakeAudioOutput audioOutput;
    FakeVolumeMonitor volumeMonitor;
    FakeBrightnessMonitor brightnessMonitor;
    FakeHotKeys hotKeys;
    FakeFullScreenDetector fullScreenDetector;
    FakeIdleTimeProbe idleTimeProbe;
    FakeSoundPlayer soundPlayer;
    FakeHapticFeedback haptics;
    SettingsStore store{defaults};
    std::shared_ptr<std::atomic<int>> contentLoads = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<AppModel> model;
};

} // namespace kestrivalon
