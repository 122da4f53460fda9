/*
 * Drives a running AppModel through changes of settings, place and calendar access and checks what
 * follows: saving, recomputed state, the waiting prayer question, the layout, the reminder timer
 * and the calendar overlap. The tests start the model on a harness whose clock and services they
 * control, make a change and then read the model, its signals or the harness. Order matters:
 * signal spies and the write count are taken after the start, so that only later changes are
 * counted.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "TestSupport/ModelScenario.h"
#include "TestSupport/QtPrinters.h"
#include "CorePrinters.h"
#include "PrayerFixtures.h"

using namespace kestrivalon;
using fixtures::utc;
using namespace modelFixtures;

namespace {

// The country code matters here: the test of a first place expects the calculation settings
// recommended for "PK".
Location karachi()
{
    return Location("Karachi", 24.8607, 67.0011, "Asia/Karachi", "PK");
}

} // namespace

TEST(SettingsApplicationTest, TheHijriOffsetIsClampedAndAnEqualValueChangesNothing)
{
    AppSettings settings = settingsAt(london());
    settings.hijriDayOffset = -2;
    ModelHarness harness(utc(2026, 5, 4, 14));
    AppModel& model = startModel(harness, settings);
    QSignalSpy changed(&model, &AppModel::settingsChanged);
    QSignalSpy recomputed(&model, &AppModel::nowChanged);
    const int writes = harness.defaults.writes;
    // Moves the clock so that a needless recomputation would find a new instant to report through
    // nowChanged.
    harness.clock.current = harness.clock.current + 30;

    // -7 is clamped to -2, the value already in force. The comparison has to see the clamped
    // value; comparing -7 with -2 would count as a change, save and emit.
    settings.hijriDayOffset = -7;
    model.setSettings(settings);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(recomputed.count(), 0) << "nothing is recomputed";
    EXPECT_EQ(harness.defaults.writes, writes) << "nothing is saved";

    // 5 becomes 2, a real change from -2. Reading the store as well shows that the clamped value
    // is what gets saved.
    settings.hijriDayOffset = 5;
    model.setSettings(settings);
    EXPECT_EQ(model.settings().hijriDayOffset, 2);
    EXPECT_EQ(harness.store.load().hijriDayOffset, 2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(recomputed.count(), 1);
}

TEST(SettingsApplicationTest, OnlyAChangeOfThePrayerInputsDropsAWaitingQuestion)
{
    struct Case {
        const char* what;
        std::function<void(AppSettings&)> change;
        bool questionKept;
    };
    // The two timetable rows set the same timetable and differ only in useMosqueTimetable: a
    // timetable that is not in use is no prayer input. The location counts as a whole, so even a
    // new name for the same coordinates drops the question.
    const Case cases[] = {
        {"a reminder's sound", [](AppSettings& settings) { settings.reminders.setSoundName("Ping"); }, true},
        {"the timetable, its switch off",
            [](AppSettings& settings) { settings.mosqueTimetable = MosqueTimetable("Mosque", {}, {}); }, true},
        {"the method",
            [](AppSettings& settings) { settings.prayer.method = CalculationMethodOption::ummAlQura; }, false},
        {"the location's name", [](AppSettings& settings) { settings.location->name = "Greater London"; }, false},
        {"the timetable switch",
            [](AppSettings& settings) {
                settings.mosqueTimetable = MosqueTimetable("Mosque", {}, {});
                settings.useMosqueTimetable = true;
            },
            false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        AppSettings settings = settingsAt(london());
        // These reminders are off so that none of them takes the notch from the open panel around
        // Asr.
        settings.reminders.setAlertAtPrayerTime(false);
        settings.reminders.setPreReminderMinutes(0);
        settings.reminders.setAdhkarReminders(false);
        // Computed from the settings the model will get, so that starting 120 s before Asr and
        // stopping 1 s after it crosses the model's own boundary.
        const DaySchedule day = clockFor(settings).status(utc(2026, 5, 4, 12))->today;
        ModelHarness harness(day.asr - 120);
        AppModel& model = startModel(harness, settings);
        // The expanded panel is open when Asr begins: the question about Dhuhr waits.
        model.handleClick();
        harness.runUntil(day.asr + 1);
        ASSERT_EQ(model.notchState(), NotchState::expanded());

        // Starts from the model's settings, so the row's change is the only difference.
        AppSettings changed = model.settings();
        testCase.change(changed);
        model.setSettings(changed);
        // Closes the panel; a question that was kept can show only now.
        model.handleClick();
        EXPECT_EQ(model.notchState().kind() == NotchState::Case::prayerQuestion, testCase.questionKept);
    }
}

TEST(SettingsApplicationTest, WhatAChangeReDerives)
{
    AppSettings settings = settingsAt(london());
    ModelHarness harness(utc(2026, 5, 4, 14));
    AppModel& model = startModel(harness, settings);
    QSignalSpy layouts(&model, &AppModel::layoutChangeRequested);
    // Shows that a reminder was scheduled while there was a place, so the missing fire date below
    // comes from removing it.
    ASSERT_TRUE(harness.reminderTimer().fireDate());

    // Removing the location folds an open panel; the layout follows the display choices only.
    model.handleClick();
    ASSERT_EQ(model.notchState(), NotchState::expanded());
    // Drops what the click itself requested, so the count below covers only the fold.
    layouts.clear();
    settings.location.reset();
    model.setSettings(settings);
    EXPECT_EQ(model.notchState(), NotchState::collapsed());
    EXPECT_FALSE(model.status());
    EXPECT_FALSE(harness.reminderTimer().fireDate()) << "no place, no reminders";
    ASSERT_EQ(layouts.count(), 1) << "the fold, animated";
    EXPECT_TRUE(layouts.front().front().toBool());

    layouts.clear();
    // Picks whichever style is not set, so this is a change whatever the default is.
    settings.earStyle = settings.earStyle == EarStyle::compact ? EarStyle::standard : EarStyle::compact;
    model.setSettings(settings);
    ASSERT_EQ(layouts.count(), 1);
    EXPECT_FALSE(layouts.front().front().toBool()) << "laid out again without animation";

    // The first place brings its country's calculation settings, keeping the minute adjustments;
    // a later place keeps the user's.
    settings.prayer.adjustments.dhuhr = 3;
    // The copy's location was reset above, so the model still has no place and Karachi counts as
    // the first one.
    model.setSettings(settings);
    model.setLocation(karachi());
    const PrayerSettings recommended = PrayerSettings::recommended("PK");
    EXPECT_EQ(model.settings().prayer.method, recommended.method);
    EXPECT_EQ(model.settings().prayer.asrMethod, recommended.asrMethod);
    EXPECT_EQ(model.settings().prayer.adjustments.dhuhr, 3);
    model.setLocation(london());
    EXPECT_EQ(model.settings().prayer.method, recommended.method);
    EXPECT_EQ(model.settings().location, london());
}

TEST(SettingsApplicationTest, CalendarWarningsFollowTheAccessAndShowTheFirstOverlap)
{
    AppSettings settings = settingsAt(london());
    const DaySchedule day = clockFor(settings).status(utc(2026, 5, 4, 12))->today;
    ModelHarness harness(day.asr - 3600);
    harness.calendarCheck.events = {BusyInterval{.start = day.asr - 600, .end = day.asr + 600, .title = std::nullopt}};
    AppModel& model = startModel(harness, settings);

    // Refused: the warnings stay off and nothing is shown.
    harness.calendarCheck.accessGranted = false;
    // Empty until the callback runs, so comparing it with false also fails when no answer came.
    std::optional<bool> answer;
    model.enableCalendarWarnings([&](bool granted) { answer = granted; });
    QCoreApplication::processEvents();
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(model.settings().calendarWarnings);
    EXPECT_FALSE(model.calendarOverlap());

    harness.calendarCheck.accessGranted = true;
    model.enableCalendarWarnings([&](bool granted) { answer = granted; });
    QCoreApplication::processEvents();
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(model.settings().calendarWarnings);
    EXPECT_TRUE(harness.calendarCheck.observing);
    ASSERT_TRUE(model.calendarOverlap());
    EXPECT_EQ(model.calendarOverlap()->prayer, day.event(PrayerName::asr));

    // The calendar changes: the overlap follows at once.
    harness.calendarCheck.changeEvents({});
    EXPECT_FALSE(model.calendarOverlap());
}
