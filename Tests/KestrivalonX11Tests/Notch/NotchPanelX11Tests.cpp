#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

#include <xcb/shape.h>

#include "Notch/ExpandedPanel.h"
#include "Notch/NotchIconButton.h"
#include "Notch/NotchPanel.h"
#include "Notch/NotchRootView.h"
#include "Notch/NotchPolicy.h"
#include "Notch/NotchWindowController.h"
#include "PauseScreen/AppPauseScreen.h"
#include "PauseScreen/PauseScreenPanel.h"
#include "PrayerFixtures.h"
#include "System/X11Connection.h"
#include "System/X11FullScreenDetector.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/X11TestClient.h"
#include "WaitFor.h"

using namespace kestrivalon;
using fixtures::utc;
using kestrivalon::testing::waitFor;
using kestrivalon::testing::X11TestClient;
using kestrivalon::testing::xdotool;

namespace {

const Reminder asrAlert{"2026-05-04.asr.prayerTime", ReminderKind::prayerTime, PrayerName::asr,
    utc(2026, 5, 4, 16, 50), utc(2026, 5, 4, 16, 50), LocalDay(2026, 5, 4)};

// A window of another kind under the notch that counts the presses it receives.
class PressCounter : public QWidget {
public:
    explicit PressCounter(const QRect& frame, QColor colour = {})
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        setGeometry(frame);
        setAutoFillBackground(true);
        if (colour.isValid()) {
            QPalette palette;
            palette.setColor(QPalette::Window, colour);
            setPalette(palette);
        }
    }

    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Where the X server has the window, in root coordinates.
QRect serverFrame(const QWidget& window)
{
    const auto x11 = X11Connection::ofApplication();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x11->connection, xcb_get_geometry(x11->connection, id), nullptr));
    const XcbReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(x11->connection,
        xcb_translate_coordinates(x11->connection, id, x11->root, 0, 0), nullptr));
    if (!geometry || !origin) {
        return {};
    }
    return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

// What the X server shows on the left screen, as a person would see it.
QImage screenPicture()
{
    return QGuiApplication::screens().front()->grabWindow(0).toImage();
}

// Whether the X server's picture of the point is within a few steps of the colour.
bool showsColour(const QImage& picture, QPoint point, QColor colour)
{
    const QColor shown = picture.pixelColor(point);
    return std::abs(shown.red() - colour.red()) <= 3 && std::abs(shown.green() - colour.green()) <= 3
        && std::abs(shown.blue() - colour.blue()) <= 3;
}

// Shows an ordinary window of ours and makes it the active one; whether it became so.
bool showActive(QWidget& editor)
{
    editor.setWindowTitle(QStringLiteral("Editor"));
    editor.setGeometry(300, 300, 400, 300);
    editor.show();
    // Asked before the window manager has mapped it, the activation may be dropped.
    if (!QTest::qWaitForWindowExposed(&editor)) {
        return false;
    }
    editor.activateWindow();
    return waitFor([&] { return editor.isActiveWindow(); });
}

bool moveMouse(QPoint point)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
}

