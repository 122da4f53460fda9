#include <gtest/gtest.h>

#include <QLocale>

#include "TestSupport/FakeTranslator.h"
#include "TestSupport/ModelScenario.h"
#include "TestSupport/QtPrinters.h"
#include "CorePrinters.h"
#include "PrayerFixtures.h"

using namespace kestrivalon;
using fixtures::utc;
using namespace modelFixtures;

namespace {

// London without any reminder, so that only the question takes the notch.
AppSettings withoutReminders()
{
    AppSettings settings = settingsAt(london());
    settings.reminders.setAlertAtPrayerTime(false);
    settings.reminders.setPreReminderMinutes(0);
    settings.reminders.setAdhkarReminders(false);
    settings.reminders.setEndOfTimeMinutes(0);
    return settings;
}

std::string question(const DaySchedule& day, PrayerName prayer)
{
    return "question " + std::string(rawValue(prayer)) + " " + day.day.description();
}

} // namespace

TEST(PrayerQuestionTest, AsksOnceAboutTheEndedPrayerAndMarksPrayersThatEndedUnanswered)
{
    const AppSettings settings = withoutReminders();
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    // The first launch ever: no tracker check stored yet.
    ModelHarness harness(day.dhuhr - 300);
    AppModel& model = startModel(harness, settings);
    ModelRecorder recorder(model);
    EXPECT_FALSE(model.prayerLog().answer(PrayerName::fajr, day.day)) << "nothing is marked before a first check";
    EXPECT_TRUE(harness.defaults.object(AppModel::trackerEndCheckKey));

    runScenario(harness, recorder,
        {
            {"Dhuhr begins: Fajr, never answered, is asked", [&] { harness.runUntil(day.dhuhr + 60); },
                {question(day, PrayerName::fajr)}},
            {"left unanswered it goes after 900 s, and is not asked again", [&] { harness.runFor(900 + 3600); },
                {"collapsed"}},
            {"Asr begins: Dhuhr ended unanswered, is marked and asked", [&] { harness.runUntil(day.asr + 60); },
                {question(day, PrayerName::dhuhr)}},
        });
    EXPECT_FALSE(model.prayerLog().answer(PrayerName::fajr, day.day)) << "Fajr ended before the first check";
    EXPECT_EQ(model.prayerLog().answer(PrayerName::dhuhr, day.day), PrayerAnswer::notPrayed);

    // A prayed answer replaces the automatic mark and turns into the tasbih offer for 12 s.
    model.answerQuestion(PrayerAnswer::prayed);
    EXPECT_EQ(model.prayerLog().answer(PrayerName::dhuhr, day.day), PrayerAnswer::prayed);
    EXPECT_TRUE(model.questionOffersTasbih());
    EXPECT_EQ(harness.haptics.performed, std::vector{HapticFeedback::Pattern::generic});
    model.answerQuestion(PrayerAnswer::notPrayed);
    EXPECT_EQ(model.prayerLog().answer(PrayerName::dhuhr, day.day), PrayerAnswer::prayed) << "the offer takes no answer";
    recorder.states.clear();
    harness.runFor(12);
    EXPECT_EQ(recorder.states, std::vector<std::string>{"collapsed"});
    EXPECT_FALSE(model.questionOffersTasbih());

    // The stored check carries over a restart: what ended meanwhile is marked, at most a day back.
    harness.model.reset();
    const DaySchedule later = scheduleOn(settings, utc(2026, 5, 7, 12));
    const DaySchedule dayBefore = scheduleOn(settings, utc(2026, 5, 6, 12));
    harness.clock.current = later.isha + 60;
    AppModel& restarted = startModel(harness, settings);
    EXPECT_EQ(restarted.prayerLog().answer(PrayerName::maghrib, later.day), PrayerAnswer::notPrayed);
    EXPECT_EQ(restarted.prayerLog().answer(PrayerName::isha, dayBefore.day), PrayerAnswer::notPrayed);
    EXPECT_FALSE(restarted.prayerLog().answer(PrayerName::asr, dayBefore.day)) << "more than 24 hours back";
    EXPECT_FALSE(restarted.prayerLog().answer(PrayerName::asr, day.day));
}

