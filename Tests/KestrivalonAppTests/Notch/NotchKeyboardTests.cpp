#include <gtest/gtest.h>

#include "Notch/ExpandedPanel.h"
#include "TestSupport/ActiveWindow.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"

using namespace kestrivalon;

// The notch never takes the keyboard's focus (its panel sits on the top bar without activating),
// so its expanded panel is the pointer's and assistive technology's alone: Tab finds no control
// there that would hold a focus nobody could see or reach.
TEST(NotchKeyboardTest, TheExpandedPanelHoldsNoControlTheKeyboardCouldReach)
{
    ModelHarness harness(notchFixtures::at(14, 0));
    harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    AppModel& model = harness.make();
    model.recompute(harness.clock.current);
    ExpandedPanel panel(model);
    keyboardWalk::Scene scene{
        .name = "notch's expanded panel",
        .show =
            [&](bool) {
                showInActiveWindow(panel, {440, 142});
                return &panel;
            },
    };
    const keyboardWalk::Walk walk = keyboardWalk::walk(scene);
    EXPECT_TRUE(walk.stops.empty()) << walk.stops.front();
    for (const QWidget* widget : panel.findChildren<QWidget*>()) {
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << keyboardWalk::nameOf(widget);
    }
}
