#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>

#include "TestSupport/ModelScenario.h"
#include "TestSupport/QtPrinters.h"
#include "CorePrinters.h"
#include "PrayerFixtures.h"

using namespace kestrivalon;
using fixtures::utc;
using namespace modelFixtures;

namespace {

// London, with the alert and the note ten minutes before each prayer, and nothing else.
AppSettings alertsAndNotes()
{
    AppSettings settings = settingsAt(london());
    settings.reminders.setAdhkarReminders(false);
    settings.reminders.setEndOfTimeMinutes(0);
    return settings;
}

std::string alertOf(const DaySchedule& day, PrayerName prayer)
{
    return "alert " + reminderID(day.day, prayer, ReminderKind::prayerTime);
}

bool showsReminder(const std::string& state)
{
    return state.starts_with("alert ") || state.starts_with("preReminder ") || state.starts_with("friday ");
}

} // namespace

TEST(ReminderEngineTest, ANormalDayFiresEachReminderOnceInOrderAndARestartFiresNothingTwice)
{
    const AppSettings settings = alertsAndNotes();
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    std::vector<std::string> expectedShown;
    std::vector<std::string> expectedPauseScreens;
    for (const PrayerName prayer : prayers) {
        expectedShown.push_back("preReminder " + reminderID(day.day, prayer, ReminderKind::preReminder));
        expectedShown.push_back(alertOf(day, prayer));
        expectedPauseScreens.push_back(prayerTimeReminder(day, prayer).id);
    }
    const std::vector<FakeSoundPlayer::Play> expectedTones(prayers.size(), FakeSoundPlayer::Play{"Glass", 0.8F});

    // No restart; one a few seconds after the Dhuhr alert fired (while it shows and sounds);
    // one in the quiet hour after it.
    const std::optional<Date> restarts[] = {std::nullopt, day.dhuhr + 5, day.dhuhr + 3600};
    for (const auto& restart : restarts) {
        SCOPED_TRACE(restart ? restart->timeIntervalSinceReferenceDate() : 0);
        ModelHarness harness(utc(2026, 5, 4, 0, 0, 0));
        harness.storeSettings(settings);
        std::vector<std::string> shown;
        std::vector<std::string> pauseScreens;
        const auto runTo = [&](Date until) {
            AppModel& model = harness.make();
            ModelRecorder recorder(model);
            model.start();
            harness.runUntil(until);
            std::ranges::copy_if(recorder.states, std::back_inserter(shown), showsReminder);
            std::ranges::copy(recorder.pauseScreens, std::back_inserter(pauseScreens));
        };
        if (restart) {
            runTo(*restart);
            harness.model.reset();
        }
        runTo(utc(2026, 5, 5, 0, 0, 0));

        EXPECT_EQ(shown, expectedShown);
        EXPECT_EQ(harness.soundPlayer.plays, expectedTones);
        EXPECT_EQ(pauseScreens, expectedPauseScreens);
    }
}

TEST(ReminderEngineTest, ASuspendOverTwoPrayersPresentsOnlyTheLatestQuietly)
{
    AppSettings settings = settingsAt(london());
    settings.reminders.setAdhkarReminders(false);
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    ModelHarness harness(day.dhuhr - 1800);
    AppModel& model = startModel(harness, settings);
    ModelRecorder recorder(model);
    // Fajr was answered before: the question after the wake is about Dhuhr.
    model.setMark(PrayerAnswer::prayed, PrayerName::fajr, day.day);
    const Date woke = day.asr + 1200;

    runScenario(harness, recorder,
        {
            {"asleep from before Dhuhr's note until 20 minutes into Asr; the resume, then logind's wake",
                [&] {
                    harness.scheduler.setClock(woke);
                    Q_EMIT harness.events.systemWoke();
                    harness.runFor(0);
                },
                {alertOf(day, PrayerName::asr)}},
            {"the minute ticks after the wake fire nothing of the gap", [&] { harness.runFor(600); }, {}},
            {"the quiet alert still goes by itself, and the ended Dhuhr is asked about",
                [&] { harness.runUntil(woke + 900); },
                {"collapsed", "question dhuhr " + day.day.description()}},
        });
    EXPECT_TRUE(harness.soundPlayer.plays.empty());
    EXPECT_TRUE(harness.mediaPause.pauses.empty());
    // The Dhuhr alert and Asr's note stay unfired and unshown; Dhuhr, whose time ended unanswered
    // meanwhile, carries the automatic mark until answered.
    EXPECT_EQ(model.prayerLog().answer(PrayerName::dhuhr, day.day), PrayerAnswer::notPrayed);
    model.answerQuestion(PrayerAnswer::prayed);
    EXPECT_EQ(model.prayerLog().answer(PrayerName::dhuhr, day.day), PrayerAnswer::prayed);
}

