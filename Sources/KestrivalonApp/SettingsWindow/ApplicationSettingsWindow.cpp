/*
 * Bundles the application's services and this object's own members into the context that the
 * settings window controller works with.
 */
#include "SettingsWindow/ApplicationSettingsWindow.h"

#include <utility>

#include "Model/AppServices.h"

namespace kestrivalon {

// m_desktop and m_launchAtLogin are declared before m_controller and so already exist here.
// m_backgroundReads is built after it, so the controller's constructor may keep that reference but
// not use it.
ApplicationSettingsWindow::ApplicationSettingsWindow(AppModel& model, LocationService& locationService,
    Updater& updater, const AppServices& services, std::function<bool()> reduceMotion)
    : m_controller(SettingsContext{
          .model = model,
          .locationService = locationService,
          .launchAtLogin = m_launchAtLogin,
          .updater = updater,
          .calendarCheck = services.calendarCheck,
          .audioOutput = services.audioOutput,
          .desktop = m_desktop,
          .clock = services.clock,
          .systemEvents = services.systemEvents,
          .backgroundReads = m_backgroundReads,
          .reduceMotion = std::move(reduceMotion),
      })
{
}

} // namespace kestrivalon
