#pragma once

#include <functional>
#include <memory>

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>

#include "App/AppWindows.h"
#include "App/WindowOpeners.h"
#include "Model/AppServices.h"
#include "Settings/SettingsStore.h"

class QAction;
class QMenu;
class QMessageBox;
class QSystemTrayIcon;

namespace kestrivalon {

class AppModel;
class LocationService;
class MainMenu;
class Updater;

// What the delegate builds the running application from: the platform layers of this system in
// the program (`SystemPlatform`), fakes in tests.
struct AppPlatform {
    // Everything the model reaches. Its `defaults` is the process's one store of user defaults,
    // on which the delegate also makes the settings store.
    AppServices services;
    // Registers the Quran font carried in the content folder for this process.
    std::function<void()> registerQuranFont;
    // Makes the one location service, shared by the settings window and the onboarding.
    std::function<std::unique_ptr<LocationService>()> makeLocationService;
    // The one self-updater, made on first use and kept for the life of the process.
    std::function<Updater&()> updater;
    // Where the windows are shown.
    WindowOpeners windows;
    // Makes the windows' controllers once the model exists, filling `windows`; empty in tests.
    AppWindowsFactory makeWindows;
    // Whether a pointer button is held down anywhere on the display, also over other
    // applications' windows; empty leaves the model to Qt's own idea of the pressed buttons.
    std::function<bool()> mouseButtonDown{};
};

// Where the running application begins, and the owner of everything long-lived: the settings
// store, the one model, the location service, the windows' controllers, the window commands and
// the status item with its menu. Nothing it makes is released before it goes, at exit; only the
// onboarding's controller lives just while the onboarding is shown. Main thread only.
class AppDelegate final : public QObject {
    Q_OBJECT

public:
    explicit AppDelegate(AppPlatform platform, QObject* parent = nullptr);
    ~AppDelegate() override;

    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Start-up, in a fixed order: the font, the window commands, the settings store, the model,
    // the location service, the controllers and their connections to the model's requests, the
    // updater, the status item, the model's start, and last the onboarding or the settings
    // window when either is needed. Runs once.
    void applicationDidFinishLaunching();

    // The status menu is about to show: the model recomputes and the menu follows it.
    void menuWillOpen();

    // The menus' commands. They show the windows directly, without folding the notch first.
    void openAppFromMenu();
    void openSettingsFromMenu();
    void checkForUpdatesFromMenu();

    // Another start of the application asked this one to come forward: the onboarding while it
    // was never completed, otherwise the app window.
    void comeForward();

    // The onboarding's end, however it ended: it counts as completed from now on, so it never
    // opens by itself again; its controller goes. With `openAppNext` the app window opens.
    void onboardingFinished(bool openAppNext);

    // Set once start-up has run, and kept until exit.
    AppModel* model() const { return m_model.get(); }
    LocationService* locationService() const { return m_locationService.get(); }
    const MainMenu* mainMenu() const { return m_mainMenu.get(); }
    QSystemTrayIcon* statusItem() const { return m_statusItem.get(); }
    QMenu* statusMenu() const { return m_statusMenu.get(); }
    // The status menu's first row: the summary line.
    QAction* nextPrayerItem() const { return m_nextPrayerItem; }
    // The status menu's "Check for Updates…" row.
    QAction* updatesItem() const { return m_updatesItem; }

    // The colour of the status icon's mark in a palette: the theme's text colour.
    static QColor statusIconColor(const QPalette& palette);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void installMainMenu();
    void installStatusItem();
    void updateStatusIcon();
    void updateMenu();
    void showOnboarding();
    void showAppWindow();
    void showSettingsWindow();
    void showPauseScreen(const Reminder& reminder, bool isPreview);
    // Shows the model's storage notice, or closes it once dismissed.
    void showStorageNotice();

    // A new "Check for Updates…" row: hidden when this build has no updater.
    static QAction* makeUpdatesItem(const Updater& updater);

    AppPlatform m_platform;
    bool m_launched = false;
    std::unique_ptr<SettingsStore> m_settingsStore;
    std::unique_ptr<AppModel> m_model;
    // Window controllers are kept here beside the model as they are built: the notch, the
    // settings window, the app window, the pause screen, and the onboarding while it shows.
    std::unique_ptr<LocationService> m_locationService;
    // Goes before the model and the location service it reads.
    std::unique_ptr<AppWindows> m_windows;
    std::unique_ptr<MainMenu> m_mainMenu;
    std::unique_ptr<QMenu> m_statusMenu;
    // Goes before the menu it shows.
    std::unique_ptr<QSystemTrayIcon> m_statusItem;
    QAction* m_nextPrayerItem = nullptr;
    QAction* m_updatesItem = nullptr;
    QPointer<QMessageBox> m_storageNoticeBox;
};

} // namespace kestrivalon
