#pragma once

#include <functional>
#include <string>

#include <QString>

#include "Content/ContentStore.h"
#include "Format/CountdownStyle.h"
#include "Prayer/PrayerName.h"

namespace kestrivalon {

class AudioOutput;
class BrightnessMonitor;
class CalendarCheck;
class CallDetector;
class Clock;
class FullScreenDetector;
class HapticFeedback;
class HotKeys;
class IdleTimeProbe;
class MediaPause;
class Scheduler;
class SoundPlayer;
class SystemEvents;
class UserDefaults;
class VolumeMonitor;

// The display texts of core values that the model's ready-made texts put together, in the
// interface language.
struct DisplayTexts {
    // A prayer's name, or its discreet name when `discreet` is set.
    std::function<QString(PrayerName prayer, bool discreet)> prayerName;
    // The time left, in seconds.
    std::function<QString(double seconds, CountdownStyle style)> countdown;
};

// Everything of the platform that the application model reaches, injected so that the model
// runs in tests on a fake clock, fake timers and fake system events. Every member must be set;
// the references must outlive the model.
struct AppServices {
    const Clock& clock;
    Scheduler& scheduler;
    // The user defaults of the process: the content store's favourites, "MovedToOfficialMethod"
    // and "TrackerEndCheck" live here beside the settings store's records.
    UserDefaults& defaults;
    SystemEvents& systemEvents;
    // Runs on a worker thread.
    ContentStore::Loader contentLoader;
    // The interface language, read on the main thread when the content load starts.
    std::function<std::string()> interfaceLanguage;
    DisplayTexts texts;

    // The platform layers (System/): each has a Linux implementation and a fake in the tests.
    MediaPause& mediaPause;
    CalendarCheck& calendarCheck;
    CallDetector& callDetector;
    // Read at alert time from the sound server's cached state, never a round trip.
    AudioOutput& audioOutput;
    VolumeMonitor& volumeMonitor;
    BrightnessMonitor& brightnessMonitor;
    HotKeys& hotKeys;
    FullScreenDetector& fullScreenDetector;
    IdleTimeProbe& idleTimeProbe;
    SoundPlayer& soundPlayer;
    HapticFeedback& haptics;
};

} // namespace kestrivalon
