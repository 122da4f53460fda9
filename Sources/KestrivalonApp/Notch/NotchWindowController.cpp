/*
 * Places the notch panel on a screen and keeps its frame in step with the model's state. Model
 * signals, desktop and window changes, the delayed re-checks and the end of a cover lead into the
 * same layout pass, which reads screen, settings and full-screen state afresh. The pass can be
 * re-entered while it tucks the notch away, since the model may ask for a new layout then. A
 * generation number and a pending target tie an animated pass to the timer that finishes it, so a
 * newer pass makes an older timer harmless.
 */
#include "Notch/NotchWindowController.h"

#include <cmath>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "Model/AppModel.h"
#include "Notch/DesktopChangeWatcher.h"
#include "Notch/NotchLayout.h"
#include "Notch/NotchPanel.h"
#include "Notch/NotchPolicy.h"
#include "Notch/NotchRootView.h"
#include "Notch/NotchTheme.h"
#include "System/FullScreenDetector.h"

namespace kestrivalon {

namespace {

// Built from width and height, since QRect::right() and bottom() lie one short of the true edge.
Rect rectOf(const QRect& rect)
{
    return {static_cast<double>(rect.x()), static_cast<double>(rect.y()), static_cast<double>(rect.width()),
        static_cast<double>(rect.height())};
}

QRect qRectOf(const Rect& rect)
{
    return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
        static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

// Laptop panels are on embedded connectors, whatever the driver calls them.
bool isBuiltInConnector(const QString& name)
{
    // "eDP-1" matches, while "DP-1" and "HDMI-A-1" do not, as only the start of the name counts.
    for (const char* prefix : {"eDP", "LVDS", "DSI"}) {
        if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

NotchGeometry geometryOf(const ScreenMetrics& withHousing, double earWidth)
{
    // Without a housing the width and height are 0, but the ear width is still passed on.
    const std::optional<Rect> notch = NotchLayout::notchRect(withHousing);
    return {notch.has_value(), notch ? notch->width : 0, notch ? notch->height : 0, earWidth};
}

} // namespace

NotchWindowController::NotchWindowController(AppModel& model, FullScreenDetector& fullScreenDetector, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_fullScreenDetector(fullScreenDetector)
    , m_panel(new NotchPanel())
    , m_root(new NotchRootView(model))
    , m_desktopWatcher(new DesktopChangeWatcher(this))
    , m_recheck(new QTimer(this))
{
    // A placeholder until the first layout pass; the constructor runs none itself.
    m_panel->setGeometry(0, 0, 200, 32);
    m_panel->setRootView(m_root);
    // No query can be set yet, so this passes false; updateLayout() asks again on each pass that
    // finds a screen.
    m_root->setReduceMotion(reducesMotion());
    installModelCallbacks();

    m_recheck->setSingleShot(true);
    m_recheck->setTimerType(Qt::PreciseTimer);
    connect(m_recheck, &QTimer::timeout, this, [this] {
        updateLayout(false);
        // Only the first re-check starts another. For a change at 0 s the checks run at 0.4 s and
        // 1.2 s; the second raises the count to 2 and the timer rests.
        if (++m_rechecksDone == 1) {
            m_recheck->start(static_cast<int>(secondRecheckDelay * 1000));
        }
    });
    connect(m_desktopWatcher, &DesktopChangeWatcher::currentDesktopChanged, this,
        &NotchWindowController::activeSpaceChanged);
    // A full-screen window is no desktop of its own here: a window coming to the front may be one,
    // and a window that closes may have been one (the active window need not change then), so the
    // resting notch checks again (and follows the pointer's screen when it should).
    const auto windowsChanged = [this] {
        // An open card is left where it is; only the resting notch reacts to windows.
        if (m_model.notchState().kind() == NotchState::Case::collapsed) {
            activeSpaceChanged();
        }
    };
    connect(m_desktopWatcher, &DesktopChangeWatcher::activeWindowChanged, this, windowsChanged);
    connect(m_desktopWatcher, &DesktopChangeWatcher::clientListChanged, this, windowsChanged);
}

NotchWindowController::~NotchWindowController()
{
    // Both queries capture this controller and one reads the panel, so they are withdrawn before
    // the panel is deleted. The model is held by reference and must still be alive here.
    m_model.setHiddenByFullScreenQuery({});
    m_model.setPointerOnNotchQuery({});
    delete m_panel;
}

void NotchWindowController::installModelCallbacks()
{
    connect(&m_model, &AppModel::layoutChangeRequested, this, [this](bool animated) { updateLayout(animated); });
    connect(&m_model, &AppModel::screenParametersChanged, this, [this] { updateLayout(false); });
    // The destructor takes both questions back, so they never outlive the controller.
    m_model.setHiddenByFullScreenQuery([this] {
        // With the setting off, the answer is no without looking for a screen or asking the
        // detector.
        if (!m_model.settings().hideInFullScreen) {
            return false;
        }
        QScreen* screen = targetScreen();
        return screen && isFullScreen(*screen, metrics(*screen));
    });
    // The whole panel rectangle counts, including the room an animation has added around the
    // notch.
    m_model.setPointerOnNotchQuery([this] { return m_panel->isVisible() && m_panel->geometry().contains(pointer()); });
}

bool NotchWindowController::reducesMotion() const
{
    return m_reduceMotion && m_reduceMotion();
}

QPoint NotchWindowController::pointer() const
{
    return m_pointer ? m_pointer() : QCursor::pos();
}

// Returns an index into `screens`, empty only when the list is. When nothing fits the preference,
// the first screen is used: with frames side by side from 0 to 1920 and from 1920 on, a pointer at
// x = 2000 picks index 1, and one outside both picks 0.
std::optional<std::size_t> NotchWindowController::chooseScreen(DisplayPreference preference,
    const std::vector<ScreenInfo>& screens, QPoint pointer)
{
    if (screens.empty()) {
        return std::nullopt;
    }
    const auto first = [&](auto predicate) -> std::optional<std::size_t> {
        for (std::size_t index = 0; index < screens.size(); ++index) {
            if (predicate(screens[index])) {
                return index;
            }
        }
        return std::nullopt;
    };
    switch (preference) {
    case DisplayPreference::active:
        return first([&](const ScreenInfo& screen) { return screen.frame.contains(pointer); }).value_or(0);
    case DisplayPreference::main: return 0;
    case DisplayPreference::builtIn:
        // A housing outranks the connector's name, even on a screen later in the list.
        if (const auto housing = first([](const ScreenInfo& screen) { return screen.hasHousing; })) {
            return housing;
        }
        return first([](const ScreenInfo& screen) { return screen.isBuiltIn; }).value_or(0);
    }
    return 0;
}

QScreen* NotchWindowController::targetScreen() const
{
    // The primary screen, the one with the desktop's top bar, comes first.
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Filled in the order of `screens`, so the chosen index fits both lists. No housing is ever
    // reported here, which leaves the built-in preference to the connector's name.
    std::vector<ScreenInfo> infos;
    for (const QScreen* screen : screens) {
        infos.push_back({screen->geometry(), false, isBuiltInConnector(screen->name())});
    }
    const auto index = chooseScreen(m_model.settings().preferredDisplay, infos, pointer());
    return index ? screens[static_cast<qsizetype>(*index)] : nullptr;
}

ScreenMetrics NotchWindowController::metrics(const QRect& frame, const QRect& available)
{
    return ScreenMetrics(rectOf(frame), rectOf(available), 0, std::nullopt, std::nullopt);
}

ScreenMetrics NotchWindowController::metrics(const QScreen& screen)
{
    return metrics(screen.geometry(), screen.availableGeometry());
}

Rect NotchWindowController::targetFrame(const NotchState& state, const ScreenMetrics& withHousing, double earWidth)
{
    if (state.kind() == NotchState::Case::collapsed) {
        // The pill size used here equals Theme::pillSize, from which panelShape() works for open
        // panels; changing one alone would make the resting and open sizes disagree. Whole numbers
        // let the later comparisons with the panel's integer geometry be exact.
        return NotchLayout::collapsedFrame(withHousing, earWidth, collapsedPillSize).integral();
    }
    const NotchPanelSize size = Theme::panelShape(state, geometryOf(withHousing, earWidth));
    return NotchLayout::expandedFrame(withHousing, size.size).integral();
}

bool NotchWindowController::isFullScreen(const QScreen& screen, const ScreenMetrics& raw) const
{
    // The window manager's answer; nothing else here can tell a full-screen window, so an
    // unknown never tucks the notch away.
    return NotchPolicy::isFullScreen(m_fullScreenDetector.fullScreenState(screen), !raw.isMenuBarHidden(),
        std::nullopt);
}

void NotchWindowController::updateLayout(bool animated)
{
    updateLayout(m_model.notchState(), animated);
}

void NotchWindowController::updateLayout(const NotchState& wanted, bool animated)
{
    // Keeping the panel out of screenshots and screen sharing has no counterpart on X11: the
    // setting is not applied here.
    QScreen* screen = targetScreen();
    if (!screen) {
        m_panel->hide();
        return;
    }
    const bool reduceMotion = reducesMotion();
    m_root->setReduceMotion(reduceMotion);
    m_panel->refreshCompositing();

    // Both measurements are needed: the full-screen test reads the raw screen, while the frames
    // and the model's geometry follow the one with the virtual notch.
    const ScreenMetrics raw = metrics(*screen);
    const ScreenMetrics withHousing = raw.withVirtualNotch();
    const AppSettings& settings = m_model.settings();
    const double earWidth = Theme::earWidth(settings.earStyle);
    m_model.setGeometry(geometryOf(withHousing, earWidth));

    // A copy, because `wanted` may refer to the model's own state, which notchWasHidden() can
    // change during this pass.
    const NotchState state = wanted;
    const bool motion = !reduceMotion && settings.notchAnimation == NotchAnimation::calm;
    const bool mayTuck = NotchPolicy::tucksAway(state.phase(), settings.hideInFullScreen, true);
    // The detector is asked only if this state may tuck at all; otherwise the notch counts as not
    // hidden, which also brings a tucked one back.
    const bool hidden = mayTuck && isFullScreen(*screen, raw);
    if (hidden != m_model.isTuckedInFullScreen()) {
        // The frame stays: the root view draws the tucked notch inside the resting frame.
        m_root->setNextTransition(motion ? std::optional(Theme::tuckAnimation) : std::nullopt);
        m_model.setTuckedInFullScreen(hidden);
        m_root->setNextTransition(std::nullopt);
        if (hidden) {
            const NotchState before = m_model.notchState();
            m_model.notchWasHidden();
            // An open card closed with the tuck, and that change laid the notch out anew: this
            // pass, for the state before it, would put the stale frame back.
            if (m_model.notchState() != before) {
                return;
            }
        }
    }

    const Rect target = targetFrame(state, withHousing, earWidth);
    const bool wasVisible = m_panel->isVisible();
    // Compared before the new frame is stored below. On the first pass there is nothing to compare
    // with, so no change is reported.
    const bool screenChanged = m_lastScreenFrame && *m_lastScreenFrame != withHousing.frame;
    m_lastScreenFrame = withHousing.frame;
    const NotchState presented = m_model.presentedState();
    // A pass for the state already shown, such as a re-check or a settings change, places the
    // panel without a spring.
    const bool animate = animated && wasVisible && motion && presented != state;
    const Rect current = rectOf(m_panel->geometry());
    if (!animate && wasVisible && !screenChanged && presented == state && m_pendingAnimationTarget == target
        && current.contains(target)) {
        // An animation toward this very frame is running; leave it be.
        return;
    }
    // Raised only after the early return above: the running animation left alone there still needs
    // its own number to finish.
    ++m_layoutGeneration;

    if (animate) {
        // On a new screen the panel first jumps to the shown state's frame there; otherwise the
        // union below would stretch across both screens.
        if (screenChanged) {
            m_panel->setGeometry(qRectOf(targetFrame(presented, withHousing, earWidth)));
        }
        const Rect from = rectOf(m_panel->geometry());
        // Going from 400 by 190 to 480 by 170, both centred at the same top edge, needs 480 by
        // 190. When closing into a smaller frame inside the old one, the union is the old frame
        // and nothing moves until the timer fires.
        const Rect grown = from.united(target);
        if (grown != from) {
            m_panel->setGeometry(qRectOf(grown));
        }
        const int generation = m_layoutGeneration;
        m_pendingAnimationTarget = target;
        const Spring spring
            = state.kind() == NotchState::Case::collapsed ? Theme::closeAnimation : Theme::openAnimation;
        m_root->setNextTransition(spring);
        m_model.setPresentedState(state);
        m_root->setNextTransition(std::nullopt);
        // Rounded up and precise, so the frame is not cut down before the spring's duration has
        // passed. The timer is bound to this object and cannot fire after its destruction.
        QTimer::singleShot(static_cast<int>(std::ceil(spring.duration() * 1000)), Qt::PreciseTimer, this,
            [this, generation, target] { animationFinished(generation, target); });
    } else {
        // Clearing the target and having raised the generation ends any earlier animation's claim
        // on the frame.
        m_pendingAnimationTarget.reset();
        m_model.setPresentedState(state);
        if (rectOf(m_panel->geometry()) != target) {
            m_panel->setGeometry(qRectOf(target));
        }
    }
    // While covered, the pass still updates the state and the frame, but the panel stays off the
    // screen.
    if (!wasVisible && !m_covered) {
        m_panel->show();
    }
}

void NotchWindowController::animationFinished(int generation, Rect target)
{
    if (generation != m_layoutGeneration) {
        // A later pass owns the frame.
        return;
    }
    m_pendingAnimationTarget.reset();
    if (rectOf(m_panel->geometry()) != target) {
        m_panel->setGeometry(qRectOf(target));
    }
}

void NotchWindowController::setCovered(bool covered)
{
    if (covered == m_covered) {
        return;
    }
    // Stored before the layout pass, which shows the panel only once this flag is false.
    m_covered = covered;
    if (covered) {
        m_panel->hide();
    } else {
        updateLayout(false);
    }
}

void NotchWindowController::activeSpaceChanged()
{
    updateLayout(false);
    // A new change earns both re-checks again, and starting the running timer restarts its delay.
    m_rechecksDone = 0;
    m_recheck->start(static_cast<int>(firstRecheckDelay * 1000));
}

} // namespace kestrivalon