TEST(PrayerQuestionTest, TheTrackerCheckIsStoredWhenAPrayerEndedSoAnIdleHourWritesNothing)
{
    const AppSettings settings = withoutReminders();
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    ModelHarness harness(day.dhuhr + 60);
    harness.defaults.set(Json(day.dhuhr.timeIntervalSinceReferenceDate()), AppModel::trackerEndCheckKey);
    startModel(harness, settings);
    const int writes = harness.defaults.writes;
    harness.runFor(3600);
    EXPECT_EQ(harness.defaults.writes, writes) << "no prayer ended in the hour";

    // Dhuhr's end (Asr's beginning) is past the stored check: marked, and the check moves past it.
    harness.runUntil(day.asr + 120);
    EXPECT_EQ(harness.model->prayerLog().answer(PrayerName::dhuhr, day.day), PrayerAnswer::notPrayed);
    const auto stored = harness.defaults.object(AppModel::trackerEndCheckKey);
    ASSERT_TRUE(stored);
    EXPECT_GE(std::get<Json>(*stored).get<double>(), day.asr.timeIntervalSinceReferenceDate());
}

TEST(PrayerQuestionTest, AfterGoingToPrayTheQuestionWaitsForTheUserToBeBack)
{
    const AppSettings settings = withoutReminders();
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    ModelHarness harness(day.asr + 60);
    AppModel& model = startModel(harness, settings);
    ModelRecorder recorder(model);

    runScenario(harness, recorder,
        {
            {"the pause screen's going action", [&] { model.goingToPray(prayerTimeReminder(day, PrayerName::asr)); }, {}},
            {"600 s later the user has been away five minutes",
                [&] {
                    harness.idleTimeProbe.seconds = 300;
                    harness.runFor(600);
                },
                {}},
            {"still away a minute later", [&] { harness.runFor(60); }, {}},
            {"back: the next try asks, as an early question",
                [&] {
                    harness.idleTimeProbe.seconds = 2;
                    harness.runFor(60);
                },
                {question(day, PrayerName::asr)}},
            {"an early question records nothing but prayed", [&] { model.answerQuestion(PrayerAnswer::notPrayed); },
                {"collapsed"}},
            {"praying late instead", [&] { model.prayingLate(day.event(PrayerName::asr)); }, {}},
            {"asked again 600 s later", [&] { harness.runFor(600); }, {question(day, PrayerName::asr)}},
            {"a prayed answer to a late question", [&] { model.answerQuestion(PrayerAnswer::prayed); }, {}},
        });
    EXPECT_EQ(model.prayerLog().answer(PrayerName::asr, day.day), PrayerAnswer::late);
    EXPECT_TRUE(model.questionIsEarly());
    EXPECT_TRUE(model.questionIsLate());

    // Going to pray at Maghrib, then Isha begins before the 600 s: the timer drops it.
    harness.runUntil(day.isha - 300);
    recorder.states.clear();
model.goingToPray(prayerTimeReminder(day, PrayerName::maghrib));
    harness.runFor(600);
    EXPECT_EQ(recorder.states, std::vector<std::string>{question(day, PrayerName::maghrib)})
        << "only the regular question, as Isha begins";
    EXPECT_FALSE(model.questionIsEarly());
}

