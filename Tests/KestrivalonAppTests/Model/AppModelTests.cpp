/*
 * Tests the life of AppModel: what it loads and writes on creation, what start arms, when
 * recompute signals, and how settings and records travel to storage and back. Most tests seed a
 * ModelHarness, make the model from it and then move the fake clock or scheduler; a restart is
 * played by resetting the model and making another over the same defaults. Storage failures are
 * injected in the harness's defaults and must surface as a StorageNotice. The tests with
 * FileUserDefaults use a real temporary file instead, to watch its writes and to let two models
 * share it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "Content/ContentStore.h"
#include "Settings/FileUserDefaults.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordPrinters.h"
#include "CorePrinters.h"
#include "PrayerFixtures.h"
#include "SettingsPrinters.h"
#include "Timetable/MosqueTimetableBound.h"

using namespace kestrivalon;
using fixtures::utc;
using namespace modelFixtures;

namespace {

// Takes the session by value and returns the advanced copy, so a call can stand inside an expected
// value: 12 beads of istighfar give a running session, 100 a finished one.
TasbihSession counted(TasbihSession session, int beads)
{
    for (int bead = 0; bead < beads; ++bead) {
        session.increment();
    }
    return session;
}

// Every change signal of the values `recompute` derives, counted.
struct RecomputeSpies {
    explicit RecomputeSpies(AppModel& model)
        : status(&model, &AppModel::statusChanged)
        , upcoming(&model, &AppModel::upcomingChanged)
        , prayerDay(&model, &AppModel::prayerDayChanged)
        , hijri(&model, &AppModel::hijriChanged)
        , ramadan(&model, &AppModel::ramadanChanged)
        , comingUp(&model, &AppModel::comingUpChanged)
        , now(&model, &AppModel::nowChanged)
    {
    }

    // Adds up all seven spies, so a test can prove that nothing else fired: with one signal each
    // from now and status, a total of 2 leaves no room for another.
    int total() const
    {
        return int(status.count() + upcoming.count() + prayerDay.count() + hijri.count() + ramadan.count()
            + comingUp.count() + now.count());
    }

    // The spies connect as the struct is built, so signals sent earlier are not counted. Build it
    // after the recompute that first fills the values.
    QSignalSpy status, upcoming, prayerDay, hijri, ramadan, comingUp, now;
};

} // namespace

TEST(AppModelTest, CreationLoadsEachRecordOnceSavesTasbihAndTrackerBackAndStartsNothing)
{
    ModelHarness harness(utc(2026, 5, 4, 10, 0));
    harness.storeSettings(settingsAt(london()));
    const TasbihSession running = counted(TasbihSession::istighfar(), 12);
    harness.store.saveTasbih(running);
    PrayerLog log;
    log.set(PrayerAnswer::prayed, PrayerName::fajr, LocalDay(2026, 5, 4));
    harness.store.savePrayerLog(log);
    // Seeding went through these same defaults, so the counters are cleared to leave only the
    // model's own reads and writes.
    harness.defaults.reads.clear();
    harness.defaults.writes = 0;

    AppModel& model = harness.make();
    EXPECT_EQ(harness.defaults.reads[std::string(SettingsStore::appSettingsKey)], 1);
    EXPECT_EQ(harness.defaults.reads[std::string(SettingsStore::tasbihSessionKey)], 1);
    EXPECT_EQ(harness.defaults.reads[std::string(SettingsStore::prayerLogKey)], 1);
    EXPECT_EQ(model.settings(), settingsAt(london()));
    EXPECT_EQ(model.tasbih(), running);
    EXPECT_EQ(model.prayerLog(), log);
    // The session written straight back, not the readable tracker; the method move stored its flag.
    EXPECT_EQ(harness.defaults.writes, 2);
    EXPECT_TRUE(harness.defaults.boolean(AppModel::movedToOfficialMethodKey));

    EXPECT_TRUE(harness.scheduler.timers().empty());
    EXPECT_EQ(harness.events.starts, 0);
    EXPECT_EQ(*harness.contentLoads, 0);
    // A location is stored, yet nothing has been recomputed, so the status is still empty. The two
    // times below already hold the clock's instant from creation.
    EXPECT_EQ(model.status(), std::nullopt);
    EXPECT_EQ(model.now(), harness.clock.current);
    EXPECT_EQ(model.lastCheck(), harness.clock.current);
}

TEST(AppModelTest, AFinishedOrEmptyStoredTasbihIsGoneFromStorageOnceTheModelExists)
{
    for (const auto& stored : {counted(TasbihSession::istighfar(), 100), TasbihSession::afterSalah()}) {
        ModelHarness harness(utc(2026, 5, 4, 10, 0));
        // The bytes go straight under the key instead of through saveTasbih, so the stored record
        // does not depend on how that method treats a finished or empty session.
        harness.defaults.set(QByteArray::fromStdString(stored.toJson().dump()), SettingsStore::tasbihSessionKey);
        AppModel& model = harness.make();
        EXPECT_EQ(model.tasbih(), std::nullopt);
        EXPECT_FALSE(harness.defaults.object(SettingsStore::tasbihSessionKey).has_value());
    }
}

TEST(AppModelTest, AStartOverAnEarlierRunsFileWritesNothingWhenNothingHasChanged)
{
    // The earlier run left ten years of marks, moved the method and checked the prayers' ends a
    // minute ago; no prayer ends in the minutes that follow.
    const Date start = utc(2026, 5, 4, 10, 0);
    ModelHarness harness(start);
    PrayerLog tracker;
    // The marks cover 6 May 2016 to 3 May 2026, 3650 days. The start day itself stays unmarked.
    for (LocalDay day(2016, 5, 6); day < LocalDay(2026, 5, 4); day = day.adding(1)) {
        for (const PrayerName prayer : prayers) {
            tracker.set(PrayerAnswer::prayed, prayer, day);
        }
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    {
        // The earlier run lives in its own scope, so its objects are gone before the file is
        // stamped and opened again.
        FileUserDefaults earlier(path);
        SettingsStore store(earlier);
        store.save(settingsAt(london()));
        store.savePrayerLog(tracker);
        store.saveTasbih(counted(TasbihSession::istighfar(), 12));
        // Without these two keys the model would write them itself, the flag on creation and the
        // check at the start, and the file would change.
        earlier.set(Json(true), AppModel::movedToOfficialMethodKey);
        earlier.set((start - 60).toJson(), AppModel::trackerEndCheckKey);
    }
    // Pairs the inode with the modification time in nanoseconds. A file replaced by a rename gets
    // another inode, one written in place another time, so either way of saving shows.
    const auto stamp = [&path] {
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return std::pair(status.st_ino, status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec);
    };
    const auto written = stamp();

    FileUserDefaults defaults(path);
    SettingsStore store(defaults);
    // The model's records come from the reopened file; the harness lends its services, such as the
    // clock and the scheduler.
    AppModel model(store, harness.services(defaults));
    model.start();
    // Five minutes let the minute timer tick several times, so the ticks are covered as well as
    // the start.
    harness.runFor(5 * 60);
    EXPECT_EQ(model.prayerLog(), tracker);
    EXPECT_TRUE(model.status().has_value());
    EXPECT_EQ(stamp(), written) << "the file is neither replaced nor written";
}

TEST(AppModelTest, StartRunsOnceLoadingContentRecomputingAndArmingOneSetOfTimers)
{
    ModelHarness harness(utc(2026, 5, 4, 10, 0, 20));
    harness.storeSettings(settingsAt(london()));
    AppModel& model = harness.make();

    // The clock moves ten seconds between creation and start, so lastCheck and now can show which
    // of the two set them.
    harness.clock.current = utc(2026, 5, 4, 10, 0, 30);
    model.start();
    // The second call must do nothing: a repeated start would raise the event starts, the number
    // of timers or the minute timer's arms above the counts below.
    model.start();
    EXPECT_EQ(harness.events.starts, 1);
    ASSERT_EQ(harness.scheduler.timers().size(), 2u);
    EXPECT_EQ(harness.minuteTimer().arms, 1);
    EXPECT_EQ(harness.minuteTimer().tolerance(), AppModel::minuteTimerTolerance);
    EXPECT_EQ(model.lastCheck(), harness.clock.current) << "the start, not the creation";
    EXPECT_EQ(model.now(), harness.clock.current);
    EXPECT_EQ(model.status(), clockFor(model.settings()).status(harness.clock.current));

    // A separate planner over the same settings gives the expected reminder, so the timer has to
    // be armed for exactly the first one after the start.
    const auto planner = ReminderPlanner(clockFor(model.settings()), model.settings().reminders,
        model.settings().ramadan, HijriCalendar(0, true));
    ASSERT_TRUE(harness.reminderTimer().fireDate().has_value());
    EXPECT_EQ(harness.reminderTimer().fireDate(), planner.nextReminder(harness.clock.current)->fireDate);
    EXPECT_EQ(harness.reminderTimer().tolerance(), AppModel::reminderTimerTolerance);

    // The content is read when a page first needs it, never on the start's account.
    QTest::qWait(50);
    EXPECT_EQ(model.content().state().kind(), ContentStore::State::Kind::idle);
    EXPECT_EQ(*harness.contentLoads, 0);
}

TEST(AppModelTest, StartObservesTheCalendarsOnlyWhileCalendarWarningsAreOn)
{
    for (const bool warnings : {false, true}) {
        ModelHarness harness(utc(2026, 5, 4, 10, 0));
        AppSettings settings = settingsAt(london());
        settings.calendarWarnings = warnings;
        harness.storeSettings(settings);
        AppModel& model = harness.make();
        EXPECT_FALSE(harness.calendarCheck.observing) << "creating the model observes nothing";
        model.start();
        EXPECT_EQ(harness.calendarCheck.observing, warnings);
    }
}

TEST(AppModelTest, WithoutALocationThePrayerValuesAreEmptyUntilOneIsSet)
{
    ModelHarness harness(utc(2026, 5, 4, 10, 0, 20));
    AppModel& model = harness.make();
    model.start();
    EXPECT_EQ(model.status(), std::nullopt);
    EXPECT_TRUE(model.upcoming().empty());
    EXPECT_TRUE(model.prayerDay().empty());
    EXPECT_TRUE(model.comingUp().empty());
    EXPECT_EQ(model.hijri(), std::nullopt);
    EXPECT_EQ(model.ramadan(), std::nullopt);
    EXPECT_EQ(harness.reminderTimer().fireDate(), std::nullopt) << "no planner, no reminder timer";

    // The start was at 10:00:20, so the tick comes 40.05 s later, just past the full minute. The
    // value of now is the tick's instant, not the end of the 60 s advance.
    harness.scheduler.advance(60);
    EXPECT_EQ(model.now(), utc(2026, 5, 4, 10, 1, 0.05)) << "the minute timer ticks all the same";

    // Setting the location is enough: the model recomputes within the call and saves the settings
    // too, so no recompute or tick is needed before the checks.
    model.setSettings(settingsAt(london()));
    EXPECT_EQ(model.status(), clockFor(model.settings()).status(harness.clock.current));
    EXPECT_EQ(model.upcoming().size(), 6u);
    EXPECT_EQ(model.prayerDay().size(), 5u);
    EXPECT_TRUE(model.hijri().has_value());
    EXPECT_EQ(model.comingUp().size(), 5u);
    EXPECT_EQ(harness.store.load(), model.settings());
}

TEST(AppModelTest, ARecomputeThatFindsTheSameValuesSignalsNothing)
{
    ModelHarness harness(utc(2026, 5, 4, 10, 0));
    harness.storeSettings(settingsAt(london()));
    AppModel& model = harness.make();
    model.recompute(utc(2026, 5, 4, 10, 0));
    // The first recompute has already filled the values, so the spies start from a settled state
    // and count just the repeats.
    RecomputeSpies spies(model);
    model.recompute(utc(2026, 5, 4, 10, 0));
    EXPECT_EQ(spies.total(), 0);

    // A minute later between two prayers only the time itself (and the status holding it) moves.
    model.recompute(utc(2026, 5, 4, 10, 1));
    EXPECT_EQ(spies.now.count(), 1);
    EXPECT_EQ(spies.status.count(), 1);
    EXPECT_EQ(spies.total(), 2);
}

TEST(AppModelTest, TheMaghribSwitchMovesTheHijriDateWhileTheComingDaysWaitForTheDayOrTheOffset)
{
    // 21:00 UTC is 22:00 in London, after sunset in early May, so the Hijri date has already moved
    // on and the switch has something to take back.
    ModelHarness harness(utc(2026, 5, 4, 21, 0));
    harness.storeSettings(settingsAt(london()));
    AppModel& model = harness.make();
    model.recompute(harness.clock.current);
    const auto before = model.hijri();
    const auto comingUp = model.comingUp();
    RecomputeSpies spies(model);

    AppSettings settings = model.settings();
    settings.hijriChangesAtMaghrib = false;
    model.setSettings(settings);
    ASSERT_TRUE(before && model.hijri());
    // Comparing day numbers alone works because this date is not at the turn of a Hijri month,
    // where the number would fall back to 1.
    EXPECT_EQ(model.hijri()->day + 1, before->day) << "after Maghrib the day no longer moves on";
    EXPECT_EQ(spies.comingUp.count(), 0);

    // The value 7 is cut to 2 inside the model while this local copy keeps 7. The clamped offset
    // still shifts the dates, so the coming days are worked out again and signalled once.
    settings.hijriDayOffset = 7;
    model.setSettings(settings);
    EXPECT_EQ(model.settings().hijriDayOffset, 2) << "clamped";
    EXPECT_EQ(spies.comingUp.count(), 1);
    EXPECT_NE(model.comingUp(), comingUp);
}

TEST(AppModelTest, TheRamadanCountdownFollowsItsMode)
{
    struct Case {
        RamadanSettings::Mode mode;
        Date at;
        bool counts;
    };
    // 1 March 2026 falls in Ramadan and 4 May does not. Automatic follows the date, on counts on
    // both days, and off gives no countdown even within the month.
    const Date inRamadan = utc(2026, 3, 1, 12, 0);
    const Date outside = utc(2026, 5, 4, 12, 0);
    const Case cases[] = {
        {RamadanSettings::Mode::automatic, inRamadan, true},
        {RamadanSettings::Mode::automatic, outside, false},
        {RamadanSettings::Mode::on, inRamadan, true},
        {RamadanSettings::Mode::on, outside, true},
        {RamadanSettings::Mode::off, inRamadan, false},
    };
    for (const auto& testCase : cases) {
        ModelHarness harness(testCase.at);
        AppSettings settings = settingsAt(london());
        settings.ramadan.setMode(testCase.mode);
        harness.storeSettings(settings);
        AppModel& model = harness.make();
        model.recompute(testCase.at);
        const auto expected = testCase.counts
            ? clockFor(settings).ramadanCountdown(testCase.at, settings.ramadan.imsakMinutes())
            : std::nullopt;
        EXPECT_EQ(model.ramadan().has_value(), testCase.counts) << rawValue(testCase.mode);
        EXPECT_EQ(model.ramadan(), expected) << rawValue(testCase.mode);
    }
}

TEST(AppModelTest, TheMethodMovesToTheOfficialOneOnceEver)
{
    Location kualaLumpur("Kuala Lumpur", 3.139, 101.6869, "Asia/Kuala_Lumpur", "MY");
    AppSettings previous = settingsAt(kualaLumpur);
    previous.prayer.method = CalculationMethodOption::singapore;
    // A second choice of the user's, set so that the test can see whether the move replaces more
    // than the method.
    previous.prayer.asrMethod = AsrMethod::hanafi;

    ModelHarness harness(utc(2026, 5, 4, 10, 0));
    harness.storeSettings(previous);
    AppModel& first = harness.make();
    EXPECT_EQ(first.settings().prayer.method, PrayerSettings::recommended("MY").method);
    // Guards the check above: if the recommended method were Singapore's, that one would pass
    // without any move.
    EXPECT_NE(first.settings().prayer.method, CalculationMethodOption::singapore);
    EXPECT_EQ(first.settings().prayer.asrMethod, AsrMethod::hanafi) << "only the method moves";
    EXPECT_EQ(harness.store.load(), first.settings()) << "saved";
    EXPECT_TRUE(harness.defaults.boolean(AppModel::movedToOfficialMethodKey));

    // The user picks the old preset again: the next start leaves it.
    harness.model.reset();
    // Only the settings go back to the old preset. The flag from the first model is still in the
    // defaults, and it is what keeps the second model from moving the method again.
    harness.storeSettings(previous);
    EXPECT_EQ(harness.make().settings(), previous);

    // Without a location the one try is spent all the same.
    ModelHarness noPlace(utc(2026, 5, 4, 10, 0));
    noPlace.make();
    EXPECT_TRUE(noPlace.defaults.boolean(AppModel::movedToOfficialMethodKey));
}

TEST(AppModelTest, OpeningAWindowAsksTheDelegate)
{
    ModelHarness harness(utc(2026, 5, 4, 10, 0));
    AppModel& model = harness.make();
    // The model opens no window here; it emits a signal for whoever owns the windows and keeps the
    // requested section for the window to pick up.
    QSignalSpy app(&model, &AppModel::openAppRequested);
    QSignalSpy settings(&model, &AppModel::openSettingsRequested);
    model.setRequestedSection(AppSection::adhkar);
    model.openApp();
    model.openSettings();
    EXPECT_EQ(app.count(), 1);
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(model.requestedSection(), AppSection::adhkar) << "the window takes the request, not the model";
    EXPECT_EQ(model.notchState(), NotchState::collapsed());
}

TEST(AppModelTest, CalculatedScheduleIgnoresTheMosqueTimetable)
{
    ModelHarness harness(utc(2026, 5, 4, 10, 0));
    EXPECT_EQ(harness.make().calculatedSchedule(LocalDay(2026, 5, 4)), std::nullopt);

    AppSettings settings = settingsAt(london());
    settings.mosqueTimetable = fixtures::timetable({{LocalDay(2026, 5, 4), fixtures::standardRow()}});
    settings.useMosqueTimetable = true;
    harness.model.reset();
    harness.storeSettings(settings);
    AppModel& model = harness.make();
    // The expected schedule comes from a calculator given only the place and the prayer settings,
    // so the timetable cannot reach it.
    const auto calculated = PrayerTimesCalculator(london(), settings.prayer).calculatedSchedule(LocalDay(2026, 5, 4));
    ASSERT_TRUE(calculated.has_value());
    EXPECT_EQ(model.calculatedSchedule(LocalDay(2026, 5, 4)), calculated);
    // The calculated schedule needed no recompute, but the status does. It is compared to show
    // that the timetable was really in force and not merely ignored everywhere.
    model.recompute(utc(2026, 5, 4, 10, 0));
    ASSERT_TRUE(model.status().has_value());
    EXPECT_NE(model.status()->today, *calculated) << "the status itself does use the timetable";
}

namespace {

// A timetable of `days` days from 1 May 2026, every day alike.
MosqueTimetable timetableOf(int days)
{
    // The rows are consecutive with 1 May as the first, so 400 days end on 4 June 2027. Tests
    // running on 4 May therefore have three rows already past.
    std::map<LocalDay, MosqueDay> rows;
    for (int day = 0; day < days; ++day) {
        rows.emplace(LocalDay(2026, 5, 1).adding(day),
            MosqueDay(*ClockTime::make(240), ClockTime::make(320), *ClockTime::make(780), *ClockTime::make(1080),
                *ClockTime::make(1230), *ClockTime::make(1320), {}));
    }
    return MosqueTimetable("Central Mosque", std::move(rows), {});
}

} // namespace

TEST(AppModelTest, SettingsTheStoreRefusesAreNotTakenToldAndHoldUpNoLaterChange)
{
    ModelHarness harness(utc(2026, 5, 4, 10, 0));
    harness.storeSettings(settingsAt(london()));
    AppModel& model = harness.make();
    // The store takes the settings as they are, not with a timetable of 400 days.
    harness.defaults.largestBytes = QByteArray::fromStdString(model.settings().toJson().dump()).size() + 1000;
    QSignalSpy settingsChanged(&model, &AppModel::settingsChanged);
    QSignalSpy noticeChanged(&model, &AppModel::storageNoticeChanged);

    AppSettings withTimetable = model.settings();
    withTimetable.mosqueTimetable = timetableOf(400);
    withTimetable.useMosqueTimetable = true;
    EXPECT_FALSE(model.setSettings(withTimetable));
    EXPECT_EQ(model.settings(), settingsAt(london())) << "not taken";
    EXPECT_EQ(settingsChanged.count(), 1) << "the views show again what is kept";
    EXPECT_EQ(model.storageNotice(), (StorageNotice{.keptAside = false, .notSaved = true}));
    EXPECT_EQ(noticeChanged.count(), 1);

    // Starts again from what the model kept. Had the refused timetable stayed in the model, it
    // would come along here and this save would fail too.
    AppSettings later = model.settings();
    later.openOnHover = false;
    EXPECT_TRUE(model.setSettings(later));
    model.dismissStorageNotice();
    EXPECT_EQ(model.storageNotice(), std::nullopt);

    // The next start has the later change, and nothing of the refused one.
    harness.model.reset();
    EXPECT_EQ(harness.make().settings(), later);
}

TEST(AppModelTest, AStoredTimetableLongerThanAnyImportIsCutToTheComingDaysWithTheWholeKeptAside)
{
    ModelHarness harness(utc(2026, 5, 4, 10, 0));
    AppSettings stored = settingsAt(london());
    // With a maximum of 3660 this makes 3700 days. The three before 4 May go first, then the 37
    // beyond the maximum, which leaves 3660 starting today.
    stored.mosqueTimetable = timetableOf(static_cast<int>(maximumTimetableDays) + 40);
    stored.useMosqueTimetable = true;
    harness.storeSettings(stored);
    // The raw record is taken before the model exists, because creation replaces it with the cut
    // one and the copy kept aside has to equal the whole.
    const auto storedRecord = harness.defaults.object(SettingsStore::appSettingsKey);
    // The capture has to be in place before the model is made, as the message is logged during
    // creation.
    LogCapture log;

    AppModel& model = harness.make();
    const std::optional<MosqueTimetable>& kept = model.settings().mosqueTimetable;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->days.size(), maximumTimetableDays);
    EXPECT_EQ(kept->firstDay(), LocalDay(2026, 5, 4)) << "from today on";
    EXPECT_TRUE(model.settings().useMosqueTimetable);
    // The record is stored cut at once, so no later save writes the excess again, and the whole
    // of it is kept aside as an unreadable record is, and the user told.
    EXPECT_EQ(SettingsStore(harness.defaults).load(), model.settings());
    EXPECT_EQ(harness.defaults.keptApart[std::string(SettingsStore::appSettingsKey)], storedRecord);
    EXPECT_FALSE(harness.defaults.object(SettingsStore::unreadableAppSettingsKey)) << "apart, not in every save";
    EXPECT_EQ(model.storageNotice(),
        (StorageNotice{.keptAside = true, .notSaved = false, .copies = {KeptCopy{"apart/appSettings.v1", {}}}}));
    EXPECT_TRUE(log.lines().contains(
        "kestrivalon.settings: Kestrivalon: the saved settings hold more than is kept (the mosque timetable holds "
        "3700 days, more than the 3660 that are kept; the whole record is at apart/appSettings.v1). Kept a backup."))
        << log.lines();

    // Where nothing can be kept apart, the record is kept among the others: nothing is lost.
    ModelHarness closed(utc(2026, 5, 4, 10, 0));
    // The copy now goes under the unreadable key within the defaults. The cut is the same, and the
    // user is told here too.
    closed.defaults.canKeepApart = false;
    closed.storeSettings(stored);
    closed.make();
    EXPECT_EQ(closed.model->settings().mosqueTimetable->days.size(), maximumTimetableDays);
    EXPECT_EQ(closed.defaults.object(SettingsStore::unreadableAppSettingsKey), storedRecord);
    EXPECT_TRUE(closed.model->storageNotice()->keptAside);

    // A timetable within the bound is left as it is.
    ModelHarness within(utc(2026, 5, 4, 10, 0));
    // Exactly 3660 days is not over the bound, so nothing is cut, not even the three days already
    // past. Dropping past days belongs to the cut and is no routine tidying.
    stored.mosqueTimetable = timetableOf(static_cast<int>(maximumTimetableDays));
    within.storeSettings(stored);
    EXPECT_EQ(within.make().settings(), stored);
    EXPECT_EQ(within.model->storageNotice(), std::nullopt);
}

TEST(AppModelTest, WhatTheStoreKeptAsideOrCouldNotSaveIsToldToTheUser)
{
    {
        SCOPED_TRACE("a tracker that is a JSON value, not the store's bytes");
        ModelHarness harness(utc(2026, 5, 4, 10, 0));
        harness.storeSettings(settingsAt(london()));
        harness.defaults.set(Json{{"value", Json::object()}}, SettingsStore::prayerLogKey);
        harness.defaults.where = "/home/u/defaults.json";
        // A copy among the defaults is named by the file and the key it lies under, whereas one
        // kept in a place of its own has a path and an empty key.
        EXPECT_EQ(harness.make().storageNotice(),
            (StorageNotice{.keptAside = true, .copies = {KeptCopy{"/home/u/defaults.json", "prayerLog.v1.unreadable"}}}));
    }
    {
        SCOPED_TRACE("settings of which a field does not read, told before any save");
        ModelHarness harness(utc(2026, 5, 4, 10, 0));
        Json record = settingsAt(london()).toJson();
        // One unreadable field does not cost the others: the notice names it as reset, and the
        // whole record is kept aside under its own key.
        record["notchAnimation"] = "bouncy";
        harness.defaults.set(QByteArray::fromStdString(record.dump()), SettingsStore::appSettingsKey);
        harness.defaults.where = "/home/u/defaults.json";
        EXPECT_EQ(harness.make().storageNotice(),
            (StorageNotice{.keptAside = true,
                .copies = {KeptCopy{"/home/u/defaults.json", "appSettings.v1.unreadable"}},
                .resetSettings = {"notchAnimation"}}));
    }
    {
        SCOPED_TRACE("a settings file read in part, and saved no more");
        ModelHarness harness(utc(2026, 5, 4, 10, 0));
        // These are the results of opening the file, so the model can tell of them on creation,
        // before it has tried a save of its own.
        harness.defaults.openedWith = {.keptAsideAt = "/home/u/defaults.json.unreadable-1", .notSaving = "read-only"};
        AppModel& model = harness.make();
        EXPECT_EQ(model.storageNotice(),
            (StorageNotice{.keptAside = true,
                .notSaved = true,
                .copies = {KeptCopy{"/home/u/defaults.json.unreadable-1", {}}},
                .notSaving = "read-only"}));
        model.dismissStorageNotice();
        // Every change is held in memory only, as the user was told: no notice for each.
        harness.defaults.failures.emplace(std::string(SettingsStore::prayerLogKey), StoreOutcome::notWritten);
        model.setMark(PrayerAnswer::prayed, PrayerName::fajr, LocalDay(2026, 5, 4));
        EXPECT_EQ(model.storageNotice(), std::nullopt);
    }
    {
        SCOPED_TRACE("a mark that could not be written");
        ModelHarness harness(utc(2026, 5, 4, 10, 0));
        harness.storeSettings(settingsAt(london()));
        AppModel& model = harness.make();
        EXPECT_EQ(model.storageNotice(), std::nullopt);
        // The failure is injected after creation, so the notice can come from the mark alone. The
        // mark stays in memory although its write failed.
        harness.defaults.failures.emplace(std::string(SettingsStore::prayerLogKey), StoreOutcome::notWritten);
        model.setMark(PrayerAnswer::prayed, PrayerName::fajr, LocalDay(2026, 5, 4));
        EXPECT_EQ(model.prayerLog().answer(PrayerName::fajr, LocalDay(2026, 5, 4)), PrayerAnswer::prayed)
            << "kept for the next save";
        EXPECT_EQ(model.storageNotice(), (StorageNotice{.keptAside = false, .notSaved = true}));
    }
}

namespace {

// A model of its own over the defaults file at `path`, as a second session's program has.
struct ModelOnFile {
    explicit ModelOnFile(const QString& path)
        : defaults(path)
        , store(defaults)
        , model(store, harness.services(defaults))
    {
    }

    // The order of these members matters: they are initialised as declared, and the defaults, the
    // store and the model each need the one before. They are destroyed in reverse, so the model
    // goes first.
    ModelHarness harness{utc(2026, 5, 4, 10, 0)};
    FileUserDefaults defaults;
    SettingsStore store;
    AppModel model;
};

} // namespace

TEST(AppModelTest, TwoModelsOnOneFileKeepEachOthersSettingsMarksTasbihAndFavourites)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    {
        FileUserDefaults seeded(path);
        SettingsStore(seeded).save(settingsAt(london()));
    }
    // Both models open the file before either changes it, so each begins with nothing but the
    // seeded settings and must learn of the other's changes later.
    ModelOnFile first(path);
    ModelOnFile second(path);

    // The second turns "open on click" on, then the first changes the animation: the first's
    // save finds the second's change and keeps it, and the first takes it too.
    AppSettings onClick = second.model.settings();
    onClick.openOnHover = false;
    ASSERT_TRUE(second.model.setSettings(onClick));
    // This copy is stale, as it still has the old openOnHover. Saving it must carry over only the
    // field changed here, or it would undo the second model's change.
    AppSettings still = first.model.settings();
    still.notchAnimation = NotchAnimation::none;
    ASSERT_TRUE(first.model.setSettings(still));
    EXPECT_FALSE(first.model.settings().openOnHover);
    EXPECT_EQ(first.model.settings().notchAnimation, NotchAnimation::none);

    // Marks of each, and the tasbih, in turn.
    second.model.setMark(PrayerAnswer::prayed, PrayerName::fajr, LocalDay(2026, 5, 4));
    first.model.setMark(PrayerAnswer::late, PrayerName::dhuhr, LocalDay(2026, 5, 3));
    // The first model's own write has already brought in the second's mark, with no turn of the
    // event loop in between.
    EXPECT_EQ(first.model.prayerLog().answer(PrayerName::fajr, LocalDay(2026, 5, 4)), PrayerAnswer::prayed);
    first.model.setTasbih(counted(TasbihSession::afterSalah(), 3));
    AppSettings discreet = second.model.settings();
    discreet.discreetNames = true;
    ASSERT_TRUE(second.model.setSettings(discreet));
    QCoreApplication::processEvents();
    // Favourites added by each, one of them then removed by the session that had not added it.
    second.model.content().toggleFavourite("morning-1");
    first.model.content().toggleFavourite("evening-2");
    EXPECT_EQ(first.model.content().favourites(), (std::set<std::string>{"evening-2", "morning-1"}));
    // The first model has taken over morning-1 by now, so this toggle removes it. Then the
    // second's toggle adds night-3 and must neither bring morning-1 back nor lose evening-2.
    first.model.content().toggleFavourite("morning-1");
    second.model.content().toggleFavourite("night-3");
    const std::set<std::string> favourites{"evening-2", "night-3"};
    EXPECT_EQ(second.model.content().favourites(), favourites);

    // The file holds every change of both, and so does each model.
    FileUserDefaults reopened(path);
    SettingsStore stored(reopened);
    AppSettings expected = settingsAt(london());
    expected.openOnHover = false;
    expected.notchAnimation = NotchAnimation::none;
    expected.discreetNames = true;
    EXPECT_EQ(stored.load(), expected);
    const PrayerLog marks = stored.loadPrayerLog();
    EXPECT_EQ(marks.answer(PrayerName::fajr, LocalDay(2026, 5, 4)), PrayerAnswer::prayed);
    EXPECT_EQ(marks.answer(PrayerName::dhuhr, LocalDay(2026, 5, 3)), PrayerAnswer::late);
    EXPECT_EQ(stored.loadTasbih(), counted(TasbihSession::afterSalah(), 3));
    const auto storedFavourites = reopened.stringArray(ContentStore::favouritesKey);
    ASSERT_TRUE(storedFavourites);
    // Compared as a set, so the order in which the favourites were stored does not matter.
    EXPECT_EQ(std::set<std::string>(storedFavourites->begin(), storedFavourites->end()), favourites);
    EXPECT_EQ(second.model.settings(), expected);
    EXPECT_EQ(second.model.prayerLog().answer(PrayerName::dhuhr, LocalDay(2026, 5, 3)), PrayerAnswer::late);
    EXPECT_EQ(second.model.tasbih(), counted(TasbihSession::afterSalah(), 3));
    // The first takes the second's last change once the event loop runs after its next write.
    first.model.setMark(PrayerAnswer::prayed, PrayerName::asr, LocalDay(2026, 5, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(first.model.settings(), expected);
    // Finding the other model's changes is normal work and not a failure, so the user is told
    // nothing.
    EXPECT_EQ(first.model.storageNotice(), std::nullopt);
}

TEST(AppModelTest, AWriteThatFailsAtTheStartIsToldAtTheStart)
{
    ModelHarness harness(utc(2026, 5, 4, 10, 0));
    harness.storeSettings(settingsAt(london()));
    // A folder that cannot be written, a full disk: the first tracker check is the first write.
    harness.defaults.failures.emplace(std::string(AppModel::trackerEndCheckKey), StoreOutcome::notWritten);
    AppModel& model = harness.make();
    // Creation does not write the failing key, so there is nothing to tell yet. The notice has to
    // come from within start, without waiting for a change by the user.
    EXPECT_EQ(model.storageNotice(), std::nullopt);
    model.start();
    EXPECT_EQ(model.storageNotice(), (StorageNotice{.notSaved = true}));
}
