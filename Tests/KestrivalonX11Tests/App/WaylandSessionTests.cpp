#include <gtest/gtest.h>

#include <map>

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>

#include "TestSupport/ProgramSession.h"
#include "TestSupport/WaylandSession.h"
#include "WaitFor.h"

using namespace kestrivalon::testing;
using namespace std::chrono_literals;

namespace {

// XWayland starts at the first X client, and the program may run under the sanitizers.
constexpr auto waylandStartLimit = 40s;

// xdotool on the session's own X server (XWayland), not on the test's.
QString onDisplay(const QString& display, const QStringList& arguments)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(5000) ? QString::fromLatin1(xdotool.readAllStandardOutput()) : QString();
}

QStringList windowsOf(const QString& display, const QProcess& program, const QString& title = {})
{
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
        QString::number(program.processId())};
    if (!title.isEmpty()) {
        arguments << QStringLiteral("--all") << QStringLiteral("--name") << title;
    }
    return onDisplay(display, arguments).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A window's geometry from xdotool's shell form: X, Y, WIDTH, HEIGHT (or SCREEN for the display).
std::map<QString, int> shellValues(const QString& text)
{
    std::map<QString, int> values;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0) {
            values[line.left(equals)] = line.mid(equals + 1).toInt();
        }
    }
    return values;
}

} // namespace

TEST(WaylandSessionTest, TheProgramRunsOnXWaylandWithItsNotchAtTheTopCentreAndSaysHotKeysAreUnavailable)
{
    ProgramSession session;
    ASSERT_TRUE(session.isReady());
    WaylandSession wayland(session.runtimeFolder());
    ASSERT_TRUE(wayland.isReady()) << wayland.log().toStdString();
    // As a Wayland desktop starts programs: no platform chosen, and Qt's Wayland plugin installed.
    ASSERT_TRUE(QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
                    .exists(QStringLiteral("libqwayland-generic.so")));
    QProcessEnvironment& environment = session.environment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland.waylandDisplay());
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("DISPLAY"), wayland.x11Display());
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kestrivalon.settingswindow.debug=true"));
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    // No place yet: the settings window opens on its first pane, General, beside the notch.
    ASSERT_TRUE(session.finishOnboarding());
    QProcess& program = session.start();

    const QString display = wayland.x11Display();
    QStringList settings;
    ASSERT_TRUE(waitFor(
        [&] {
            settings = windowsOf(display, program, QStringLiteral("Kestrivalon Settings"));
            return !settings.isEmpty();
        },
        waylandStartLimit))
        << "no settings window on XWayland\n"
        << program.readAllStandardError().toStdString() << wayland.log().toStdString();

    // The notch: the program's other window, a panel wider than tall at the top of the screen.
    const std::map<QString, int> screen = shellValues(onDisplay(display, {QStringLiteral("getdisplaygeometry"),
        QStringLiteral("--shell")}));
    ASSERT_GT(screen.at(QStringLiteral("WIDTH")), 0);
    std::map<QString, int> notch;
    EXPECT_TRUE(waitFor(
        [&] {
            for (const QString& window : windowsOf(display, program)) {
                if (settings.contains(window)) {
                    continue;
                }
                const auto geometry = shellValues(
                    onDisplay(display, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}));
                if (geometry.contains(QStringLiteral("Y")) && geometry.at(QStringLiteral("Y")) == 0
                    && geometry.at(QStringLiteral("WIDTH")) > geometry.at(QStringLiteral("HEIGHT"))) {
                    notch = geometry;
                    return true;
                }
            }
            return false;
        },
        10s));
    ASSERT_FALSE(notch.empty()) << "no notch at the top of the screen";
    const int centre = notch.at(QStringLiteral("X")) + notch.at(QStringLiteral("WIDTH")) / 2;
    EXPECT_NEAR(centre, screen.at(QStringLiteral("WIDTH")) / 2, 1);

    // The General pane says that no program can have global keys here, not that the keys are taken.
    QByteArray errors;
    EXPECT_TRUE(waitFor(
        [&] {
            errors += program.readAllStandardError();
            return errors.contains("The tasbih keys' warning shows:");
        },
        10s))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains("The tasbih keys' warning shows: Global keyboard shortcuts aren't available on this "
                                "desktop."))
        << errors.toStdString();
    EXPECT_FALSE(errors.contains("Another app already uses")) << errors.toStdString();

    // A picture of the settings window as XWayland shows it, for a look by eye.
    const QString renders = QStringLiteral(KESTRIVALON_RENDER_DIR "/wayland");
    QDir().mkpath(renders);
    QProcess import;
    QProcessEnvironment importEnvironment = QProcessEnvironment::systemEnvironment();
    importEnvironment.insert(QStringLiteral("DISPLAY"), display);
    import.setProcessEnvironment(importEnvironment);
    import.start(QStringLiteral("import"),
        {QStringLiteral("-window"), settings.front(), renders + QStringLiteral("/settings-general.png")});
    import.waitForFinished(10000);

    program.terminate();
    EXPECT_TRUE(program.waitForFinished(20'000));
}
