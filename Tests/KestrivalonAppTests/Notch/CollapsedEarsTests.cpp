/*
 * Checks what CollapsedEars::choose makes of an Input: which row wins, and the marks, texts,
 * colours, intervals and accessibility texts that come with it. Most tests build an Input for a
 * time of day with inputAt, change a few of its fields, and compare the returned value, so no
 * widget or painting is involved. The last two tests turn to the static helpers beside it,
 * isDetailOpen and TasbihBadge. Expected texts are English literals, so the fixture sets that
 * language before each test.
 */
#include <gtest/gtest.h>

#include "Localization/DisplayTexts.h"
#include "Localization/Localization.h"
#include "Notch/CollapsedEars.h"
#include "Notch/NotchTheme.h"
#include "Notch/TasbihBadge.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;
using namespace kestrivalon::notchFixtures;

namespace {

using Row = CollapsedEars::Row;
using Mark = CollapsedEars::Mark;
using Trailing = CollapsedEars::Trailing;

// Resolved once for the theme's appearance, so that it can be compared directly with the trailing
// colours the ears return.
const Rgba attention = Ink::attention.resolved(Theme::appearance);

// Counts bead by bead through increment, so the session passes from one phrase to the next as it
// does in use: 34 beads fill the first 33 and leave 1 on the second.
TasbihSession countedTasbih(int beads)
{
    TasbihSession session = TasbihSession::afterSalah();
    for (int bead = 0; bead < beads; ++bead) {
        session.increment();
    }
    return session;
}

// Iftar stays at 20:30 and the countdown's own now moves, so 600 seconds puts now at 20:20, and a
// negative number puts it after iftar. That now is separate from the time given to inputAt.
RamadanCountdown iftarIn(double seconds)
{
    return {RamadanCountdown::Target::iftar, at(20, 30), at(20, 30).addingTimeInterval(-seconds)};
}

class CollapsedEarsTest : public testing::Test {
protected:
    // The scope member is initialized before this body runs, so English is already chosen when the
    // localization is installed.
    CollapsedEarsTest() { Localization::install(); }

