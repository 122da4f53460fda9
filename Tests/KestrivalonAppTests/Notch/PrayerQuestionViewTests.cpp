/*
 * Checks the question about a past prayer, both its wording and what its two buttons do. The face
 * is a pure function of the prayer, the time text and three flags, and is tested from a table. The
 * other tests run a real model until it asks, build the view on the event in question and click.
 * The same two buttons serve both steps: they first answer the question and, after a yes, accept
 * or decline the tasbih.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "Notch/NotchButton.h"
#include "Notch/PrayerQuestionView.h"
#include "PrayerFixtures.h"
#include "TestSupport/ModelScenario.h"

using namespace kestrivalon;

namespace {

// London without reminders, started before Dhuhr and run until the question about Fajr (never
// answered on a first launch) shows.
struct AskedModel {
    AskedModel()
    {
        AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
        // Every other reminder is switched off, so that nothing else claims the notch around
        // Dhuhr.
        settings.reminders.setAlertAtPrayerTime(false);
        settings.reminders.setPreReminderMinutes(0);
        settings.reminders.setAdhkarReminders(false);
        settings.reminders.setEndOfTimeMinutes(0);
        day = scheduleOn(settings, fixtures::utc(2026, 5, 4, 12, 0));
        // Starts five minutes before Dhuhr and runs to one minute after it, by which time the
        // question is showing.
        harness = std::make_unique<ModelHarness>(day.dhuhr - 300);
        startModel(*harness, settings);
        harness->runUntil(day.dhuhr + 60);
    }
    // Hands out a mutable model from a const object, so tests can keep the scenario const and
    // still click through it.
    AppModel& model() const { return *harness->model; }
    // Valid only while the notch state carries an event. An answer may collapse the notch, so the
    // tests copy the event before their first click.
    PrayerEvent asked() const { return *model().notchState().event(); }

    DaySchedule day{};
    std::unique_ptr<ModelHarness> harness;
};

} // namespace

TEST(PrayerQuestionViewTest, FaceFollowsTheModelsFlags)
{
    using Face = PrayerQuestionView::Face;
    struct Case {
        const char* name;
        bool offersTasbih;
        bool isEarly;
        bool discreet;
        Face expected;
    };
    const QString time = QStringLiteral("16:50");
    // An early question changes only the second label, from "Not prayed" to "Not yet". Discreet
    // names change only the prayer's name. An offer replaces all the texts and sets the first
    // field, whatever the early flag says.
    const Case cases[] = {
        {"question", false, false, false, {false, "Did you pray Asr?", time, "Prayed", "Not prayed"}},
        {"early follow-up", false, true, false, {false, "Did you pray Asr?", time, "Prayed", "Not yet"}},
        {"discreet names", false, false, true, {false, "Did you pray Afternoon?", time, "Prayed", "Not prayed"}},
        {"offer", true, false, false, {true, "Marked as prayed", "The after-salah tasbih?", "Start tasbih", "Not now"}},
        {"offer wins over early", true, true, false,
            {true, "Marked as prayed", "The after-salah tasbih?", "Start tasbih", "Not now"}},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(
            PrayerQuestionView::face(PrayerName::asr, time, testCase.offersTasbih, testCase.isEarly, testCase.discreet),
            testCase.expected)
            << testCase.name;
    }
}

TEST(PrayerQuestionViewTest, PrayedRecordsTheMarkAndStartTasbihOpensTheCounter)
{
    const AskedModel asked;
    AppModel& model = asked.model();
    // Without a question there would be no event for asked() to dereference, so the test stops
    // here.
    ASSERT_EQ(model.notchState().kind(), NotchState::Case::prayerQuestion);
    const PrayerEvent event = asked.asked();
    PrayerQuestionView view(model, event);
    view.resize(300, 108);
    view.show();
    // The geometry is read below, so the window has to be up and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.currentFace().subtitle, model.timeText(event.date));
    EXPECT_EQ(view.firstButton()->text(), QStringLiteral("Prayed"));
    EXPECT_TRUE(view.firstButton()->isProminent());
    EXPECT_FALSE(view.secondButton()->isProminent());
    // The buttons sit side by side, centred, within the card.
    EXPECT_LT(view.firstButton()->geometry().right(), view.secondButton()->geometry().left());
    // Equal margins on both sides mean the pair is centred. QRect::right() is one less than the
    // true edge, which the tolerance of 2 absorbs.
    EXPECT_NEAR(view.firstButton()->geometry().left(), 300 - view.secondButton()->geometry().right(), 2);

    view.firstButton()->click();
    EXPECT_EQ(model.prayerLog().answer(event.prayer, event.day), PrayerAnswer::prayed);
    // A yes does not close the question. It turns into the offer, and the view changes its labels
    // without being rebuilt.
    ASSERT_TRUE(model.questionOffersTasbih());
    EXPECT_EQ(view.firstButton()->text(), QStringLiteral("Start tasbih"));
    view.firstButton()->click();
    EXPECT_EQ(model.notchState(), NotchState::tasbih());
    ASSERT_TRUE(model.tasbih());
    // The counter opens with a fresh session.
    EXPECT_EQ(model.tasbih()->totalCount(), 0);
}

TEST(PrayerQuestionViewTest, NotPrayedRecordsItAndNotNowDeclinesTheOffer)
{
    {
        // Each path gets a model of its own, because an answer uses up the question.
        const AskedModel asked;
        const PrayerEvent event = asked.asked();
        PrayerQuestionView view(asked.model(), event);
        view.secondButton()->click();
        EXPECT_EQ(asked.model().prayerLog().answer(event.prayer, event.day), PrayerAnswer::notPrayed);
        // A no closes the notch at once; the tasbih is offered only after a yes.
        EXPECT_EQ(asked.model().notchState(), NotchState::collapsed());
    }
    {
        const AskedModel asked;
        const PrayerEvent event = asked.asked();
        PrayerQuestionView view(asked.model(), event);
        view.firstButton()->click();
        ASSERT_TRUE(asked.model().questionOffersTasbih());
        view.secondButton()->click();
        EXPECT_FALSE(asked.model().questionOffersTasbih());
        EXPECT_EQ(asked.model().notchState(), NotchState::collapsed());
        // Declining the offer must leave the mark just made in place, and no session may be
        // started.
        EXPECT_EQ(asked.model().prayerLog().answer(event.prayer, event.day), PrayerAnswer::prayed);
        EXPECT_FALSE(asked.model().tasbih());
    }
}
