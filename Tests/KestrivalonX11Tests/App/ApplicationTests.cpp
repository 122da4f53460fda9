/*
 * Starts the program as real processes and watches it from outside through its status icon,
 * windows, exit status and stored settings. A ProgramSession supplies the settings folder, the
 * tray host and the processes of a test. The session has to be ready and the onboarding finished
 * before the first start. The tests cover a tray that comes late, a second start beside a running
 * copy, and a relaunch that waits for the old process to end.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "TestSupport/ProgramSession.h"
#include "WaitFor.h"

using namespace kestrivalon::testing;
using namespace std::chrono_literals;

namespace {

// Polls, because the icon comes some time after the process starts. Exactly one is wanted, so a
// duplicate icon fails as well.
bool showsItsIcon(const QProcess& program)
{
    return waitFor([&] { return ProgramSession::statusIcons(program).size() == 1; }, ProgramSession::startLimit);
}

// False means a timeout, a crash or a non-zero exit code. A sanitizer report in the error output
// fails the test on its own, even when the exit code is 0.
bool endsCleanly(QProcess& program)
{
    if (!program.waitForFinished(20'000)) {
        return false;
    }
    const QByteArray errors = program.readAllStandardError();
    EXPECT_FALSE(errors.contains("Sanitizer")) << errors.toStdString();
    return program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}

} // namespace

TEST(ApplicationTest, RunsWithoutATrayShowsItsIconOnceOneComesAndQuitsFromItsMenu)
{
    ProgramSession session;
    ASSERT_TRUE(session.isReady());
    ASSERT_TRUE(session.finishOnboarding());
    QProcess& program = session.start();
    ASSERT_EQ(program.state(), QProcess::Running);

    // No tray: no icon shows, and the application keeps running.
    QTest::qWait(1500);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    // The fixed wait before this gives an icon time to appear, since absence cannot be polled for.
    EXPECT_TRUE(ProgramSession::statusIcons(program).isEmpty());

    // The tray host starts only now, so the program has to notice it while already running.
    ASSERT_TRUE(session.startTrayHost());
    ASSERT_TRUE(showsItsIcon(program));

    ASSERT_TRUE(ProgramSession::quitFromStatusMenu(program));
    EXPECT_TRUE(endsCleanly(program));
}

TEST(ApplicationTest, WhateverBecomesOfItsFilesASecondStartBringsTheRunningOneForwardAndEndsWithoutWriting)
{
    ProgramSession session;
    ASSERT_TRUE(session.isReady());
    ASSERT_TRUE(session.finishOnboarding());
    ASSERT_TRUE(session.startTrayHost());
    // This reference is used after further calls to start, so the session must keep earlier
    // processes in place.
    QProcess& running = session.start();
    ASSERT_TRUE(showsItsIcon(running));
    const QString folder = session.configFolder() + QStringLiteral("/Kestrivalon/Kestrivalon");
    const QString lock = folder + QStringLiteral("/instance.lock");
    const QString defaults = session.settingsFile();

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases share one running copy and one folder, so each change acts on what the cases
    // before it left behind, and their order matters.
    const Case cases[] = {
        {"nothing", [] {}},
        {"the lock file deleted", [&] { QFile::remove(lock); }},
        {"a folder where the lock file was", [&] { QDir().mkpath(lock); }},
        {"the whole folder reset by hand",
            [&] { QDir(session.configFolder() + QStringLiteral("/Kestrivalon")).removeRecursively(); }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testCase.change();
        QProcess& second = session.start();
        // The second start must exit with code 0: finding a running copy is a normal end, not an
        // error.
        EXPECT_TRUE(endsCleanly(second));
        EXPECT_EQ(running.state(), QProcess::Running);
        EXPECT_EQ(ProgramSession::statusIcons(running).size(), 1);
        // The running copy came forward with its app window.
        EXPECT_TRUE(waitFor([&] { return !ProgramSession::visibleWindows(running, QStringLiteral("— Kestrivalon$")).isEmpty(); },
            ProgramSession::startLimit));
    }
    // Reset by hand, the folder is the running copy's alone to write again: a second writer
    // would have stored the first run's settings, with the onboarding still to do.
    QTest::qWait(1500);
    // No settings file is fine too, as nothing was written after the reset. If there is one, it
    // must hold the finished onboarding.
    if (QFile::exists(defaults)) {
        EXPECT_TRUE(session.storedSettings().value(QStringLiteral("onboardingCompleted")).toBool());
    }

    ASSERT_TRUE(ProgramSession::quitFromStatusMenu(running));
    EXPECT_TRUE(endsCleanly(running));
}

TEST(ApplicationTest, ARelaunchedProgramTakesOverOnceThePreviousOneHasQuit)
{
    ProgramSession session;
    ASSERT_TRUE(session.isReady());
    ASSERT_TRUE(session.finishOnboarding());
    ASSERT_TRUE(session.startTrayHost());
    QProcess& previous = session.start();
    // The icon shows that the previous copy is up before its process id is handed on; QProcess
    // gives 0 for a process that is not running.
    ASSERT_TRUE(showsItsIcon(previous));

    // As the language change starts it, while the previous process is still there.
    QProcess& relaunched = session.start({QStringLiteral("--after-pid=") + QString::number(previous.processId())});
    QTest::qWait(1500);
    EXPECT_EQ(relaunched.state(), QProcess::Running) << "it waits rather than leaving";
    // While it waits, the new process may not show a window beside the old one.
    EXPECT_TRUE(ProgramSession::visibleWindows(relaunched).isEmpty());

    ASSERT_TRUE(ProgramSession::quitFromStatusMenu(previous));
    EXPECT_TRUE(endsCleanly(previous));
    // Nothing but the end of the previous process prompts the waiting one to carry on and show its
    // icon.
    ASSERT_TRUE(showsItsIcon(relaunched));

    ASSERT_TRUE(ProgramSession::quitFromStatusMenu(relaunched));
    EXPECT_TRUE(endsCleanly(relaunched));
}
