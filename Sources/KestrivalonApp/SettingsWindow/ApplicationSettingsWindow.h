#pragma once

#include <functional>

#include <QThreadPool>

#include "Settings/XdgLaunchAtLogin.h"
#include "SettingsWindow/SettingsDesktop.h"
#include "SettingsWindow/SettingsWindowController.h"

namespace kestrivalon {

struct AppServices;

// The settings window of the running application with the platform pieces only it uses (the
// desktop's file dialog and clipboard, the autostart entry), so
// that the delegate makes it in one step and puts `show` in its window openers.
class ApplicationSettingsWindow {
public:
    ApplicationSettingsWindow(AppModel& model, LocationService& locationService, Updater& updater,
        const AppServices& services, std::function<bool()> reduceMotion);

    void show() { m_controller.show(); }
    SettingsWindowController& controller() { return m_controller; }

private:
    LinuxSettingsDesktop m_desktop;
    XdgLaunchAtLogin m_launchAtLogin;
    SettingsWindowController m_controller;
    // Last, so that it goes first and waits for a read of the services above still in flight.
    QThreadPool m_backgroundReads;
};

} // namespace kestrivalon
