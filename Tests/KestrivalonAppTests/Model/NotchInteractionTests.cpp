/*
 * Plays pointer, click, hot key and level events into an AppModel and checks which states the
 * notch goes through and after what delay. The tests start the model in a harness with simulated
 * time, attach a ModelRecorder where the sequence of states matters, and then alternate actions
 * with runFor() or runUntil(). Delays are probed on both sides, just before and exactly at the
 * limit, so the order and length of the runs are part of each check. Shared by most steps is the
 * model's memory of whether the pointer is on the notch, which decides both closing and the Escape
 * key.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "System/HotKeys.h"
#include "TestSupport/ModelScenario.h"
#include "TestSupport/QtPrinters.h"
#include "CorePrinters.h"
#include "PrayerFixtures.h"

using namespace kestrivalon;
using fixtures::utc;
using namespace modelFixtures;

namespace {

// A quiet afternoon in London: no reminder falls in the hours the tests run.
const Date quietAfternoon = utc(2026, 5, 4, 14, 0, 10);

} // namespace

TEST(NotchInteractionTest, EscapeIsRegisteredOnlyWhileAnOpenNotchUnderThePointerNeedsIt)
{
    ModelHarness harness(quietAfternoon);
    AppModel& model = startModel(harness, settingsAt(london()));
    ModelRecorder recorder(model);
    const auto escape = [&] { return harness.hotKeys.isRegistered(HotKeys::escapeId); };

    // The states are those recorded during this one step, and an empty list means the notch must
    // not change. Whether Escape is registered is checked after the step has run. The steps build
    // on each other, so their order matters.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> states;
        bool escapeRegistered;
    };
    const std::vector<Step> steps = {
        {"the pointer rests on the resting notch", [&] { model.hoverChanged(true); }, {}, false},
        {"the peek card opens: Escape does not close it", [&] { harness.runFor(0.3); }, {"peek"}, false},
        {"a click opens the panel under the pointer", [&] { model.handleClick(); }, {"expanded"}, true},
        {"the pointer leaves", [&] { model.hoverChanged(false); }, {}, false},
        {"and comes back within 0.7 s: the panel stays",
            [&] {
                // Coming back after 0.5 s is within the 0.7 s grace. The further second runs past
                // the old deadline and shows that the pending close was dropped, not merely
                // delayed.
                harness.runFor(0.5);
                model.hoverChanged(true);
                harness.runFor(1);
            },
            {}, true},
        {"Escape closes it and is released", [&] { harness.hotKeys.press(HotKeys::escapeId); }, {"collapsed"}, false},
        {"the tasbih counter under the pointer", [&] { model.openTasbih(); }, {"tasbih"}, true},
        {"tucked away over a full-screen window: the counter stays, the key goes", [&] { model.notchWasHidden(); }, {},
            false},
        {"the pointer comes back; the counter closes on Escape",
            [&] {
                // No time has to pass here: the counter is already open, so the pointer's return
                // registers Escape at once and the press on the next line reaches it.
                model.hoverChanged(true);
                harness.hotKeys.press(HotKeys::escapeId);
            },
            {"collapsed"}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        recorder.states.clear();
        step.act();
        EXPECT_EQ(recorder.states, step.states);
        EXPECT_EQ(escape(), step.escapeRegistered);
    }
    EXPECT_FALSE(model.tasbih()) << "a counter closed without a bead drops its session";

    // Another application holds Escape: nothing is registered and the next change tries again.
    harness.hotKeys.taken.push_back(HotKeyCombination::escape());
    // The model still holds the pointer to be on the notch from the last step, so opening the
    // panel calls for Escape. The failed registration must not keep the panel from opening.
    model.handleClick();
    ASSERT_EQ(model.notchState(), NotchState::expanded());
    EXPECT_FALSE(escape());
    harness.hotKeys.taken.clear();
    // Freeing the key tells the model nothing. It takes another event, even one that repeats the
    // known pointer position, to make it try again.
    model.hoverChanged(true);
    EXPECT_TRUE(escape());
}

TEST(NotchInteractionTest, HoverOpensAndClosesOnTimeAndAnUnattendedNotchCloses)
{
    struct Case {
        const char* what;
        bool openOnHover;
        bool location;
        bool mouseButtonDown;
        bool tasbihInProgress;
        std::vector<std::string> statesAfterHover;
    };
    const Case cases[] = {
        {"opens the peek card", true, true, false, false, {"peek"}},
        {"a drag never opens it", true, true, true, false, {}},
        {"hover opening turned off", false, true, false, false, {}},
        {"no location and no tasbih", true, false, false, false, {}},
        {"no location, a tasbih in progress: the counter", true, false, false, true, {"tasbih"}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        AppSettings settings = settingsAt(testCase.location ? std::optional(london()) : std::nullopt);
        settings.openOnHover = testCase.openOnHover;
        // A new harness for each case keeps a timer or tasbih session from reaching the next one.
        ModelHarness harness(quietAfternoon);
        AppModel& model = startModel(harness, settings);
        model.setMouseButtonDownQuery([&] { return testCase.mouseButtonDown; });
        // The session is prepared before the recorder is attached, so that only the effect of the
        // hover is recorded.
        if (testCase.tasbihInProgress) {
            model.startTasbih("istighfar", false);
            model.countTasbih();
        }
        ModelRecorder recorder(model);
        model.hoverChanged(true);
        harness.runFor(0.29);
        EXPECT_TRUE(recorder.states.empty()) << "not before 0.3 s";
        harness.runFor(0.01);
        EXPECT_EQ(recorder.states, testCase.statesAfterHover);
    }

    // The pointer leaves the peek card and comes back within 0.35 s; then leaves for good.
    ModelHarness harness(quietAfternoon);
    AppModel& model = startModel(harness, settingsAt(london()));
    ModelRecorder recorder(model);
    model.hoverChanged(true);
    harness.runFor(0.3);
    model.hoverChanged(false);
    // 0.3 s is inside the 0.35 s grace. The 5 s run after the return shows that the peek card then
    // stays open under the pointer.
    harness.runFor(0.3);
    model.hoverChanged(true);
    harness.runFor(5);
    EXPECT_EQ(recorder.states, (std::vector<std::string>{"peek"}));
    model.hoverChanged(false);
    harness.runFor(0.35);
    EXPECT_EQ(recorder.states, (std::vector<std::string>{"peek", "collapsed"}));

    // A leave never reported: the unattended close asks the window, which says the pointer is gone.
    bool pointerOnNotch = true;
    // From here on the model can ask where the pointer is. The last report said it had left, so
    // only this answer keeps the panel open during the 60 s below.
    model.setPointerOnNotchQuery([&] { return pointerOnNotch; });
    recorder.states.clear();
    model.handleClick();
    harness.runFor(60);
    EXPECT_EQ(recorder.states, (std::vector<std::string>{"expanded"})) << "the pointer rests on it";
    pointerOnNotch = false;
    model.openTasbih();
    // The close comes 8 s after the counter opens: still open at 7.9 s, gone 0.1 s later. The
    // minute already spent in the panel does not shorten this.
    harness.runFor(7.9);
    EXPECT_EQ(recorder.states, (std::vector<std::string>{"expanded", "tasbih"}));
    harness.runFor(0.1);
    EXPECT_EQ(recorder.states, (std::vector<std::string>{"expanded", "tasbih", "collapsed"}));
}

TEST(NotchInteractionTest, ANoteUnderThePointerWaitsForItToLeaveAndClicksFollowTheState)
{
    AppSettings settings = settingsAt(london());
    settings.reminders.setPreReminderMinutes(10);
    settings.reminders.setAdhkarReminders(false);
    const DaySchedule day = clockFor(settings).status(quietAfternoon)->today;
    // The recorder's name for this state: the kind, a space and the reminder's identifier. Day and
    // prayer are part of it, so another prayer's note would not match.
    const std::string note = "preReminder " + reminderID(day.day, PrayerName::asr, ReminderKind::preReminder);
    // Eleven minutes before Asr, which is one minute before the note due 600 s ahead of it.
    ModelHarness harness(day.asr - 660);
    AppModel& model = startModel(harness, settings);
    model.setMark(PrayerAnswer::prayed, PrayerName::dhuhr, day.day);
    ModelRecorder recorder(model);
    runScenario(harness, recorder,
        {
            {"Asr's note while the pointer rests on the notch",
                [&] {
                    // The pointer arrives one second after the note appears, well before its 10 s
                    // are over.
                    harness.runUntil(day.asr - 600 + 1);
                    model.hoverChanged(true);
                },
                {note}},
            {"its 10 s pass under the pointer: it stays", [&] { harness.runFor(60); }, {}},
            {"the pointer leaves and comes back within the 5 s grace",
                [&] {
                    // Four seconds away are within the 5 s grace, and the 30 s that follow outlast
                    // the old deadline, so a close left pending would show up as a state.
                    model.hoverChanged(false);
                    harness.runFor(4);
                    model.hoverChanged(true);
                    harness.runFor(30);
                },
                {}},
            {"the pointer leaves: 5 s later the note goes",
                [&] {
                    model.hoverChanged(false);
                    harness.runFor(5);
                },
                {"collapsed"}},
            {"a click on the resting notch opens the panel; another closes it",
                [&] {
                    model.handleClick();
                    model.handleClick();
                },
                {"expanded", "collapsed"}},
        });

    // An alert over the tasbih counter: stopping it returns to the counter and its beads.
    recorder.states.clear();
    model.openTasbih();
    model.countTasbih();
    // The steps above run for 99 s after the note appears, so Asr is still about 500 s ahead.
    // Going one second past it lets the alert open over the counter.
    harness.runUntil(day.asr + 1);
    ASSERT_EQ(model.notchState().kind(), NotchState::Case::alert);
    model.stopAlert();
    EXPECT_EQ(recorder.states.back(), "tasbih");
    EXPECT_EQ(model.tasbih()->totalCount(), 1);
}

TEST(NotchInteractionTest, TheTasbihInTheNotch)
{
    ModelHarness harness(quietAfternoon);
    AppSettings settings = settingsAt(london());
    settings.tasbihShortcut = TasbihShortcut::controlOptionT;
    AppModel& model = startModel(harness, settings);
    ModelRecorder recorder(model);
    const auto press = [&] { harness.hotKeys.press(HotKeys::tasbihId); };
    using Pattern = HapticFeedback::Pattern;

    // The first press with the notch at rest opens the after-salah counter without counting;
    // the next ones count, with the level-change feedback on the bead that ends a phrase.
    press();
    EXPECT_EQ(recorder.states, (std::vector<std::string>{"tasbih"}));
    EXPECT_EQ(model.tasbih()->title(), TasbihSession::afterSalah().title());
    EXPECT_EQ(model.tasbih()->totalCount(), 0);
    // The press that opened the counter did not count, so 34 presses in all make 33 beads. The
    // last one completes the phrase, which is why the newest feedback differs from the oldest.
    for (int bead = 0; bead < 33; ++bead) {
        press();
    }
    EXPECT_EQ(model.tasbih()->totalCount(), 33);
    EXPECT_EQ(harness.haptics.performed.back(), Pattern::levelChange);
    EXPECT_EQ(harness.haptics.performed.front(), Pattern::generic);

    // Closed with beads, the session stays (and is stored); the same preset does not replace it;
    // another one does; replacing always starts afresh.
    model.closeTasbih();
    EXPECT_EQ(model.tasbih()->totalCount(), 33);
    EXPECT_TRUE(harness.store.loadTasbih());
    model.startTasbih("afterSalah", false);
    EXPECT_EQ(model.tasbih()->totalCount(), 33);
    // An unknown preset name changes nothing, even with the replace argument set to true; the 33
    // beads are still there.
    model.startTasbih("nonsense", true);
    EXPECT_EQ(model.tasbih()->totalCount(), 33);
    model.startTasbih("afterSalah", true);
    EXPECT_EQ(model.tasbih()->totalCount(), 0);
    EXPECT_FALSE(harness.store.loadTasbih()) << "a session without a bead is not stored";

    // Another preset replaces a session; opening keeps an unfinished one even without a bead.
    model.countTasbih();
    // The current session has a bead now, yet a different preset takes its place without the
    // replace argument.
    model.startTasbih("istighfar", false);
    recorder.states.clear();
    // Opening keeps the istighfar session and does not fall back to the after-salah preset that
    // the first shortcut press chose.
    model.openTasbih();
    EXPECT_EQ(model.tasbih()->title(), TasbihSession::preset("istighfar")->title());
    model.closeTasbih();
    EXPECT_FALSE(model.tasbih()) << "istighfar had no bead";

    // A shortcut held by another application is reported, never shown as working.
    harness.hotKeys.taken.push_back(*HotKeyCombination::of(TasbihShortcut::optionCommandT));
    settings.tasbihShortcut = TasbihShortcut::optionCommandT;
    model.setSettings(settings);
    EXPECT_TRUE(model.tasbihShortcutUnavailable());
    EXPECT_EQ(model.tasbihShortcutError(), HotKeyError::taken);
    // The earlier shortcut is released as well: after a failed change no combination is left under
    // this identifier.
    EXPECT_FALSE(harness.hotKeys.isRegistered(HotKeys::tasbihId));
    // A session without global keys is told apart from keys held by another application.
    harness.hotKeys.available = false;
    // This combination is not in the taken list, so the error can only come from global keys being
    // unavailable.
    settings.tasbihShortcut = TasbihShortcut::controlOptionT;
    model.setSettings(settings);
    EXPECT_EQ(model.tasbihShortcutError(), HotKeyError::unavailable);
    // With the shortcut off there is nothing to register, so no error is reported although global
    // keys are still unavailable.
    settings.tasbihShortcut = TasbihShortcut::off;
    model.setSettings(settings);
    EXPECT_FALSE(model.tasbihShortcutUnavailable());
    EXPECT_EQ(model.tasbihShortcutError(), std::nullopt);
}

TEST(NotchInteractionTest, TheLevelDisplayShowsOnTheRestingNotchForOneAndAHalfSeconds)
{
    AppSettings settings = settingsAt(london());
    settings.showLevelHUD = true;
    ModelHarness harness(quietAfternoon);
    AppModel& model = startModel(harness, settings);
    const LevelHUD loud{.kind = LevelHUD::Kind::volume, .level = 0.5F, .muted = false};
    const LevelHUD louder{.kind = LevelHUD::Kind::volume, .level = 0.75F, .muted = false};

    Q_EMIT harness.volumeMonitor.changed(0.5F, false);
    EXPECT_EQ(model.hud(), loud);
    harness.runFor(1);
    Q_EMIT harness.volumeMonitor.changed(0.75F, false);
    // This is 2.4 s after the first change but only 1.4 s after the second. Had the first deadline
    // of 1.5 s stayed in force, the display would be gone by now.
    harness.runFor(1.4);
    EXPECT_EQ(model.hud(), louder) << "each change starts the 1.5 s again";
    harness.runFor(0.1);
    EXPECT_FALSE(model.hud());

    Q_EMIT harness.brightnessMonitor.changed(0.25F);
    EXPECT_EQ(model.hud(), (LevelHUD{.kind = LevelHUD::Kind::brightness, .level = 0.25, .muted = false}));
    // No time has run since the brightness change, so its 1.5 s cannot have ended, and hiding it
    // must come from the setting.
    settings.showLevelHUD = false;
    model.setSettings(settings);
    EXPECT_FALSE(model.hud()) << "turning it off hides it at once";

    settings.showLevelHUD = true;
    model.setSettings(settings);
    model.handleClick();
    Q_EMIT harness.volumeMonitor.changed(0.5F, false);
    EXPECT_FALSE(model.hud()) << "an open notch shows no level";
    // The change that came while the panel was open is dropped, not kept back until the notch is
    // at rest again.
    model.handleClick();
    EXPECT_FALSE(model.hud()) << "nor after it closed again";
}

TEST(NotchInteractionTest, LevelSymbols)
{
    struct Case {
        LevelHUD::Kind kind;
        double level;
        bool muted;
        std::string_view symbol;
    };
    // The values sit close to the borders: volume moves from one wave to two between 0.33 and
    // 0.34, and brightness takes the larger sun from 0.5 on. Muting overrides any volume level but
    // has no effect on brightness, and zero brightness keeps the small sun and gets no slash.
    const Case cases[] = {
        {LevelHUD::Kind::volume, 0, false, "speaker.slash.fill"},
        {LevelHUD::Kind::volume, 0.8, true, "speaker.slash.fill"},
        {LevelHUD::Kind::volume, 0.33, false, "speaker.wave.1.fill"},
        {LevelHUD::Kind::volume, 0.34, false, "speaker.wave.2.fill"},
        {LevelHUD::Kind::volume, 0.67, false, "speaker.wave.3.fill"},
        {LevelHUD::Kind::brightness, 0.49, false, "sun.min.fill"},
        {LevelHUD::Kind::brightness, 0.5, true, "sun.max.fill"},
        {LevelHUD::Kind::brightness, 0, true, "sun.min.fill"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ((LevelHUD{.kind = testCase.kind, .level = testCase.level, .muted = testCase.muted}.symbolName()),
            testCase.symbol)
            << testCase.level;
    }
}