TEST(ReminderEngineTest, ACallHoldsTheSoundBackAndTheAlertComesBackQuietlyAfterIt)
{
    AppSettings settings = alertsAndNotes();
    settings.reminders.setPreReminderMinutes(0);
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));

    {
        SCOPED_TRACE("silent during calls");
        ModelHarness harness(day.dhuhr - 60);
        AppModel& model = startModel(harness, settings);
        ModelRecorder recorder(model);
        model.setMark(PrayerAnswer::prayed, PrayerName::fajr, day.day);
        runScenario(harness, recorder,
            {
                {"Dhuhr's time during a video call (camera only)",
                    [&] {
                        harness.callDetector.cameraInUse = true;
                        harness.runUntil(day.dhuhr + 1);
                    },
                    {alertOf(day, PrayerName::dhuhr)}},
                {"the alert goes by itself while the call goes on", [&] { harness.runFor(900); }, {"collapsed"}},
                {"the call goes on: nothing comes back", [&] { harness.runFor(120); }, {}},
                {"the call ends: the next minute tick brings the alert back, quietly",
                    [&] {
                        harness.callDetector.cameraInUse = false;
                        harness.runFor(60);
                    },
                    {alertOf(day, PrayerName::dhuhr)}},
                {"once shown it is not held any more", [&] { harness.runFor(900 + 300); }, {"collapsed"}},
            });
    }
    {
        SCOPED_TRACE("not silent during calls");
        settings.reminders.setSilentDuringCalls(false);
        ModelHarness harness(day.dhuhr - 60);
        AppModel& model = startModel(harness, settings);
        ModelRecorder recorder(model);
        model.setMark(PrayerAnswer::prayed, PrayerName::fajr, day.day);
        runScenario(harness, recorder,
            {
                {"Dhuhr's time during a call: the sound plays, the pause screen stays away",
                    [&] {
                        harness.callDetector.microphoneInUse = true;
                        harness.runUntil(day.dhuhr + 1);
                    },
                    {alertOf(day, PrayerName::dhuhr)}, {"Glass"}},
                {"a stop ends the sound", [&] { model.stopAlert(); }, {"collapsed"}},
            });
        EXPECT_EQ(harness.soundPlayer.stops, 1);
    }
}

TEST(ReminderEngineTest, AClockSetBackFiresNothingTwice)
{
    const AppSettings settings = alertsAndNotes();
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    ModelHarness harness(day.dhuhr - 700);
    AppModel& model = startModel(harness, settings);
    ModelRecorder recorder(model);
    model.setMark(PrayerAnswer::prayed, PrayerName::fajr, day.day);
    const std::string dhuhrNote = "preReminder " + reminderID(day.day, PrayerName::dhuhr, ReminderKind::preReminder);

    runScenario(harness, recorder,
        {
            {"Dhuhr's note and alert", [&] { harness.runUntil(day.dhuhr + 1); },
                {dhuhrNote, "collapsed", alertOf(day, PrayerName::dhuhr)}, {"Glass"},
                {prayerTimeReminder(day, PrayerName::dhuhr).id}},
            {"stopped", [&] { model.stopAlert(); }, {"collapsed"}},
            {"the clock is set back an hour",
                [&] {
                    harness.scheduler.setClock(day.dhuhr - 3600);
                    harness.runFor(0);
                },
                {}},
            {"the hour passes again: neither fires twice", [&] { harness.runUntil(day.dhuhr + 600); }, {}},
        });
}

