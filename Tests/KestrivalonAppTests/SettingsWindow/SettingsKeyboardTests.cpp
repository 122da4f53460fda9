// The settings window from the keyboard alone: every pane walked with Tab, each control showing its
// focus, buttons and switches answering Return and Space as a click, lists, segments and steppers
// the arrows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Content/ContentViews/ReadingServices.h"
#include "SettingsWindow/MosqueSettingsPane.h"
#include "SettingsWindow/SettingsView.h"
#include "TestSupport/ActiveWindow.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/SettingsHarness.h"

using namespace kestrivalon;

TEST(SettingsKeyboardTest, EveryPaneWalksWithTabShowsTheFocusAndAnswersTheKeys)
{
    for (const SettingsPane pane : allCases<SettingsPane>()) {
        std::unique_ptr<SettingsHarness> harness;
        std::optional<SettingsContext> context;
        std::unique_ptr<SettingsView> view;
        keyboardWalk::Scene scene{
            .name = "settings " + std::string(rawValue(pane)),
            .show =
                [&](bool fresh) {
                    // Anew, a press's change to the settings (a recommendation taken) is undone.
                    if (fresh || !view) {
                        view.reset();
                        context.reset();
                        harness = std::make_unique<SettingsHarness>();
                        harness->make(settingsFixtures::withMosqueTimetable());
                        context.emplace(harness->context());
                        view = std::make_unique<SettingsView>(*context);
                    }
                    // A pane is built anew each time it is chosen.
                    view->select(pane == SettingsPane::general ? SettingsPane::about : SettingsPane::general);
                    view->select(pane);
                    if (auto* mosque = view->findChild<MosqueSettingsPane*>()) {
                        mosque->setRemovalAnswer(false);
                    }
                    showInActiveWindow(*view, {800, 620});
                    return view.get();
                },
        };
        const keyboardWalk::Walk walk = keyboardWalk::walk(scene);
        // The pane list and at least one control of the pane.
        EXPECT_GE(walk.stops.size(), pane == SettingsPane::privacy ? 1U : 2U) << scene.name;
        EXPECT_EQ(walk.pressed, static_cast<int>(walk.stops.size())) << scene.name;
    }
}
