/*
 * Drives the pause screen's controller over an AppModel whose clock, scheduler, sound player, hot
 * keys and full-screen detector are fakes. A test shows the reminder the notch is alerting for,
 * answers it through the controller, a key or a button, and compares what is left in the model
 * with an expected ModelAfter. The controller's time moves when a test runs the harness or sets
 * its clock, and queued Qt work is done when a test processes events, so the order of these calls
 * is part of what is checked. The fixture's begin starts anew with a fresh model, while the hot
 * keys and the full-screen detector live on for the whole test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "Design/Motion.h"
#include "PauseScreen/PauseLabel.h"
#include "PauseScreen/PauseScreenController.h"
#include "PauseScreen/PauseScreenPanel.h"
#include "PauseScreen/PauseScreenView.h"
#include "PrayerFixtures.h"
#include "TestSupport/FakeFullScreenDetector.h"
#include "TestSupport/FakeHotKeys.h"
#include "TestSupport/ModelScenario.h"

using namespace kestrivalon;
using fixtures::utc;
using Mode = PauseScreenState::Mode;
using Phase = PauseScreenState::Phase;

namespace {

// 2026-05-06, a Wednesday in London.
const Date wednesdayNoon = utc(2026, 5, 6, 12, 0);

// What the model shows and keeps after the pause screen answered it: the notch's state, whether
// the reminder's sound plays, and the tracker's mark of the prayer.
struct ModelAfter {
    std::string notch;
    bool sounding = false;
    // Empty when the tracker holds no answer for the prayer, which is also what a preview must
    // leave behind.
    std::optional<PrayerAnswer> mark;

    friend bool operator==(const ModelAfter&, const ModelAfter&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ModelAfter& after)
    {
        return out << after.notch << (after.sounding ? ", sounding" : ", silent") << ", mark "
                   << (after.mark ? std::string(rawValue(*after.mark)) : std::string("none"));
    }
};

// The pause screen's controller over a started model in London whose notch shows a prayer's alert
// with its sound, on the model's own fake clock and scheduler.
class PauseScreenControllerTest : public ::testing::Test {
protected:
    // The work is in begin, a void function, because a gtest ASSERT returns from its function and
    // so cannot stand in a constructor.
    PauseScreenControllerTest() { begin(); }

    // Starts anew: a model at the prayer's alert and a controller over it.
    void begin(PrayerName prayer = PrayerName::dhuhr, AppSettings settings = londonSettings())
    {
        // The old controller refers to the old model, so it has to go before the next line
        // replaces that model.
        controller.reset();
        alerting = std::make_unique<AlertingModel>(settings, wednesdayNoon, prayer);
        // If this fails, begin returns early and the controller stays null.
        ASSERT_EQ(model().notchState().kind(), NotchState::Case::alert);
        // Kept as a copy, because the tests still need the reminder and its event after the notch
        // has moved on and no longer shows it.
        alert = alerting->alert();
        controller = std::make_unique<PauseScreenController>(model(),
            PauseScreenController::Services{.clock = harness().clock, .scheduler = harness().scheduler,
                .fullScreen = fullScreen, .hotKeys = &hotKeys, .reduceMotion = {}});
    }

    static AppSettings londonSettings() { return modelFixtures::settingsAt(modelFixtures::london()); }
    static AppSettings inRamadan()
    {
        AppSettings settings = londonSettings();
        settings.ramadan.setMode(RamadanSettings::Mode::on);
        return settings;
    }

    AppModel& model() const { return alerting->model(); }
    ModelHarness& harness() const { return *alerting->harness; }

    // Shows the reminder whose alert the notch shows.
    Reminder showAlerted(bool isPreview = false)
    {
        // The same reminder goes in for a real showing and for a preview; only the flag tells them
        // apart.
        controller->show(*alert, isPreview);
        return *alert;
    }

    // Reads the mark for the event of the alert that begin stored, whatever the notch shows by
    // now.
    ModelAfter after() const
    {
        return {describe(model().notchState()), harness().soundPlayer.playing,
            model().prayerLog().answer(alert->event())};
    }
    // The model as the alert left it: nothing answered.
    ModelAfter untouched() const { return {describe(NotchState::alert(*alert)), true, std::nullopt}; }
    // The alert gone without an answer recorded.
    static ModelAfter stopped() { return {"collapsed", false, std::nullopt}; }

    std::vector<PauseScreenPanel*> livePanels() const
    {
        // A panel can be deleted while its entry is still in the controller's list, so null
        // entries are left out.
        std::vector<PauseScreenPanel*> panels;
        for (const auto& panel : controller->panels()) {
            if (panel) {
                panels.push_back(panel.data());
            }
        }
        return panels;
    }

    FakeFullScreenDetector fullScreen;
    FakeHotKeys hotKeys;
    std::unique_ptr<AlertingModel> alerting;
    std::optional<Reminder> alert;
    // Declared last and so destroyed first, while the model, the hot keys and the detector it was
    // given still exist.
    std::unique_ptr<PauseScreenController> controller;
};


TEST_F(PauseScreenControllerTest, ShowsOnePanelPerScreenWithTheQuestionAndGrabsEscape)
{
    const Reminder reminder = showAlerted();
    ASSERT_NE(controller->state(), nullptr);
    EXPECT_EQ(controller->state()->phase(), Phase::ask());
    EXPECT_EQ(controller->state()->mode(), Mode::adhan);
    // Asserted first, because two empty dates would also compare equal on the next line.
    ASSERT_TRUE(model().pauseScreenWindow(reminder).endsAt);
    EXPECT_EQ(controller->state()->endsAt(), model().pauseScreenWindow(reminder).endsAt);
    EXPECT_EQ(livePanels().size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
    for (PauseScreenPanel* panel : livePanels()) {
        EXPECT_TRUE(panel->isVisible());
        // The panel covers the screen's whole geometry, including what a desktop bar reserves, and
        // not just the available part.
        EXPECT_EQ(panel->geometry(), panel->screen()->geometry());
    }
    // Escape is grabbed from the whole desktop, so the grab may last only as long as the showing;
    // the check after close guards that.
    EXPECT_TRUE(hotKeys.isRegistered(HotKeys::pauseScreenEscapeId));

    controller->close();
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_TRUE(controller->panels().empty());
    EXPECT_FALSE(hotKeys.isRegistered(HotKeys::pauseScreenEscapeId));
    // Closing is not an answer: the alert stays in the notch and its sound plays on.
    EXPECT_EQ(after(), untouched());
}

TEST_F(PauseScreenControllerTest, WhatKeepsARealShowingAwayButNotAPreview)
{
    // The setting off, a full-screen application in front, the same reminder already up.
    AppSettings off = londonSettings();
    off.pauseScreen = false;
    begin(PrayerName::dhuhr, off);
    showAlerted();
    EXPECT_EQ(controller->state(), nullptr);
    showAlerted(true);
    EXPECT_NE(controller->state(), nullptr);
    controller->close();

    begin();
    // Set after the controller was built and still seen by it, since the detector is asked when a
    // reminder is to be shown.
    fullScreen.unlisted = true;
    showAlerted();
    EXPECT_EQ(controller->state(), nullptr);
    showAlerted(true);
    EXPECT_NE(controller->state(), nullptr);
    controller->close();

    // An unknown answer never keeps the pause screen away.
    fullScreen.unlisted = std::nullopt;
    showAlerted();
    // The state and the panels are compared by address: showing the same reminder again must
    // neither rebuild the panels nor start the question over.
    const auto* first = controller->state();
    const auto panels = livePanels();
    showAlerted();
    EXPECT_EQ(controller->state(), first);
    EXPECT_EQ(livePanels(), panels);
}

TEST_F(PauseScreenControllerTest, AReminderBackAfterItClosedShowsAgainAsAReminder)
{
    const Reminder reminder = showAlerted();
    controller->close();
    // Ten minutes is past the 90 s that count as the adhan, so the second showing opens in the
    // reminder mode. Setting the clock directly runs no timers.
    harness().clock.current = reminder.prayerDate + 600;
    controller->show(reminder, false);
    ASSERT_NE(controller->state(), nullptr);
    EXPECT_EQ(controller->state()->mode(), Mode::reminder);

    // Another reminder replaces the showing at once, and the new showing watches its own alert.
    begin(PrayerName::asr);
    // This reminder is the Dhuhr one from the model before. It goes up first so that the Asr alert
    // has a showing to replace.
    controller->show(reminder, false);
    showAlerted();
    ASSERT_NE(controller->state(), nullptr);
    EXPECT_EQ(controller->state()->reminder().id, alert->id);
    model().stopAlert();
    // The controller looks at the notch in a queued call, so the close happens when events are
    // processed and not within stopAlert.
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->state(), nullptr);
}

TEST_F(PauseScreenControllerTest, TheVariantAndEndOfTimeModeComeFromTheModel)
{
    begin(PrayerName::maghrib, inRamadan());
    ASSERT_TRUE(model().ramadan());
    showAlerted();
    ASSERT_NE(controller->state(), nullptr);
    EXPECT_EQ(controller->state()->variant(), PauseVariant::iftar());

    // The kind is part of the ID, so this counts as another reminder and replaces the iftar
    // showing that is still up.
    const Reminder ending{Reminder::makeID(alert->day, PrayerName::asr, ReminderKind::endOfTime),
        ReminderKind::endOfTime, PrayerName::asr, alert->prayerDate, alert->prayerDate, alert->day};
    controller->show(ending, false);
    ASSERT_NE(controller->state(), nullptr);
    EXPECT_EQ(controller->state()->mode(), Mode::ending);
    // An end-of-time showing is not tied to a notch alert.
    model().stopAlert();
    QCoreApplication::processEvents();
    EXPECT_NE(controller->state(), nullptr);
}

TEST_F(PauseScreenControllerTest, EachAnswerReachesTheModelShowsItsPhaseAndClosesLater)
{
    // One row per answer: the method to call, the phase it leads to, the seconds until the screen
    // closes itself, and what the model holds afterwards.
    struct Case {
        const char* name;
        void (PauseScreenController::*answer)();
        Phase::Kind phase;
        double closesAfter;
        ModelAfter after;
    };
    // Only prayed leaves a mark. It also stays up longest, 20 s, as its answer has buttons to
    // press; the other two close after 3.2 and 2.4 s.
    const std::vector<Case> cases{
        {"going", &PauseScreenController::going, Phase::Kind::going, 3.2, stopped()},
        {"prayed", &PauseScreenController::prayed, Phase::Kind::prayed, 20, {"collapsed", false, PrayerAnswer::prayed}},
        {"snooze", &PauseScreenController::snooze, Phase::Kind::snoozed, 2.4, stopped()},
    };
    for (const Case& answer : cases) {
        // Each answer uses up the alert, so the next row needs a new model.
        begin();
        showAlerted();
        (controller.get()->*answer.answer)();
        ASSERT_NE(controller->state(), nullptr) << answer.name;
        EXPECT_EQ(controller->state()->phase().kind(), answer.phase) << answer.name;
        EXPECT_EQ(after(), answer.after) << answer.name;
        ASSERT_TRUE(controller->closeDate()) << answer.name;
        // Dates are seconds since 2001 in a double: adding 3.2 to one of them keeps about seven decimals.
        EXPECT_NEAR(*controller->closeDate() - harness().clock.now(), answer.closesAfter, 1e-6) << answer.name;
        // A second answer outside the question does nothing.
        controller->going();
        // After going, for example, a late prayed must not write a mark, nor a late snooze bring
        // the alert back.
        controller->prayed();
        controller->snooze();
        EXPECT_EQ(after(), answer.after) << answer.name;
        // Running exactly the delay is enough: the close is due at that moment, not after it.
        harness().runFor(answer.closesAfter);
        EXPECT_EQ(controller->state(), nullptr) << answer.name;
    }

    // What comes of it later: going asks about the prayer after ten minutes, a snooze brings the
    // alert back after the set minutes.
    begin();
    showAlerted();
    controller->going();
    // The 600 s run on past the close at 3.2 s, so the question comes from the model with no pause
    // screen up.
    harness().runFor(600);
    EXPECT_EQ(describe(model().notchState()), "question dhuhr " + alert->day.description());

    begin();
    showAlerted();
    controller->snooze();
    // The extra second puts the clock safely past the timer: ten minutes make 601 s.
    harness().runFor(static_cast<double>(model().settings().reminders.snoozeMinutes()) * 60 + 1);
    EXPECT_EQ(model().notchState().kind(), NotchState::Case::alert);
}

TEST_F(PauseScreenControllerTest, APreviewRecordsNothingYetMovesOnAndCloses)
{
    for (const auto answer : {&PauseScreenController::going, &PauseScreenController::prayed,
             &PauseScreenController::snooze, &PauseScreenController::notNow}) {
        // No begin between the rounds: a preview leaves the alert as it was, so the same model
        // serves all four answers.
        showAlerted(true);
        ASSERT_NE(controller->state(), nullptr);
        (controller.get()->*answer)();
        // Longer than the longest delay, the 20 s after prayed, so whichever answer was given the
        // screen must be gone by now.
        harness().runFor(30);
        EXPECT_EQ(controller->state(), nullptr);
        EXPECT_EQ(after(), untouched());
    }
}

TEST_F(PauseScreenControllerTest, GoingAtTheIftarSnoozesTheAlertForAQuarterHour)
{
    begin(PrayerName::maghrib, inRamadan());
    showAlerted();
    controller->going();
    EXPECT_EQ(after(), stopped());
    ASSERT_NE(controller->state(), nullptr);
    // Ramadan turns the Maghrib reminder into the iftar, where going carries a date: 900 s from
    // now. The clock has not moved since the answer, so the dates are exactly equal.
    EXPECT_EQ(controller->state()->phase(), Phase::going(harness().clock.now() + 900));
    harness().runFor(900 + 1);
    EXPECT_EQ(model().notchState().kind(), NotchState::Case::alert) << "the alert comes back";

    // Without the alert in the notch the screen simply closes.
    begin(PrayerName::maghrib, inRamadan());
    showAlerted();
    model().stopAlert();
    // Events have not been processed since the alert stopped, so it is going itself that closes
    // the screen and not the queued check on the notch.
    controller->going();
    EXPECT_EQ(controller->state(), nullptr);
    // Runs past the quarter hour, when a snooze made by mistake would have brought the alert back.
    harness().runFor(900 + 1);
    EXPECT_EQ(after(), stopped()) << "nothing was snoozed";
}

TEST_F(PauseScreenControllerTest, AfterThePrayersTimeGoingIsLateAndSnoozeDoesNothing)
{
    const Reminder reminder = showAlerted();
    // The prayer's time ends; no timer has run yet.
    harness().clock.current = *model().pauseScreenWindow(reminder).endsAt;
    // The end itself already counts as passed, so the snooze is refused. The question stays up and
    // the alert plays on.
    controller->snooze();
    EXPECT_EQ(controller->state()->phase(), Phase::ask());
    EXPECT_EQ(after(), untouched());
    controller->going();
    // A late going still stops the alert, but its phase carries no date to remind at.
    EXPECT_EQ(controller->state()->phase(), Phase::going());
    EXPECT_EQ(after(), stopped());
}

TEST_F(PauseScreenControllerTest, SnoozeWithoutTheAlertClosesAndSnoozesNothing)
{
    showAlerted();
    model().stopAlert();
    // There is no alert left to snooze, so the call only closes; the wait below shows that no
    // timer was set.
    controller->snooze();
    EXPECT_EQ(controller->state(), nullptr);
    harness().runFor(static_cast<double>(model().settings().reminders.snoozeMinutes()) * 60 + 1);
    EXPECT_EQ(after(), stopped());
}

TEST_F(PauseScreenControllerTest, NotNowStopsTheAlertItShowsOrTheEndOfTime)
{
    showAlerted();
    controller->notNow();
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_EQ(after(), stopped());

    // An end-of-time showing stops the sound it came with.
    model().playSound(ReminderSound::tone("Glass"), false);
    // The first notNow already silenced the alert. Without a new sound playing here, the last
    // check would pass for nothing.
    ASSERT_TRUE(harness().soundPlayer.playing);
    controller->show(Reminder{Reminder::makeID(alert->day, PrayerName::dhuhr, ReminderKind::endOfTime),
                         ReminderKind::endOfTime, PrayerName::dhuhr, alert->prayerDate, alert->prayerDate, alert->day},
        false);
    controller->notNow();
    EXPECT_FALSE(harness().soundPlayer.playing);
}

TEST_F(PauseScreenControllerTest, EscapeIsNotNowDuringTheQuestionAndAPlainCloseAfter)
{
    showAlerted();
    // The grabbed key, as when the window manager keeps the focus elsewhere.
    hotKeys.press(HotKeys::pauseScreenEscapeId);
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_EQ(after(), stopped());

    begin();
    showAlerted();
    controller->prayed();
    // Taken before Escape, so the comparison shows that closing an answered screen changes neither
    // the mark nor the notch.
    const ModelAfter prayed = after();
    ASSERT_FALSE(livePanels().empty());
    // The focused panel's own key.
    ASSERT_TRUE(livePanels().front()->onEscape);
    livePanels().front()->onEscape();
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_EQ(after(), prayed);
}

TEST_F(PauseScreenControllerTest, TheAlertGoingFromTheNotchClosesTheQuestionOnly)
{
    showAlerted();
    model().stopAlert();
    EXPECT_NE(controller->state(), nullptr) << "the check waits for the change to be handled";
    // One pass is enough to deliver the queued check, and the question closes because its alert is
    // gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->state(), nullptr);

    // Once answered, the alert may go: the delayed close ends the showing.
    begin();
    showAlerted();
    controller->going();
    // The same queued check runs here, but the phase is no longer the question, so it must leave
    // the answer on screen.
    QCoreApplication::processEvents();
    EXPECT_NE(controller->state(), nullptr);
}

TEST_F(PauseScreenControllerTest, OpenTasbihClosesAndOpensTheNotchTasbih)
{
    showAlerted();
    controller->prayed();
    controller->openTasbih();
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_EQ(model().notchState(), NotchState::tasbih());

    begin();
    showAlerted(true);
    controller->openTasbih();
    // From a preview the button closes without opening the tasbih, as that would push the real
    // alert out of the notch.
    EXPECT_EQ(after(), untouched());
}

TEST_F(PauseScreenControllerTest, AlwaysDarkPanelsAreDark)
{
    AppSettings dark = londonSettings();
    dark.pauseScreenAlwaysDark = true;
    begin(PrayerName::dhuhr, dark);
    showAlerted();
    ASSERT_FALSE(livePanels().empty());
    for (PauseScreenPanel* panel : livePanels()) {
        ASSERT_NE(panel->view(), nullptr);
        EXPECT_EQ(panel->view()->appearance(), Appearance::dark);
        // Asks for the appearance as a widget does when it paints, besides the value the view
        // itself reports.
        EXPECT_EQ(appearanceOf(*panel->view()), Appearance::dark);
    }
}

TEST_F(PauseScreenControllerTest, TheButtonsReachTheModel)
{
    showAlerted();
    auto* view = livePanels().front()->view();
    ASSERT_NE(view, nullptr);
    QAbstractButton* going = nullptr;
    // Found by its text, typographic apostrophe included, so a change of wording has to be made
    // here too.
    for (auto* button : view->findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("I’m going to pray")) {
            going = button;
        }
    }
    ASSERT_NE(going, nullptr);
    going->click();
    EXPECT_EQ(after(), stopped());
    EXPECT_EQ(controller->state()->phase().kind(), Phase::Kind::going);
}

TEST_F(PauseScreenControllerTest, PanelsFadeInAndOutWithTheirMotion)
{
    struct Case {
        bool reduceMotion;
        double fadeIn;
        double fadeOut;
    };
    for (const Case& test : {Case{false, 0.6, 0.3}, Case{true, 0.16, 0.16}}) {
        SCOPED_TRACE(test.reduceMotion);
        begin();
        // Replaces the controller from begin, which was given no reduced-motion function, with one
        // that answers as the row says.
        controller = std::make_unique<PauseScreenController>(model(),
            PauseScreenController::Services{.clock = harness().clock, .scheduler = harness().scheduler,
                .fullScreen = fullScreen, .hotKeys = &hotKeys,
                .reduceMotion = [reduce = test.reduceMotion] { return reduce; }});
        showAlerted();
        ASSERT_FALSE(livePanels().empty());
        PauseScreenPanel* panel = livePanels().front();
        // Looks at the panel's direct children only, so animations inside the view are not taken
        // for the fade, and skips those not running. The cast gives both returns the same type.
        const auto fadeOf = [panel] {
            for (auto* animation : panel->findChildren<CurveAnimation*>(Qt::FindDirectChildrenOnly)) {
                if (animation->state() == QAbstractAnimation::Running) {
                    return animation;
                }
            }
            return static_cast<CurveAnimation*>(nullptr);
        };
        CurveAnimation* in = fadeOf();
        ASSERT_NE(in, nullptr);
        EXPECT_NEAR(in->duration(), test.fadeIn * 1000, 1);
        EXPECT_EQ(panel->windowOpacity(), 0);
        // Paused, so that the position comes from setCurrentTime alone and not from how fast the
        // test runs.
        in->pause();
        in->setCurrentTime(in->duration() / 2);
        // More than half visible at half the time: the fade starts fast and slows down.
        EXPECT_GT(panel->windowOpacity(), 0.5);
        EXPECT_LT(panel->windowOpacity(), 1);
        // Reaching the end stops the animation, so the next search finds the fade out and not this
        // one.
        in->setCurrentTime(in->duration());
        EXPECT_EQ(panel->windowOpacity(), 1);

        controller->close();
        // The controller has dropped its state, but the panel lives on until its fade is over, so
        // the pointer can still be used.
        CurveAnimation* out = fadeOf();
        ASSERT_NE(out, nullptr);
        EXPECT_NEAR(out->duration(), test.fadeOut * 1000, 1);
        out->pause();
        out->setCurrentTime(out->duration() / 2);
        EXPECT_GT(panel->windowOpacity(), 0);
        // The way out starts fast as well, so by half the time more than half of the opacity is
        // gone.
        EXPECT_LT(panel->windowOpacity(), 0.5);
        // The panel takes no clicks while it goes.
        EXPECT_TRUE(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
}

TEST_F(PauseScreenControllerTest, AChangeOfTheScreensRebuildsThePanelsAtFullOpacityInTheSamePhase)
{
    showAlerted();
    controller->prayed();
    // These pointers are only compared with the new ones and not read, as the old panels may be
    // deleted by then.
    const std::vector<PauseScreenPanel*> before = livePanels();
    ASSERT_FALSE(before.empty());
    QScreen* screen = QGuiApplication::primaryScreen();
    // The signal is sent by hand with unchanged geometry; it stands for a screen added, removed or
    // resized.
    Q_EMIT screen->geometryChanged(screen->geometry());

    const std::vector<PauseScreenPanel*> rebuilt = livePanels();
    EXPECT_EQ(rebuilt.size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
    EXPECT_EQ(controller->state()->phase(), Phase::prayed());
    for (PauseScreenPanel* panel : rebuilt) {
        EXPECT_EQ(std::find(before.begin(), before.end(), panel), before.end());
        // The fade in belongs to a first showing. A rebuild must be visible at once, or the answer
        // would blink.
        EXPECT_EQ(panel->windowOpacity(), 1);
        ASSERT_NE(panel->view(), nullptr);
        const auto labels = panel->view()->findChildren<PauseLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
            [](const PauseLabel* label) { return label->text() == QStringLiteral("Marked as prayed"); }));
    }
}

} // namespace
