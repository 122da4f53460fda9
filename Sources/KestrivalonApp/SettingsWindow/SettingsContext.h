#pragma once

#include <functional>

class QThreadPool;

namespace kestrivalon {

class AppModel;
class AudioOutput;
class CalendarCheck;
class Clock;
class LaunchAtLogin;
class LocationService;
class SettingsDesktop;
class SystemEvents;
class Updater;

// Everything the settings panes reach besides their own widgets. The references outlive the
// window (the application keeps them for the life of the process).
struct SettingsContext {
    AppModel& model;
    LocationService& locationService;
    LaunchAtLogin& launchAtLogin;
    Updater& updater;
    CalendarCheck& calendarCheck;
    // Read by the reminder health check.
    AudioOutput& audioOutput;
    SettingsDesktop& desktop;
    // The model's clock and system events: the health check times its footer and runs after a wake.
    const Clock& clock;
    SystemEvents& systemEvents;
    // Runs the reminder health check's reads of the machine off the main thread. Its owner
    // destroys it before the services those reads touch, so that it waits for a read in flight.
    QThreadPool& backgroundReads;
    // Whether the desktop asks for less motion; read when a change is about to animate.
    std::function<bool()> reduceMotion;
};

} // namespace kestrivalon
