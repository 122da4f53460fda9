#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include "System/DisplaySession.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

TEST(DisplaySessionTest, AWaylandSessionAsksForX11UnlessThePlatformWasChosen)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QString>> variables;
        QStringList arguments;
        std::optional<QString> plugin;
    };
    const QString program = QStringLiteral("kestrivalon");
    const std::optional<QString> x11First = QStringLiteral("xcb;wayland");
    const Case cases[] = {
        {"an X11 session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, {program}, std::nullopt},
        {"no session variables at all", {}, {program}, std::nullopt},
        {"a Wayland compositor's socket", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {program}, x11First},
        {"a session that says it is Wayland", {{"XDG_SESSION_TYPE", "wayland"}}, {program}, x11First},
        {"an empty socket name is no Wayland", {{"WAYLAND_DISPLAY", ""}}, {program}, std::nullopt},
        {"the user chose a plugin", {{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "wayland"}}, {program},
            std::nullopt},
        {"an empty choice is none", {{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", ""}}, {program}, x11First},
        {"a -platform argument", {{"WAYLAND_DISPLAY", "wayland-0"}}, {program, "-platform", "wayland"}, std::nullopt},
        {"a --platform argument", {{"WAYLAND_DISPLAY", "wayland-0"}}, {program, "--platform", "wayland"},
            std::nullopt},
        {"the program's own name is no argument", {{"WAYLAND_DISPLAY", "wayland-0"}}, {"-platform"}, x11First},
        {"other arguments", {{"WAYLAND_DISPLAY", "wayland-0"}}, {program, "--first-run"}, x11First},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment;
        for (const auto& [name, value] : c.variables) {
            environment.insert(name, value);
        }
        EXPECT_EQ(DisplaySession::platformPlugin(environment, c.arguments), c.plugin) << c.what;
    }
}
