#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include "TestSupport/ChildProcess.h"
#include "TestSupport/PrivateBus.h"

namespace kestrivalon {
struct AppSettings;
}

namespace kestrivalon::testing {

// The real program, started in the test's X server the way a desktop session starts it, but with
// a home, configuration, data and runtime folders of its own, a session bus of its own, no system
// bus and no sound server. Every program started here shares those, as two starts by one user
// would. Whatever it started is stopped by its PID when the session goes.
class ProgramSession {
public:
    ProgramSession();

    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    // How long a program may take to start and show itself: generous, as it may run under the
    // sanitizers.
    static constexpr std::chrono::seconds startLimit{20};

    bool isReady() const { return m_folder.isValid() && m_bus.isRunning(); }
    // The programs' configuration folder (XDG_CONFIG_HOME), empty at the start.
    QString configFolder() const { return m_folder.path() + QStringLiteral("/config"); }
    // The programs' runtime folder (XDG_RUNTIME_DIR), where a compositor of theirs puts its socket.
    QString runtimeFolder() const { return m_folder.path() + QStringLiteral("/runtime"); }
    // The environment the programs start with (the test's X server, on the X11 platform); a test
    // may change it before `start`.
    QProcessEnvironment& environment() { return m_environment; }
    // The file the programs keep their settings in: the configuration folder, then their
    // organisation and name.
    QString settingsFile() const;
    // The settings record as the programs stored it last; empty when there is none.
    QJsonObject storedSettings() const;
    // Stores settings whose onboarding is done, so the programs start straight into the tray and notch.
    bool finishOnboarding() const;
    // Stores the settings as the program saves them, for the programs started after it.
    void storeSettings(const AppSettings& settings) const;
    // The sound server the programs started after it use (by default none answers).
    void useSoundServer(const QString& address);

    // Starts the program with the arguments; the process is kept by the session.
    QProcess& start(const QStringList& arguments = {});
    // A system tray for the programs' icons (trayer, on the top edge).
    bool startTrayHost();
    void stopTrayHost();

    // The top-level windows of the process that are mapped and viewable; with a title, only those
    // whose title matches it (a regular expression, as xdotool reads it).
    static QStringList visibleWindows(const QProcess& process, const QString& title = {});
    // The visible windows small enough to be the status icon in the tray (the notch panel is wider).
    static QStringList statusIcons(const QProcess& process);
    // Where a window is on the screen, as the window manager placed it; empty when unknown.
    static QRect frame(const QString& window);
    // Opens the status menu by a click on the icon and chooses its last row, Quit.
    static bool quitFromStatusMenu(const QProcess& process);

private:
    QTemporaryDir m_folder;
    PrivateBus m_bus;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<ChildProcess>> m_programs;
    std::unique_ptr<ChildProcess> m_trayHost;
};

} // namespace kestrivalon::testing
