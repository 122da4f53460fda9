#pragma once

namespace kestrivalon {

// Whether the desktop asks applications to keep motion down: GNOME's (and its derivatives')
// "enable-animations" switched off. False where the desktop has no such setting.
bool desktopReducesMotion();

} // namespace kestrivalon
