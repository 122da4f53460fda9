/*
 * Checks how AppDelegate starts up, passes window requests on, keeps its status menu and icon
 * current and reports trouble with saved data, then checks the notice's texts on their own.
 * DelegateHarness supplies a model built on fakes and an AppPlatform whose callbacks append to
 * `steps`, `windows` and `pauseScreens`, so many checks simply compare what was recorded. A test
 * stores settings and adjusts the fakes first, calls launch(), and then acts through the delegate,
 * its menus or its model's signals. Until launch() has run the harness holds no delegate, so the
 * helpers that read the status menu must come after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>

#include "App/AppDelegate.h"
#include "App/MainMenu.h"
#include "App/StorageNoticeBox.h"
#include "App/SystemPlatform.h"
#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"
#include "Location/Gazetteer.h"
#include "Location/LocationService.h"
#include "TestSupport/FakePositionSource.h"
#include "TestSupport/FakeUpdater.h"
#include "TestSupport/FixturePlaceIndexSource.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/QtPrinters.h"
#include "PrayerFixtures.h"

using namespace kestrivalon;
using fixtures::utc;
using namespace modelFixtures;

namespace {

// The delegate on the model's fakes, recording the platform steps it takes in order.
class DelegateHarness {
public:
    // The default start is late morning in London, so tests that store london() can expect Dhuhr
    // as the next prayer.
    explicit DelegateHarness(Date start = utc(2026, 5, 4, 10, 0))
        : model(start)
    {
    }

    // The callbacks capture `this`, so the harness must stay in place and outlive whatever
    // delegate receives the platform.
    AppPlatform platform()
    {
        AppServices services = model.services();
        services.texts = interfaceDisplayTexts();
        return AppPlatform{
            .services = services,
            .registerQuranFont = [this] { steps.emplace_back("font"); },
            .makeLocationService =
                [this] {
                    steps.emplace_back("location service");
                    // Empty unless a test sets it, and calling an empty std::function throws,
                    // hence the check. It runs before the service is made, while start-up is still
                    // under way.
                    if (atLocationService) {
                        atLocationService();
                    }
                    return std::make_unique<LocationService>(new FakePositionSource, gazetteer);
                },
            .updater = [this]() -> Updater& {
                // Only the first request is recorded, so `steps` shows when the updater is first
                // needed, however often the delegate asks for it.
                if (!updaterTouched) {
                    updaterTouched = true;
                    steps.emplace_back("updater");
                }
                return updater;
            },
            .windows = {
                .showApp = [this] { windows.append("app window"); },
                .showSettings = [this] { windows.append("settings window"); },
                .showOnboarding = [this] { windows.append("onboarding window"); },
                .showPauseScreen =
                    [this](const Reminder& reminder, bool isPreview) {
                        // Recorded twice: here for its place among the other windows, and in
                        // `pauseScreens` for the arguments it came with.
                        windows.append("pause screen");
                        pauseScreens.emplace_back(reminder, isPreview);
                    },
                .onboardingFinished = {},
            },
            .makeWindows = {},
        };
    }

    // Construction and start-up are separate steps on purpose: `delegate` is already set when
    // applicationDidFinishLaunching() runs, so the atLocationService hook can look at it halfway
    // through. The returned reference is good only until `delegate` is reset or the harness goes.
    AppDelegate& launch()
    {
        delegate = std::make_unique<AppDelegate>(platform());
        delegate->applicationDidFinishLaunching();
        return *delegate;
    }

    // The text rows of the status menu, separators as "—", hidden rows left out.
    QStringList statusRows() const
    {
        QStringList rows;
        for (const QAction* row : delegate->statusMenu()->actions()) {
            if (row->isVisible()) {
                rows.append(row->isSeparator() ? QStringLiteral("—") : row->text());
            }
        }
        return rows;
    }

    // Matches the whole text, hidden rows included, and gives the first match or null.
    QAction* statusRow(const QString& text) const
    {
        for (QAction* row : delegate->statusMenu()->actions()) {
            if (row->text() == text) {
                return row;
            }
        }
        return nullptr;
    }

    ModelHarness model;
    FakeUpdater updater;
    Gazetteer gazetteer{std::make_shared<FailingPlaceIndexSource>()};
    std::vector<std::string> steps;
    bool updaterTouched = false;
    // Lets a test look at the delegate in the middle of start-up; called from makeLocationService.
    std::function<void()> atLocationService;
    // The windows asked for, in order.
    QStringList windows;
    std::vector<std::pair<Reminder, bool>> pauseScreens;
    // Declared last, so it is destroyed first: its callbacks write to the members above. Null
    // before launch().
    std::unique_ptr<AppDelegate> delegate;
};

// The two arguments are what decides which window start-up opens; std::nullopt stands for a
// location not yet set.
AppSettings settings(bool onboardingCompleted, std::optional<Location> location)
{
    AppSettings value = settingsAt(std::move(location));
    value.onboardingCompleted = onboardingCompleted;
    return value;
}

} // namespace

TEST(AppDelegateTest, StartUpBuildsEverythingInItsOrderAndStartsTheModelOnce)
{
    DelegateHarness harness;
    harness.model.storeSettings(settings(true, london()));
    // Drops the reads counted so far, so that the count of 1 expected below belongs to start-up
    // alone.
    harness.model.defaults.reads.clear();
    // Between the model's creation and its start.
    bool modelMadeBeforeLocationService = false;
    // Begins at the opposite of what is expected, as the two flags around it do. Should the hook
    // or the signal never run, the checks below fail instead of passing by default.
    bool startedBeforeLocationService = true;
    bool statusItemBeforeStart = false;
    harness.atLocationService = [&] {
        // The delegate exists here, but applicationDidFinishLaunching() has not returned yet.
        AppModel* model = harness.delegate->model();
        modelMadeBeforeLocationService = model != nullptr
            && harness.model.defaults.reads[std::string(SettingsStore::appSettingsKey)] == 1;
        // Timers in the scheduler are the sign of a started model: none are expected at this
        // point, two once launch() has returned.
        startedBeforeLocationService = !harness.model.scheduler.timers().empty();
        // The model exists but has not started, so this connection is in time for the status
        // change its start brings. Each emission overwrites the flag, so it keeps what the last
        // one saw.
        QObject::connect(model, &AppModel::statusChanged,
            [&] { statusItemBeforeStart = harness.delegate->statusItem() != nullptr; });
    };

    AppDelegate& delegate = harness.launch();

    EXPECT_EQ(harness.steps, (std::vector<std::string>{"font", "updater", "location service"}));
    EXPECT_TRUE(modelMadeBeforeLocationService);
    EXPECT_FALSE(startedBeforeLocationService);
    EXPECT_TRUE(statusItemBeforeStart) << "the status item is installed before the model starts";
    // With Qt's default of true, closing the last window would end the program and take the status
    // item with it.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    ASSERT_NE(delegate.model(), nullptr);
    EXPECT_NE(delegate.locationService(), nullptr);
    EXPECT_NE(delegate.mainMenu(), nullptr);
    ASSERT_NE(delegate.statusItem(), nullptr);
    EXPECT_EQ(delegate.statusItem()->contextMenu(), delegate.statusMenu());
    EXPECT_EQ(delegate.statusItem()->toolTip(), "Kestrivalon");
    EXPECT_FALSE(delegate.statusItem()->icon().isNull());
    EXPECT_TRUE(delegate.model()->status().has_value());
    EXPECT_EQ(harness.model.events.starts, 1);
    EXPECT_EQ(harness.model.scheduler.timers().size(), 2U);

    // A second call builds nothing more and starts nothing again.
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(harness.steps.size(), 3U);
    EXPECT_EQ(harness.model.events.starts, 1);
    EXPECT_EQ(harness.model.defaults.reads[std::string(SettingsStore::appSettingsKey)], 1);
}

TEST(AppDelegateTest, StartUpEndsWithTheOnboardingOrTheSettingsWindowWhenEitherIsNeeded)
{
    struct Case {
        const char* name;
        AppSettings stored;
        QStringList windows;
        // What another start of the application then brings forward.
        QString forward;
    };
    // A missing onboarding outranks a missing location: the first case lacks both and expects the
    // onboarding window alone. Coming forward depends on the onboarding only: the third case still
    // has no location, yet expects the app window and not the settings window that start-up
    // opened.
    const Case cases[] = {
        {"first run, no location: the onboarding asks for it", settings(false, std::nullopt), {"onboarding window"},
            "onboarding window"},
        {"onboarding never completed", settings(false, london()), {"onboarding window"}, "onboarding window"},
        {"location removed after the onboarding", settings(true, std::nullopt), {"settings window"}, "app window"},
        {"everything set", settings(true, london()), {}, "app window"},
    };
    for (const Case& testCase : cases) {
        DelegateHarness harness;
        harness.model.storeSettings(testCase.stored);
        harness.launch();
        EXPECT_EQ(harness.windows, testCase.windows) << testCase.name;
        // Forgets the start-up's requests, so that only what comeForward() asks for is compared.
        harness.windows.clear();
        harness.delegate->comeForward();
        EXPECT_EQ(harness.windows, QStringList{testCase.forward}) << testCase.name;
    }
}

TEST(AppDelegateTest, TheModelsRequestsReachTheWindowsPlaces)
{
    DelegateHarness harness;
    harness.model.storeSettings(settings(true, london()));
    AppDelegate& delegate = harness.launch();
    AppModel& model = *delegate.model();
    // A completed onboarding and a known location make start-up open nothing, so every entry
    // compared below comes from the requests that follow.
    ASSERT_TRUE(harness.windows.isEmpty());

    model.openApp();
    model.openSettings();
    // Emitting the model's signals by hand tests the delegate's connections alone, without first
    // bringing the model to a state in which it would send them.
    Q_EMIT model.runSetupRequested();
    Reminder reminder{};
    reminder.prayer = PrayerName::asr;
    Q_EMIT model.pauseScreenRequested(reminder, true);
    EXPECT_EQ(harness.windows, (QStringList{"app window", "settings window", "onboarding window", "pause screen"}));
    ASSERT_EQ(harness.pauseScreens.size(), 1U);
    EXPECT_EQ(harness.pauseScreens[0], std::pair(reminder, true));

    // The menus' commands reach the same places.
    harness.windows.clear();
    // The positions count the separator: 0 is the summary, 1 the separator, 2 Open Kestrivalon and
    // 3 Settings….
    delegate.statusMenu()->actions()[2]->trigger();
    delegate.statusMenu()->actions()[3]->trigger();
    EXPECT_EQ(harness.windows, (QStringList{"app window", "settings window"}));

    // Without a window to show, a request does nothing.
    harness.delegate.reset();
    // `delegate` and `model` refer to the object just destroyed and must not be used from here on;
    // `reminder` is a local of the test and still may be.
    DelegateHarness bare;
    // With no location, start-up itself asks for the settings window, so a missing opener is met
    // there as well as in the two calls at the end. Nothing is compared: the test passes when none
    // of these calls throws or crashes.
    bare.model.storeSettings(settings(true, std::nullopt));
    auto platform = bare.platform();
    platform.windows = {};
    AppDelegate withoutWindows(std::move(platform));
    withoutWindows.applicationDidFinishLaunching();
    withoutWindows.openAppFromMenu();
    Q_EMIT withoutWindows.model()->pauseScreenRequested(reminder, false);
}

TEST(AppDelegateTest, RightToLeftTheStatusMenuWritesItsKeysAsTheyAreTyped)
{
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    // The direction belongs to the whole application. It is set before launch() builds the menu
    // and put back once the rows are read, or later tests would build their menus right to left
    // too.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    DelegateHarness harness;
    harness.model.storeSettings(settings(true, london()));
    harness.launch();
    const QStringList rows = harness.statusRows();
    QGuiApplication::setLayoutDirection(direction);
    // U+200E is the invisible left-to-right mark. A comma has no direction of its own, so at the
    // end of “Ctrl+,” in right-to-left text it would be drawn on the far side of the key; a mark
    // at each end keeps the key together in its typed order.
    const QString mark(QChar(0x200E));
    EXPECT_TRUE(rows.contains(QStringLiteral("Settings…\t") + mark + QStringLiteral("Ctrl+,") + mark)) << rows.join(" | ").toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("Quit Kestrivalon\t") + mark + QStringLiteral("Ctrl+Q") + mark));
    // Left to right, the same function returns the title alone, with neither tab nor key.
    EXPECT_EQ(menuRowText(QStringLiteral("Settings…"), QKeySequence(Qt::CTRL | Qt::Key_Comma), Qt::LeftToRight),
        QStringLiteral("Settings…"));
}

TEST(AppDelegateTest, TheStatusMenuHasItsRowsAndItsUpdatesRowFollowsTheUpdater)
{
    DelegateHarness harness;
    harness.model.storeSettings(settings(true, london()));
    // Set before launch(), so that the row has to begin disabled.
    harness.updater.canCheck = false;
    AppDelegate& delegate = harness.launch();

    const QStringList rows = harness.statusRows();
    // The seven rows include two separators. The check is an ASSERT because rows[0] is read below.
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.mid(1), (QStringList{"—", "Open Kestrivalon", "Settings…", "Check for Updates…", "—",
                               "Quit Kestrivalon"}));
    // Installed before the model starts, the summary is that of a model with no status yet; the
    // menu's opening brings it up to date.
    EXPECT_EQ(rows[0], "Prayer times unavailable");
    // Emitting the signal runs what is connected to the menu's opening without putting a menu on
    // the screen.
    Q_EMIT delegate.statusMenu()->aboutToShow();
    EXPECT_EQ(harness.statusRows()[0], delegate.model()->menuSummary());
    EXPECT_TRUE(harness.statusRows()[0].startsWith("Next: Dhuhr in "));
    EXPECT_EQ(delegate.nextPrayerItem(), delegate.statusMenu()->actions().front());
    EXPECT_FALSE(delegate.nextPrayerItem()->isEnabled()) << "the summary is information only";
    EXPECT_EQ(harness.statusRow("Open Kestrivalon")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(harness.statusRow("Settings…")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(harness.statusRow("Quit Kestrivalon")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    // No check can start now: the status row waits; the window commands' row never does.
    EXPECT_FALSE(delegate.updatesItem()->isEnabled());
    // The first menu of the main menu is the application's own, where its updates row stands.
    const QList<QAction*> applicationRows = delegate.mainMenu()->menus().front()->actions();
    const auto mainUpdatesRow = std::ranges::find_if(
        applicationRows, [](const QAction* row) { return row->text() == "Check for Updates…"; });
    ASSERT_NE(mainUpdatesRow, applicationRows.end());
    // This row is separate from the status menu's: at this moment that one is disabled and this
    // one enabled.
    EXPECT_TRUE((*mainUpdatesRow)->isEnabled());
    EXPECT_TRUE((*mainUpdatesRow)->isVisible());

    harness.updater.setCanCheck(true);
    // The row is looked at only after both the updater's change and another opening, so this check
    // does not tell which of the two enabled it.
    Q_EMIT delegate.statusMenu()->aboutToShow();
    EXPECT_TRUE(delegate.updatesItem()->isEnabled());
    delegate.updatesItem()->trigger();
    EXPECT_EQ(harness.updater.checks, 1);

    // A build without an updater shows the row in neither menu.
    DelegateHarness withoutUpdater;
    withoutUpdater.updater.available = false;
    AppDelegate& other = withoutUpdater.launch();
    EXPECT_FALSE(other.updatesItem()->isVisible());
    for (const QAction* row : other.mainMenu()->menus().front()->actions()) {
        // Passes whether the row is absent or merely hidden.
        EXPECT_FALSE(row->text() == "Check for Updates…" && row->isVisible());
    }
}

TEST(AppDelegateTest, OpeningTheStatusMenuRecomputesAndShowsTheNextPrayerOrTheHint)
{
    DelegateHarness harness;
    harness.model.storeSettings(settings(true, std::nullopt));
    AppDelegate& delegate = harness.launch();
    AppModel& model = *delegate.model();
    Q_EMIT delegate.statusMenu()->aboutToShow();
    EXPECT_EQ(delegate.nextPrayerItem()->text(), "Set your location in Settings");

    model.setSettings(settings(true, london()));
    // Later than any tick: the summary is worked out for the moment the menu opens.
    harness.model.clock.current = utc(2026, 5, 4, 10, 0, 30);
    Q_EMIT delegate.statusMenu()->aboutToShow();
    // Only the clock was moved, from 10:00:00 to 10:00:30, and no timer was fired by the test, so
    // it is the menu's opening that brought the model to the new time.
    EXPECT_EQ(model.now(), harness.model.clock.current);
    const PrayerEvent& next = model.status()->next;
    EXPECT_EQ(next.prayer, PrayerName::dhuhr);
    // The countdown is worked out from the same moment, 10:00:30, instead of being written out, so
    // the check does not depend on the exact prayer time.
    EXPECT_EQ(delegate.nextPrayerItem()->text(),
        QStringLiteral("Next: %1 in %2")
            .arg(localizedName(PrayerName::dhuhr),
                Countdown::string(next.date - harness.model.clock.current, CountdownStyle::compact)));
    EXPECT_FALSE(delegate.nextPrayerItem()->isEnabled());
}

TEST(AppDelegateTest, TheOnboardingsEndMarksItCompletedAndSavesThat)
{
    DelegateHarness harness;
    harness.model.storeSettings(settings(false, std::nullopt));
    AppDelegate& delegate = harness.launch();
    ASSERT_EQ(harness.windows, QStringList{"onboarding window"});
    harness.windows.clear();

    // The argument decides whether the app window opens: false only records the completion, true
    // also shows the window, as the second call below checks.
    delegate.onboardingFinished(false);
    EXPECT_TRUE(delegate.model()->settings().onboardingCompleted);
    // A new store over the same fake defaults reads what was written, so this checks the saved
    // data and not the model's memory.
    EXPECT_TRUE(SettingsStore(harness.model.defaults).load().onboardingCompleted) << "saved for the next launch";
    EXPECT_TRUE(harness.windows.isEmpty());

    delegate.onboardingFinished(true);
    EXPECT_EQ(harness.windows, QStringList{"app window"});

    // The next launch opens no onboarding; with the location still missing, the settings window.
    DelegateHarness next;
    // Stands for a restart: what the first harness saved is loaded and stored in a new one, with a
    // new model and delegate.
    next.model.storeSettings(SettingsStore(harness.model.defaults).load());
    next.launch();
    EXPECT_EQ(next.windows, QStringList{"settings window"});
}

TEST(AppDelegateTest, QuitInTheStatusMenuEndsTheEventLoop)
{
    DelegateHarness harness;
    harness.model.storeSettings(settings(true, london()));
    harness.launch();
    QAction* quit = harness.delegate->statusMenu()->actions().back();
    // An ASSERT, so that the event loop is never entered with a row that may not end it.
    ASSERT_EQ(quit->text(), "Quit Kestrivalon");
    // The zero delay puts the trigger inside exec(); a quit before the loop runs would have no
    // effect on it.
    QTimer::singleShot(0, quit, &QAction::trigger);
    // Ends a loop that Quit did not stop. Its exit code of 1 differs from the expected 0, so after
    // five seconds a hang becomes a failure.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(AppDelegateTest, TheStatusIconsMarkFollowsTheThemesTextColour)
{
    // The most opaque pixel's colour: the mark's, whatever its antialiased edges.
    const auto markColour = [](const QIcon& icon) {
        const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        // Starts fully transparent and is replaced only by a more opaque pixel. Of equally opaque
        // ones the first in row order stays, and an empty image gives back Qt::transparent.
        QColor best(Qt::transparent);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).alpha() > best.alpha()) {
                    best = image.pixelColor(x, y);
                }
            }
        }
        return best;
    };
    // Edge pixels of the mark are only partly opaque, so a channel may be off by a rounding step.
    const auto near = [](const QColor& a, const QColor& b) {
        // For 0xEE, which is 238, each channel may lie from 236 to 240. Opacity is not compared.
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
            && std::abs(a.blue() - b.blue()) <= 2;
    };
    // The palette is shared by the whole application, so it is kept here and set again at the end,
    // which also checks that the mark follows the change back.
    const QPalette original = QGuiApplication::palette();
    DelegateHarness harness;
    harness.model.storeSettings(settings(true, london()));
    AppDelegate& delegate = harness.launch();
    ASSERT_NE(delegate.statusItem(), nullptr);
    EXPECT_TRUE(near(markColour(delegate.statusItem()->icon()), AppDelegate::statusIconColor(original)));

    // The desktop turns dark: its text turns light, and so does the mark.
    QPalette dark = original;
    // Only the window text colour changes; every other role keeps its original value, so the mark
    // must follow this one.
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);
    // No events are processed in between, so the new icon must be in place by the time
    // setPalette() returns.
    EXPECT_TRUE(near(markColour(delegate.statusItem()->icon()), QColor(0xEE, 0xEE, 0xEE)));
    QApplication::setPalette(original);
    EXPECT_TRUE(near(markColour(delegate.statusItem()->icon()), AppDelegate::statusIconColor(original)));
}

namespace {

// Hidden boxes are skipped, because a closed one may still exist for a while. Gives null when none
// is visible; the caller does not own the box and should ask again after closing it.
QMessageBox* shownNotice()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

} // namespace

TEST(AppDelegateTest, WhatHappenedToTheSavedDataIsShownWithoutTakingTheFocus)
{
    DelegateHarness harness;
    harness.model.storeSettings(settings(true, london()));
    // Must be set before launch(): the notice is expected as soon as start-up has returned.
    harness.model.defaults.openedWith.keptAsideAt = QStringLiteral("/config/defaults.json.unreadable-1");
    AppDelegate& delegate = harness.launch();
    QMessageBox* box = shownNotice();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Some saved settings could not be read."));
    EXPECT_EQ(box->detailedText(), QStringLiteral("/config/defaults.json.unreadable-1"));
    EXPECT_TRUE(box->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(box->windowModality(), Qt::NonModal);

    // Closed: the notice is dismissed. A later refused change is told again.
    box->button(QMessageBox::Ok)->click();
    // Lets whatever the closing queued run before the model and the windows are checked.
    QApplication::processEvents();
    EXPECT_EQ(delegate.model()->storageNotice(), std::nullopt);
    EXPECT_FALSE(shownNotice());
    // With a limit of zero bytes the fake refuses the next save, which setSettings() reports by
    // returning false.
    harness.model.defaults.largestBytes = 0;
    AppSettings changed = delegate.model()->settings();
    changed.openOnHover = false;
    EXPECT_FALSE(delegate.model()->setSettings(changed));
    // Looked up anew, since the earlier pointer belongs to the notice already closed.
    box = shownNotice();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Some changes could not be saved."));
    // Leaves no visible notice behind; shownNotice() searches the whole application and would find
    // it from another test.
    box->close();
    QApplication::processEvents();
}

TEST(StorageNoticeBoxTest, SaysWhatWasKeptAsideAndWhatWasNotSaved)
{
    const QString keptAside = QStringLiteral("Some saved settings could not be read.");
    const QString loaded = QStringLiteral(
        "Everything else was loaded. What could not be read is kept in a copy, so it is not lost.");
    const QString notSaved = QStringLiteral("Some changes could not be saved.");
    const QString goesOn = QStringLiteral(
        "Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.");
    struct Case {
        StorageNotice notice;
        QString text;
        QString informative;
        QString details;
    };
    // When both things happened, the data kept aside gives the main text, and the unsaved changes
    // follow in the informative text: loaded, then notSaved, then goesOn. In the case with reset
    // settings, mosqueTimetable and useMosqueTimetable are set in one place, so Mosque is named
    // once.
    const Case cases[] = {
        {{.keptAside = true, .notSaved = false}, keptAside, loaded, {}},
        {{.keptAside = false, .notSaved = true}, notSaved, goesOn, {}},
        {{.keptAside = true, .notSaved = true}, keptAside, loaded + " " + notSaved + " " + goesOn, {}},
        // Every copy is named with its file, and its key when it is one entry of the file.
        {{.keptAside = true,
             .copies = {KeptCopy{"/home/u/.config/defaults.json", "prayerLog.v1.unreadable"},
                 KeptCopy{"/home/u/.config/defaults.json.unreadable-20260504T100000Z", {}}}},
            keptAside, loaded,
            QStringLiteral("/home/u/.config/defaults.json, under the key “prayerLog.v1.unreadable”\n"
                           "/home/u/.config/defaults.json.unreadable-20260504T100000Z")},
        // The settings back at their defaults are named by where they are set, each place once.
        {{.keptAside = true,
             .copies = {KeptCopy{"/home/u/.config/defaults.json", "appSettings.v1.unreadable"}},
             .resetSettings = {"location", "mosqueTimetable", "useMosqueTimetable", "reminders", "prayersToMakeUp"}},
            keptAside,
            loaded + " These settings are back at their defaults: Location, Mosque, Reminders, Alerts & notes, Today.",
            QStringLiteral("/home/u/.config/defaults.json, under the key “appSettings.v1.unreadable”")},
        {{.notSaved = true, .notSaving = "/home/u/.config/defaults.json: Read-only file system"}, notSaved, goesOn,
            QStringLiteral("/home/u/.config/defaults.json: Read-only file system")},
    };
    // The names bind to the members of Case by position, so they must follow the order of its
    // declaration.
    for (const auto& [notice, text, informative, details] : cases) {
        const StorageNoticeBox::Texts texts = StorageNoticeBox::texts(notice);
        EXPECT_EQ(texts.title, QStringLiteral("Saved Settings"));
        EXPECT_EQ(texts.text, text);
        EXPECT_EQ(texts.informative, informative);
        EXPECT_EQ(texts.details, details);
    }
}
