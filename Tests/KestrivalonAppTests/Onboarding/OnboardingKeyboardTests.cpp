// The onboarding from the keyboard alone: every step walked with Tab, each control showing its
// focus and answering the keys as a click does.
#include <gtest/gtest.h>

#include <memory>

#include "Onboarding/OnboardingContext.h"
#include "Onboarding/OnboardingView.h"
#include "TestSupport/ActiveWindow.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/SettingsHarness.h"

using namespace kestrivalon;

TEST(OnboardingKeyboardTest, EveryStepWalksWithTabShowsTheFocusAndAnswersTheKeys)
{
    // Each step gets its own harness, model and context, so nothing pressed on one step carries
    // over to the next.
    for (int step = 0; step <= OnboardingView::lastStep; ++step) {
        SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
        AppModel& model = harness.make(modelFixtures::settingsAt(modelFixtures::london()));
        model.recompute(harness.model.clock.now());
        OnboardingContext context{.model = model, .locationService = harness.locationService, .reduceMotion = [] { return true; }};
        std::unique_ptr<OnboardingView> view;
        int finished = 0;
        // The show function holds step, view and context by reference, so the scene may be used
        // only within this turn of the loop.
        keyboardWalk::Scene scene{
            .name = "onboarding step " + std::to_string(step),
            .show =
                [&](bool fresh) {
                    // A fresh scene, or the first call, builds a new view. Otherwise the same view
                    // is kept and only sent back to the step, in case a press such as Continue
                    // moved it on.
                    if (fresh || !view) {
                        view = std::make_unique<OnboardingView>(context, [&finished](bool) { ++finished; });
                    }
                    view->goTo(step);
                    showInActiveWindow(*view, {560, 520});
                    return view.get();
                },
        };
        const keyboardWalk::Walk walk = keyboardWalk::walk(scene);
        // The ready page has its "Done" alone.
        EXPECT_GE(walk.stops.size(), step == OnboardingView::lastStep ? 1U : 2U) << scene.name;
        // Each place where Tab stops has to count as pressed, so a control that takes the focus
        // but ignores the keys fails here.
        EXPECT_EQ(walk.pressed, static_cast<int>(walk.stops.size())) << scene.name;
    }
}
