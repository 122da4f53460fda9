/*
 * Checks the peek card from its calculations up to the live widget. The first tests cover the pure
 * parts: the span of the day around a moment, its progress and countdown, the calendar warning and
 * the choice of the trailing slot. The later ones build a card on a model that has a location and
 * a computed status, click its button or move the clock, and expect the card to follow the model
 * by itself. Settings and a saved prayer log go into the harness before the model is made, and
 * recompute comes before the card, which needs a status to show.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Localization/DisplayTexts.h"
#include "Notch/NotchButton.h"
#include "Notch/PeekCard.h"
#include "PrayerFixtures.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"

using namespace kestrivalon;
using namespace kestrivalon::notchFixtures;

namespace {

// Compares the prayer alone and ignores the event's day. With nullopt no event matches, so nothing
// counts as marked. The value is captured by copy, so the predicate stays valid after the call.
auto prayedIs(std::optional<PrayerName> marked)
{
    return [marked](const PrayerEvent& event) { return marked == event.prayer; };
}

} // namespace

TEST(PeekCardTest, SpanOfEachPartOfTheDay)
{
    struct Case {
        const char* name;
        Date now;
        std::optional<PrayerName> marked;
        PrayerName prayer;
        PrayerName startPrayer;
        PrayerName endPrayer;
        Date start;
        Date end;
        bool isRunning;
        std::optional<PrayerName> event;
        const char* countdown;
    };
    // A span starts at the latest time passed, that very minute included: at 13:00 Dhuhr already
    // runs, and 16:50 is 3h 50m away. Marking Dhuhr keeps the same span and event but names Asr as
    // the prayer and drops the word "left". Isha ends on the next day, written as 28:10, so 23:00
    // leaves 5h 10m. Parts that are zero are left out, as in "4h" and "40m left".
    const Case cases[] = {
        {"Fajr running", at(5, 0), std::nullopt, PrayerName::fajr, PrayerName::fajr, PrayerName::sunrise, at(4, 10),
            at(5, 40), true, PrayerName::fajr, "40m left"},
        {"between sunrise and Dhuhr", at(9, 0), std::nullopt, PrayerName::dhuhr, PrayerName::sunrise, PrayerName::dhuhr,
            at(5, 40), at(13, 0), false, std::nullopt, "4h"},
        {"Dhuhr running", at(13, 0), std::nullopt, PrayerName::dhuhr, PrayerName::dhuhr, PrayerName::asr, at(13, 0),
            at(16, 50), true, PrayerName::dhuhr, "3h 50m left"},
        {"Dhuhr marked", at(13, 0), PrayerName::dhuhr, PrayerName::asr, PrayerName::dhuhr, PrayerName::asr, at(13, 0),
            at(16, 50), false, PrayerName::dhuhr, "3h 50m"},
        {"Isha running", at(23, 0), std::nullopt, PrayerName::isha, PrayerName::isha, PrayerName::fajr, at(22, 0),
            at(28, 10), true, PrayerName::isha, "5h 10m left"},
    };
    for (const Case& testCase : cases) {
        const Span span(statusAt(testCase.now), prayedIs(testCase.marked));
        EXPECT_EQ(span.prayer, testCase.prayer) << testCase.name;
        EXPECT_EQ(span.startPrayer, testCase.startPrayer) << testCase.name;
        EXPECT_EQ(span.endPrayer, testCase.endPrayer) << testCase.name;
        EXPECT_EQ(span.start, testCase.start) << testCase.name;
        EXPECT_EQ(span.end, testCase.end) << testCase.name;
        EXPECT_EQ(span.now, testCase.now) << testCase.name;
        EXPECT_EQ(span.isRunning, testCase.isRunning) << testCase.name;
        // The optional event is reduced to its prayer, which lets one comparison cover both a
        // missing and a wrong event.
        EXPECT_EQ(span.event ? std::optional(span.event->prayer) : std::nullopt, testCase.event) << testCase.name;
        EXPECT_EQ(span.countdown(), QString::fromUtf8(testCase.countdown)) << testCase.name;
    }
}

TEST(PeekCardTest, ProgressIsClampedAndZeroForAnEmptySpan)
{
    // Dhuhr runs from 13:00 to 16:50, 230 minutes, and 14:55 is 115 minutes in: exactly half.
    Span span(statusAt(at(14, 55)), prayedIs(std::nullopt));
    EXPECT_NEAR(span.progress(), 0.5, 1e-9);
    // Before the start the share would be negative and after the end above 1; both are held to the
    // range from 0 to 1.
    span.now = at(12);
    EXPECT_EQ(span.progress(), 0);
    span.now = at(18);
    EXPECT_EQ(span.progress(), 1);
    // The time is still 18:00, past the start, so a plain division would be by zero. An empty span
    // gives 0, not a full bar.
    span.end = span.start;
    EXPECT_EQ(span.progress(), 0);
    // An end one minute before the start is treated like an empty span.
    span.end = span.start.addingTimeInterval(-60);
    EXPECT_EQ(span.progress(), 0);
}

TEST(PeekCardTest, BigCountdownCutsDigitsFromTheRest)
{
    using Run = BigCountdown::Run;
    struct Case {
        QString countdown;
        std::vector<Run> runs;
    };
    // Spaces stay with the letters, so the runs joined together give back the text unchanged.
    // Digits of other scripts count as digits too, a text without digits is a single run, and an
    // empty text has no runs.
    const Case cases[] = {
        {QStringLiteral("1h 5m left"), {{"1", true}, {"h ", false}, {"5", true}, {"m left", false}}},
        {QStringLiteral("now"), {{"now", false}}},
        {QStringLiteral("<1m"), {{"<", false}, {"1", true}, {"m", false}}},
        {QStringLiteral("١٢ د"), {{"١٢", true}, {" د", false}}},
        {QString(), {}},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(BigCountdown::runs(testCase.countdown), testCase.runs) << testCase.countdown.toStdString();
    }
}

TEST(PeekCardTest, CalendarWarningQuotesTheTitleOnlyWhenAllowedAndPresent)
{
    const auto time = [](Date date) { return QString::number((date - midnight) / 3600); };
    const PrayerEvent asr{PrayerName::asr, at(16, 50), day};
    const PrayerOverlap titled{asr, {at(16), at(17), std::string("Review")}};
    // An empty title has to read like a missing one, or the warning would show an empty pair of
    // quotation marks.
    const PrayerOverlap untitled{asr, {at(16), at(17), std::string()}};
    const QString expectedTitled = QString::fromUtf8("“Review” 16–17 overlaps Asr (") + time(at(16, 50)) + ")";
    EXPECT_EQ(PrayerText::calendarWarning(titled, time, true, false), expectedTitled);
    const QString plain = QStringLiteral("A busy event 16–17 overlaps Asr (") + time(at(16, 50)) + ")";
    // The third argument permits quoting the title. Without it even a titled event is only called
    // busy, so a private title does not reach the card.
    EXPECT_EQ(PrayerText::calendarWarning(titled, time, false, false), plain);
    EXPECT_EQ(PrayerText::calendarWarning(untitled, time, true, false), plain);
    // The last argument asks for discreet names, which turns Asr into Afternoon.
    EXPECT_TRUE(PrayerText::calendarWarning(untitled, time, true, true).contains(QStringLiteral("Afternoon")));
}

TEST(PeekCardTest, TrailingSlotPrefersTheUnmarkedPrayerThenRamadan)
{
    using Slot = PeekCard::Slot;
    const PrayerEvent event{PrayerName::dhuhr, at(13), day};
    // The flags say whether the prayer is marked and whether there is something to show for
    // Ramadan. An unmarked prayer always wins the slot. Once marked, it gives way to Ramadan if
    // there is any, and otherwise keeps the button so that the mark can be undone.
    EXPECT_EQ(PeekCard::trailingSlot(event, false, false), Slot::prayedButton);
    EXPECT_EQ(PeekCard::trailingSlot(event, false, true), Slot::prayedButton);
    EXPECT_EQ(PeekCard::trailingSlot(event, true, true), Slot::ramadan);
    EXPECT_EQ(PeekCard::trailingSlot(event, true, false), Slot::prayedButton);
    EXPECT_EQ(PeekCard::trailingSlot(std::nullopt, false, true), Slot::ramadan);
    EXPECT_EQ(PeekCard::trailingSlot(std::nullopt, false, false), Slot::none);
}

TEST(PeekCardTest, PrayedButtonMarksAndUndoes)
{
    // Asr runs at 17:00 in London on 4 May 2026.
    ModelHarness harness(fixtures::utc(2026, 5, 4, 17, 0));
    harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    AppModel& model = harness.make();
    model.recompute(harness.clock.current);
    // The next line dereferences both optionals, so the test has to stop here if no prayer is
    // running.
    ASSERT_TRUE(model.status() && model.status()->current);
    // Copied, so the event stays usable while the clicks below change the model.
    const PrayerEvent current = *model.status()->current;
    PeekCard card(model);
    card.resize(360, 158);
    ASSERT_EQ(card.slot(), PeekCard::Slot::prayedButton);
    EXPECT_EQ(card.prayedButton()->text(), QStringLiteral("Prayed"));
    EXPECT_EQ(card.prayedButton()->toolTip(),
        QStringLiteral("Mark ") + localizedName(current.prayer) + QStringLiteral(" as prayed"));
    card.prayedButton()->click();
    EXPECT_EQ(model.prayerLog().answer(current.prayer, current.day), PrayerAnswer::prayed);
    // The card follows the mark: the same button now takes it back.
    EXPECT_EQ(card.prayedButton()->toolTip(), QStringLiteral("Undo"));
    card.prayedButton()->click();
    // Undoing removes the answer altogether; it does not record the prayer as not prayed.
    EXPECT_FALSE(model.prayerLog().answer(current.prayer, current.day));
    EXPECT_EQ(card.prayedButton()->text(), QStringLiteral("Prayed"));
}

TEST(PeekCardTest, MarkedRunningPrayerOffersItsUndo)
{
    ModelHarness harness(fixtures::utc(2026, 5, 4, 17, 0));
    harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    // A log saved earlier already marks the running prayer.
    const PrayerClock clock = modelFixtures::clockFor(modelFixtures::settingsAt(modelFixtures::london()));
    // The model does not exist yet, so the running prayer comes from a separate clock with the
    // same settings and time. The saved mark therefore belongs to the prayer the model will find
    // running.
    const PrayerEvent current = *clock.status(harness.clock.current)->current;
    PrayerLog log;
    log.record(PrayerAnswer::prayed, current);
    // Saved before make(), so that the model starts out with the mark.
    harness.store.savePrayerLog(log);
    AppModel& model = harness.make();
    model.recompute(harness.clock.current);
    PeekCard card(model);
    card.resize(360, 158);
    ASSERT_EQ(card.slot(), PeekCard::Slot::prayedButton);
    // A marked prayer shows its own name on the button; only the tooltip says that a click takes
    // the mark back.
    EXPECT_EQ(card.prayedButton()->text(), localizedName(current.prayer));
    EXPECT_EQ(card.prayedButton()->toolTip(), QStringLiteral("Undo"));
    card.prayedButton()->click();
    EXPECT_FALSE(model.prayerLog().answer(current.prayer, current.day));
}

TEST(PeekCardTest, CountdownBarAndButtonMoveAndTheCountdownOnlyFadesUnderReduceMotion)
{
    // Normally the countdown rolls 18 points on a spring. Under reduced motion the distance is 0
    // and a short ease-out remains, which leaves just the fade. The bar and the button move the
    // same way in both cases.
    const struct {
        bool reduce;
        Movement countdown;
        double distance;
    } cases[] = {
        {false, Movement::by(Spring{0.3, 0.85, 0}), 18},
        {true, Movement::along(Motion::easeOut, 0.15), 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.reduce);
        EXPECT_EQ(PeekMotion::countdown(test.reduce), test.countdown);
        EXPECT_EQ(PeekMotion::rollDistance(test.reduce), test.distance);
        EXPECT_EQ(PeekMotion::bar(test.reduce), Movement::along(Motion::easeInOut, 0.4));
        EXPECT_EQ(PeekMotion::button(test.reduce), Movement::along(Motion::easeOut, 0.2));

        ModelHarness harness(fixtures::utc(2026, 5, 4, 17, 0));
        harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
        AppModel& model = harness.make();
        model.recompute(harness.clock.current);
        PeekCard card(model);
        card.setReduceMotion(test.reduce);
        card.resize(360, 158);
        card.show();
        // The tests below rely on the order of this list: the countdown first, then the bar, then
        // the button.
        const std::vector<MovingValue*> values = card.movements();
        const double before = card.shownProgress();

        // A minute on: a new countdown rolls in and the bar eases forward.
        model.recompute(harness.clock.current + 60);
        EXPECT_TRUE(values[0]->isMoving());
        // Movements are measured in seconds and Qt animations in whole milliseconds, so 0.15
        // becomes 150.
        EXPECT_EQ(values[0]->animation()->duration(), std::lround(test.countdown.duration() * 1000));
        EXPECT_TRUE(values[1]->isMoving());
        // Jumping to the end spares the test a real wait and lets the shown progress be compared
        // with the span's exact value.
        for (MovingValue* value : values) {
            value->finish();
        }
        EXPECT_GT(card.shownProgress(), before);
        EXPECT_DOUBLE_EQ(card.shownProgress(), card.span()->progress());

        // Marking the prayer: the button's new label fades in.
        model.setMark(PrayerAnswer::prayed, model.status()->current->prayer, model.status()->current->day);
        EXPECT_TRUE(values[2]->isMoving());
        // The fade works through a graphics effect that exists only while it runs; finishing it
        // has to remove the effect so that the button draws directly again.
        EXPECT_NE(card.prayedButton()->graphicsEffect(), nullptr);
        values[2]->finish();
        EXPECT_EQ(card.prayedButton()->graphicsEffect(), nullptr);
    }
}
