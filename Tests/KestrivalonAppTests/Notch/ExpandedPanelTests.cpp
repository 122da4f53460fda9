/*
 * Checks the notch's expanded panel at two levels: the static note() and columns() as plain
 * functions of their inputs, then a live panel standing on a model from ModelHarness. In the live
 * tests the harness fixes the clock and recompute() brings the model to that instant before the
 * panel is built. Tab clicks are read back through the model's state and signals. The last test
 * covers PeekView, which holds either the peek card or the expanded panel.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "Notch/ExpandedPanel.h"
#include "Notch/NotchIconButton.h"
#include "Notch/PeekCard.h"
#include "PrayerFixtures.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"

using namespace kestrivalon;
using namespace kestrivalon::notchFixtures;

namespace {

// The order of this list is the column order the tests index by: 0 is Fajr, 1 Dhuhr, 2 Asr, 3
// Maghrib and 4 Isha.
std::vector<PrayerEvent> prayerDay()
{
    const DaySchedule today = schedule();
    std::vector<PrayerEvent> events;
    for (const PrayerName prayer :
        {PrayerName::fajr, PrayerName::dhuhr, PrayerName::asr, PrayerName::maghrib, PrayerName::isha}) {
        events.push_back(today.event(prayer));
    }
    return events;
}

} // namespace

TEST(ExpandedPanelTest, NoteIsTheWarningThenThePastDayThenTheHijriDate)
{
    using Kind = ExpandedPanel::Note::Kind;
    const QString warning = QStringLiteral("warning");
    const QString past = QStringLiteral("Thursday's prayers");
    const QString hijri = QStringLiteral("3 Dhu al-Qi'dah 1446 AH");
    EXPECT_EQ(ExpandedPanel::note(warning, past, hijri), (ExpandedPanel::Note{Kind::calendarWarning, warning}));
    EXPECT_EQ(ExpandedPanel::note(std::nullopt, past, hijri), (ExpandedPanel::Note{Kind::pastDay, past}));
    EXPECT_EQ(ExpandedPanel::note(std::nullopt, std::nullopt, hijri), (ExpandedPanel::Note{Kind::hijri, hijri}));
    EXPECT_EQ(ExpandedPanel::note(std::nullopt, std::nullopt, std::nullopt), std::nullopt);
}

TEST(ExpandedPanelTest, ColumnsHighlightTheRunningPrayerAndCheckTheMarkedOnes)
{
    PrayerLog log;
    const PrayerStatus running = statusAt(at(14));
    auto columns = ExpandedPanel::columns(prayerDay(), running, log);
    ASSERT_EQ(columns.size(), 5U);
    EXPECT_TRUE(columns[1].isCurrent);
    // Dhuhr is running, with 2 h 50 min left, which is 10200 seconds.
    EXPECT_EQ(columns[1].timeLeft, 2 * 3600 + 50 * 60);
    for (const std::size_t other : {0U, 2U, 3U, 4U}) {
        EXPECT_FALSE(columns[other].isCurrent);
        EXPECT_FALSE(columns[other].timeLeft);
    }

    // A marked current prayer keeps its highlight but shows its check instead of the time left.
    log.record(PrayerAnswer::late, running.current.value());
    log.record(PrayerAnswer::madeUp, prayerDay()[0]);
    // An excused prayer is in the log too but does not count as marked, so column 2 stays
    // unchecked below, while the late and the made-up ones get their check.
    log.record(PrayerAnswer::excused, prayerDay()[2]);
    columns = ExpandedPanel::columns(prayerDay(), running, log);
    EXPECT_TRUE(columns[1].isCurrent);
    EXPECT_TRUE(columns[1].isMarked);
    EXPECT_FALSE(columns[1].timeLeft);
    EXPECT_TRUE(columns[0].isMarked);
    EXPECT_FALSE(columns[2].isMarked);

    // Between sunrise and Dhuhr no column is current.
    for (const auto& column : ExpandedPanel::columns(prayerDay(), statusAt(at(9)), PrayerLog())) {
        EXPECT_FALSE(column.isCurrent);
        EXPECT_FALSE(column.timeLeft);
    }
}

TEST(ExpandedPanelTest, TabsNavigateAndTodayStaysPut)
{
    ModelHarness harness(fixtures::utc(2026, 5, 4, 12, 0));
    harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    AppModel& model = harness.make();
    model.recompute(harness.clock.current);
    // The spies must be connected before the first click, since a QSignalSpy records nothing
    // emitted earlier.
    QSignalSpy apps(&model, &AppModel::openAppRequested);
    QSignalSpy settingsWindows(&model, &AppModel::openSettingsRequested);
    ExpandedPanel panel(model);
    panel.resize(440, 142);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const auto& tabs = panel.tabs();
    ASSERT_EQ(tabs.size(), 5U);
    EXPECT_TRUE(tabs[0]->isSelected());
    tabs[0]->click();
    EXPECT_EQ(model.notchState(), NotchState::collapsed()) << "Today is where the panel is";
    tabs[1]->click();
    EXPECT_EQ(model.notchState(), NotchState::tasbih());
    ASSERT_TRUE(model.tasbih());
    EXPECT_EQ(model.tasbih()->totalCount(), 0);
    tabs[2]->click();
    EXPECT_EQ(model.requestedSection(), AppSection::adhkar);
    EXPECT_EQ(apps.count(), 1);
    // Clears the section left by the Adhkar tab. Without this the next tab could not be shown to
    // ask for the app with no section of its own.
    model.setRequestedSection(std::nullopt);
    tabs[3]->click();
    EXPECT_EQ(model.requestedSection(), std::nullopt);
    // The spy's count runs on: one request came from the Adhkar tab and one from this click.
    EXPECT_EQ(apps.count(), 2);
    tabs[4]->click();
    EXPECT_EQ(settingsWindows.count(), 1);
    // Three tabs lead, two trail.
    EXPECT_EQ(tabs[0]->geometry().left(), 18);
    // QRect::right() is left + width - 1, so adding 1 gives the true edge: 440 - 18 = 422.
    EXPECT_EQ(tabs[4]->geometry().right() + 1, 440 - 18);
    EXPECT_EQ(tabs[3]->geometry().right() + 1 + 4, tabs[4]->geometry().left());
}

TEST(ExpandedPanelTest, PastDayTitleIsTheModelsOwnAfterMidnightOnly)
{
    // 01:30 in London on Monday 4 May 2026: the prayer day shown is still Sunday's.
    ModelHarness harness(fixtures::utc(2026, 5, 4, 0, 30));
    harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    AppModel& model = harness.make();
    model.recompute(harness.clock.current);
    ExpandedPanel panel(model);
    ASSERT_TRUE(model.pastPrayerDayTitle());
    ASSERT_TRUE(panel.currentNote());
    EXPECT_EQ(panel.currentNote()->kind, ExpandedPanel::Note::Kind::pastDay);
    EXPECT_EQ(panel.currentNote()->text, *model.pastPrayerDayTitle());

    // Past Fajr the day is today's again and the note goes back to the Hijri date.
    model.recompute(fixtures::utc(2026, 5, 4, 12, 0));
    EXPECT_FALSE(model.pastPrayerDayTitle());
    // A missing note is also accepted here: value_or puts a default Note in its place, and its
    // kind is compared instead.
    EXPECT_NE(panel.currentNote().value_or(ExpandedPanel::Note{}).kind, ExpandedPanel::Note::Kind::pastDay);
}

TEST(ExpandedPanelTest, PeekViewShowsTheCardOfItsState)
{
    ModelHarness harness(fixtures::utc(2026, 5, 4, 12, 0));
    AppModel& model = harness.make();
    // The flag picks the card: false gives the peek card, true the expanded panel. No settings are
    // stored, so both must build without a location.
    const PeekView peek(model, false);
    const PeekView expanded(model, true);
    EXPECT_NE(dynamic_cast<PeekCard*>(&peek.card()), nullptr);
    EXPECT_NE(dynamic_cast<ExpandedPanel*>(&expanded.card()), nullptr);
    EXPECT_EQ(peek.sizeHint(), QSize(360, 158));
    EXPECT_EQ(expanded.sizeHint(), QSize(440, 142));
}
