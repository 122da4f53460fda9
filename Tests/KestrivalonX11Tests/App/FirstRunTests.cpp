#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

#include "TestSupport/ProgramSession.h"
#include "WaitFor.h"
#include "TestSupport/X11TestClient.h"

using namespace kestrivalon::testing;
using namespace std::chrono_literals;

namespace {

QImage screen()
{
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(10000)) {
        return {};
    }
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

// White text in the notch's leading ear, at the top of the first screen left of its middle: the
// prayer's name once there are times ("Set location" shows a green pin there, and its text on the
// other side).
int whitePixelsInLeadingEar(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < 40 && y < image.height(); ++y) {
        for (int x = 700; x < 955 && x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() > 170 && colour.green() > 170 && colour.blue() > 170) {
                ++count;
            }
        }
    }
    return count;
}

bool key(const QString& name)
{
    const bool pressed = xdotool({QStringLiteral("key"), name});
    // Each step's page slides in before the next key.
    QTest::qWait(800);
    return pressed;
}

} // namespace

TEST(FirstRunTest, AFreshStartShowsTheOnboardingAndAfterItTheNotchShowsTheNextPrayer)
{
    ProgramSession session;
    ASSERT_TRUE(session.isReady());
    QProcess& program = session.start();
    const QString title = QStringLiteral("Welcome to Kestrivalon");
    ASSERT_TRUE(waitFor(
        [&] { return !ProgramSession::visibleWindows(program, title).isEmpty(); }, ProgramSession::startLimit))
        << program.readAllStandardError().toStdString();
    QTest::qWait(1000);
    const QImage before = screen();
    ASSERT_FALSE(before.isNull());
    EXPECT_LT(whitePixelsInLeadingEar(before), 10) << "no prayer name before a place is set";

    // The city search has the focus: a city, its first suggestion, then Return through the steps.
    const QStringList windows = ProgramSession::visibleWindows(program, title);
    ASSERT_EQ(windows.size(), 1);
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windows.front()});
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
        QStringLiteral("Istanbul")}));
    // The suggestions come once the list of places has loaded in the background.
    QTest::qWait(1000);
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(waitFor(
        [&] {
            return session.storedSettings().value("location").toObject().value("countryCode").toString() == "TR";
        },
        20s))
        << "Return takes the first suggestion";
    // On to Calculation from the emptied search field, then Reminders, Ready, and Done.
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(key(QStringLiteral("Return")));
    }
    ASSERT_TRUE(waitFor([&] { return ProgramSession::visibleWindows(program, title).isEmpty(); }, 10s))
        << "Done closes it";
    EXPECT_TRUE(session.storedSettings().value("onboardingCompleted").toBool());

    EXPECT_TRUE(waitFor([&] { return whitePixelsInLeadingEar(screen()) >= 10; }, 10s))
        << "the notch's ears show the next prayer";
    EXPECT_EQ(program.state(), QProcess::Running);
}
