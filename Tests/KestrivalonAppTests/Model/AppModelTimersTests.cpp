/*
 * Runs an AppModel on simulated time and checks when it recomputes and when its minute and
 * reminder timers are next due. A test builds a ModelHarness at a fixed UTC instant, stores
 * settings before make() where it needs a location, and calls start(), which arms the timers. Time
 * then moves by advancing the scheduler, by setting its clock, or by writing the harness clock and
 * emitting a system event. Signal handlers are connected after start(), so they record just what
 * follows it. Expected reminders and statuses are worked out separately from the same settings.
 */
#include <gtest/gtest.h>

#include <thread>

#include <QSignalSpy>
#include <QThread>

#include "TestSupport/ModelHarness.h"
#include "TestSupport/QtPrinters.h"
#include "CorePrinters.h"
#include "PrayerFixtures.h"

using namespace kestrivalon;
using fixtures::utc;
using namespace modelFixtures;

namespace {

// Works out the expected fire date without asking the model, and gives nullopt when the planner
// finds no reminder. The HijriCalendar arguments are fixed rather than read from the settings, so
// a test that changes the Hijri settings must pass them through here too.
std::optional<Date> nextReminder(const AppSettings& settings, Date after)
{
    const ReminderPlanner planner(clockFor(settings), settings.reminders, settings.ramadan, HijriCalendar(0, true));
    const auto reminder = planner.nextReminder(after);
    return reminder ? std::optional(reminder->fireDate) : std::nullopt;
}

// The first minute tick at or after the instant.
Date firstTickFrom(Date instant)
{
    // Taking the delay off before rounding up and adding it back keeps a tick's own instant:
    // 12:00:00.05 gives itself, while 12:00:00.06 gives 12:01:00.05. A whole minute gives the tick
    // 0.05 s later.
    const double minute = std::ceil((instant.timeIntervalSinceReferenceDate() - AppModel::minuteTickDelay) / 60);
    return Date(minute * 60 + AppModel::minuteTickDelay);
}

} // namespace

TEST(AppModelTimersTest, TheMinuteTickComesAFiftiethOfASecondAfterEachWholeMinute)
{
    struct Case {
        Date start;
        Date firstTick;
    };
    // The last two starts are the subtle ones. 12:00:00.02 lies before its own minute's tick mark,
    // yet the first tick is still due at 12:01:00.05, because it is counted from the next whole
    // minute and not from the next mark.
    const Case cases[] = {
        {utc(2026, 5, 4, 12, 0, 0), utc(2026, 5, 4, 12, 1, 0.05)},
        {utc(2026, 5, 4, 12, 0, 59.99), utc(2026, 5, 4, 12, 1, 0.05)},
        {utc(2026, 5, 4, 12, 0, 0.02), utc(2026, 5, 4, 12, 1, 0.05)},
        {utc(2026, 5, 4, 12, 0, 0.05), utc(2026, 5, 4, 12, 1, 0.05)},
    };
    for (const auto& testCase : cases) {
        ModelHarness harness(testCase.start);
        AppModel& model = harness.make();
        model.start();
        EXPECT_EQ(harness.minuteTimer().fireDate(), testCase.firstTick) << testCase.start.timeIntervalSinceReferenceDate();
    }

    ModelHarness harness(utc(2026, 5, 4, 12, 0, 10));
    harness.storeSettings(settingsAt(london()));
    AppModel& model = harness.make();
    model.start();
    std::vector<Date> recomputed;
    QObject::connect(&model, &AppModel::nowChanged, [&] { recomputed.push_back(model.now()); });
    // Five minutes from 12:00:10 end at 12:05:10, just past the fifth tick, so five recomputes are
    // expected and the timer is left waiting for 12:06:00.05.
    harness.scheduler.advance(5 * 60);
    const std::vector<Date> expected{utc(2026, 5, 4, 12, 1, 0.05), utc(2026, 5, 4, 12, 2, 0.05),
        utc(2026, 5, 4, 12, 3, 0.05), utc(2026, 5, 4, 12, 4, 0.05), utc(2026, 5, 4, 12, 5, 0.05)};
    EXPECT_EQ(recomputed, expected);
    EXPECT_EQ(model.status(), clockFor(model.settings()).status(utc(2026, 5, 4, 12, 5, 0.05)));
    EXPECT_EQ(harness.minuteTimer().fireDate(), utc(2026, 5, 4, 12, 6, 0.05));
}

