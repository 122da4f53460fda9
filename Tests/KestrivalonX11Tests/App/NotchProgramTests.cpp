#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "Model/AppSettings.h"
#include "Notch/AlertView.h"
#include "Notch/NotchTheme.h"
#include "Notch/NotchWindowController.h"
#include "TestSupport/ChildProcess.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/PrayerSoon.h"
#include "TestSupport/ProgramSession.h"
#include "TestSupport/PulseAudioDaemon.h"
#include "TestSupport/X11TestClient.h"
#include "Timers/Clock.h"
#include "WaitFor.h"

using namespace kestrivalon;
using namespace kestrivalon::testing;
using namespace std::chrono_literals;

namespace {

// Only alerts at prayer times, and no pause screen: the notch's alert card is the one thing the
// prayer brings.
AppSettings alertsOnly()
{
    AppSettings settings = modelFixtures::settingsAt(std::nullopt);
    settings.reminders.setPreReminderMinutes(0);
    settings.reminders.setAdhkarReminders(false);
    settings.reminders.setEndOfTimeMinutes(0);
    settings.reminders.setIqamahReminderMinutes(0);
    settings.pauseScreen = false;
    return settings;
}

// The program's notch panel: its one window centred at the top of the main screen.
std::optional<QRect> notchFrame(const QProcess& program)
{
    for (const QString& window : ProgramSession::visibleWindows(program)) {
        const QRect frame = ProgramSession::frame(window);
        if (frame.top() == 0 && std::abs(frame.center().x() - 960) <= 1 && frame.width() > 64) {
            return frame;
        }
    }
    return std::nullopt;
}

std::string describe(const std::optional<QRect>& frame)
{
    if (!frame) {
        return "no frame";
    }
    return std::to_string(frame->width()) + "x" + std::to_string(frame->height()) + "+" + std::to_string(frame->x())
        + "+" + std::to_string(frame->y());
}

bool notchShows(const QProcess& program, const QRect& expected, std::chrono::milliseconds limit = 5s)
{
    return waitFor([&] { return notchFrame(program) == expected; }, limit);
}

QRect qRect(const Rect& rect)
{
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
        static_cast<int>(rect.height)};
}

// The sound server's events about playback streams seen so far by a "pactl subscribe".
class StreamEvents {
public:
    explicit StreamEvents(const PulseAudioDaemon& sound) { sound.watchEvents(m_watcher); }

    // How many streams were opened and closed so far.
    int opened() { return count("'new' on sink-input"); }
    int closed() { return count("'remove' on sink-input"); }

private:
    int count(const char* event)
    {
        m_events += m_watcher.process().readAllStandardOutput();
        return static_cast<int>(m_events.count(event));
    }

    ChildProcess m_watcher;
    QByteArray m_events;
};

} // namespace

TEST(NotchProgramTest, ThePointerOpensTheNotchAndTheAlertsStopEndsItAndItsSound)
{
    if (!PulseAudioDaemon::isInstalled()) {
        GTEST_SKIP() << "pulseaudio and pactl are not installed";
    }
    PulseAudioDaemon sound;
    ASSERT_TRUE(sound.start()) << sound.failure().toStdString();
    // The tone lasts about a second: too short to be caught by asking for the streams now and
    // then, so the server's events are followed instead.
    StreamEvents streams(sound);
    const std::optional<PrayerSoon> soon = placeWithDhuhrSoon(SystemClock().now(), alertsOnly());
    ASSERT_TRUE(soon);

    ProgramSession session;
    ASSERT_TRUE(session.isReady());
    session.storeSettings(soon->settings);
    session.useSoundServer(sound.server());
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700")}));
    QProcess& program = session.start();

    // The frames the program's notch takes on the main screen, as its window controller lays them out.
    const ScreenMetrics screen = NotchWindowController::metrics(*QGuiApplication::primaryScreen()).withVirtualNotch();
    const double ears = Theme::earWidth(soon->settings.earStyle);
    const auto frameOf = [&](const NotchState& state) {
        return qRect(NotchWindowController::targetFrame(state, screen, ears));
    };
    const QRect resting = frameOf(NotchState::collapsed());
    ASSERT_TRUE(notchShows(program, resting, ProgramSession::startLimit))
        << program.readAllStandardError().toStdString();

    // Hover: the peek card after the hover delay.
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("10")}));
    EXPECT_TRUE(notchShows(program, frameOf(NotchState::peek())));
    // Click: the expanded panel; Escape closes it.
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_TRUE(notchShows(program, frameOf(NotchState::expanded())));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(notchShows(program, resting));
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700")}));

    // At the prayer: the alert card, with its sound.
    const Reminder reminder{"dhuhr", ReminderKind::prayerTime, PrayerName::dhuhr, soon->dhuhr, soon->dhuhr, LocalDay(2026, 1, 1)};
    const QRect alert = frameOf(NotchState::alert(reminder));
    ASSERT_TRUE(notchShows(program, alert, 120s));
    EXPECT_TRUE(waitFor([&] { return streams.opened() == 1; })) << "the alert's tone reached the sound server";

    // Stop, where the card places it under the ears.
    const AlertView::Layout card =
        AlertView::layout(QSizeF(alert.width(), alert.height() - resting.height()), false, false, 0, Qt::LeftToRight);
    const QPoint stop = alert.topLeft() + QPoint(0, resting.height()) + card.stopButton.center().toPoint();
    // The window takes the card's size at once, but the outline (and with it the part of the
    // window that takes clicks) grows into it: click once the button is drawn, in its accent (looked
    // for beside its label).
    const QPoint fill = stop - QPoint(static_cast<int>(card.stopButton.width() / 3), 0);
    ASSERT_TRUE(waitFor(
        [&] {
            const QColor drawn
                = QGuiApplication::primaryScreen()->grabWindow(0, fill.x(), fill.y(), 1, 1).toImage().pixelColor(0, 0);
            return drawn.blue() > 150;
        },
        10s))
        << "the Stop button is drawn";
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(stop.x()), QString::number(stop.y()),
        QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("960"),
        QStringLiteral("700")}));
    // The alert ends, and the question about the prayer before it, which nobody marked, takes its
    // place: the notch shows a question only once it is free.
    const PrayerEvent fajr{PrayerName::fajr, soon->dhuhr, LocalDay(2026, 1, 1)};
    const QRect question = frameOf(NotchState::prayerQuestion(fajr));
    EXPECT_TRUE(notchShows(program, question, 10s)) << "the notch shows " << describe(notchFrame(program))
                                                    << ", not the question's " << describe(question);
    EXPECT_TRUE(waitFor([&] { return streams.closed() == streams.opened(); })) << "the sound stream ended";
    EXPECT_EQ(program.state(), QProcess::Running);
}
