#pragma once

#include <optional>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kestrivalon {

// Which display server the desktop session runs, and the Qt platform plugin the program asks for.
// The notch's placement and stacking, the full-screen test and the pause screen need X11, so
// under a Wayland session the program runs through XWayland.
namespace DisplaySession {

// A Wayland session: the compositor's socket is named, or the session says it is Wayland.
bool isWayland(const QProcessEnvironment& environment);

// The platform plugin to ask Qt for: none when the user chose one ($QT_QPA_PLATFORM or a
// -platform argument) or the session is not Wayland; otherwise X11, falling back to Wayland
// only when no X server can be reached, so the program still starts.
std::optional<QString> platformPlugin(const QProcessEnvironment& environment, const QStringList& arguments);

} // namespace DisplaySession

} // namespace kestrivalon
