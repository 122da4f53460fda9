#include <gtest/gtest.h>

#include <functional>

#include <QWidget>

#include "AppWindow/AppWindowController.h"
#include "Onboarding/OnboardingWindowController.h"
#include "SettingsWindow/SettingsView.h"
#include "SettingsWindow/SettingsWindowController.h"
#include "TestSupport/SettingsHarness.h"
#include "TestSupport/X11TestClient.h"
#include "WaitFor.h"

using namespace kestrivalon;
using kestrivalon::testing::waitFor;
using kestrivalon::testing::X11TestClient;

namespace {

constexpr std::uint32_t normalState = 1;
constexpr std::uint32_t iconicState = 3;

} // namespace

// Each window the user minimised under openbox and then asks for again (Ctrl+, or a pane from
// Today for the settings, "Run setup again…" for the onboarding, the notch or the tray for the app
// window: all of them end in the controller's show) is restored and active, as the X server says.
TEST(WindowForwardTest, AWindowAskedForWhileMinimisedComesBackAndIsActive)
{
    SettingsHarness harness;
    harness.make();
    AppModel& model = *harness.model.model;
    SettingsWindowController settings(harness.context());
    OnboardingWindowController onboarding(
        OnboardingContext{.model = model, .locationService = harness.locationService}, [](bool) {});
    AppWindowController app(model, harness.model.defaults, [] { return true; });
    X11TestClient client;
    ASSERT_TRUE(client.isConnected());

    struct Case {
        const char* name;
        std::function<void()> show;
        std::function<QWidget*()> window;
    };
    const Case cases[] = {
        {"settings", [&] { settings.show(); }, [&] { return static_cast<QWidget*>(settings.window()); }},
        {"onboarding", [&] { onboarding.show(); }, [&] { return static_cast<QWidget*>(onboarding.window()); }},
        {"app", [&] { app.show(); }, [&] { return app.window(); }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testCase.show();
        QWidget* window = testCase.window();
        ASSERT_NE(window, nullptr);
        const auto id = static_cast<xcb_window_t>(window->winId());
        ASSERT_TRUE(waitFor([&] { return client.wmState(id) == normalState && window->isActiveWindow(); }));

        client.minimise(id);
        ASSERT_TRUE(waitFor([&] { return client.wmState(id) == iconicState && window->isMinimized(); }))
            << "openbox minimises the window";

        testCase.show();
        EXPECT_TRUE(waitFor([&] { return client.wmState(id) == normalState; })) << "still minimised";
        EXPECT_TRUE(waitFor([&] { return window->isActiveWindow(); })) << "not the active window";
        EXPECT_FALSE(window->isMinimized());
        window->hide();
    }
}