TEST(ReminderEngineTest, WhatFiresWhileTheScreensSleepIsShownQuietlyAtTheirWake)
{
    AppSettings settings = alertsAndNotes();
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    const std::string dhuhrNote = "preReminder " + reminderID(day.day, PrayerName::dhuhr, ReminderKind::preReminder);
    const std::string dhuhrAlert = alertOf(day, PrayerName::dhuhr);
    const auto sleep = [&](ModelHarness& harness) { Q_EMIT harness.events.screensSlept(); };
    const auto wake = [&](ModelHarness& harness) {
        Q_EMIT harness.events.screensWoke();
        harness.runFor(0);
    };

    {
        SCOPED_TRACE("a note, then an alert");
        ModelHarness harness(day.dhuhr - 900);
        AppModel& model = startModel(harness, settings);
        ModelRecorder recorder(model);
        model.setMark(PrayerAnswer::prayed, PrayerName::fajr, day.day);
        runScenario(harness, recorder,
            {
                {"Dhuhr's note fires while the screens sleep: nothing shows",
                    [&] {
                        sleep(harness);
                        harness.runUntil(day.dhuhr - 600 + 1);
                    },
                    {}},
                {"they wake before Dhuhr: the note, quietly",
                    [&] {
                        harness.runFor(60);
                        wake(harness);
                    },
                    {dhuhrNote}},
                {"it goes by itself", [&] { harness.runFor(10); }, {"collapsed"}},
                {"asleep again at Dhuhr: the alert still sounds and asks for the pause screen",
                    [&] {
                        sleep(harness);
                        harness.runUntil(day.dhuhr + 1);
                    },
                    {dhuhrAlert}, {"Glass"}, {prayerTimeReminder(day, PrayerName::dhuhr).id}},
                {"the alert goes unseen", [&] { harness.runFor(900); }, {"collapsed"}},
                {"at the wake Dhuhr is current and unmarked: the alert again, quietly", [&] { wake(harness); },
                    {dhuhrAlert}},
                {"stopped, and the next wake shows nothing more",
                    [&] {
                        model.stopAlert();
                        sleep(harness);
                        wake(harness);
                    },
                    {"collapsed"}},
            });
    }

    // A note seen only after its prayer began, or an alert whose prayer was marked meanwhile,
    // is not worth showing any more.
    struct Case {
        const char* what;
        bool alertAtPrayerTime;
        Date wakeAt;
        bool markDhuhr;
    };
    const Case cases[] = {
        {"the note, once Dhuhr has begun", false, day.dhuhr + 120, false},
        {"the alert, once Dhuhr is marked prayed", true, day.dhuhr + 1200, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        settings.reminders.setAlertAtPrayerTime(testCase.alertAtPrayerTime);
        ModelHarness harness(day.dhuhr - 900);
        AppModel& model = startModel(harness, settings);
        ModelRecorder recorder(model);
        model.setMark(PrayerAnswer::prayed, PrayerName::fajr, day.day);
        sleep(harness);
        harness.runUntil(testCase.wakeAt);
        if (testCase.markDhuhr) {
            model.setMark(PrayerAnswer::prayed, PrayerName::dhuhr, day.day);
        }
        recorder.states.clear();
        wake(harness);
        EXPECT_TRUE(recorder.states.empty());
    }
}

TEST(ReminderEngineTest, TheLatestFridayNoteOfAGapWaitsForAFreeNotchBeforeItsPrayer)
{
    AppSettings settings = settingsAt(london());
    settings.reminders.setAdhkarReminders(false);
    // A Friday.
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 8, 12));
    const ReminderPlanner planner(clockFor(settings), settings.reminders, settings.ramadan, HijriCalendar(0, true));
    std::optional<Reminder> morning;
    std::optional<Reminder> beforeJumuah;
    for (const Reminder& reminder : planner.reminders(day.fajr, day.dhuhr)) {
        if (reminder.fridayMoment() == FridayMoment::morning) {
            morning = reminder;
        } else if (reminder.fridayMoment() == FridayMoment::beforeJumuah) {
            beforeJumuah = reminder;
        }
    }
    ASSERT_TRUE(morning && beforeJumuah);
    const std::string fridayNote = "friday " + beforeJumuah->id;

    struct Case {
        const char* what;
        Date wakeAt;
        bool hiddenByFullScreen;
        std::vector<std::string> atWake;
        std::vector<std::string> aMinuteLater;
    };
    const Case cases[] = {
        {"the notch is free at the wake: the note before Jumu'ah only, for 60 s", day.dhuhr - 1800, false,
            {fridayNote}, {"collapsed"}},
        {"tucked away over a full-screen window: at the first minute tick after", day.dhuhr - 1800, true, {},
            {fridayNote}},
        {"woken after Dhuhr began: the note is dropped, the Dhuhr alert shows quietly", day.dhuhr + 300, false,
            {alertOf(day, PrayerName::dhuhr)}, {}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        ModelHarness harness(morning->fireDate - 600);
        AppModel& model = startModel(harness, settings);
        ModelRecorder recorder(model);
        bool hidden = testCase.hiddenByFullScreen;
        model.setHiddenByFullScreenQuery([&] { return hidden; });
        runScenario(harness, recorder,
            {
                {"asleep over both Friday notes",
                    [&] {
                        harness.scheduler.setClock(testCase.wakeAt);
                        Q_EMIT harness.events.systemWoke();
                        harness.runFor(0);
                    },
                    testCase.atWake},
                {"a minute later, out of the full-screen window",
                    [&] {
                        hidden = false;
                        harness.runFor(61);
                    },
                    testCase.aMinuteLater},
            });
        EXPECT_TRUE(harness.soundPlayer.plays.empty());
        EXPECT_FALSE(std::ranges::any_of(recorder.states, [&](const std::string& state) { return state.ends_with(morning->id); }));
    }
}

