#include <gtest/gtest.h>

#include <QTest>

#include "Notch/NotchButton.h"
#include "Notch/PrayerQuestionView.h"
#include "PrayerFixtures.h"
#include "TestSupport/FakeCardActions.h"
#include "TestSupport/ModelHarness.h"

using namespace kestrivalon;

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

TEST(PrayerQuestionViewTest, QuestionButtonsAnswerThroughTheModel)
{
    ModelHarness harness(fixtures::utc(2026, 5, 4, 17, 0));
    harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    AppModel& model = harness.make();
    const PrayerEvent event{PrayerName::asr, fixtures::utc(2026, 5, 4, 16, 50), LocalDay(2026, 5, 4)};
    PrayerQuestionView view(model, event);
    FakeCardActions actions;
    view.setActions(&actions);
    view.resize(300, 108);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.currentFace().subtitle, model.timeText(event.date));
    EXPECT_EQ(view.firstButton()->text(), QStringLiteral("Prayed"));
    EXPECT_TRUE(view.firstButton()->isProminent());
    EXPECT_FALSE(view.secondButton()->isProminent());
    view.firstButton()->click();
    view.secondButton()->click();
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"answerQuestion prayed", "answerQuestion notPrayed"}));
    // The buttons sit side by side, centred, within the card.
    EXPECT_LT(view.firstButton()->geometry().right(), view.secondButton()->geometry().left());
    EXPECT_NEAR(view.firstButton()->geometry().left(), 300 - view.secondButton()->geometry().right(), 2);
}
