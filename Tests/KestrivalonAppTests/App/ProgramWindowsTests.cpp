/*
 * Builds ProgramWindows on a model made of fakes, then compares the controller names it reported
 * while being constructed and checks which openers it filled in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/ProgramWindows.h"
#include "App/WindowOpeners.h"
#include "Location/Gazetteer.h"
#include "Location/LocationService.h"
#include "TestSupport/FakePositionSource.h"
#include "TestSupport/FakeUpdater.h"
#include "TestSupport/FixturePlaceIndexSource.h"
#include "TestSupport/ModelHarness.h"

using namespace kestrivalon;

// The program's window controllers come in the start-up's order, the notch's first, and each
// puts its window's opener in place.
TEST(ProgramWindowsTest, MakesTheControllersInTheStartUpsOrder)
{
    ModelHarness harness(Date::fromUnixSeconds(1'800'000'000));
    harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    AppModel& model = harness.make();
    Gazetteer gazetteer{std::make_shared<FixturePlaceIndexSource>()};
    LocationService locationService{new FakePositionSource, gazetteer};
    FakeUpdater updater;
    const AppServices services = harness.services();
    WindowOpeners openers;

    // Declared before `windows`, because the callback writes to it during construction.
    std::vector<std::string> made;
    const ProgramWindows windows(model, locationService, openers, services, updater,
        [&made](std::string_view controller) { made.emplace_back(controller); });

    EXPECT_EQ(made, (std::vector<std::string>{"notch", "settings", "app", "pauseScreen", "onboarding"}));
    // Tests that each opener is set without calling it, so no window is asked for.
    EXPECT_TRUE(openers.showApp && openers.showSettings && openers.showOnboarding && openers.showPauseScreen);
}