    LocalizationScope scope{storedLanguage("en")};
};


TEST_F(CollapsedEarsTest, TheFirstRowThatHoldsDecidesBothEars)
{
    // Everything at once: a tasbih wins, then a missing location, an ending prayer, Ramadan.
    auto everything = inputAt(at(16, 41));
    // Every field that could claim the ears is filled first. The steps below clear only the
    // current winner, so each expectation shows the next row in rank; clearing them in another
    // order would leave a rank unproved.
    everything.tasbih = countedTasbih(12);
    everything.endingUnmarkedPrayer = everything.status->current;
    everything.ramadan = iftarIn(600);
    EXPECT_EQ(CollapsedEars::choose(everything).row, Row::tasbih);
    everything.tasbih.reset();
    // The location goes missing while the ending prayer and the Ramadan countdown are still set,
    // which shows that it outranks them both. It is put back before the next step.
    everything.hasLocation = false;
    EXPECT_EQ(CollapsedEars::choose(everything).row, Row::noLocation);
    everything.hasLocation = true;
    EXPECT_EQ(CollapsedEars::choose(everything).row, Row::endingPrayer);
    everything.endingUnmarkedPrayer.reset();
    EXPECT_EQ(CollapsedEars::choose(everything).row, Row::ramadan);
    everything.ramadan.reset();
    EXPECT_EQ(CollapsedEars::choose(everything).row, Row::prayer);
    // With a location but no status there is nothing to count, which is a different row from
    // having no location.
    everything.status.reset();
    EXPECT_EQ(CollapsedEars::choose(everything).row, Row::noTimes);
    // A tasbih wins even without a location.
    CollapsedEars::Input tasbihOnly;
    tasbihOnly.tasbih = countedTasbih(1);
    EXPECT_EQ(CollapsedEars::choose(tasbihOnly).row, Row::tasbih);
}

TEST_F(CollapsedEarsTest, WhatEachRowShows)
{
    auto tasbih = inputAt(at(14));
    // 12 beads are still within the first phrase, so the label reads 12 of 33.
    tasbih.tasbih = countedTasbih(12);
    const CollapsedEars counting = CollapsedEars::choose(tasbih);
    EXPECT_EQ(counting.leadingText, QStringLiteral("SubhanAllah"));
    EXPECT_EQ(counting.leadingTextSize, 11);
    EXPECT_EQ(counting.trailing, Trailing::tasbih);
    EXPECT_EQ(counting.accessibilityLabel, QStringLiteral("Tasbih: SubhanAllah, 12 of 33"));
    EXPECT_TRUE(counting.showsSeparator);

    // A default Input has no location and no status, and the missing location is reported first.
    const CollapsedEars noLocation = CollapsedEars::choose({});
    EXPECT_EQ(noLocation.symbol, QStringLiteral("location.fill"));
    EXPECT_EQ(noLocation.markColor, Theme::accent);
    EXPECT_EQ(noLocation.trailingText, QStringLiteral("Set location"));
    EXPECT_EQ(noLocation.trailingColor, Theme::primaryText);
    EXPECT_EQ(noLocation.accessibilityLabel, QStringLiteral("Kestrivalon. Set location."));
    EXPECT_FALSE(noLocation.showsSeparator);

    auto ending = inputAt(at(16, 40));
    // The ending prayer is handed in by the caller. At 16:40, with Asr at 16:50, ten minutes are
    // left: "10m" in the ear, spelled out in the label.
    ending.endingUnmarkedPrayer = ending.status->current;
    const CollapsedEars hourglass = CollapsedEars::choose(ending);
    EXPECT_EQ(hourglass.symbol, QStringLiteral("hourglass"));
    EXPECT_EQ(hourglass.markSize, 10);
    EXPECT_EQ(hourglass.leadingText, QStringLiteral("Dhuhr"));
    EXPECT_EQ(hourglass.trailing, Trailing::timeLeft);
    EXPECT_EQ(hourglass.trailingText, QStringLiteral("10m"));
    EXPECT_EQ(hourglass.trailingColor, attention);
    EXPECT_EQ(hourglass.accessibilityLabel, QStringLiteral("Dhuhr time ends in 10 minutes"));

    auto suhoor = inputAt(at(3, 0));
    // From 3:00 to 3:40 is 40 minutes, the 2400 seconds expected below.
    suhoor.ramadan = RamadanCountdown{RamadanCountdown::Target::suhoorEnds, at(3, 40), at(3, 0)};
    const CollapsedEars ramadan = CollapsedEars::choose(suhoor);
    EXPECT_EQ(ramadan.symbol, QStringLiteral("moon.stars.fill"));
    EXPECT_EQ(ramadan.leadingText, QStringLiteral("Suhoor"));
    EXPECT_EQ(ramadan.interval, 2400);
    EXPECT_FALSE(ramadan.isUntil);
    EXPECT_EQ(ramadan.accessibilityLabel, QStringLiteral("Suhoor ends in 40 minutes"));

    // Only the location is set, so the choice falls through every other row to the missing status.
    const CollapsedEars noTimes = CollapsedEars::choose({.hasLocation = true});
    EXPECT_EQ(noTimes.symbol, QStringLiteral("exclamationmark.triangle"));
    EXPECT_EQ(noTimes.trailingText, QStringLiteral("No times"));
    EXPECT_EQ(noTimes.trailingColor, Theme::secondaryText);
    EXPECT_EQ(noTimes.accessibilityLabel, QStringLiteral("Kestrivalon. Prayer times unavailable."));
}

TEST_F(CollapsedEarsTest, ThePrayerRowCountsTheRunningPrayerOrTheNextOne)
{
    // Dhuhr runs until Asr at 16:50.
    const CollapsedEars running = CollapsedEars::choose(inputAt(at(14)));
    EXPECT_EQ(running.mark, Mark::dot);
    EXPECT_EQ(running.markSize, 6);
    EXPECT_EQ(running.markColor, Theme::sky(statusAt(at(14))).color);
    EXPECT_EQ(running.leadingText, QStringLiteral("Dhuhr"));
    // From 14:00 to 16:50 is 2 hours 50 minutes, or 10200 seconds. isUntil is false because the
    // time counts to the end of the running prayer, not to the start of another.
    EXPECT_EQ(running.interval, 2 * 3600 + 50 * 60);
    EXPECT_FALSE(running.isUntil);
    EXPECT_EQ(running.trailingColor, Theme::primaryText);
    EXPECT_EQ(running.accessibilityLabel, QStringLiteral("Dhuhr time ends in 2 hours 50 minutes"));
    EXPECT_TRUE(running.accessibilityValue.isEmpty());

    // Between sunrise and Dhuhr: the next prayer, "in".
    const CollapsedEars waiting = CollapsedEars::choose(inputAt(at(11, 37)));
    // Dhuhr begins at 13:00, 83 minutes after 11:37.
    EXPECT_EQ(waiting.interval, 83 * 60);
    EXPECT_TRUE(waiting.isUntil);
    EXPECT_EQ(waiting.accessibilityLabel, QStringLiteral("Next prayer: Dhuhr in 1 hour 23 minutes"));

    // Marked prayed: the check, a quieter countdown, and the value "Prayed".
    auto prayed = inputAt(at(14));
    // The mark alone changes here: the time is the same 14:00 as in the running case, and the
    // countdown still runs to the end of Dhuhr.
    prayed.runningPrayed = true;
    const CollapsedEars marked = CollapsedEars::choose(prayed);
    EXPECT_EQ(marked.mark, Mark::check);
    EXPECT_EQ(marked.markSize, 11);
    EXPECT_EQ(marked.markColor, Theme::done);
    EXPECT_EQ(marked.trailingColor, Theme::secondaryText);
    EXPECT_FALSE(marked.isUntil);
    EXPECT_EQ(marked.accessibilityValue, QStringLiteral("Prayed"));
    // No value while a Ramadan countdown takes the ears.
    prayed.ramadan = iftarIn(4000);
    EXPECT_TRUE(CollapsedEars::choose(prayed).accessibilityValue.isEmpty());
}

TEST_F(CollapsedEarsTest, RamadanTurnsToAttentionFromFifteenMinutes)
{
    struct Case {
        double remaining;
        double shown;
        bool attention;
    };
    // The limit is inclusive: 901 seconds keep the quiet colour and 900 turn to attention. Time
    // past iftar is shown as 0, never as a negative interval, and a remaining time that is not a
    // number also ends as 0 with attention.
    const Case cases[] = {{901, 901, false}, {900, 900, true}, {-30, 0, true},
        {std::numeric_limits<double>::quiet_NaN(), 0, true}};
    for (const Case& testCase : cases) {
        auto input = inputAt(at(20));
        input.ramadan = iftarIn(testCase.remaining);
        // The countdown's now is set to NaN outright, so this case does not rest on how the date
        // arithmetic in iftarIn treats one.
        if (std::isnan(testCase.remaining)) {
            input.ramadan->now = Date(std::numeric_limits<double>::quiet_NaN());
        }
        const CollapsedEars ears = CollapsedEars::choose(input);
        // The input's time is 20:00, half an hour before iftar, yet the interval follows the
        // countdown's own now: for 901 seconds that is 20:14:59.
        EXPECT_EQ(ears.interval, testCase.shown) << testCase.remaining;
        EXPECT_EQ(ears.trailingColor, testCase.attention ? attention : Theme::secondaryText) << testCase.remaining;
    }
}

TEST_F(CollapsedEarsTest, CompactEarsDropTheNamesAndGrowTheMarks)
{
    auto compact = inputAt(at(14));
    // Without the name each mark grows by one: the dot from 6 to 7 and the check from 11 to 12.
    compact.showsName = false;
    const CollapsedEars dot = CollapsedEars::choose(compact);
    EXPECT_TRUE(dot.leadingText.isEmpty());
    EXPECT_EQ(dot.markSize, 7);
    compact.runningPrayed = true;
    EXPECT_EQ(CollapsedEars::choose(compact).markSize, 12);
    // The ending prayer takes the row from the prayed one, and its leading text is dropped in the
    // same way.
    compact.endingUnmarkedPrayer = compact.status->current;
    EXPECT_TRUE(CollapsedEars::choose(compact).leadingText.isEmpty());
}

TEST_F(CollapsedEarsTest, DiscreetNamesInTheEarAndTheLabelAlike)
{
    auto discreet = inputAt(at(14));
    // The accessibility label must change together with the visible text, or the label would still
    // give away the name that the ear hides.
    discreet.discreetNames = true;
    const CollapsedEars ears = CollapsedEars::choose(discreet);
    EXPECT_EQ(ears.leadingText, discreetName(PrayerName::dhuhr));
    EXPECT_TRUE(ears.accessibilityLabel.startsWith(discreetName(PrayerName::dhuhr)));
}

TEST_F(CollapsedEarsTest, AnEndingPrayerWithoutAnEndTakesItsTrailingEarFromTheLaterRows)
{
    auto input = inputAt(at(14));
    input.endingUnmarkedPrayer = input.status->current;
    // The ending prayer keeps the row and its hourglass, but without an end there is no time left
    // to show. The trailing ear alone then falls through to the later rows: first Ramadan's 3000
    // seconds, then, with no status either, "No times".
    input.status->currentEndsAt.reset();
    input.ramadan = iftarIn(3000);
    const CollapsedEars ears = CollapsedEars::choose(input);
    EXPECT_EQ(ears.row, Row::endingPrayer);
    EXPECT_EQ(ears.symbol, QStringLiteral("hourglass"));
    EXPECT_EQ(ears.trailing, Trailing::countdown);
    EXPECT_EQ(ears.interval, 3000);
    input.ramadan.reset();
    input.status.reset();
    EXPECT_EQ(CollapsedEars::choose(input).trailingText, QStringLiteral("No times"));
}

TEST_F(CollapsedEarsTest, TheTrailingEarGivesWayToADetailPanel)
{
    PrayerLog log;
    const auto dhuhr = std::optional(statusAt(at(14)));
    const auto isha = std::optional(statusAt(at(23)));
    const auto morning = std::optional(statusAt(at(9)));
    // A peek counts as an open detail even without a status. The expanded state needs one, and
    // depends on the prayer: Dhuhr at 14:00 has a detail, while 23:00 and 9:00 have none.
    EXPECT_TRUE(CollapsedEars::isDetailOpen(NotchState::peek(), std::nullopt, log));
    EXPECT_TRUE(CollapsedEars::isDetailOpen(NotchState::expanded(), dhuhr, log));
    EXPECT_FALSE(CollapsedEars::isDetailOpen(NotchState::expanded(), isha, log));
    EXPECT_FALSE(CollapsedEars::isDetailOpen(NotchState::expanded(), morning, log));
    EXPECT_FALSE(CollapsedEars::isDetailOpen(NotchState::expanded(), std::nullopt, log));
    EXPECT_FALSE(CollapsedEars::isDetailOpen(NotchState::collapsed(), dhuhr, log));
    EXPECT_FALSE(CollapsedEars::isDetailOpen(NotchState::tasbih(), dhuhr, log));
    // Only the log differs from the expanded Dhuhr case above, so it is the answer that closes the
    // detail.
    log.set(PrayerAnswer::prayed, PrayerName::dhuhr, day);
    EXPECT_FALSE(CollapsedEars::isDetailOpen(NotchState::expanded(), dhuhr, log));
}

TEST_F(CollapsedEarsTest, TasbihBadgeCountsThePhrase)
{
    const TasbihSession twelve = countedTasbih(12);
    EXPECT_EQ(TasbihBadge::countText(twelve), QStringLiteral("12/33"));
    EXPECT_FALSE(TasbihBadge::ringIsAccent(twelve));
    EXPECT_EQ(TasbihBadge::countText(countedTasbih(0)), QStringLiteral("0/33"));
    // A full phrase gives the ring its accent at 33. The next bead opens the following phrase, so
    // 34 reads 1/33 and not 34/33.
    EXPECT_TRUE(TasbihBadge::ringIsAccent(countedTasbih(33)));
    EXPECT_EQ(TasbihBadge::countText(countedTasbih(34)), QStringLiteral("1/33"));
}

} // namespace
