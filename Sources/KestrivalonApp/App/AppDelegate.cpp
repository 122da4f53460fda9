#include "App/AppDelegate.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include "App/MainMenu.h"
#include "App/StorageNoticeBox.h"
#include "Design/BrandMark.h"
#include "Location/LocationService.h"
#include "Model/AppModel.h"
#include "System/Updater.h"
#include "Timers/Clock.h"

namespace kestrivalon {

AppDelegate::AppDelegate(AppPlatform platform, QObject* parent)
    : QObject(parent)
    , m_platform(std::move(platform))
{
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    if (m_launched) {
        return;
    }
    m_launched = true;

    // 1. Before any window can show Arabic text.
    m_platform.registerQuranFont();
    // 2. An accessory application: no main window, and closing the last window ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    // 3.
    installMainMenu();
    // 4. On the process's one store of user defaults.
    m_settingsStore = std::make_unique<SettingsStore>(m_platform.services.defaults);
    // 5. Loads the settings, the tasbih session and the tracker.
    m_model = std::make_unique<AppModel>(*m_settingsStore, m_platform.services);
    if (m_platform.mouseButtonDown) {
        m_model->setMouseButtonDownQuery(m_platform.mouseButtonDown);
    }
    // 6.
    m_locationService = m_platform.makeLocationService();

    // 7.–11. The window controllers, without a window yet: the notch (which installs the model's
    //    layout requests and its two questions), the app window, the settings window, the pause
    //    screen and the onboarding. Every window takes the window commands' keys when it shows.
    m_platform.windows.onboardingFinished = [this](bool openAppNext) { onboardingFinished(openAppNext); };
    m_platform.windows.windowShown = [this](QWidget* window) { m_mainMenu->installOn(window); };
    if (m_platform.makeWindows) {
        m_windows = m_platform.makeWindows(*m_model, *m_locationService, m_platform.windows);
    }

    // 12. The model's requests. Connected with the delegate as context: once it is gone, nothing
    //     is called.
    connect(m_model.get(), &AppModel::pauseScreenRequested, this, &AppDelegate::showPauseScreen);
    connect(m_model.get(), &AppModel::openSettingsRequested, this, &AppDelegate::showSettingsWindow);
    connect(m_model.get(), &AppModel::openAppRequested, this, &AppDelegate::showAppWindow);
    connect(m_model.get(), &AppModel::runSetupRequested, this, &AppDelegate::showOnboarding);
    connect(m_model.get(), &AppModel::storageNoticeChanged, this, &AppDelegate::showStorageNotice);

    // 13. The updater starts on first use.
    m_platform.updater();
    // 14.
    installStatusItem();
    // 15.
    m_model->start();
    // 16. The collapsed notch shows at once.
    if (m_windows) {
        m_windows->applicationStarted();
    }
    // What loading the saved data could not read, or why nothing will be saved.
    showStorageNotice();

    // 17., 18. The onboarding when it was never completed, which also asks for the location;
    // otherwise the settings window while no location is set.
    const AppSettings& settings = m_model->settings();
    if (!settings.onboardingCompleted) {
        showOnboarding();
        return;
    }
    if (!settings.location) {
        showSettingsWindow();
    }
}

void AppDelegate::installMainMenu()
{
    m_mainMenu = std::make_unique<MainMenu>(
        MainMenu::Handlers{
            .openApp = [this] { openAppFromMenu(); },
            .openSettings = [this] { openSettingsFromMenu(); },
            .checkForUpdates = [this] { checkForUpdatesFromMenu(); },
        },
        makeUpdatesItem(m_platform.updater()));
}

QColor AppDelegate::statusIconColor(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::WindowText);
}

void AppDelegate::updateStatusIcon()
{
    // The brand mark, 16 points tall. A tray does not tint its icons as a menu bar tints a
    // template image, so the mark takes the colour of the theme's text.
    m_statusItem->setIcon(BrandMark::menuBarIcon(16, statusIconColor(QGuiApplication::palette())));
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && m_statusItem) {
        updateStatusIcon();
    }
    return false;
}

