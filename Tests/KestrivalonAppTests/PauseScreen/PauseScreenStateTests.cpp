/*
 * Checks the state behind one showing, with no model, view or controller: the mode it opens in,
 * when that mode turns to passed, and when a phase change is signalled. Mode and phase are
 * separate: the mode follows from the reminder and the time, the phase from the user's answer.
 * Times are written as seconds from a fixed prayer time or from its end, so no clock is needed.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "PauseScreen/PauseScreenActions.h"
#include "PauseScreen/PauseScreenState.h"

using namespace kestrivalon;
using Mode = PauseScreenState::Mode;
using Phase = PauseScreenState::Phase;

namespace {

// Used in failure messages. There is no default, so a compiler can warn about a new mode; the last
// return covers a value outside the enum.
const char* name(Mode mode)
{
    switch (mode) {
    case Mode::adhan: return "adhan";
    case Mode::reminder: return "reminder";
    case Mode::ending: return "ending";
    case Mode::passed: return "passed";
    }
    return "?";
}

const Date asrTime(800'000'000.0);

// The last two dates are the same: a fresh reminder is due at its prayer's time, until snoozed
// moves one of them.
Reminder reminder(ReminderKind kind)
{
    const LocalDay day(2026, 5, 4);
    return Reminder{Reminder::makeID(day, PrayerName::asr, kind), kind, PrayerName::asr, asrTime, asrTime, day};
}

// Takes what the mode depends on and fixes the rest. The reminder's kind stays prayerTime even for
// the ending mode, as only the stored mode is read here.
PauseScreenState::Values showing(Mode mode, bool isPreview, std::optional<Date> endsAt)
{
    return {
        .reminder = reminder(ReminderKind::prayerTime),
        .isPreview = isPreview,
        .mode = mode,
        .variant = PauseVariant::prayer(PrayerName::asr),
        .content = PauseContent(PauseVariant::prayer(PrayerName::asr)),
        .event = PrayerEvent{PrayerName::asr, asrTime, LocalDay(2026, 5, 4)},
        .endsAt = endsAt,
        .phase = Phase::ask(),
    };
}

} // namespace

// The 90 s after the prayer's time are the adhan; later it is a reminder. An end-of-time reminder
// is always `ending`, and a preview otherwise always `adhan`.
TEST(PauseScreenStateTest, StartingModeByKindPreviewAndTime)
{
    struct Case {
        ReminderKind kind;
        bool isPreview;
        double secondsAfterPrayerTime;
        Mode expected;
    };
    // The limit belongs to the adhan: 90 s is still adhan and 90.001 s is not. A time before the
    // prayer counts as adhan too.
    const Case cases[] = {
        {ReminderKind::prayerTime, false, 0, Mode::adhan},
        {ReminderKind::prayerTime, false, -30, Mode::adhan},
        {ReminderKind::prayerTime, false, 90, Mode::adhan},
        {ReminderKind::prayerTime, false, 90.001, Mode::reminder},
        {ReminderKind::prayerTime, false, 3600, Mode::reminder},
        {ReminderKind::prayerTime, true, 3600, Mode::adhan},
        {ReminderKind::endOfTime, false, 0, Mode::ending},
        {ReminderKind::endOfTime, true, 3600, Mode::ending},
    };
    for (const auto& [kind, isPreview, after, expected] : cases) {
        EXPECT_EQ(PauseScreenState::startingMode(reminder(kind), isPreview, asrTime + after), expected)
            << rawValue(kind) << (isPreview ? " preview " : " ") << after << " s after";
    }
    // A snoozed reminder keeps its prayer time, so it comes back as a reminder.
    const Reminder snoozed = reminder(ReminderKind::prayerTime).snoozed(asrTime + 600);
    // Ten minutes after the unchanged prayer time is past 90 s, although the snoozed reminder is
    // only now due.
    EXPECT_EQ(PauseScreenState::startingMode(snoozed, false, asrTime + 600), Mode::reminder);
}

// The stored mode holds until the end of the prayer's time, which is `passed`; a preview and a
// showing without an end never pass.
TEST(PauseScreenStateTest, ModeTurnsToPassedAtTheEndOfTheTime)
{
    const Date end = asrTime + 7200;
    struct Case {
        Mode stored;
        bool isPreview;
        std::optional<Date> endsAt;
        double secondsFromEnd;
        Mode expected;
    };
    // The end belongs to passed: 0 s from it has turned, 0.001 s before it has not. Without an end
    // even 1e9 s changes nothing.
    const Case cases[] = {
        {Mode::adhan, false, end, -1, Mode::adhan},
        {Mode::adhan, false, end, 0, Mode::passed},
        {Mode::adhan, false, end, 3600, Mode::passed},
        {Mode::reminder, false, end, -0.001, Mode::reminder},
        {Mode::reminder, false, end, 0, Mode::passed},
        {Mode::ending, false, end, -1, Mode::ending},
        {Mode::ending, false, end, 1, Mode::passed},
        {Mode::adhan, true, end, 3600, Mode::adhan},
        {Mode::ending, true, end, 0, Mode::ending},
        {Mode::adhan, false, std::nullopt, 1e9, Mode::adhan},
    };
    for (const auto& [stored, isPreview, endsAt, fromEnd, expected] : cases) {
        const PauseScreenState state(showing(stored, isPreview, endsAt));
        EXPECT_EQ(state.mode(end + fromEnd), expected)
            << name(stored) << (isPreview ? " preview" : "") << (endsAt ? "" : " without end") << ", " << fromEnd
            << " s from the end";
        // Asking for the mode at a time only computes it; the stored mode stays as it was given.
        EXPECT_EQ(state.mode(), stored);
    }
}

TEST(PauseScreenStateTest, PhaseChangesAreToldOnlyWhenThePhaseDiffers)
{
    PauseScreenState state(showing(Mode::adhan, false, std::nullopt));
    QSignalSpy changes(&state, &PauseScreenState::phaseChanged);
    const Date later = asrTime + 900;
    struct Step {
        Phase phase;
        int told;
    };
    // The count is a running total. The first step repeats the starting phase and tells nothing,
    // going() equals going with no date, and moving only the date of a snooze counts as a change.
    const Step steps[] = {
        {Phase::ask(), 0},
        {Phase::going(later), 1},
        {Phase::going(later), 1},
        {Phase::going(), 2},
        {Phase::going(std::nullopt), 2},
        {Phase::snoozed(later), 3},
        {Phase::snoozed(later + 60), 4},
        {Phase::prayed(), 5},
        {Phase::prayed(), 5},
    };
    for (const auto& [phase, told] : steps) {
        state.setPhase(phase);
        EXPECT_EQ(state.phase(), phase);
        EXPECT_EQ(changes.count(), told);
    }
    EXPECT_EQ(Phase::going(later).remindAt(), later);
    EXPECT_EQ(Phase::snoozed(later).until(), later);
    EXPECT_EQ(Phase::snoozed(later).remindAt(), std::nullopt);
    // The same date in another kind of phase is still another phase.
    EXPECT_NE(Phase::going(later), Phase::snoozed(later));

    int calls = 0;
    const PauseScreenActions actions{.going = [&] { ++calls; }};
    actions.going();
    EXPECT_EQ(calls, 1);
    // An action that was not given is an empty function, so it has to be tested before it is
    // called.
    EXPECT_FALSE(actions.close);
}