TEST(AppModelTimersTest, AWakeAfterTwoHoursRecomputesAtOnceHoweverItIsReported)
{
    enum class Report { logind, screensWake, timerAtResume };
    for (const Report report : {Report::logind, Report::screensWake, Report::timerAtResume}) {
        SCOPED_TRACE(static_cast<int>(report));
        const Date start = utc(2026, 5, 4, 10, 0, 20);
        ModelHarness harness(start);
        harness.storeSettings(settingsAt(london()));
        AppModel& model = harness.make();
        model.start();
        QSignalSpy layout(&model, &AppModel::layoutChangeRequested);

        // Asleep for two hours: nothing ran meanwhile.
        const Date woke = start + 7200;
        // The two event cases move only the clock value, so the model has to react to the signal.
        // The third emits no event: setting the scheduler's clock must be enough to bring the
        // model up to date.
        switch (report) {
        case Report::logind:
            harness.clock.current = woke;
            Q_EMIT harness.events.systemWoke();
            break;
        case Report::screensWake:
            harness.clock.current = woke;
            Q_EMIT harness.events.screensWoke();
            break;
        case Report::timerAtResume:
            harness.scheduler.setClock(woke);
            break;
        }
        EXPECT_EQ(model.now(), woke);
        EXPECT_EQ(model.status(), clockFor(model.settings()).status(woke));
        EXPECT_EQ(harness.minuteTimer().fireDate(), utc(2026, 5, 4, 12, 1, 0.05));
        EXPECT_EQ(harness.reminderTimer().fireDate(), nextReminder(model.settings(), woke));
        if (report != Report::timerAtResume) {
            // Besides what the wake shows (the missed alert, animated), one layout without animation.
            const auto unanimated
                = std::ranges::count_if(layout, [](const QList<QVariant>& call) { return !call.front().toBool(); });
            EXPECT_EQ(unanimated, 1) << "laid out again without animation";
        }
    }
}

TEST(AppModelTimersTest, AClockSetEitherWayReArmsBothTimersFromTheNewTime)
{
    for (const double jump : {-3600.0, 5400.0}) {
        const Date start = utc(2026, 5, 4, 10, 0, 20);
        ModelHarness harness(start);
        harness.storeSettings(settingsAt(london()));
        AppModel& model = harness.make();
        model.start();

        // A jump of -3600 gives 09:00:32.5 and one of 5400 gives 11:30:32.5, so the next ticks are
        // due at 09:01:00.05 and 11:31:00.05. The extra 12.5 s keeps the new time off the old
        // second.
        const Date set = start + jump + 12.5;
        harness.scheduler.setClock(set);
        EXPECT_EQ(model.now(), set) << jump;
        EXPECT_EQ(harness.minuteTimer().fireDate(), PrayerClock::startOfNextMinute(set) + 0.05) << jump;
        EXPECT_EQ(harness.reminderTimer().fireDate(), nextReminder(model.settings(), set)) << jump;

        // The next tick is 27.55 s away and the one after it 87.55 s, so 60 s let exactly one
        // through.
        harness.scheduler.advance(60);
        EXPECT_EQ(model.now(), PrayerClock::startOfNextMinute(set) + 0.05) << "ticking on from there";
    }
}

TEST(AppModelTimersTest, ZoneAndDayChangesRecomputeAndReArmAndScreenChangesReachTheNotch)
{
    const Date start = utc(2026, 5, 4, 10, 0, 20);
    ModelHarness harness(start);
    AppModel& model = harness.make();
    model.start();
    QSignalSpy screens(&model, &AppModel::screenParametersChanged);

    // Without a location the system's zone decides the day, read afresh after a change.
    harness.clock.zone = *TimeZone::named("Pacific/Kiritimati");
    // Kiritimati is 14 hours ahead of UTC, so this instant, 10:00:50 UTC on 4 May, is already
    // 00:00:50 on 5 May there.
    harness.clock.current = start + 30;
    Q_EMIT harness.events.timeZoneChanged();
    EXPECT_EQ(model.now(), start + 30);
    harness.clock.current = start + 45;
    Q_EMIT harness.events.dayChanged();
    EXPECT_EQ(model.now(), start + 45);
    // One arming each for start(), the zone change and the day change; the scheduler does not
    // advance here, so no tick adds to the count.
    EXPECT_EQ(harness.minuteTimer().arms, 3);

    Q_EMIT harness.events.screenParametersChanged();
    EXPECT_EQ(screens.count(), 1);
}

TEST(AppModelTimersTest, TheReminderTimerFiresAtEachNextReminderAndReArms)
{
    const Date start = utc(2026, 5, 4, 10, 0, 20);
    ModelHarness harness(start);
    harness.storeSettings(settingsAt(london()));
    AppModel& model = harness.make();
    model.start();
    const auto first = nextReminder(model.settings(), start);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(harness.reminderTimer().fireDate(), first);

    harness.scheduler.advanceTo(*first);
    EXPECT_EQ(model.lastCheck(), *first);
    EXPECT_EQ(harness.reminderTimer().fireDate(), nextReminder(model.settings(), *first));
}