void AppDelegate::installStatusItem()
{
    m_statusItem = std::make_unique<QSystemTrayIcon>();
    updateStatusIcon();
    // The desktop's theme reaches the application as a new palette: the mark follows it, so it
    // stays readable when the panel turns dark or light.
    qApp->installEventFilter(this);
    m_statusItem->setToolTip(QStringLiteral("Kestrivalon"));

    m_statusMenu = std::make_unique<QMenu>();
    QMenu& menu = *m_statusMenu;
    m_nextPrayerItem = menu.addAction(tr("Next prayer"));
    m_nextPrayerItem->setEnabled(false);
    menu.addSeparator();
    QAction* openApp = menu.addAction(tr("Open Kestrivalon"));
    openApp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(openApp, &QAction::triggered, this, &AppDelegate::openAppFromMenu);
    QAction* openSettings = menu.addAction(tr("Settings…"));
    openSettings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(openSettings, &QAction::triggered, this, &AppDelegate::openSettingsFromMenu);
    m_updatesItem = makeUpdatesItem(m_platform.updater());
    m_updatesItem->setParent(&menu);
    connect(m_updatesItem, &QAction::triggered, this, &AppDelegate::checkForUpdatesFromMenu);
    menu.addAction(m_updatesItem);
    menu.addSeparator();
    QAction* quit = menu.addAction(tr("Quit Kestrivalon"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    for (QAction* row : {openApp, openSettings, quit}) {
        row->setText(menuRowText(row->text(), row->shortcut(), QGuiApplication::layoutDirection()));
    }
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    connect(&menu, &QMenu::aboutToShow, this, &AppDelegate::menuWillOpen);

    m_statusItem->setContextMenu(&menu);
    // A click on the icon opens the menu too, as the other button does. (Panels that show the
    // menu themselves report no such click.)
    connect(m_statusItem.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && !m_statusMenu->isVisible()) {
            m_statusMenu->popup(QCursor::pos());
        }
    });
    updateMenu();
    m_statusItem->show();
}

void AppDelegate::updateMenu()
{
    if (m_nextPrayerItem) {
        m_nextPrayerItem->setText(m_model ? m_model->menuSummary() : QStringLiteral("Kestrivalon"));
        // Information only.
        m_nextPrayerItem->setEnabled(false);
    }
    if (m_updatesItem) {
        m_updatesItem->setEnabled(m_platform.updater().canCheckForUpdates());
    }
}

void AppDelegate::menuWillOpen()
{
    if (m_model) {
        m_model->recompute(m_platform.services.clock.now());
    }
    updateMenu();
}

void AppDelegate::openAppFromMenu()
{
    showAppWindow();
}

void AppDelegate::openSettingsFromMenu()
{
    showSettingsWindow();
}

void AppDelegate::checkForUpdatesFromMenu()
{
    // The updater's own notice comes to the front when it shows; there is no window of ours to
    // raise before it.
    m_platform.updater().checkForUpdates();
}

void AppDelegate::comeForward()
{
    if (!m_model) {
        return;
    }
    if (!m_model->settings().onboardingCompleted) {
        showOnboarding();
        return;
    }
    showAppWindow();
}

void AppDelegate::showOnboarding()
{
    // The onboarding's controller, once built, is made here on the first request and kept until
    // `onboardingFinished`; a request while it is kept only brings its window to the front.
    if (m_platform.windows.showOnboarding) {
        m_platform.windows.showOnboarding();
    }
}

void AppDelegate::onboardingFinished(bool openAppNext)
{
    if (m_model) {
        AppSettings settings = m_model->settings();
        settings.onboardingCompleted = true;
        m_model->setSettings(std::move(settings));
    }
    // The onboarding's controller has been released by its owner before this report.
    if (openAppNext) {
        showAppWindow();
    }
}

void AppDelegate::showAppWindow()
{
    if (m_platform.windows.showApp) {
        m_platform.windows.showApp();
    }
}

void AppDelegate::showSettingsWindow()
{
    if (m_platform.windows.showSettings) {
        m_platform.windows.showSettings();
    }
}

void AppDelegate::showStorageNotice()
{
    const std::optional<StorageNotice>& notice = m_model->storageNotice();
    if (!notice) {
        if (m_storageNoticeBox && m_storageNoticeBox->isVisible()) {
            m_storageNoticeBox->close();
        }
        return;
    }
    // A box the user closed is on its way out: a new notice gets a new one.
    const bool made = !m_storageNoticeBox || !m_storageNoticeBox->isVisible();
    m_storageNoticeBox = StorageNoticeBox::present(made ? nullptr : m_storageNoticeBox.data(), *notice);
    if (made) {
        // Closed by the user: told, until something new happens.
        connect(m_storageNoticeBox, &QMessageBox::finished, m_model.get(), &AppModel::dismissStorageNotice);
    }
}

void AppDelegate::showPauseScreen(const Reminder& reminder, bool isPreview)
{
    if (m_platform.windows.showPauseScreen) {
        m_platform.windows.showPauseScreen(reminder, isPreview);
    }
}

QAction* AppDelegate::makeUpdatesItem(const Updater& updater)
{
    auto* item = new QAction(tr("Check for Updates…"));
    item->setVisible(updater.isAvailable());
    return item;
}

} // namespace kestrivalon
