#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QAbstractButton>
#include <QGuiApplication>

#include "FakePauseScreenModel.h"
#include "PauseScreen/PauseScreenController.h"
#include "PauseScreen/PauseScreenPanel.h"
#include "PauseScreen/PauseScreenView.h"
#include "TestSupport/FakeFullScreenDetector.h"
#include "TestSupport/FakeHotKeys.h"
#include "TestSupport/FakeScheduler.h"

using namespace kestrivalon;
using Mode = PauseScreenState::Mode;
using Phase = PauseScreenState::Phase;
using Calls = std::vector<std::string>;

namespace {

// 2026-05-06 (a Wednesday) 13:00 UTC: Dhuhr, its time ending three hours later.
const Date dhuhrTime = Date::fromUnixSeconds(1'778'072'400.0);
const LocalDay wednesday(2026, 5, 6);

Reminder reminderFor(PrayerName prayer, ReminderKind kind = ReminderKind::prayerTime, Date prayerDate = dhuhrTime)
{
    return Reminder{Reminder::makeID(wednesday, prayer, kind), kind, prayer, prayerDate, prayerDate, wednesday};
}

class PauseScreenControllerTest : public ::testing::Test {
protected:
    PauseScreenControllerTest()
    {
        model.endsAt = dhuhrTime + 3 * 3600;
        controller = std::make_unique<PauseScreenController>(model,
            PauseScreenController::Services{.clock = clock, .scheduler = scheduler, .fullScreen = fullScreen,
                .hotKeys = &hotKeys, .reduceMotion = {}});
    }

    // Shows a prayer-time reminder whose alert the notch shows.
    Reminder showAlerted(PrayerName prayer = PrayerName::dhuhr, bool isPreview = false)
    {
        const Reminder reminder = reminderFor(prayer);
        model.notchAlertId = reminder.id;
        controller->show(reminder, isPreview);
        return reminder;
    }

    std::vector<PauseScreenPanel*> livePanels() const
    {
        std::vector<PauseScreenPanel*> panels;
        for (const auto& panel : controller->panels()) {
            if (panel) {
                panels.push_back(panel.data());
            }
        }
        return panels;
    }

    FakeClock clock{dhuhrTime + 5};
    FakeScheduler scheduler{clock};
    FakeFullScreenDetector fullScreen;
    FakeHotKeys hotKeys;
    FakePauseScreenModel model;
    std::unique_ptr<PauseScreenController> controller;
};

TEST_F(PauseScreenControllerTest, ShowsOnePanelPerScreenWithTheQuestionAndGrabsEscape)
{
    const Reminder reminder = showAlerted();
    ASSERT_NE(controller->state(), nullptr);
    EXPECT_EQ(controller->state()->phase(), Phase::ask());
    EXPECT_EQ(controller->state()->mode(), Mode::adhan);
    EXPECT_EQ(controller->state()->endsAt(), model.endsAt);
    EXPECT_EQ(livePanels().size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
    for (PauseScreenPanel* panel : livePanels()) {
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->geometry(), panel->screen()->geometry());
    }
    EXPECT_TRUE(hotKeys.isRegistered(HotKeys::pauseScreenEscapeId));

    controller->close();
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_TRUE(controller->panels().empty());
    EXPECT_FALSE(hotKeys.isRegistered(HotKeys::pauseScreenEscapeId));
    EXPECT_TRUE(model.calls.empty());
}

TEST_F(PauseScreenControllerTest, WhatKeepsARealShowingAwayButNotAPreview)
{
    // The setting off, a full-screen application in front, the same reminder already up.
    model.appSettings.pauseScreen = false;
    controller->show(reminderFor(PrayerName::dhuhr), false);
    EXPECT_EQ(controller->state(), nullptr);
    controller->show(reminderFor(PrayerName::dhuhr), true);
    EXPECT_NE(controller->state(), nullptr);
    controller->close();

    model.appSettings.pauseScreen = true;
    fullScreen.unlisted = true;
    controller->show(reminderFor(PrayerName::dhuhr), false);
    EXPECT_EQ(controller->state(), nullptr);
    controller->show(reminderFor(PrayerName::dhuhr), true);
    EXPECT_NE(controller->state(), nullptr);
    controller->close();

    // An unknown answer never keeps the pause screen away.
    fullScreen.unlisted = std::nullopt;
    showAlerted();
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
    clock.current = dhuhrTime + 600;
    controller->show(reminder, false);
    ASSERT_NE(controller->state(), nullptr);
    EXPECT_EQ(controller->state()->mode(), Mode::reminder);

    // Another reminder replaces the showing at once; the old watch is gone with it.
    const Reminder asr = reminderFor(PrayerName::asr);
    model.notchAlertId = asr.id;
    controller->show(asr, false);
    ASSERT_NE(controller->state(), nullptr);
    EXPECT_EQ(controller->state()->reminder().id, asr.id);
    model.setNotchAlert(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->state(), nullptr) << "the new showing watches its own alert";
}

TEST_F(PauseScreenControllerTest, TheVariantAndEndOfTimeModeComeFromTheModel)
{
    model.ramadan = true;
    const Reminder maghrib = reminderFor(PrayerName::maghrib);
    model.notchAlertId = maghrib.id;
    controller->show(maghrib, false);
    ASSERT_NE(controller->state(), nullptr);
    EXPECT_EQ(controller->state()->variant(), PauseVariant::iftar());

    const Reminder ending = reminderFor(PrayerName::asr, ReminderKind::endOfTime);
    controller->show(ending, false);
    ASSERT_NE(controller->state(), nullptr);
    EXPECT_EQ(controller->state()->mode(), Mode::ending);
    // An end-of-time showing is not tied to a notch alert.
    model.setNotchAlert(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_NE(controller->state(), nullptr);
}

struct AnswerCase {
    const char* name;
    std::function<void(PauseScreenController&)> answer;
    Phase::Kind phase;
    double closesAfter;
    Calls calls;
};

TEST_F(PauseScreenControllerTest, EachAnswerCallsTheModelShowsItsPhaseAndClosesLater)
{
    const std::vector<AnswerCase> cases{
        {"going", &PauseScreenController::going, Phase::Kind::going, 3.2, {"goingToPray 2026-05-06.dhuhr.prayerTime"}},
        {"prayed", &PauseScreenController::prayed, Phase::Kind::prayed, 20,
            {"markPrayed 2026-05-06.dhuhr.prayerTime with event"}},
        {"snooze", &PauseScreenController::snooze, Phase::Kind::snoozed, 2.4, {"snooze default"}},
    };
    for (const AnswerCase& answer : cases) {
        model.calls.clear();
        showAlerted();
        answer.answer(*controller);
        ASSERT_NE(controller->state(), nullptr) << answer.name;
        EXPECT_EQ(controller->state()->phase().kind(), answer.phase) << answer.name;
        EXPECT_EQ(model.calls, answer.calls) << answer.name;
        ASSERT_TRUE(controller->closeDate()) << answer.name;
        // Dates are seconds since 2001 in a double: adding 3.2 to one of them keeps about seven decimals.
        EXPECT_NEAR(*controller->closeDate() - clock.current, answer.closesAfter, 1e-6) << answer.name;
        // A second answer outside the question does nothing.
        controller->going();
        controller->prayed();
        controller->snooze();
        EXPECT_EQ(model.calls, answer.calls) << answer.name;
        scheduler.advance(answer.closesAfter);
        EXPECT_EQ(controller->state(), nullptr) << answer.name;
    }
}

TEST_F(PauseScreenControllerTest, APreviewRecordsNothingYetMovesOnAndCloses)
{
    for (const auto answer : {&PauseScreenController::going, &PauseScreenController::prayed,
             &PauseScreenController::snooze, &PauseScreenController::notNow}) {
        model.notchAlertId.reset();
        controller->show(reminderFor(PrayerName::dhuhr), true);
        ASSERT_NE(controller->state(), nullptr);
        (controller.get()->*answer)();
        scheduler.advance(30);
        EXPECT_EQ(controller->state(), nullptr);
    }
    EXPECT_TRUE(model.calls.empty()) << model.calls.front();
}

TEST_F(PauseScreenControllerTest, GoingAtTheIftarSnoozesTheAlertForAQuarterHour)
{
    model.ramadan = true;
    showAlerted(PrayerName::maghrib);
    controller->going();
    EXPECT_EQ(model.calls, Calls{"snooze 15"});
    ASSERT_NE(controller->state(), nullptr);
    EXPECT_EQ(controller->state()->phase(), Phase::going(clock.current + 900));

    // Without the alert in the notch the screen simply closes.
    controller->close();
    model.calls.clear();
    showAlerted(PrayerName::maghrib);
    model.notchAlertId = std::string("another");
    controller->going();
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_TRUE(model.calls.empty());
}

TEST_F(PauseScreenControllerTest, AfterThePrayersTimeGoingIsLateAndSnoozeDoesNothing)
{
    showAlerted();
    clock.current = *model.endsAt;
    controller->snooze();
    EXPECT_EQ(controller->state()->phase(), Phase::ask());
    controller->going();
    EXPECT_EQ(model.calls, Calls{"prayingLate dhuhr"});
    EXPECT_EQ(controller->state()->phase(), Phase::going());
}

TEST_F(PauseScreenControllerTest, SnoozeWithoutTheAlertClosesAndSnoozesNothing)
{
    showAlerted();
    model.notchAlertId.reset();
    controller->snooze();
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_TRUE(model.calls.empty());
}

TEST_F(PauseScreenControllerTest, NotNowStopsTheAlertItShowsOrTheEndOfTime)
{
    showAlerted();
    controller->notNow();
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_EQ(model.calls, Calls{"stopAlert"});

    model.calls.clear();
    model.notchAlertId.reset();
    controller->show(reminderFor(PrayerName::asr, ReminderKind::endOfTime), false);
    controller->notNow();
    EXPECT_EQ(model.calls, Calls{"stopAlert"});
}

TEST_F(PauseScreenControllerTest, EscapeIsNotNowDuringTheQuestionAndAPlainCloseAfter)
{
    showAlerted();
    // The grabbed key, as when the window manager keeps the focus elsewhere.
    hotKeys.press(HotKeys::pauseScreenEscapeId);
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_EQ(model.calls, Calls{"stopAlert"});

    model.calls.clear();
    showAlerted();
    controller->going();
    model.calls.clear();
    ASSERT_FALSE(livePanels().empty());
    // The focused panel's own key.
    ASSERT_TRUE(livePanels().front()->onEscape);
    livePanels().front()->onEscape();
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_TRUE(model.calls.empty());
}

TEST_F(PauseScreenControllerTest, TheAlertGoingFromTheNotchClosesTheQuestionOnly)
{
    showAlerted();
    model.setNotchAlert(std::string("something else"));
    EXPECT_NE(controller->state(), nullptr) << "the check waits for the change to be handled";
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->state(), nullptr);

    // Once answered, the alert may go: the delayed close ends the showing.
    showAlerted();
    controller->going();
    model.setNotchAlert(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_NE(controller->state(), nullptr);
}

TEST_F(PauseScreenControllerTest, OpenTasbihClosesAndOpensTheNotchTasbih)
{
    showAlerted();
    controller->prayed();
    model.calls.clear();
    controller->openTasbih();
    EXPECT_EQ(controller->state(), nullptr);
    EXPECT_EQ(model.calls, Calls{"openTasbih"});

    model.calls.clear();
    showAlerted(PrayerName::dhuhr, true);
    controller->openTasbih();
    EXPECT_TRUE(model.calls.empty());
}

TEST_F(PauseScreenControllerTest, AlwaysDarkPanelsAreDark)
{
    model.appSettings.pauseScreenAlwaysDark = true;
    showAlerted();
    ASSERT_FALSE(livePanels().empty());
    for (PauseScreenPanel* panel : livePanels()) {
        ASSERT_NE(panel->view(), nullptr);
        EXPECT_EQ(panel->view()->appearance(), Appearance::dark);
        EXPECT_EQ(appearanceOf(*panel->view()), Appearance::dark);
    }
}

TEST_F(PauseScreenControllerTest, TheButtonsReachTheController)
{
    showAlerted();
    auto* view = livePanels().front()->view();
    ASSERT_NE(view, nullptr);
    QAbstractButton* going = nullptr;
    for (auto* button : view->findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("I’m going to pray")) {
            going = button;
        }
    }
    ASSERT_NE(going, nullptr);
    going->click();
    EXPECT_EQ(model.calls, Calls{"goingToPray 2026-05-06.dhuhr.prayerTime"});
    EXPECT_EQ(controller->state()->phase().kind(), Phase::Kind::going);
}

} // namespace