TEST(ReminderEngineTest, AQuestionGivesWayToAnAlertAndComesBackAfterIt)
{
    AppSettings settings = alertsAndNotes();
    settings.reminders.setPreReminderMinutes(0);
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    ModelHarness harness(day.dhuhr - 60);
    AppModel& model = startModel(harness, settings);
    ModelRecorder recorder(model);
    const std::string fajrQuestion = "question fajr " + day.day.description();
    const std::string dhuhrAlert = alertOf(day, PrayerName::dhuhr);

    runScenario(harness, recorder,
        {
            {"Dhuhr's alert; the question about Fajr waits", [&] { harness.runUntil(day.dhuhr + 1); }, {dhuhrAlert},
                {"Glass"}, {prayerTimeReminder(day, PrayerName::dhuhr).id}},
            {"snoozed: the notch is free, the question shows", [&] { model.snooze(1); }, {"collapsed", fajrQuestion}},
            {"the snooze takes the notch back from the question", [&] { harness.runFor(60); }, {dhuhrAlert}, {"Glass"},
                {prayerTimeReminder(day, PrayerName::dhuhr).id}},
            {"stopped: the question comes back", [&] { model.stopAlert(); }, {"collapsed", fajrQuestion}},
        });
}

TEST(ReminderEngineTest, OnExcusedDaysOnlyAdhkarAndTheFridayNotesOtherThanBeforeJumuahShow)
{
    AppSettings settings = settingsAt(london());
    settings.excusedDays = true;
    settings.reminders.setEndOfTimeMinutes(0);
    // A Friday.
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 8, 12));
    const ReminderPlanner planner(clockFor(settings), settings.reminders, settings.ramadan, HijriCalendar(0, true));
    std::vector<std::string> expected;
    for (const Reminder& reminder : planner.reminders(day.day.startDate(TimeZone::named("Europe/London").value()),
             day.day.adding(1).startDate(TimeZone::named("Europe/London").value()))) {
        if (reminder.kind == ReminderKind::adhkar) {
            expected.push_back("preReminder " + reminder.id);
        } else if (reminder.kind == ReminderKind::friday && reminder.fridayMoment() != FridayMoment::beforeJumuah) {
            expected.push_back("friday " + reminder.id);
        }
    }
    ASSERT_EQ(expected.size(), 4U) << "two adhkar notes, the morning and the last-hour notes";

    ModelHarness harness(utc(2026, 5, 7, 23, 0, 0));
    AppModel& model = startModel(harness, settings);
    ModelRecorder recorder(model);
    harness.runUntil(utc(2026, 5, 8, 23, 0, 0));

    std::vector<std::string> shown;
    std::ranges::copy_if(recorder.states, std::back_inserter(shown), showsReminder);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(harness.soundPlayer.plays.empty());
    EXPECT_TRUE(recorder.pauseScreens.empty());
    EXPECT_FALSE(std::ranges::any_of(recorder.states, [](const std::string& state) { return state.starts_with("question"); }))
        << "ended prayers are recorded excused, not asked";
    EXPECT_EQ(model.prayerLog().answer(PrayerName::dhuhr, day.day), PrayerAnswer::excused);
}

