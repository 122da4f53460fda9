#include "System/WindowForward.h"

#include <QWidget>

namespace kestrivalon {

void bringForward(QWidget& window)
{
    // Only the minimised flag goes: a maximised or full-screen window comes back as it was.
    if (window.windowState().testFlag(Qt::WindowMinimized)) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace kestrivalon
