#pragma once

#include <QString>

#include "Model/SettingsPane.h"

namespace kestrivalon {

// "General", "Notch", … as the sidebar and the pane's title show it.
QString settingsPaneTitle(SettingsPane pane);
// The symbol image of the pane's sidebar row ("gearshape", …).
QString settingsPaneSymbol(SettingsPane pane);
// The sidebar group, 1 to 3: the window's own panes, the prayer-time panes, privacy and about.
int settingsPaneGroup(SettingsPane pane);

} // namespace kestrivalon