TEST(ReminderEngineTest, ASnoozeComesBackAfterAtLeastOneMinute)
{
    struct Case {
        std::optional<std::int64_t> minutes;
        std::int64_t settingsMinutes;
        double comesBackAfter;
        // The machine sleeps through the snooze's time and wakes ten minutes after it.
        bool sleeps = false;
    };
    const Case cases[] = {
        {std::nullopt, 5, 300},
        {15, 5, 900},
        {0, 5, 60},
        {-3, 5, 60},
        {std::nullopt, 1, 60},
        {std::nullopt, 10, 600, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.minutes.value_or(-100));
        AppSettings settings = alertsAndNotes();
        settings.reminders.setPreReminderMinutes(0);
        settings.reminders.setSnoozeMinutes(testCase.settingsMinutes);
        const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
        ModelHarness harness(day.dhuhr - 30);
        AppModel& model = startModel(harness, settings);
        ModelRecorder recorder(model);
        model.setMark(PrayerAnswer::prayed, PrayerName::fajr, day.day);
        const std::string alert = alertOf(day, PrayerName::dhuhr);
        const std::string id = reminderID(day.day, PrayerName::dhuhr, ReminderKind::prayerTime);
        const Date due = day.dhuhr + 1 + testCase.comesBackAfter;
        std::vector<ScenarioStep> steps = {
            {"Dhuhr's alert", [&] { harness.runUntil(day.dhuhr + 1); }, {alert}, {"Glass"}, {id}},
            {"snoozed", [&] { model.snooze(testCase.minutes); }, {"collapsed"}},
        };
        if (testCase.sleeps) {
            steps.push_back({"asleep until ten minutes past it: back at the wake, quietly",
                [&] {
                    harness.scheduler.setClock(due + 600);
                    harness.runFor(0);
                },
                {alert}});
        } else {
            steps.push_back({"not yet back a second early", [&] { harness.runUntil(due - 1); }, {}});
            steps.push_back({"back on time, with its sound and pause screen", [&] { harness.runFor(1); }, {alert},
                {"Glass"}, {id}});
        }
        runScenario(harness, recorder, steps);
        EXPECT_EQ(harness.soundPlayer.stops, 1) << "the snooze stopped the first sound";
    }
}

TEST(ReminderEngineTest, AlertsAndNotesTakeTheNotchByTheirRules)
{
    AppSettings settings = settingsAt(london());
    settings.reminders.setPreReminderMinutes(0);
    settings.reminders.setAdhkarDelayMinutes(20);
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    const std::string asrAdhkar = reminderID(day.day, PrayerName::asr, ReminderKind::adhkar);
    const std::string dhuhrEnd = reminderID(day.day, PrayerName::dhuhr, ReminderKind::endOfTime);

    ModelHarness harness(day.dhuhr - 60);
    AppModel& model = startModel(harness, settings);
    ModelRecorder recorder(model);
    model.setMark(PrayerAnswer::prayed, PrayerName::fajr, day.day);
    model.hoverChanged(true);
    runScenario(harness, recorder,
        {
            {"the pointer opens the peek card", [&] { harness.runFor(0.3); }, {"peek"}},
            {"the alert replaces the open card", [&] { harness.runUntil(day.dhuhr + 1); }, {alertOf(day, PrayerName::dhuhr)},
                {"Glass"}, {prayerTimeReminder(day, PrayerName::dhuhr).id}},
            {"stopped", [&] { model.stopAlert(); }, {"collapsed"}},
            {"the end-of-time note of an unanswered prayer, with the pause screen but no sound",
                [&] { harness.runUntil(day.asr - 600 + 1); }, {"preReminder " + dhuhrEnd}, {}, {dhuhrEnd}},
            {"the note goes after 30 s while the pointer is away",
                [&] {
                    model.hoverChanged(false);
                    harness.runFor(30);
                },
                {"collapsed"}},
            {"the pointer opens the card again before the adhkar note is due",
                [&] {
                    model.hoverChanged(true);
                    harness.runUntil(day.asr + 20 * 60 - 1);
                },
                {"peek", "alert " + reminderID(day.day, PrayerName::asr, ReminderKind::prayerTime), "collapsed",
                    "question dhuhr " + day.day.description()},
                {"Glass"}, {reminderID(day.day, PrayerName::asr, ReminderKind::prayerTime)}},
            {"an adhkar note is dropped while the notch is not at rest", [&] { harness.runFor(2); }, {}},
            {"Asr marked from a window, even as not prayed: its end-of-time note is dropped",
                [&] {
                    model.setMark(PrayerAnswer::notPrayed, PrayerName::asr, day.day);
                    harness.runUntil(day.maghrib - 600 + 60);
                },
                {"collapsed"}},
        });
    EXPECT_FALSE(std::ranges::any_of(recorder.states, [&](const std::string& state) { return state.ends_with(asrAdhkar); }));
}

