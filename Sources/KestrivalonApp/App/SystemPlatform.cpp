/*
 * Owns the concrete Linux services and hands them to the application as one bundle. Constructing
 * `SystemPlatform` builds the layers on the heap; `appPlatform()` then wires them into
 * `AppServices` and a set of factories for the location service, the updater and the windows. The
 * factories keep a reference to the layers, so whatever they are handed to must be finished with
 * before the platform is destroyed. The updater is the one layer built on demand, and both routes
 * to it share the same object.
 */
#include "App/SystemPlatform.h"

#include <QGuiApplication>

#include "App/ProgramWindows.h"
#include "Content/ContentLibrary.h"
#include "Design/QuranFont.h"
#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"
#include "Localization/Localization.h"
#include "Location/Gazetteer.h"
#include "Location/GeocluePositionSource.h"
#include "Location/LocationService.h"
#include "Location/PlaceIndexSource.h"
#include "Observers/SystemEventSources.h"
#include "System/BacklightBrightnessMonitor.h"
#include "System/EdsCalendarCheck.h"
#include "System/FeedUpdater.h"
#include "System/HapticFeedback.h"
#include "System/LinuxCallDetector.h"
#include "System/MprisMediaPause.h"
#include "System/PulseAudioClient.h"
#include "System/PulseAudioOutput.h"
#include "System/PulseSoundPlayer.h"
#include "System/PulseVolumeMonitor.h"
#include "System/X11FullScreenDetector.h"
#include "System/X11HotKeys.h"
#include "System/X11IdleTimeProbe.h"
#include "System/X11PointerButtons.h"
#include "Timers/Clock.h"
#include "Timers/Scheduler.h"

namespace kestrivalon {

DisplayTexts interfaceDisplayTexts()
{
    return DisplayTexts{
        .prayerName = [](PrayerName prayer, bool discreet) {
            return discreet ? discreetName(prayer) : localizedName(prayer);
        },
        .countdown = [](double seconds, CountdownStyle style) { return Countdown::string(seconds, style); },
    };
}

// In the order they depend on each other: the sound server connection before the layers that
// read it, the clock and scheduler before the system events.
struct SystemPlatform::Layers {
    // Members are built in the order of their declarations below, not of this list. A layer that
    // takes another by reference has to be declared after it: `audioOutput` after `audio`,
    // `events` after `clock` and `scheduler`. The language of the place index is read here, once.
    explicit Layers(UserDefaults& store)
        : defaults(store)
        , events(clock, scheduler)
        , audio(scheduler, clock)
        , audioOutput(audio)
        , volumeMonitor(audio)
        , soundPlayer(audio)
        , callDetector(audio)
        , gazetteer(std::make_shared<MappedPlaceIndexSource>(
              MappedPlaceIndexSource::defaultFile(), Localization::currentLanguage()))
    {
    }

    // Held by reference, so the store passed in has to outlive the platform.
    UserDefaults& defaults;
    SystemClock clock;
    SystemScheduler scheduler;
    SystemEventSources events;
    PulseAudioClient audio;
    PulseAudioOutput audioOutput;
    PulseVolumeMonitor volumeMonitor;
    PulseSoundPlayer soundPlayer;
    LinuxCallDetector callDetector;
    BacklightBrightnessMonitor brightnessMonitor;
    MprisMediaPause mediaPause;
    EdsCalendarCheck calendarCheck;
    X11HotKeys hotKeys;
    X11FullScreenDetector fullScreenDetector;
    X11IdleTimeProbe idleTimeProbe;
    X11PointerButtons pointerButtons;
    NoHapticFeedback haptics;
    // Read on first use only: a place search or a position to name.
    Gazetteer gazetteer;
    std::unique_ptr<FeedUpdater> updater;

    // Made on first use and kept for the life of the process.
    Updater& sharedUpdater()
    {
        // Reached both through the `updater` entry and through `makeWindows`, whichever comes
        // first; the second caller gets the same object.
        if (!updater) {
            updater = std::make_unique<FeedUpdater>(defaults);
        }
        return *updater;
    }
};

SystemPlatform::SystemPlatform(UserDefaults& defaults)
    : m_layers(std::make_unique<Layers>(defaults))
{
}

// Defined here because the destructor of `unique_ptr` needs the complete `Layers`, which the
// header only declares.
SystemPlatform::~SystemPlatform() = default;

AppPlatform SystemPlatform::appPlatform()
{
    // Bound to the heap object rather than to the member pointer; the lambdas below capture this
    // reference and run long after this method has returned.
    Layers& layers = *m_layers;
    const AppServices services{
        .clock = layers.clock,
        .scheduler = layers.scheduler,
        .defaults = layers.defaults,
        .systemEvents = layers.events,
        .contentLoader = [](std::string language) { return ContentLibrary::loadBundled(language); },
        .interfaceLanguage = [] { return Localization::currentLanguage(); },
        .texts = interfaceDisplayTexts(),
        .mediaPause = layers.mediaPause,
        .calendarCheck = layers.calendarCheck,
        .callDetector = layers.callDetector,
        .audioOutput = layers.audioOutput,
        .volumeMonitor = layers.volumeMonitor,
        .brightnessMonitor = layers.brightnessMonitor,
        .hotKeys = layers.hotKeys,
        .fullScreenDetector = layers.fullScreenDetector,
        .idleTimeProbe = layers.idleTimeProbe,
        .soundPlayer = layers.soundPlayer,
        .haptics = layers.haptics,
    };
    return AppPlatform{
        .services = services,
        .registerQuranFont = [] { QuranFont::registerOnFirstUse(); },
        .makeLocationService =
            [&layers] { return std::make_unique<LocationService>(new GeocluePositionSource, layers.gazetteer); },
        .updater = [&layers]() -> Updater& { return layers.sharedUpdater(); },
        .windows = {},
        .makeWindows =
            [&layers, services](
                AppModel& model, LocationService& locationService, WindowOpeners& openers) {
                // `services` is a local of `appPlatform()`, so the lambda carries its own copy;
                // `layers` is captured by reference. Making the windows also creates the updater
                // if nothing has asked for it yet.
                return std::make_unique<ProgramWindows>(
                    model, locationService, openers, services, layers.sharedUpdater());
            },
        // Asked of the X server, which also sees a press that began over another application.
        .mouseButtonDown = layers.pointerButtons.isAvailable()
            ? std::function<bool()>([&layers] {
                  // When the X query gives no answer, Qt's own button state stands in.
                  // Availability is checked once, as the bundle is made; without it the entry is
                  // an empty function, which a caller must test before calling.
                  return layers.pointerButtons.anyButtonDown().value_or(
                      QGuiApplication::mouseButtons() != Qt::NoButton);
              })
            : std::function<bool()>(),
    };
}

} // namespace kestrivalon
