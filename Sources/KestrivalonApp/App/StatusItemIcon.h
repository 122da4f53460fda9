#pragma once

#include <QIcon>

namespace kestrivalon {

// The status item's picture: a plain crescent until the brand mark's own drawing for the panel
// takes its place here. Drawn at the sizes panels ask for, in a light tone with a dark rim so that
// it reads on light and dark panels alike (a tray does not tint its icons).
QIcon statusItemIcon();

} // namespace kestrivalon
