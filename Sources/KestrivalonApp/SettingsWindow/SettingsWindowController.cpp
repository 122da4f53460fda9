/*
 * Creates the settings window on demand, sets it up as a fixed-size top-level window in the middle
 * of the primary screen, and brings it forward at each show. The window pointer is a QPointer, so
 * it turns null if the window is destroyed elsewhere, and the next show builds another.
 */
#include "SettingsWindow/SettingsWindowController.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "Design/AppIcon.h"
#include "Design/Appearance.h"
#include "Design/Ink.h"
#include "SettingsWindow/SettingsView.h"
#include "System/WindowForward.h"

namespace kestrivalon {

SettingsWindowController::SettingsWindowController(SettingsContext context)
    : m_context(context)
{
}

SettingsWindowController::~SettingsWindowController()
{
    // The window has no parent to delete it. If it is already gone the pointer is null, and
    // deleting null does nothing.
    delete m_window.data();
}

void SettingsWindowController::show()
{
    if (!m_window) {
        m_window = makeWindow();
    }
    bringForward(*m_window);
}

SettingsView* SettingsWindowController::makeWindow()
{
    auto* window = new SettingsView(m_context);
    // CustomizeWindowHint drops the default decorations, leaving those named here, without a
    // maximize button.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    window->setWindowIcon(AppIcon::icon());
    window->setWindowTitle(QCoreApplication::translate("SettingsView", "Kestrivalon Settings", "Window title"));
    // Closing hides the window; the controller keeps it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The accent tints the standard controls (selection, focus, checked states).
    QPalette palette = window->palette();
    palette.setColor(QPalette::Highlight, Ink::accent.color(appearanceOf(palette)));
    window->setPalette(palette);
    window->setFixedSize(contentWidth, contentHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Needs the fixed size set above. On an available area of 1920 by 1040 at the origin, the
        // 800 by 620 window lands at 560, 210.
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    return window;
}

} // namespace kestrivalon