TEST(AppModelTimersTest, ThePrayerDayRollsAtFajrAcrossBothDaylightSavingChanges)
{
    struct Night {
        const char* name;
        Date evening;
        LocalDay dayBefore;
        LocalDay day;
        // Local midnight, when the status's own day turns.
        Date midnight;
    };
    // London's clocks change at 01:00 UTC. Midnight on 29 March is therefore still 00:00 UTC,
    // while midnight on 25 October still falls in summer time, at 23:00 UTC the evening before.
    const Night nights[] = {
        {"clocks go forward", utc(2026, 3, 28, 20, 0), LocalDay(2026, 3, 28), LocalDay(2026, 3, 29),
            utc(2026, 3, 29, 0, 0)},
        {"clocks go back", utc(2026, 10, 24, 20, 0), LocalDay(2026, 10, 24), LocalDay(2026, 10, 25),
            utc(2026, 10, 24, 23, 0)},
    };
    for (const auto& night : nights) {
        SCOPED_TRACE(night.name);
        ModelHarness harness(night.evening);
        harness.storeSettings(settingsAt(london()));
        AppModel& model = harness.make();
        model.start();
        ASSERT_EQ(model.prayerDay().front().day, night.dayBefore);

        struct Change {
            Date at;
            LocalDay day;
        };
        std::vector<Change> prayerDays;
        std::vector<Change> statusDays;
        int ticks = 0;
        QObject::connect(&model, &AppModel::prayerDayChanged,
            [&] { prayerDays.push_back({model.now(), model.prayerDay().front().day}); });
        // Ticks are counted at the timer itself, since nowChanged would also count the recomputes
        // that reminders cause.
        QObject::connect(&harness.minuteTimer(), &WallClockTimer::fired, [&] { ++ticks; });
        QObject::connect(&model, &AppModel::statusChanged, [&] {
            // The status can change many times within one day, so an entry is added only when the
            // day differs from the last one. The first entry is the evening's day and the second
            // marks the turn at midnight.
            if (statusDays.empty() || statusDays.back().day != model.status()->today.day) {
                statusDays.push_back({model.now(), model.status()->today.day});
            }
        });
        harness.scheduler.advance(12 * 3600);

        const Date fajr = clockFor(model.settings()).calculator().schedule(night.day)->fajr;
        ASSERT_EQ(prayerDays.size(), 1u);
        // The Fajr alert's timer recomputes at Fajr itself, ahead of the minute tick.
        EXPECT_EQ(prayerDays[0].at, fajr);
        EXPECT_EQ(prayerDays[0].day, night.day);
        ASSERT_EQ(statusDays.size(), 2u);
        EXPECT_EQ(statusDays[1].at, firstTickFrom(night.midnight)) << "the day itself turns at local midnight";
        EXPECT_EQ(statusDays[1].day, night.day);
        // Starting on the whole minute 20:00:00, the first tick is at 20:01:00.05 and the last at
        // 07:59:00.05. The one at 08:00:00.05 falls just after the twelve hours, which leaves 719.
        EXPECT_EQ(ticks, 12 * 60 - 1) << "a tick every minute through the changed hour";

        // Half an hour after midnight: still the day before's prayers, on the new day.
        model.recompute(night.midnight + 1800);
        EXPECT_EQ(model.status()->today.day, night.day);
        EXPECT_EQ(model.prayerDay().front().day, night.dayBefore);
    }
}

TEST(AppModelTimersTest, EventsSentFromAnotherThreadAreHandledOnTheMainThread)
{
    const Date start = utc(2026, 5, 4, 10, 0, 20);
    ModelHarness harness(start);
    AppModel& model = harness.make();
    model.start();
    QThread* handledOn = nullptr;
    QObject::connect(&model, &AppModel::nowChanged, [&handledOn] { handledOn = QThread::currentThread(); });

    // Written before the thread starts, so the two threads do not touch the clock at the same
    // time.
    harness.clock.current = start + 7200;
    std::thread sender([&harness] { Q_EMIT harness.events.systemWoke(); });
    // After the join the signal has surely been emitted, so an unchanged now() shows that the work
    // is waiting in this thread's event queue. processEvents() then delivers it here.
    sender.join();
    EXPECT_EQ(model.now(), start) << "queued, not run on the sender's thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(model.now(), start + 7200);
    EXPECT_EQ(handledOn, QThread::currentThread());
}