TEST(ReminderEngineTest, ThePreviewAsksForThePauseScreenOfTheChosenOrCurrentPrayer)
{
    const AppSettings settings = settingsAt(london());
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    ModelHarness harness(day.asr + 60);
    AppModel& model = startModel(harness, settings);
    ModelRecorder recorder(model);

    model.previewPauseScreen(PrayerName::maghrib);
    model.previewPauseScreen(PrayerName::sunrise);
    model.previewPauseScreen(std::nullopt);
    EXPECT_EQ(recorder.pauseScreens,
        (std::vector<std::string>{"preview preview.maghrib", "preview preview.asr", "preview preview.asr"}));
    EXPECT_TRUE(recorder.states.empty());

    const AppModel::PauseScreenWindow window = model.pauseScreenWindow(prayerTimeReminder(day, PrayerName::asr));
    EXPECT_EQ(window.event, day.event(PrayerName::asr));
    EXPECT_EQ(window.endsAt, day.maghrib);
}

TEST(ReminderEngineTest, TheSoundKeepsItsVolumeFadesInLongTonesAndPausesMediaForItsLength)
{
    AppSettings settings = settingsAt(london());
    settings.reminders.setSoundVolume(0.5);
    settings.reminders.setPauseMediaAtAdhan(true);
    ModelHarness harness(utc(2026, 5, 4, 14, 0, 10));
    harness.soundPlayer.lengths["Hero"] = 20;
    AppModel& model = startModel(harness, settings);
    FakeSoundPlayer& player = harness.soundPlayer;
    FakeMediaPause& media = harness.mediaPause;

    // A tone of a second plays at the volume at once; media pause for its length and a half second.
    model.playSound(ReminderSound::tone("Glass"), false);
    EXPECT_EQ(player.plays.back(), (FakeSoundPlayer::Play{"Glass", 0.5F}));
    EXPECT_EQ(media.pauses, std::vector<double>{1.5});

    // A long one stops the first (its media come back), starts silent and reaches the volume in
    // 15 steps 0.2 s apart.
    model.playSound(ReminderSound::tone("Hero"), false);
    EXPECT_EQ(media.resumes, 1);
    EXPECT_EQ(player.plays.back(), (FakeSoundPlayer::Play{"Hero", 0.0F}));
    EXPECT_EQ(media.pauses, (std::vector<double>{1.5, 20.5}));
    harness.runFor(0.19);
    EXPECT_TRUE(player.volumes.empty());
    harness.runFor(0.01);
    ASSERT_EQ(player.volumes.size(), 1U);
    EXPECT_FLOAT_EQ(player.volumes[0], 0.5F / 15);
    // At 3 s, give or take the clock's rounding over fifteen steps.
    harness.runFor(2.8 + 1e-3);
    ASSERT_EQ(player.volumes.size(), 15U);
    EXPECT_FLOAT_EQ(player.volumes.back(), 0.5F);
    harness.runFor(10);
    EXPECT_EQ(player.volumes.size(), 15U);

    // A preview keeps the volume but pauses no media; an unknown tone falls back to Glass; a
    // silent sound does nothing at all, not even stop the playing one.
    model.playSound(ReminderSound::tone("Nonexistent"), true);
    EXPECT_EQ(player.plays.back(), (FakeSoundPlayer::Play{"Glass", 0.5F}));
    EXPECT_EQ(media.pauses.size(), 2U);
    const int stops = player.stops;
    model.playSound(ReminderSound::silent(), false);
    EXPECT_EQ(player.stops, stops);

    // Headphones only: an alert on speakers stays silent, a preview plays.
    settings.reminders.setSoundOnlyInHeadphones(true);
    model.setSettings(settings);
    harness.audioOutput.state = AudioOutput::State{.isHeadphones = false, .isMuted = false, .volume = 0.7F};
    const std::size_t plays = player.plays.size();
    model.playSound(ReminderSound::tone("Ping"), false);
    EXPECT_EQ(player.plays.size(), plays);
    model.playSound(ReminderSound::tone("Ping"), true);
    EXPECT_EQ(player.plays.size(), plays + 1);
    harness.audioOutput.state->isHeadphones = true;
    model.playSound(ReminderSound::tone("Pop"), false);
    EXPECT_EQ(player.plays.back().tone, "Pop");

    // A new long tone during a fade starts its own from silence; a stop ends the fade with it.
    model.playSound(ReminderSound::tone("Hero"), true);
    harness.runFor(0.4 + 1e-3);
    player.volumes.clear();
    model.playSound(ReminderSound::tone("Hero"), true);
    harness.runFor(0.2 + 1e-3);
    EXPECT_EQ(player.volumes, std::vector<float>{0.5F / 15}) << "the first fade went on";
    model.stopAlert();
    harness.runFor(5);
    EXPECT_EQ(player.volumes.size(), 1U);
}

