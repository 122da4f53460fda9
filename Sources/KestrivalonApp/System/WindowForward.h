#pragma once

class QWidget;

namespace kestrivalon {

// Shows a top-level window and brings it in front of the others, whatever state the user left it
// in: a minimised window is restored first (show() leaves it iconic, and a window manager ignores
// the activation of a window it keeps unmapped), then it is raised and activated. Every window the
// program opens on request comes forward this one way.
void bringForward(QWidget& window);

} // namespace kestrivalon
