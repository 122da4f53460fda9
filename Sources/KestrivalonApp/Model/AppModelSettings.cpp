// Applying settings, and the one-time move to a country's official calculation method.

#include "Model/AppModel.h"

#include "Prayer/OfficialRule.h"
#include "Settings/UserDefaults.h"
#include "Timers/Clock.h"

namespace kestrivalon {

// Clamps, stores, saves and recomputes. What a changed field further affects (the prayer
// question, the reminder timer, the notch, the level display, the hot key, the calendar) joins
// with the parts that own it.
void AppModel::applySettings(AppSettings settings)
{
    settings.hijriDayOffset = AppSettings::hijriDayOffsetRange.clamped(settings.hijriDayOffset);
    if (settings == m_storedSettings) {
        return;
    }
    assign(m_storedSettings, std::move(settings), &AppModel::settingsChanged);
    m_store.save(m_storedSettings);
    recompute(m_services.clock.now());
}

void AppModel::moveToOfficialMethodOnce()
{
    UserDefaults& defaults = m_services.defaults;
    if (defaults.boolean(movedToOfficialMethodKey)) {
        return;
    }
    // Written first: the move is tried once per user, with or without a location.
    defaults.set(Json(true), movedToOfficialMethodKey);
    const OfficialMethodMove move
        = kestrivalon::moveToOfficialMethodOnce(m_storedSettings.prayer, m_storedSettings.location, false);
    if (!move.moved) {
        return;
    }
    // Straight into the stored settings, not through applySettings: nothing runs yet to
    // re-derive.
    AppSettings settings = m_storedSettings;
    settings.prayer = move.settings;
    assign(m_storedSettings, std::move(settings), &AppModel::settingsChanged);
    m_store.save(m_storedSettings);
}

void AppModel::updateTasbihShortcut() { }

void AppModel::refreshCalendarOverlap(Date /*now*/) { }

} // namespace kestrivalon
