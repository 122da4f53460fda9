#pragma once

#include <QPointer>

#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsView.h"

namespace kestrivalon {

// Builds the settings window on the first `show()` and keeps it for the life of the process:
// closing only hides it, and the next `show()` brings back the same window with the same pane.
class SettingsWindowController {
public:
    static constexpr int contentWidth = 800;
    static constexpr int contentHeight = 620;

    explicit SettingsWindowController(SettingsContext context);
    ~SettingsWindowController();

    SettingsWindowController(const SettingsWindowController&) = delete;
    SettingsWindowController& operator=(const SettingsWindowController&) = delete;

    // Builds the window when there is none, then brings it to the front and gives it the focus.
    void show();
    // The window, once built.
    SettingsView* window() const { return m_window; }

private:
    SettingsView* makeWindow();

    SettingsContext m_context;
    QPointer<SettingsView> m_window;
};

} // namespace kestrivalon
