#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "TestSupport/ProgramSession.h"
#include "WaitFor.h"

using namespace kestrivalon::testing;
using namespace std::chrono_literals;

namespace {

// What the window asks of the window manager: its Motif functions and decorations, and the
// actions the manager (openbox here) then allows.
struct WindowHints {
    unsigned functions = 0;
    unsigned decorations = 0;
    QString allowedActions;
};

// The Motif hints' bits.
constexpr unsigned functionMinimize = 0x08;
constexpr unsigned functionMaximize = 0x10;
constexpr unsigned functionClose = 0x20;
constexpr unsigned decorationTitle = 0x08;
constexpr unsigned decorationMinimize = 0x20;
constexpr unsigned decorationMaximize = 0x40;

WindowHints hintsOf(const QString& window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
        {QStringLiteral("-id"), window, QStringLiteral("_MOTIF_WM_HINTS"), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    xprop.waitForFinished(10000);
    const QString text = QString::fromUtf8(xprop.readAllStandardOutput());
    WindowHints hints;
    // "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = flags, functions, decorations, input mode, status"
    const auto motif = QRegularExpression(QStringLiteral(R"(_MOTIF_WM_HINTS\S* = (\w+), (\w+), (\w+))")).match(text);
    if (motif.hasMatch()) {
        hints.functions = motif.captured(2).toUInt(nullptr, 16);
        hints.decorations = motif.captured(3).toUInt(nullptr, 16);
    }
    hints.allowedActions = text.section(QStringLiteral("_NET_WM_ALLOWED_ACTIONS"), 1);
    return hints;
}

QString shownWindow(const QProcess& program, const QString& title)
{
    QStringList windows;
    waitFor([&] { return !(windows = ProgramSession::visibleWindows(program, title)).isEmpty(); },
        ProgramSession::startLimit);
    return windows.value(0);
}

} // namespace

// Neither window can be resized or maximised; the onboarding asks for no minimise button, the
// settings window for one. (Openbox keeps minimising and full screen for every normal window
// whatever a window asks: its own rule, so those two actions are not checked here.)
TEST(WindowHintsTest, TheOnboardingIsClosableOnlyAndTheSettingsWindowAlsoMinimises)
{
    {
        ProgramSession session;
        ASSERT_TRUE(session.isReady());
        QProcess& program = session.start();
        const QString onboarding = shownWindow(program, QStringLiteral("Welcome to Kestrivalon"));
        ASSERT_FALSE(onboarding.isEmpty()) << program.readAllStandardError().toStdString();
        const WindowHints hints = hintsOf(onboarding);
        EXPECT_EQ(hints.functions & (functionClose | functionMinimize | functionMaximize), functionClose);
        EXPECT_EQ(hints.decorations & (decorationTitle | decorationMinimize | decorationMaximize), decorationTitle);
        EXPECT_TRUE(hints.allowedActions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
        EXPECT_FALSE(hints.allowedActions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")));
        EXPECT_FALSE(hints.allowedActions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")));
    }
    ProgramSession session;
    ASSERT_TRUE(session.isReady());
    // Onboarding done and no place yet: the settings window opens at the start.
    ASSERT_TRUE(session.finishOnboarding());
    QProcess& program = session.start();
    const QString settings = shownWindow(program, QStringLiteral("Kestrivalon Settings"));
    ASSERT_FALSE(settings.isEmpty()) << program.readAllStandardError().toStdString();
    const WindowHints hints = hintsOf(settings);
    EXPECT_EQ(hints.functions & (functionClose | functionMinimize | functionMaximize), functionClose | functionMinimize);
    EXPECT_EQ(hints.decorations & (decorationTitle | decorationMinimize | decorationMaximize),
        decorationTitle | decorationMinimize);
    EXPECT_TRUE(hints.allowedActions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")));
    EXPECT_FALSE(hints.allowedActions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")));
    EXPECT_FALSE(hints.allowedActions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")));
}
