#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "Observers/DayChangeWatcher.h"
#include "Observers/ScreenSaverWatcher.h"
#include "Observers/SleepWatcher.h"
#include "Observers/SystemEventSources.h"
#include "Observers/TimeZoneWatcher.h"
#include "TestSupport/FakeScheduler.h"
#include "TestSupport/PrivateBus.h"
#include "CorePrinters.h"
#include "PrayerFixtures.h"

using namespace kestrivalon;
using fixtures::utc;

namespace {

QDBusMessage prepareForSleep(bool sleeping)
{
    auto message = QDBusMessage::createSignal(QString::fromLatin1(SleepWatcher::path),
        QString::fromLatin1(SleepWatcher::interface), QStringLiteral("PrepareForSleep"));
    message << sleeping;
    return message;
}

QDBusMessage activeChanged(const char* interface, bool active)
{
    auto message = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/ScreenSaver"), QString::fromLatin1(interface), QStringLiteral("ActiveChanged"));
    message << active;
    return message;
}

} // namespace

TEST(SleepWatcherTest, LogindsPrepareForSleepMarksSleepAndWakeAndNobodyElseCanFakeIt)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QDBusConnection logind = bus.connect(QStringLiteral("logind"));
    ASSERT_TRUE(logind.registerService(QString::fromLatin1(SleepWatcher::service)));
    QDBusConnection impostor = bus.connect(QStringLiteral("impostor"));

    SleepWatcher watcher(bus.connect(QStringLiteral("watcher")));
    ASSERT_TRUE(watcher.start());
    QSignalSpy asleep(&watcher, &SleepWatcher::aboutToSleep);
    QSignalSpy woke(&watcher, &SleepWatcher::woke);

    impostor.send(prepareForSleep(false));
    // A round trip on the impostor's connection: the daemon has routed its signal before it
    // answers, so the signal reaches the watcher ahead of everything logind sends next.
    impostor.interface()->isServiceRegistered(QStringLiteral("org.example.None"));
    logind.send(prepareForSleep(true));
    ASSERT_TRUE(asleep.wait(5000));
    logind.send(prepareForSleep(false));
    ASSERT_TRUE(woke.wait(5000));
    EXPECT_EQ(asleep.count(), 1);
    EXPECT_EQ(woke.count(), 1) << "the impostor's wake is not taken";
}

TEST(SleepWatcherTest, WithoutABusItSaysSoAndWaits)
{
    SleepWatcher watcher(QDBusConnection(QStringLiteral("never connected")));
    EXPECT_FALSE(watcher.start());
}

TEST(ScreenSaverWatcherTest, EitherDesktopsScreenSaverReportsEachChangeOnce)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QDBusConnection screenSaver = bus.connect(QStringLiteral("screen saver"));
    ScreenSaverWatcher watcher(bus.connect(QStringLiteral("watcher")));
    ASSERT_TRUE(watcher.start());
    QSignalSpy slept(&watcher, &ScreenSaverWatcher::screensSlept);
    QSignalSpy woke(&watcher, &ScreenSaverWatcher::screensWoke);

    // A desktop that speaks both interfaces sends each change twice.
    screenSaver.send(activeChanged(ScreenSaverWatcher::freedesktopInterface, true));
    screenSaver.send(activeChanged(ScreenSaverWatcher::gnomeInterface, true));
    ASSERT_TRUE(slept.wait(5000));
    screenSaver.send(activeChanged(ScreenSaverWatcher::gnomeInterface, false));
    ASSERT_TRUE(woke.wait(5000));
    screenSaver.send(activeChanged(ScreenSaverWatcher::freedesktopInterface, false));
    screenSaver.send(activeChanged(ScreenSaverWatcher::freedesktopInterface, true));
    ASSERT_TRUE(slept.wait(5000));
    EXPECT_EQ(slept.count(), 2);
    EXPECT_EQ(woke.count(), 1);
}

TEST(TimeZoneWatcherTest, AChangeInTheFolderCountsOnlyWhenTheZoneIsAnotherOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::string zone = "Europe/London";
    TimeZoneWatcher watcher(folder.path(), [&zone] { return zone; });
    ASSERT_TRUE(watcher.start());
    QSignalSpy changed(&watcher, &TimeZoneWatcher::timeZoneChanged);

    const auto touch = [&folder](const char* name) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    };
    // Another file of /etc changed, the zone stayed.
    touch("resolv.conf");
    EXPECT_FALSE(changed.wait(300));

    // The link replaced by the one of another zone.
    zone = "Asia/Karachi";
    touch("localtime");
    EXPECT_TRUE(changed.wait(5000));
    EXPECT_EQ(changed.count(), 1);
}

TEST(TimeZoneWatcherTest, AFolderThatCannotBeWatchedIsReported)
{
    TimeZoneWatcher watcher(QStringLiteral("/nonexistent/folder"), [] { return std::string("UTC"); });
    EXPECT_FALSE(watcher.start());
}

TEST(DayChangeWatcherTest, FiresAtEachLocalMidnightAcrossADaylightSavingChangeAndFollowsTheClock)
{
    FakeClock clock(utc(2026, 3, 28, 22, 0), *TimeZone::named("Europe/London"));
    FakeScheduler scheduler(clock);
    DayChangeWatcher watcher(clock, scheduler);
    QSignalSpy dayChanged(&watcher, &DayChangeWatcher::dayChanged);
    watcher.rearm();
    ASSERT_EQ(scheduler.timers().size(), 1u);
    FakeTimer* timer = scheduler.timers().front();
    EXPECT_EQ(timer->fireDate(), utc(2026, 3, 29, 0, 0)) << "midnight GMT";

    scheduler.advanceTo(utc(2026, 3, 29, 0, 0, 30));
    EXPECT_EQ(dayChanged.count(), 1);
    EXPECT_EQ(timer->fireDate(), utc(2026, 3, 29, 23, 0)) << "the next midnight is BST's";

    // The clock set back into the day before: the same midnight is ahead again.
    scheduler.setClock(utc(2026, 3, 28, 12, 0));
    EXPECT_EQ(timer->fireDate(), utc(2026, 3, 29, 0, 0));
    EXPECT_EQ(dayChanged.count(), 1) << "a set clock is no new day by itself";

    // A zone change moves midnight.
    clock.zone = *TimeZone::named("Asia/Karachi");
    watcher.rearm();
    EXPECT_EQ(timer->fireDate(), utc(2026, 3, 28, 19, 0));
}

TEST(SystemEventSourcesTest, StartsItsSourcesOnceAndPassesMidnightOn)
{
    FakeClock clock(utc(2026, 5, 4, 23, 59));
    FakeScheduler scheduler(clock);
    SystemEventSources sources(clock, scheduler);
    QSignalSpy dayChanged(&sources, &SystemEvents::dayChanged);
    EXPECT_TRUE(scheduler.timers().empty()) << "nothing before start";

    // Whatever buses this machine has: a missing one leaves its source silent.
    sources.start();
    sources.start();
    ASSERT_EQ(scheduler.timers().size(), 1u);
    scheduler.advance(120);
    EXPECT_EQ(dayChanged.count(), 1);
}