bool click(QPoint point)
{
    return moveMouse(point) && xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

class NotchPanelX11Test : public ::testing::Test {
protected:
    NotchPanelX11Test() { moveMouse({5, 1000}); }

    NotchWindowController& make(DisplayPreference display, FullScreenDetector* detector = nullptr)
    {
        AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
        settings.preferredDisplay = display;
        harness.storeSettings(settings);
        harness.make();
        controller = std::make_unique<NotchWindowController>(*harness.model,
            detector != nullptr ? *detector : static_cast<FullScreenDetector&>(harness.fullScreenDetector));
        controller->setReduceMotionQuery([] { return false; });
        return *controller;
    }

    bool waitShown(const NotchWindowController& notch, const QRect& frame)
    {
        return waitFor([&] { return notch.panel()->isVisible() && serverFrame(*notch.panel()) == frame; });
    }

    ModelHarness harness{utc(2026, 5, 4, 12, 0)};
    std::unique_ptr<NotchWindowController> controller;
};


TEST_F(NotchPanelX11Test, SitsCentredAtTheTopOfTheChosenScreen)
{
    const auto screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    NotchWindowController& notch = make(DisplayPreference::main);
    notch.updateLayout(false);
    // An imitated 180 × 24 housing with a 76-point ear on each side.
    ASSERT_TRUE(waitShown(notch, QRect(960 - 166, 0, 332, 24))) << serverFrame(*notch.panel()).x();

    // Following the pointer to the other screen.
    AppSettings settings = harness.model->settings();
    settings.preferredDisplay = DisplayPreference::active;
    harness.model->setSettings(settings);
    ASSERT_TRUE(moveMouse({1920 + 400, 600}));
    ASSERT_TRUE(waitFor([&] { return QCursor::pos().x() > 1920; }));
    notch.updateLayout(false);
    EXPECT_TRUE(waitShown(notch, QRect(1920 + 960 - 166, 0, 332, 24))) << serverFrame(*notch.panel()).x();
}

TEST_F(NotchPanelX11Test, TheHoverOfTheRealWindowOpensThePeekCard)
{
    NotchWindowController& notch = make(DisplayPreference::main);
    notch.updateLayout(false);
    ASSERT_TRUE(waitShown(notch, QRect(794, 0, 332, 24)));
    ASSERT_TRUE(moveMouse({960, 10}));
    // The model's hover delay runs on the test's clock: each look moves it on by the delay, so
    // the peek comes at the second look after the hover reached the model.
    ASSERT_TRUE(waitFor([&] {
        harness.runFor(NotchPolicy::hoverOpenDelay);
        return harness.model->notchState() == NotchState::peek();
    }));
    EXPECT_TRUE(waitShown(notch, QRect(960 - 186, 0, 372, 182))) << serverFrame(*notch.panel()).height();

    // The pointer leaving closes it after the exit delay.
    ASSERT_TRUE(moveMouse({960, 700}));
    EXPECT_TRUE(waitFor([&] {
        harness.runFor(NotchPolicy::peekCloseDelay);
        return harness.model->notchState() == NotchState::collapsed();
    }));
    EXPECT_TRUE(waitShown(notch, QRect(794, 0, 332, 24)));
}

TEST_F(NotchPanelX11Test, AClickBesideTheOutlineReachesTheWindowBelow)
{
    PressCounter below(QRect(600, 0, 720, 400));
    below.show();
    ASSERT_TRUE(waitFor([&] { return below.isVisible() && serverFrame(below) == QRect(600, 0, 720, 400); }));
    NotchWindowController& notch = make(DisplayPreference::main);
    notch.updateLayout(NotchState::alert(asrAlert), false);
    // The open alert: 372 × 142 with bottom corners of radius 18.
    const QRect frame(960 - 186, 0, 372, 142);
    ASSERT_TRUE(waitShown(notch, frame));
    QApplication::processEvents();

    // In the panel's rectangle, but outside its rounded bottom-left corner.
    ASSERT_TRUE(click(frame.bottomLeft() + QPoint(2, -2)));
    EXPECT_TRUE(waitFor([&] { return below.presses == 1; }));
    EXPECT_EQ(harness.model->notchState(), NotchState::collapsed());

    // On the outline (the ears' strip): the notch takes it, and the model opens the panel.
    ASSERT_TRUE(click({960, 10}));
    EXPECT_TRUE(waitFor([&] { return harness.model->notchState() == NotchState::expanded(); }));
    EXPECT_EQ(below.presses, 1);
}

TEST_F(NotchPanelX11Test, NeverTakesTheFocus)
{
    QWidget editor;
    ASSERT_TRUE(showActive(editor));

    NotchWindowController& notch = make(DisplayPreference::main);
    notch.updateLayout(false);
    ASSERT_TRUE(waitShown(notch, QRect(794, 0, 332, 24)));
    notch.updateLayout(NotchState::alert(asrAlert), true);
    ASSERT_TRUE(click({960, 10}));
    ASSERT_TRUE(waitFor([&] { return harness.model->notchState() == NotchState::expanded(); }));
    QTest::qWait(200);
    EXPECT_TRUE(editor.isActiveWindow());
    EXPECT_FALSE(notch.panel()->isActiveWindow());
    EXPECT_EQ(QGuiApplication::focusWindow(), editor.windowHandle());
}

TEST_F(NotchPanelX11Test, ShowsTooltipsWhileAnotherWindowIsActive)
{
    QWidget editor;
    ASSERT_TRUE(showActive(editor));
    NotchWindowController& notch = make(DisplayPreference::main);
    // The model opens the panel, as a click on the notch does: a frame laid out for a state the
    // model does not hold would go back to the model's own at the next layout pass.
    harness.model->handleClick();
    ASSERT_EQ(harness.model->notchState(), NotchState::expanded());
    ASSERT_TRUE(waitFor([&] { return notch.panel()->isVisible() && serverFrame(*notch.panel()).height() > 100; }));
    auto* peek = qobject_cast<PeekView*>(notch.rootView()->content());
    ASSERT_NE(peek, nullptr);
    const auto& tabs = static_cast<ExpandedPanel&>(peek->card()).tabs();
    ASSERT_EQ(tabs.size(), 5U);
    // "Open app", over the panel's trailing side.
    const QWidget* tab = tabs[3];
    const QPoint centre = tab->mapToGlobal(tab->rect().center());
    ASSERT_TRUE(moveMouse(centre + QPoint(-3, 0)));
    ASSERT_TRUE(moveMouse(centre));
    EXPECT_TRUE(waitFor([] { return QToolTip::isVisible(); }, std::chrono::seconds(3)));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Open app"));
    // And the X server shows it, above the panel, where a person would see it.
    const QWidget* tip = nullptr;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible()) {
            tip = window;
        }
    }
    ASSERT_NE(tip, nullptr);
    const QPoint onTip = tip->mapToGlobal(QPoint(3, 3));
    EXPECT_TRUE(waitFor(
        [&] { return showsColour(screenPicture(), onTip, tip->palette().color(QPalette::ToolTipBase)); }))
        << screenPicture().pixelColor(onTip).name().toStdString();
    notchFixtures::saveRender(screenPicture().copy(QRect(centre - QPoint(260, centre.y()), QSize(520, 220))),
        "x11/notch-tooltip");
    // The panel showed it without taking the focus.
    EXPECT_TRUE(editor.isActiveWindow());
    EXPECT_FALSE(notch.panel()->isActiveWindow());
    QToolTip::hideText();
}

