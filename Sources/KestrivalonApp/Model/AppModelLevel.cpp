// The level display: a volume or brightness change shown in the resting notch for 1.5 s.

#include "Model/AppModel.h"

#include "System/BrightnessMonitor.h"
#include "System/VolumeMonitor.h"

namespace kestrivalon {

namespace {

// The display goes this long after the last change.
constexpr double hudHideDelay = 1.5;

} // namespace

void AppModel::startLevelMonitors()
{
    if (m_levelMonitorsStarted) {
        return;
    }
    m_levelMonitorsStarted = true;
    VolumeMonitor& volume = m_services.volumeMonitor;
    BrightnessMonitor& brightness = m_services.brightnessMonitor;
    connect(&volume, &VolumeMonitor::changed, this, [this](float level, bool muted) {
        showHUD(LevelHUD{.kind = LevelHUD::Kind::volume, .level = level, .muted = muted});
    });
    connect(&brightness, &BrightnessMonitor::changed, this, [this](float level) {
        showHUD(LevelHUD{.kind = LevelHUD::Kind::brightness, .level = level, .muted = false});
    });
    volume.start();
    brightness.start();
}

void AppModel::showHUD(LevelHUD hud)
{
    // An open notch shows no level, and leaves one already set and its timer alone.
    if (!m_storedSettings.showLevelHUD || m_notchState != NotchState::collapsed()) {
        return;
    }
    assign(m_hud, std::optional(hud), &AppModel::hudChanged);
    m_hudStep.start(hudHideDelay, 0, [this] { assign(m_hud, std::optional<LevelHUD>(), &AppModel::hudChanged); });
}

} // namespace kestrivalon
