#pragma once

namespace kestrivalon {

class AppModel;
class AudioOutput;
class CalendarCheck;
class LaunchAtLogin;
class LocationService;
class PaneActions;
class SettingsDesktop;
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
    PaneActions& actions;
};

} // namespace kestrivalon
