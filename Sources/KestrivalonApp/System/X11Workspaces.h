#pragma once

class QWidget;

namespace kestrivalon {

// The window manager's workspaces (desktops) as EWMH names them.
namespace X11Workspaces {

// Asks the window manager to show the top-level window on every workspace, so switching them
// never hides it: `_NET_WM_DESKTOP` 0xFFFFFFFF and the sticky state, set on the window before it
// is first shown (the manager reads both when it takes the window). Qt keeps the state: it adds
// its own states to those already set. Nothing without X11.
void joinAll(QWidget& window);

} // namespace X11Workspaces

} // namespace kestrivalon