namespace {

// The prayer-time alerts the settings plan after `after` and through `through`, in time order.
std::vector<std::string> alertsBetween(const AppSettings& settings, Date after, Date through)
{
    const PrayerClock clock = clockFor(settings);
    std::map<Date, std::string> alerts;
    for (Date at = after - 86'400; at < through + 86'400; at = at + 43'200) {
        const DaySchedule day = clock.status(at)->today;
        for (const PrayerName prayer : prayers) {
            if (day.time(prayer) > after && !(day.time(prayer) > through)) {
                alerts.emplace(day.time(prayer), alertOf(day, prayer));
            }
        }
    }
    std::vector<std::string> result;
    for (auto& entry : alerts) {
        result.push_back(std::move(entry.second));
    }
    return result;
}

} // namespace

TEST(ReminderEngineTest, AChangeOfPlaceOrMethodFiresEveryAlertOfTheNewSettings)
{
    const Location newYork("New York", 40.7128, -74.0060, "America/New_York", "US");
    const Location tokyo("Tokyo", 35.6762, 139.6503, "Asia/Tokyo", "JP");
    const Location losAngeles("Los Angeles", 34.0522, -118.2437, "America/Los_Angeles", "US");
    struct Case {
        const char* what;
        Location before;
        Date start;
        Date change;
        std::function<void(AppSettings&)> apply;
        Date end;
    };
    const Case cases[] = {
        {"London, then New York at 19:00 UTC", london(), utc(2026, 5, 4, 12), utc(2026, 5, 4, 19),
            [&](AppSettings& s) { s.location = newYork; }, utc(2026, 5, 5, 4)},
        {"Tokyo, then Los Angeles at 12:00 UTC", tokyo, utc(2026, 5, 4, 0), utc(2026, 5, 4, 12),
            [&](AppSettings& s) { s.location = losAngeles; }, utc(2026, 5, 5, 7)},
        {"London, then the later Asr of the Hanafi school half an hour after the first", london(),
            utc(2026, 5, 4, 12), scheduleOn(settingsAt(london()), utc(2026, 5, 4, 12)).asr + 1800,
            [](AppSettings& s) { s.prayer.asrMethod = AsrMethod::hanafi; }, utc(2026, 5, 4, 23, 59)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        AppSettings settings = alertsAndNotes();
        settings.location = test.before;
        settings.reminders.setPreReminderMinutes(0);
        ModelHarness harness(test.start);
        AppModel& model = startModel(harness, settings);
        ModelRecorder recorder(model);
        harness.runUntil(test.change);
        std::vector<std::string> before;
        std::ranges::copy_if(recorder.states, std::back_inserter(before),
            [](const std::string& state) { return state.starts_with("alert "); });

        AppSettings changed = model.settings();
        test.apply(changed);
        model.setSettings(changed);
        recorder.states.clear();
        harness.runUntil(test.end);
        std::vector<std::string> after;
        std::ranges::copy_if(recorder.states, std::back_inserter(after),
            [](const std::string& state) { return state.starts_with("alert "); });

        const std::vector<std::string> expected = alertsBetween(changed, test.change, test.end);
        EXPECT_EQ(after, expected);
        // The case is worth its name only when an alert to come shares an id with one that fired.
        EXPECT_TRUE(std::ranges::any_of(
            expected, [&](const std::string& alert) { return std::ranges::find(before, alert) != before.end(); }));
    }
}