TEST_F(NotchPanelX11Test, ThePauseScreenLiesAboveTheNotchAndGivesItBackWhenItCloses)
{
    NotchWindowController& notch = make(DisplayPreference::main);
    notch.updateLayout(NotchState::alert(asrAlert), false);
    const QRect alert(960 - 186, 0, 372, 142);
    ASSERT_TRUE(waitShown(notch, alert));
    // Inside the card's padding, where it is plain black.
    const QPoint onCard(alert.left() + 8, 60);
    ASSERT_TRUE(waitFor([&] { return showsColour(screenPicture(), onCard, Qt::black); }));

    // As the program joins them.
    AppPauseScreen pause(*harness.model,
        {.clock = harness.clock, .scheduler = harness.scheduler, .fullScreen = harness.fullScreenDetector});
    QObject::connect(&pause.controller(), &PauseScreenController::coveringChanged, &notch,
        &NotchWindowController::setCovered);
    pause.show(asrAlert, true);
    const auto& panels = pause.controller().panels();
    ASSERT_EQ(panels.size(), 2U);
    for (const auto& panel : panels) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.data()));
    }
    // Where the alert card hangs, the server shows the pause screen's own page, on both screens.
    QImage page;
    ASSERT_TRUE(waitFor([&] {
        page = panels.front()->grab().toImage();
        return showsColour(screenPicture(), onCard, page.pixelColor(onCard));
    })) << screenPicture().pixelColor(onCard).name().toStdString();
    EXPECT_FALSE(showsColour(page, onCard, Qt::black));
    notchFixtures::saveRender(screenPicture(), "x11/pause-screen-over-notch");
    EXPECT_FALSE(notch.panel()->isVisible());
    // The model still moves the notch meanwhile; it stays out of sight.
    notch.updateLayout(NotchState::collapsed(), false);
    EXPECT_FALSE(notch.panel()->isVisible());

    pause.controller().close();
    EXPECT_TRUE(waitShown(notch, QRect(960 - 166, 0, 332, 24)));
    EXPECT_TRUE(waitFor([&] { return showsColour(screenPicture(), {960, 12}, Qt::black); }));
}

