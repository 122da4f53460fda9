#include <gtest/gtest.h>

#include <optional>

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "TestSupport/ModelHarness.h"
#include "TestSupport/PrayerSoon.h"
#include "TestSupport/ProgramSession.h"
#include "TestSupport/X11TestClient.h"
#include "Timers/Clock.h"
#include "WaitFor.h"

using namespace kestrivalon;
using namespace kestrivalon::testing;
using namespace std::chrono_literals;

namespace {

// Every message the program logs starts with this, then its type and category, so that a message
// of Qt's own (a warning of the "default" category, or of a "qt." one) tells itself apart from the
// program's own categories, and any other text on standard error from both.
const QString messageMark = QStringLiteral("@@ ");

// What the program wrote to standard error that is not one of its own categories' messages below
// warnings: Qt's warnings, and whatever else reached standard error (a library's own complaint, a
// sanitizer's report).
QStringList unexpectedOutput(const QString& errors)
{
    QStringList found;
    const QStringList messages = errors.split(messageMark);
    if (!messages.constFirst().trimmed().isEmpty()) {
        found << messages.constFirst().trimmed();
    }
    static const QRegularExpression ownAndQuiet(QStringLiteral("^(debug|info) kestrivalon\\."));
    static const QRegularExpression ownWarning(QStringLiteral("^(warning|critical) kestrivalon\\."));
    for (qsizetype index = 1; index < messages.size(); ++index) {
        const QString message = messages[index].trimmed();
        if (!ownAndQuiet.match(message).hasMatch() && !ownWarning.match(message).hasMatch()) {
            found << message;
        }
    }
    return found;
}

bool sendKeys(const QString& window, const QString& keys)
{
    const bool sent = xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window})
        && xdotool({QStringLiteral("key"), keys});
    // The page or pane slides in before the next key.
    QTest::qWait(700);
    return sent;
}

// The pause screen's panels: windows of the program that cover a whole screen.
int pausePanels(const QProcess& program)
{
    int panels = 0;
    for (const QString& window : ProgramSession::visibleWindows(program, QStringLiteral("^Kestrivalon$"))) {
        const QRect frame = ProgramSession::frame(window);
        if (frame.width() == 1920 && frame.height() == 1080) {
            ++panels;
        }
    }
    return panels;
}

} // namespace

// A session as a user has it: the start, the notch, the app window through its pages, the settings
// window through its panes, and a prayer with its pause screen. Each of those once drew a widget
// of no size on start ("QPainter::begin: Paint device returned engine == 0"), or wrote some other
// warning; the program writes none.
TEST(QuietProgramTest, AStartItsWindowsAndAPauseScreenWriteNoWarning)
{
    AppSettings settings = modelFixtures::settingsAt(std::nullopt);
    settings.reminders.setPreReminderMinutes(0);
    settings.reminders.setAdhkarReminders(false);
    settings.pauseScreen = true;
    const std::optional<PrayerSoon> soon = placeWithDhuhrSoon(SystemClock().now(), settings);
    ASSERT_TRUE(soon);

    ProgramSession session;
    ASSERT_TRUE(session.isReady());
    session.storeSettings(soon->settings);
    session.environment().insert(
        QStringLiteral("QT_MESSAGE_PATTERN"), messageMark + QStringLiteral("%{type} %{category}: %{message}"));
    ASSERT_TRUE(session.startTrayHost());
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700")}));
    QProcess& program = session.start();
    ASSERT_TRUE(waitFor([&] { return ProgramSession::statusIcons(program).size() == 1; }, ProgramSession::startLimit))
        << program.readAllStandardError().toStdString();

    // The notch: its peek card under the pointer, its panel on a click.
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("10")}));
    QTest::qWait(1500);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTest::qWait(1000);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700")}));

    // A second start brings the app window forward; Control and a digit go through its pages.
    QProcess& second = session.start();
    ASSERT_TRUE(second.waitForFinished(20'000));
    QStringList appWindow;
    ASSERT_TRUE(waitFor(
        [&] {
            appWindow = ProgramSession::visibleWindows(program, QStringLiteral("— Kestrivalon$"));
            return !appWindow.isEmpty();
        },
        ProgramSession::startLimit));
    for (const char* page : {"ctrl+2", "ctrl+3", "ctrl+4", "ctrl+1"}) {
        ASSERT_TRUE(sendKeys(appWindow.front(), QString::fromLatin1(page)));
    }

    // Control-comma opens the settings window; the arrow keys go through its panes from the first.
    ASSERT_TRUE(sendKeys(appWindow.front(), QStringLiteral("ctrl+comma")));
    QStringList settingsWindow;
    ASSERT_TRUE(waitFor(
        [&] {
            settingsWindow = ProgramSession::visibleWindows(program, QStringLiteral("^Kestrivalon Settings$"));
            return !settingsWindow.isEmpty();
        },
        ProgramSession::startLimit));
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), settingsWindow.front(),
        QStringLiteral("100"), QStringLiteral("82"), QStringLiteral("click"), QStringLiteral("1")}));
    QTest::qWait(700);
    for (int pane = 0; pane < 9; ++pane) {
        ASSERT_TRUE(sendKeys(settingsWindow.front(), QStringLiteral("Down")));
    }

    // At Dhuhr the pause screen covers both screens; Escape closes it.
    ASSERT_TRUE(waitFor([&] { return pausePanels(program) == 2; }, 150s)) << "the pause screen came";
    QTest::qWait(1500);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(waitFor([&] { return pausePanels(program) == 0; }, 10s)) << "Escape closed the pause screen";

    ASSERT_TRUE(ProgramSession::quitFromStatusMenu(program));
    ASSERT_TRUE(program.waitForFinished(20'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    const QStringList unexpected = unexpectedOutput(QString::fromUtf8(program.readAllStandardError()));
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();
}