TEST(PrayerQuestionTest, MarksFromTheWindowsAndThePauseScreen)
{
    AppSettings settings = withoutReminders();
    settings.prayersToMakeUp = 2;
    const DaySchedule day = scheduleOn(settings, utc(2026, 5, 4, 12));
    ModelHarness harness(day.asr + 60);
    AppModel& model = startModel(harness, settings);

    // Making a prayer up lowers the count once; clearing or changing the mark never raises it.
    model.setMark(PrayerAnswer::madeUp, PrayerName::fajr, day.day);
    model.setMark(PrayerAnswer::madeUp, PrayerName::fajr, day.day);
    EXPECT_EQ(model.settings().prayersToMakeUp, 1);
    model.setMark(std::nullopt, PrayerName::fajr, day.day);
    EXPECT_FALSE(model.prayerLog().answer(PrayerName::fajr, day.day));
    model.setMark(PrayerAnswer::madeUp, PrayerName::fajr, day.day);
    model.setMark(PrayerAnswer::madeUp, PrayerName::dhuhr, day.day);
    model.setMark(PrayerAnswer::madeUp, PrayerName::isha, day.day);
    EXPECT_EQ(model.settings().prayersToMakeUp, 0);
    EXPECT_EQ(harness.store.load().prayersToMakeUp, 0);

    // The pause screen's prayed action records the event it shows, even for a note.
    const Reminder endOfAsr{
        .id = reminderID(day.day, PrayerName::asr, ReminderKind::endOfTime),
        .kind = ReminderKind::endOfTime,
        .prayer = PrayerName::asr,
        .fireDate = day.maghrib - 600,
        .prayerDate = day.maghrib,
        .day = day.day,
    };
    model.markPrayed(endOfAsr, std::nullopt);
    EXPECT_EQ(model.prayerLog().answer(PrayerName::asr, day.day), PrayerAnswer::prayed);
    EXPECT_EQ(harness.store.loadPrayerLog(), model.prayerLog());
}

TEST(PrayerQuestionTest, AfterMidnightThePrayerDayShownIsNamed)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const AppSettings settings = withoutReminders();
    // 00:30 in London on Tuesday 5 May, before Fajr: Monday's prayers are still shown.
    ModelHarness harness(utc(2026, 5, 4, 23, 30));
    AppModel& model = startModel(harness, settings);
    EXPECT_EQ(model.pastPrayerDayTitle(), QStringLiteral("Monday's prayers"));
    {
        // A language that writes weekdays in lower case keeps it inside the title.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        FakeTranslator french({{"%1's prayers", QStringLiteral("prières du %1")}});
        french.install();
        EXPECT_EQ(model.pastPrayerDayTitle(), QStringLiteral("Prières du lundi"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    harness.runUntil(utc(2026, 5, 5, 12));
    EXPECT_FALSE(model.pastPrayerDayTitle());
    QLocale::setDefault(previous);
}

// A place that names no zone has the system zone's days. Moved from UTC+14 to UTC-12, the
// system's day of a prayer a day later has the same date as before: the mark and the alert
// of the first Dhuhr must not pass to the second.
TEST(PrayerQuestionTest, AMarkStaysWithItsPrayerWhenTheSystemZoneCrossesTheDateLine)
{
    AppSettings settings = withoutReminders();
    settings.location = Location("Greenwich", 51.48, 0.0, "");
    settings.reminders.setAlertAtPrayerTime(true);
    ModelHarness harness(utc(2026, 5, 4, 11, 50), *TimeZone::named("Pacific/Kiritimati"));
    AppModel& model = startModel(harness, settings);

    const auto dhuhrAlert = [&](Date around) {
        harness.runUntil(around + 120);
        const std::optional<Reminder> alert = model.notchState().reminder();
        EXPECT_TRUE(alert && alert->kind == ReminderKind::prayerTime && alert->prayer == PrayerName::dhuhr);
        EXPECT_EQ(model.status()->current, alert ? std::optional(alert->event()) : std::nullopt);
        return alert.value_or(Reminder{});
    };
    const Reminder first = dhuhrAlert(utc(2026, 5, 4, 11, 58));
    EXPECT_EQ(first.id, "2026-05-04.dhuhr.prayerTime") << "the date the sun gives it there";
    EXPECT_EQ(first.day, LocalDay(2026, 5, 4));
    model.markPrayed(first, std::nullopt);
    EXPECT_EQ(model.prayerLog().answer(first.event()), PrayerAnswer::prayed);

    harness.clock.zone = *TimeZone::named("Etc/GMT+12");
    Q_EMIT harness.events.timeZoneChanged();
    const Reminder second = dhuhrAlert(utc(2026, 5, 5, 11, 58));
    EXPECT_GT(second.prayerDate - first.prayerDate, 86'000.0);
    EXPECT_EQ(second.id, "2026-05-05.dhuhr.prayerTime");
    EXPECT_FALSE(model.prayerLog().answer(second.event())) << "the first Dhuhr's mark";
    EXPECT_EQ(model.prayerLog().answer(first.event()), PrayerAnswer::prayed);
}