TEST_F(NotchPanelX11Test, ATuckedNotchWithoutACompositorShowsNothing)
{
    const QColor paper(250, 250, 250);
    PressCounter below(QRect(600, 0, 720, 400), paper);
    below.show();
    ASSERT_TRUE(waitFor([&] { return below.isVisible() && serverFrame(below) == QRect(600, 0, 720, 400); }));
    NotchWindowController& notch = make(DisplayPreference::main);
    notch.updateLayout(false);
    const QRect resting(960 - 166, 0, 332, 24);
    ASSERT_TRUE(waitShown(notch, resting));
    ASSERT_FALSE(notch.panel()->isCompositing()) << "the test's server runs no compositor";
    const QPoint housing(960, 12);
    ASSERT_TRUE(waitFor([&] { return showsColour(screenPicture(), housing, Qt::black); }));

    harness.fullScreenDetector.unlisted = true;
    notch.updateLayout(false);
    ASSERT_TRUE(harness.model->isTuckedInFullScreen());
    // Once the tuck has played, nothing of the notch is left: no black block where the housing is.
    EXPECT_TRUE(waitFor([&] { return showsColour(screenPicture(), housing, paper); }))
        << screenPicture().pixelColor(housing).name().toStdString();
    const auto x11 = X11Connection::ofApplication();
    const XcbReply<xcb_shape_get_rectangles_reply_t> bounding(xcb_shape_get_rectangles_reply(x11->connection,
        xcb_shape_get_rectangles(x11->connection, static_cast<xcb_window_t>(notch.panel()->winId()),
            XCB_SHAPE_SK_BOUNDING),
        nullptr));
    ASSERT_TRUE(bounding);
    EXPECT_EQ(bounding->rectangles_len, 0U);
    notchFixtures::saveRender(screenPicture().copy(resting.adjusted(-40, 0, 40, 60)), "x11/tucked-without-compositor");

    // Back from full screen, the notch shows again.
    harness.fullScreenDetector.unlisted = false;
    notch.updateLayout(false);
    EXPECT_FALSE(harness.model->isTuckedInFullScreen());
    EXPECT_TRUE(waitFor([&] { return showsColour(screenPicture(), housing, Qt::black); }));
}

TEST_F(NotchPanelX11Test, TheTuckIsDecidedAgainWhenAFullScreenWindowClosesWithoutAnActivation)
{
    X11FullScreenDetector detector;
    NotchWindowController& notch = make(DisplayPreference::main, &detector);
    notch.updateLayout(false);
    ASSERT_TRUE(waitShown(notch, QRect(794, 0, 332, 24)));
    ASSERT_FALSE(harness.model->isTuckedInFullScreen());

    X11TestClient other;
    ASSERT_TRUE(other.isConnected());
    const xcb_window_t film = other.mapFullScreenWindow(200, 100, 640, 480);
    ASSERT_TRUE(waitFor([&] { return harness.model->isTuckedInFullScreen(); }));

    // The focus goes back to one of ours; the full-screen window stays up behind it.
    QWidget editor;
    ASSERT_TRUE(showActive(editor));
    // Past the re-checks that the activation started.
    QTest::qWait(1500);
    ASSERT_TRUE(harness.model->isTuckedInFullScreen());

    // The active window does not change when the full-screen one closes.
    other.destroyWindow(film);
    EXPECT_TRUE(waitFor([&] { return !harness.model->isTuckedInFullScreen(); }, std::chrono::seconds(3)));
    EXPECT_TRUE(editor.isActiveWindow());
    EXPECT_TRUE(waitFor([&] { return showsColour(screenPicture(), {960, 12}, Qt::black); }));
    notchFixtures::saveRender(screenPicture().copy(QRect(700, 0, 520, 120)), "x11/untucked-after-close");
}

} // namespace
