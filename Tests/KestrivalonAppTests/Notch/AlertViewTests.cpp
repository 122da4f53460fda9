/*
 * Checks the cards the notch shows for alerts and short notes: their texts, their geometry and
 * what their buttons do. The earlier tests call AlertView's static functions with reminders and
 * contexts made by hand; the later ones put cards on a running AppModel, click or change settings,
 * and read the card, the model, its signals and the fake sound player. Many texts depend on the
 * distance between now and the reminder's prayer time, so the tests choose that distance to the
 * second. The fixture sets English first, because the expected texts are literals.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <QSignalSpy>
#include <QTest>

#include "Localization/DisplayTexts.h"
#include "Localization/Localization.h"
#include "Notch/AlertView.h"
#include "Notch/FridayView.h"
#include "Notch/NotchButton.h"
#include "PrayerFixtures.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelScenario.h"

using namespace kestrivalon;
using fixtures::utc;

namespace {

// The fixed moment that the reminders and contexts made by hand are offset from.
const Date prayerTime = utc(2026, 3, 4, 15, 24);

// The reminder is due 600 s before the prayer's time, so a context at prayerTime - 600 stands
// exactly at the moment a note appears. The day goes only into the ID and the day field and moves
// neither moment, which the weekday test relies on.
Reminder alertFor(ReminderKind kind, PrayerName prayer, LocalDay day = LocalDay(2026, 3, 4))
{
    return {Reminder::makeID(day, prayer, kind), kind, prayer, prayerTime - 600, prayerTime, day};
}

// timeText ignores its argument and gives "15:24" for any date, so the expected strings do not
// depend on how times are formatted.
AlertView::Context contextAt(Date now, bool ramadan = false, bool discreet = false)
{
    return {
        .now = now,
        .discreetNames = discreet,
        .hasRamadan = ramadan,
        .snoozeMinutes = 10,
        .timeZone = TimeZone::utc(),
        .timeText = [](Date) { return QStringLiteral("15:24"); },
    };
}

// Members are initialised before the constructor's body runs, so English is already in force when
// install() is called, although scope is declared below the constructor.
class AlertViewTest : public testing::Test {
protected:
    AlertViewTest() { Localization::install(); }

    LocalizationScope scope{storedLanguage("en")};
};


TEST_F(AlertViewTest, AlertDetailTellsALateStartFromTwoMinutesAndIftarAlways)
{
    struct Case {
        PrayerName prayer;
        // Seconds after the prayer's time. 119 still gives the bare time and 120 is the first to
        // give "2m". Iftar wins over lateness: Maghrib in Ramadan reads "Iftar" even 25 minutes
        // late.
        double late;
        bool ramadan;
        const char* detail;
    };
    const std::vector<Case> cases{
        {PrayerName::asr, 0, false, "15:24"},
        {PrayerName::asr, 119, false, "15:24"},
        {PrayerName::asr, 120, false, "Started 2m ago · 15:24"},
        {PrayerName::asr, 25 * 60, false, "Started 25m ago · 15:24"},
        {PrayerName::maghrib, 25 * 60, true, "Iftar · 15:24"},
        {PrayerName::maghrib, 0, false, "15:24"},
        // Only Maghrib is the iftar alert.
        {PrayerName::isha, 0, true, "15:24"},
    };
    for (const Case& test : cases) {
        const Reminder alert = alertFor(ReminderKind::prayerTime, test.prayer);
        const auto context = contextAt(prayerTime + test.late, test.ramadan);
        EXPECT_EQ(AlertView::alertDetail(alert, context), QString::fromUtf8(test.detail))
            << rawValue(test.prayer) << " " << test.late;
        // Holds the predicate to the same rows as the text: it needs both Maghrib and Ramadan, and
        // lateness plays no part.
        EXPECT_EQ(AlertView::isIftar(alert, context), test.prayer == PrayerName::maghrib && test.ramadan);
    }
    EXPECT_EQ(AlertView::alertTitle(alertFor(ReminderKind::prayerTime, PrayerName::asr), contextAt(prayerTime)),
        QStringLiteral("It's time for Asr"));
    // The expected name comes from discreetName(), so this pins that the title uses it, not which
    // word it gives.
    EXPECT_EQ(AlertView::alertTitle(alertFor(ReminderKind::prayerTime, PrayerName::asr),
                  contextAt(prayerTime, false, true)),
        QStringLiteral("It's time for %1").arg(discreetName(PrayerName::asr)));
}

TEST_F(AlertViewTest, NoteTextsByKind)
{
    // For the adhkar kind the prayer selects the occasion: Fajr the morning, Asr the evening and
    // Isha the last ten nights. Dhuhr has no occasion of its own and shows the general text.
    struct Case {
        ReminderKind kind;
        PrayerName prayer;
        const char* title;
        const char* detail;
    };
    // Ten minutes before the reminder's moment.
    const std::vector<Case> cases{
        {ReminderKind::preReminder, PrayerName::fajr, "Fajr in 10 minutes", "at 15:24"},
        {ReminderKind::iqamah, PrayerName::dhuhr, "Dhuhr iqamah in 10 minutes", "at 15:24"},
        {ReminderKind::suhoor, PrayerName::fajr, "Suhoor ends in 10 minutes", "at 15:24"},
        {ReminderKind::endOfTime, PrayerName::asr, "Asr time ends in 10 minutes", "ends at 15:24"},
        {ReminderKind::adhkar, PrayerName::fajr, "Time for the morning adhkar", "Open adhkar"},
        {ReminderKind::adhkar, PrayerName::asr, "Time for the evening adhkar", "Open adhkar"},
        {ReminderKind::adhkar, PrayerName::isha, "The last ten nights of Ramadan", "Open adhkar"},
        {ReminderKind::adhkar, PrayerName::dhuhr, "Time for the adhkar", "Open adhkar"},
    };
    for (const Case& test : cases) {
        const Reminder note = alertFor(test.kind, test.prayer);
        const auto context = contextAt(prayerTime - 600);
        EXPECT_EQ(AlertView::shortTitle(note, context), QString::fromUtf8(test.title));
        EXPECT_EQ(AlertView::shortDetail(note, context), QString::fromUtf8(test.detail));
    }
    // Once the moment has passed the countdown says so.
    EXPECT_EQ(AlertView::shortTitle(alertFor(ReminderKind::preReminder, PrayerName::fajr), contextAt(prayerTime + 5)),
        QStringLiteral("Fajr in now"));
    EXPECT_EQ(AlertView::shortTitle(alertFor(ReminderKind::preReminder, PrayerName::fajr),
                  contextAt(prayerTime - 600, false, true)),
        QStringLiteral("%1 in 10 minutes").arg(discreetName(PrayerName::fajr)));
    // Both reminders are for Isha, so the differing symbols show that the kind is looked at as
    // well as the prayer.
    EXPECT_EQ(AlertView::symbolName(alertFor(ReminderKind::adhkar, PrayerName::isha)), QStringLiteral("book.closed"));
    EXPECT_EQ(AlertView::symbolName(alertFor(ReminderKind::preReminder, PrayerName::isha)),
        QStringLiteral("moon.stars"));
    EXPECT_EQ(AlertView::snoozeLabel(10), QStringLiteral("Later · 10 min"));
}

TEST_F(AlertViewTest, SunnahFastNamesTheWeekdayOfTheNextDayInTheLocationsZone)
{
    // 1 March 2026 is a Sunday, 4 March a Wednesday, 5 March a Thursday.
    const auto context = contextAt(prayerTime);
    // The context stays at 4 March for both titles, so "Monday" for the reminder of 1 March can
    // only come from the reminder's own day plus one, not from now.
    EXPECT_EQ(AlertView::shortTitle(alertFor(ReminderKind::sunnahFast, PrayerName::maghrib, LocalDay(2026, 3, 1)),
                  context),
        QStringLiteral("Tomorrow is Monday, a sunnah fast"));
    EXPECT_EQ(AlertView::shortTitle(alertFor(ReminderKind::sunnahFast, PrayerName::maghrib, LocalDay(2026, 3, 4)),
                  context),
        QStringLiteral("Tomorrow is Thursday, a sunnah fast"));
    EXPECT_EQ(AlertView::shortDetail(alertFor(ReminderKind::sunnahFast, PrayerName::maghrib), context),
        QStringLiteral("Make your niyyah and get up for suhoor"));
}

TEST_F(AlertViewTest, LayoutKeepsEverythingInsideTheCardAndMirrorsRightToLeft)
{
    const QSizeF alert(372, 118);
    const AlertView::Layout ltr = AlertView::layout(alert, false, true, 60, Qt::LeftToRight);
    // Differs from the layout above in direction alone, so each comparison below is a pure mirror
    // check.
    const AlertView::Layout rtl = AlertView::layout(alert, false, true, 60, Qt::RightToLeft);
    const QRectF card(QPointF(0, 0), alert);
    // QRectF::contains() is also false for a rectangle without width or height, so an element that
    // was given no room fails here too.
    for (const QRectF& rect : {ltr.icon, ltr.title, ltr.detail, ltr.link, ltr.snoozeButton, ltr.stopButton}) {
        EXPECT_TRUE(card.contains(rect)) << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    }
    EXPECT_EQ(ltr.icon.left(), AlertView::horizontalPadding);
    EXPECT_EQ(ltr.icon.size(), QSizeF(40, 40));
    EXPECT_EQ(ltr.snoozeButton.width(), ltr.stopButton.width());
    EXPECT_LT(ltr.snoozeButton.right(), ltr.stopButton.left());
    EXPECT_GE(ltr.snoozeButton.top(), ltr.icon.bottom());
    // QRectF's right() is exactly x + width, without the one-pixel offset of QRect, so the
    // mirrored edge can be compared for equality.
    EXPECT_EQ(rtl.icon.right(), alert.width() - AlertView::horizontalPadding);
    EXPECT_GT(rtl.snoozeButton.left(), rtl.stopButton.right());
    EXPECT_LT(rtl.link.right(), rtl.detail.left());

    const QSizeF note(372, 70);
    // With the first flag true this is the single row of a note: a smaller icon, and a null
    // rectangle for the snooze button it does not have.
    const AlertView::Layout row = AlertView::layout(note, true, false, 0, Qt::LeftToRight);
    EXPECT_EQ(row.icon.size(), QSizeF(34, 34));
    EXPECT_TRUE(row.snoozeButton.isNull());
    EXPECT_TRUE(QRectF(QPointF(0, 0), note).contains(row.detail));
}

TEST_F(AlertViewTest, LaterSnoozesForTheSetMinutesAndStopEndsTheAlertAndItsSound)
{
    AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
    // Unlike the 10 of contextAt(), so the label and the delay checked below must both come from
    // these settings.
    settings.reminders.setSnoozeMinutes(7);
    const AlertingModel alerting(settings, utc(2026, 5, 4, 12), PrayerName::dhuhr);
    AppModel& model = alerting.model();
    FakeSoundPlayer& sound = alerting.harness->soundPlayer;
    ASSERT_EQ(model.notchState().kind(), NotchState::Case::alert);
    ASSERT_TRUE(sound.playing);

    {
        // The inner scope destroys this card before the alert returns; a new one is made for the
        // second showing.
        AlertView alert(model, alerting.alert(), false);
        alert.resize(372, 118);
        ASSERT_NE(alert.snoozeButton(), nullptr);
        EXPECT_EQ(alert.snoozeButton()->text(), QStringLiteral("Later · 7 min"));
        EXPECT_EQ(alert.iftarLink(), nullptr);
        // Tests the Tab bit alone: the button must not be reached by Tab, while other focus
        // policies would pass.
        EXPECT_FALSE(alert.stopButton()->focusPolicy() & Qt::TabFocus);
        alert.snoozeButton()->click();
    }
    EXPECT_EQ(model.notchState(), NotchState::collapsed());
    EXPECT_FALSE(sound.playing);
    // 7 * 60 - 1 is 419 s; the single second run afterwards reaches 420, so both sides of the
    // boundary are tried.
    alerting.harness->runFor(7 * 60 - 1);
    EXPECT_EQ(model.notchState(), NotchState::collapsed()) << "not back a second early";
    alerting.harness->runFor(1);
    ASSERT_EQ(model.notchState().kind(), NotchState::Case::alert) << "back after the set minutes";
    EXPECT_TRUE(sound.playing);

    AlertView again(model, alerting.alert(), false);
    again.stopButton()->click();
    EXPECT_EQ(model.notchState(), NotchState::collapsed());
    EXPECT_FALSE(sound.playing);
    // 15 minutes is more than twice the snooze of 7, so a snooze left over from the first showing
    // would have fired by now.
    alerting.harness->runFor(15 * 60);
    EXPECT_EQ(model.notchState(), NotchState::collapsed()) << "a stopped alert does not come back";

    // The reminder is made by hand and need not be what the notch is showing. The last argument
    // makes the card a note, which has neither button nor link.
    AlertView note(model, alertFor(ReminderKind::preReminder, PrayerName::asr), true);
    EXPECT_EQ(note.snoozeButton(), nullptr);
    EXPECT_EQ(note.iftarLink(), nullptr);
}

TEST_F(AlertViewTest, IftarDuaStopsTheAlertAndItsSoundAndOpensTheAdhkar)
{
    // 4 March 2026 falls in Ramadan; the model counts toward iftar in London.
    const AlertingModel alerting(
        modelFixtures::settingsAt(modelFixtures::london()), utc(2026, 3, 4, 12), PrayerName::maghrib);
    AppModel& model = alerting.model();
    ASSERT_TRUE(model.ramadan());
    ASSERT_EQ(model.notchState().kind(), NotchState::Case::alert);
    ASSERT_TRUE(alerting.harness->soundPlayer.playing);
    QSignalSpy sections(&model, &AppModel::requestedSectionChanged);
    QSignalSpy opens(&model, &AppModel::openAppRequested);

    AlertView iftar(model, alerting.alert(), false);
    iftar.resize(372, 118);
    ASSERT_TRUE(iftar.showsIftarLink());
    EXPECT_TRUE(iftar.detail().startsWith(QStringLiteral("Iftar · ")));
    iftar.iftarLink()->click();
    EXPECT_EQ(model.notchState(), NotchState::collapsed());
    EXPECT_FALSE(alerting.harness->soundPlayer.playing);
    EXPECT_EQ(model.requestedSection(), AppSection::adhkar);
    EXPECT_EQ(sections.count(), 1);
    EXPECT_EQ(opens.count(), 1);

    // Already asked for: the section is not written again.
    iftar.iftarLink()->click();
    EXPECT_EQ(sections.count(), 1);
    EXPECT_EQ(opens.count(), 2);

    // The model still observes Ramadan, so it is the prayer alone that withholds the link.
    AlertView asr(model, alertFor(ReminderKind::prayerTime, PrayerName::asr), false);
    EXPECT_FALSE(asr.showsIftarLink());
}

TEST_F(AlertViewTest, FollowsTheModelWhileItShows)
{
    AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
    const AlertingModel alerting(settings, utc(2026, 5, 4, 12), PrayerName::maghrib);
    AppModel& model = alerting.model();
    ASSERT_EQ(model.notchState().kind(), NotchState::Case::alert);
    ASSERT_FALSE(model.ramadan());
    // Taken from the model, so the comparisons below hold whatever time format it uses.
    const QString time = model.timeText(alerting.at);
    AlertView card(model, alerting.alert(), false);
    card.resize(372, 118);
    EXPECT_EQ(card.title(), QStringLiteral("It's time for Maghrib"));
    EXPECT_EQ(card.detail(), time);
    EXPECT_EQ(card.iftarLink(), nullptr);

    settings.discreetNames = true;
    settings.reminders.setSnoozeMinutes(5);
    // The card is not rebuilt, and no events are processed before the checks, so it has to take
    // over the new name and snooze minutes within this call.
    model.setSettings(settings);
    EXPECT_EQ(card.title(), QStringLiteral("It's time for %1").arg(discreetName(PrayerName::maghrib)));
    EXPECT_EQ(card.accessibleName(), card.title());
    EXPECT_EQ(card.snoozeButton()->text(), QStringLiteral("Later · 5 min"));

    // Ramadan observed from now on: the iftar line and its link; and gone again.
    settings.ramadan.setMode(RamadanSettings::Mode::on);
    model.setSettings(settings);
    ASSERT_TRUE(model.ramadan());
    EXPECT_TRUE(card.detail().startsWith(QStringLiteral("Iftar · "))) << card.detail().toStdString();
    // An ASSERT, since the next line dereferences the link. Ask for the link again after each
    // change: iftarLink() returns null once the iftar line is gone.
    ASSERT_NE(card.iftarLink(), nullptr);
    // The card itself is never shown, so isVisible() would be false; isVisibleTo() asks whether
    // the link would show along with the card.
    EXPECT_TRUE(card.iftarLink()->isVisibleTo(&card));
    settings.ramadan.setMode(RamadanSettings::Mode::off);
    model.setSettings(settings);
    EXPECT_EQ(card.iftarLink(), nullptr);
    EXPECT_EQ(card.detail(), time);

    // Two minutes on, the same card says that the prayer's time began earlier. The model's instant
    // is then its minute tick's, 120.05 s after the prayer's time, and a part of a minute counts
    // as a whole one.
    alerting.harness->runFor(120);
    // 120.05 / 60 is just over 2 and counts as 3, while exactly 120 s gives "2m" in the table of
    // alert details above.
    ASSERT_NEAR(model.now().timeIntervalSince(alerting.at), 120 + AppModel::minuteTickDelay, 1e-6);
    EXPECT_TRUE(card.detail().startsWith(QStringLiteral("Started 3m ago · "))) << card.detail().toStdString();
    EXPECT_EQ(card.accessibleDescription(), card.detail());
}

TEST_F(AlertViewTest, CardsCountFromTheClockWhenDrawnNotFromTheLastMinuteTick)
{
    // Forty seconds after the model's minute tick, the moment a snoozed reminder may come back:
    // every text is measured from then. Each reminder's moment is chosen so that the tick's
    // instant would give another text.
    ModelHarness harness(utc(2026, 5, 4, 14, 0));
    AppModel& model = startModel(harness, modelFixtures::settingsAt(modelFixtures::london()));
    // The last tick came at 14:05:00.05, so model.now() lags 39.95 s behind the clock.
    harness.runUntil(utc(2026, 5, 4, 14, 5, 40));
    const Date drawn = harness.clock.now();
    ASSERT_NEAR(drawn.timeIntervalSince(model.now()), 40 - AppModel::minuteTickDelay, 1e-6);
    const LocalDay day(2026, 5, 4);
    // fromNow is in seconds, negative for a moment already past. At -140 the clock gives 2.33
    // minutes, shown as 3m; the tick's instant would give only 100.05 s, below the 120 s at which
    // lateness is shown.
    const auto reminder = [&](ReminderKind kind, PrayerName prayer, double fromNow) {
        return Reminder{Reminder::makeID(day, prayer, kind), kind, prayer, drawn - 600, drawn + fromNow, day};
    };
    const Reminder late = reminder(ReminderKind::prayerTime, PrayerName::asr, -140);
    const Reminder soon = reminder(ReminderKind::preReminder, PrayerName::asr, 50);
    const Reminder jumuah = reminder(ReminderKind::friday, PrayerName::dhuhr, 30);
    // Nothing moves the clock after drawn was read, so the three cards measure from that same
    // instant.
    const AlertView alert(model, late, false);
    const AlertView note(model, soon, true);
    const FridayView friday(model, jumuah);
    struct Case {
        const char* what;
        QString shown;
        QString expected;
    };
    const Case cases[] = {
        // 100 s after the tick: only the time.
        {"an alert 140 s late", alert.detail(),
            QStringLiteral("Started 3m ago · ") + model.timeText(late.prayerDate)},
        // 90 s from the tick: "2 minutes".
        {"a note 50 s ahead", note.title(), QStringLiteral("Asr in less than a minute")},
        // 70 s from the tick: " · in 2m".
        {"the Friday prayer 30 s ahead", friday.liveLine(),
            QStringLiteral("Jumu'ah at ") + model.timeText(jumuah.prayerDate)},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.shown, test.expected) << test.what;
    }
}

} // namespace
