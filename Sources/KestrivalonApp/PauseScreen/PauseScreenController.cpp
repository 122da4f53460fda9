/*
 * Runs one showing of the pause screen at a time, from show() to close(). show() builds a shared
 * state, puts a panel on each screen and starts watching the notch alert, the screens and the
 * Escape key. An answer is accepted only in the ask phase; it informs the model unless this is a
 * preview, moves the phase on and arms the close timer. close() ends the showing at once and lets
 * the detached panels fade out by themselves. A generation counter, raised by both show() and
 * close(), makes queued alert checks from an earlier showing harmless.
 */
#include "PauseScreen/PauseScreenController.h"

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "Design/Motion.h"
#include "Model/AppSettings.h"
#include "PauseScreen/PauseContent.h"
#include "Model/AppModel.h"
#include "PauseScreen/PauseScreenPanel.h"
#include "PauseScreen/PauseScreenView.h"
#include "System/FullScreenDetector.h"
#include "System/HotKeys.h"
#include "System/X11Workspaces.h"
#include "Timers/Clock.h"
#include "Timers/Scheduler.h"

namespace kestrivalon {

namespace {

using Mode = PauseScreenState::Mode;
using Phase = PauseScreenState::Phase;

// The panels' fade-in.
constexpr TimingCurve fadeInCurve{0.22, 1.0, 0.36, 1.0};

// The animation is a child of the panel, so a panel deleted in mid-fade takes it along; otherwise
// it deletes itself when finished.
void fade(PauseScreenPanel* panel, double from, double to, const TimingCurve& curve, double seconds)
{
    auto* animation = new CurveAnimation(panel);
    QObject::connect(animation, &QVariantAnimation::valueChanged, panel,
        [panel](const QVariant& value) { panel->setWindowOpacity(value.toDouble()); });
    animation->run(from, to, curve, seconds);
    QObject::connect(animation, &QAbstractAnimation::finished, animation, &QObject::deleteLater);
}

} // namespace

// The timer is made from m_services, not from the parameter, which has been moved from by then.
// This relies on m_services being declared before m_closeTimer.
PauseScreenController::PauseScreenController(AppModel& model, Services services, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_services(std::move(services))
    , m_closeTimer(m_services.scheduler.makeTimer(this))
{
    connect(m_closeTimer, &WallClockTimer::fired, this, &PauseScreenController::close);
    // The re-check of the alert runs after the change has been handled, so an answer that
    // changes the notch first and the phase right after is seen with its new phase.
    connect(&m_model, &AppModel::notchStateChanged, this, [this] {
        // The generation is captured now and compared again when the queued call runs, since the
        // showing may have been closed or replaced in between.
        if (const auto generation = m_watching) {
            QMetaObject::invokeMethod(
                this, [this, generation = *generation] { watchAlert(generation); }, Qt::QueuedConnection);
        }
    });
    if (m_services.hotKeys) {
        connect(m_services.hotKeys, &HotKeys::pressed, this, [this](std::uint32_t id) {
            // The panel list is empty once close() has begun, so a late key press during the
            // fade-out does nothing.
            if (id == HotKeys::pauseScreenEscapeId && !m_panels.empty()) {
                escape();
            }
        });
    }
}

PauseScreenController::~PauseScreenController()
{
    stopObservingScreens();
    if (m_services.hotKeys) {
        m_services.hotKeys->unregisterHotKey(HotKeys::pauseScreenEscapeId);
    }
    // Deleted directly, with no fade. A panel that has already gone reads as null, which delete
    // accepts.
    for (const auto& panel : m_panels) {
        delete panel.data();
    }
}

bool PauseScreenController::reduceMotion() const
{
    // An empty callback counts as no reduction.
    return m_services.reduceMotion && m_services.reduceMotion();
}

std::optional<Date> PauseScreenController::closeDate() const
{
    return m_closeTimer->fireDate();
}

bool PauseScreenController::isFullScreenAppInFront() const
{
    // One full-screen application on any screen is enough to hold back the pause screen
    // everywhere.
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
        [this](const QScreen* screen) { return m_services.fullScreen.isFullScreen(*screen); });
}

// For a real reminder outside the ending mode, the notch must already show its alert when this is
// called; otherwise the first watchAlert closes the new panels straight away.
void PauseScreenController::show(
    const Reminder& reminder, bool isPreview, std::optional<Mode> mode, std::optional<PauseVariant> variant)
{
    if (!isPreview) {
        if (!m_model.settings().pauseScreen) {
            return;
        }
        // Returning here keeps the phase and the pending close of the running showing. A different
        // reminder goes on and replaces it.
        if (m_state && m_state->reminder().id == reminder.id && !m_panels.empty()) {
            return;
        }
        if (isFullScreenAppInFront()) {
            return;
        }
    }
    // The old showing goes without a fade, and its delayed close is cancelled so that it can't end
    // the new one.
    removePanelsNow();
    m_closeTimer->cancel();

    const AppModel::PauseScreenWindow window = m_model.pauseScreenWindow(reminder);
    const Mode chosenMode = mode.value_or(PauseScreenState::startingMode(reminder, isPreview, m_services.clock.now()));
    const PauseVariant chosenVariant
        = variant.value_or(PauseVariant::resolve(window.event, m_model.ramadan().has_value()));
    m_state = std::make_shared<PauseScreenState>(PauseScreenState::Values{
        .reminder = reminder,
        .isPreview = isPreview,
        .mode = chosenMode,
        .variant = chosenVariant,
        .content = PauseContent(chosenVariant),
        .event = window.event,
        .endsAt = window.endsAt,
        .phase = Phase::ask(),
    });
    makePanels(true);
    setCovering(!m_panels.empty());

    // Raised even when no watch follows, as for previews and the ending mode, so that checks
    // queued for the previous showing are dropped.
    ++m_watchGeneration;
    m_watching.reset();
    if (!isPreview && chosenMode != Mode::ending) {
        m_watching = m_watchGeneration;
        watchAlert(m_watchGeneration);
    }
    observeScreens();
    // watchAlert may have closed the showing just above, and then Escape must not be grabbed.
    if (m_state && m_services.hotKeys) {
        // Without the grab (taken, or no X11) the focused panel still takes Escape.
        (void)m_services.hotKeys->registerHotKey(HotKeys::pauseScreenEscapeId, HotKeyCombination::escape());
    }
}

// Takes the panels off the screen at once but keeps the state. Deletion waits for the event loop,
// so the Escape callback is cleared first to keep a leftover key press from reaching the
// controller.
void PauseScreenController::removePanelsNow()
{
    for (const auto& guarded : m_panels) {
        if (PauseScreenPanel* const panel = guarded.data()) {
            panel->onEscape = nullptr;
            panel->hide();
            panel->deleteLater();
        }
    }
    m_panels.clear();
}

// Each callback holds a guarded pointer and does nothing once the controller is gone.
PauseScreenActions PauseScreenController::makeActions()
{
    const QPointer<PauseScreenController> self(this);
    const auto bind = [self](void (PauseScreenController::*answer)()) {
        return [self, answer] {
            if (self) {
                (self.data()->*answer)();
            }
        };
    };
    return {
        .going = bind(&PauseScreenController::going),
        .prayed = bind(&PauseScreenController::prayed),
        .snooze = bind(&PauseScreenController::snooze),
        .notNow = bind(&PauseScreenController::notNow),
        .openTasbih = bind(&PauseScreenController::openTasbih),
        .close = bind(&PauseScreenController::close),
    };
}

// Builds one panel per screen on the current state. A new showing fades in from opacity 0; a
// rebuild after a screen change starts at 1, so the screen doesn't fade in again.
void PauseScreenController::makePanels(bool fadeIn)
{
    if (!m_state) {
        return;
    }
    const auto screens = QGuiApplication::screens();
    // The screen under the pointer gets the keyboard focus, or the primary one if the pointer is
    // on none. Only that panel is activated.
    QScreen* keyScreen = QGuiApplication::screenAt(QCursor::pos());
    if (!keyScreen) {
        keyScreen = QGuiApplication::primaryScreen();
    }
    const bool reduce = reduceMotion();
    const QPointer<PauseScreenController> self(this);
    const std::optional<Appearance> forced
        = m_model.settings().pauseScreenAlwaysDark ? std::optional(Appearance::dark) : std::nullopt;
    for (QScreen* screen : screens) {
        auto* panel = new PauseScreenPanel(m_state);
        panel->setScreen(screen);
        panel->setGeometry(screen->geometry());
        auto* view = new PauseScreenView(m_model, *m_state, makeActions(),
            {.clock = m_services.clock, .scheduler = m_services.scheduler, .reduceMotion = reduce});
        view->setForcedAppearance(forced);
        panel->setView(view);
        panel->onEscape = [self] {
            if (self) {
                self->escape();
            }
        };
        panel->setWindowOpacity(fadeIn ? 0.0 : 1.0);
        // On every workspace, as the notch is: a switch of workspace while the screen shows must
        // not leave the user with nothing of it in sight (the notch stays hidden while covered).
        X11Workspaces::joinAll(*panel);
        panel->showFullScreen();
        panel->raise();
        if (screen == keyScreen) {
            panel->activateWindow();
            panel->setFocus(Qt::ActiveWindowFocusReason);
        }
        m_panels.emplace_back(panel);
        if (fadeIn) {
            fade(panel, 0, 1, fadeInCurve, reduce ? reducedFadeDuration : fadeInDuration);
        }
    }
}

// Ends the showing in any phase. With nothing on screen it emits no signal and fades nothing.
void PauseScreenController::close()
{
    m_closeTimer->cancel();
    ++m_watchGeneration;
    m_watching.reset();
    // Dropped before coveringChanged goes out, so a slot that asks for state() gets none. The
    // fading panels hold their own share of it.
    m_state.reset();
    stopObservingScreens();
    if (m_services.hotKeys) {
        m_services.hotKeys->unregisterHotKey(HotKeys::pauseScreenEscapeId);
    }
    setCovering(false);
    std::vector<QPointer<PauseScreenPanel>> taken;
    // Detached from the list so that a show() during the fade-out starts with its own panels and
    // leaves these alone.
    taken.swap(m_panels);
    const double seconds = reduceMotion() ? reducedFadeDuration : fadeOutDuration;
    for (const auto& guarded : taken) {
        // Read once: g++ 12 cannot tell that a tested QPointer stays set between two reads.
        PauseScreenPanel* const panel = guarded.data();
        if (!panel) {
            continue;
        }
        panel->onEscape = nullptr;
        // A fading panel must not take clicks meant for what lies beneath, nor pass another answer
        // on.
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (PauseScreenView* const view = panel->view()) {
            view->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        fade(panel, panel->windowOpacity(), 0, Motion::easeOut, seconds);
        // Ordered out a little after the fade, whatever happens meanwhile.
        QTimer::singleShot(static_cast<int>((seconds + 0.05) * 1000), panel, [panel] {
            panel->hide();
            panel->deleteLater();
        });
    }
}

void PauseScreenController::setCovering(bool covering)
{
    // Emits only on a change, so replacing one showing by another stays silent. The member is set
    // first, so slots read the new value from isCovering().
    if (covering != m_covering) {
        m_covering = covering;
        Q_EMIT coveringChanged(covering);
    }
}

void PauseScreenController::scheduleClose(double seconds)
{
    m_closeTimer->arm(m_services.clock.now() + seconds, 0.05);
}

void PauseScreenController::setPhase(Phase phase)
{
    if (m_state) {
        m_state->setPhase(phase);
    }
}

bool PauseScreenController::notchShowsThisAlert() const
{
    return m_state && m_model.notchShowsAlert(m_state->reminder().id);
}

// Chooses by mode and variant what to tell the model. A preview shows the same phase but leaves
// the model alone.
void PauseScreenController::going()
{
    if (!m_state || m_state->phase() != Phase::ask()) {
        return;
    }
    const Date now = m_services.clock.now();
    const Mode mode = m_state->mode(now);
    const bool preview = m_state->isPreview();
    std::optional<Date> remindAt;
    if (mode == Mode::passed) {
        if (!preview) {
            m_model.prayingLate(m_state->event());
        }
    } else if (mode == Mode::adhan && m_state->variant() == PauseVariant::iftar()) {
        // The 900 seconds shown equal the 15 minutes the alert is snoozed for below: at 18:00 both
        // point to 18:15.
        remindAt = now + iftarRemindAfter;
        if (!preview) {
            // The alert went away in the meantime, so there is nothing to snooze and no reminder
            // may be promised.
            if (!notchShowsThisAlert()) {
                close();
                return;
            }
            m_model.snooze(iftarSnoozeMinutes);
        }
    } else if (!preview) {
        m_model.goingToPray(m_state->reminder());
    }
    setPhase(Phase::going(remindAt));
    scheduleClose(goingCloseDelay);
}

void PauseScreenController::prayed()
{
    if (!m_state || m_state->phase() != Phase::ask()) {
        return;
    }
    // Leaves the ask phase before the model is told, so an alert that goes as a result doesn't
    // close the screen early.
    setPhase(Phase::prayed());
    if (!m_state->isPreview()) {
        m_model.markPrayed(m_state->reminder(), m_state->event());
    }
    scheduleClose(prayedCloseDelay);
}

void PauseScreenController::snooze()
{
    if (!m_state || m_state->phase() != Phase::ask()) {
        return;
    }
    const Date now = m_services.clock.now();
    // Once the prayer has passed, snoozing does nothing and the question stays open.
    if (m_state->mode(now) == Mode::passed) {
        return;
    }
    // At least one minute: a setting of 0 gives now + 60 seconds, a setting of 10 gives now + 600.
    const auto minutes = std::max<std::int64_t>(m_model.settings().reminders.snoozeMinutes(), 1);
    const Date until = now + static_cast<double>(minutes) * 60.0;
    if (!m_state->isPreview()) {
        if (!notchShowsThisAlert()) {
            close();
            return;
        }
        m_model.snooze(std::nullopt);
    }
    setPhase(Phase::snoozed(until));
    scheduleClose(snoozedCloseDelay);
}

// Stops the alert only for a real, unanswered showing whose alert is in the notch, so another
// reminder's alert isn't stopped. The ending mode needs no such alert. The panels close in every
// case.
void PauseScreenController::notNow()
{
    if (m_state && !m_state->isPreview() && m_state->phase() == Phase::ask()
        && (notchShowsThisAlert() || m_state->mode() == Mode::ending)) {
        m_model.stopAlert();
    }
    close();
}

void PauseScreenController::openTasbih()
{
    // Read before close(), which drops the state.
    const bool opens = m_state && !m_state->isPreview();
    close();
    if (opens) {
        m_model.openTasbih();
    }
}

void PauseScreenController::escape()
{
    if (m_state && m_state->phase() == Phase::ask()) {
        notNow();
    } else {
        close();
    }
}

// Closes the showing if its alert has left the notch while the question is open; after an answer
// the close timer decides. Generations run 1 for the first show, 2 for its close, 3 for the next
// show, so a check still carrying 1 returns here.
void PauseScreenController::watchAlert(std::uint64_t generation)
{
    if (generation != m_watchGeneration || !m_state) {
        return;
    }
    if (!notchShowsThisAlert() && m_state->phase() == Phase::ask()) {
        close();
    }
}

void PauseScreenController::observeScreens()
{
    // Already connected from an earlier show(); connecting again would rebuild the panels several
    // times per change.
    if (!m_screenConnections.isEmpty()) {
        return;
    }
    // The state and the close timer are kept, so an answered showing stays answered and closes on
    // time on the new panels.
    const auto rebuild = [this] {
        if (m_state) {
            removePanelsNow();
            makePanels(false);
            setCovering(!m_panels.empty());
        }
    };
    const auto watchScreen = [this, rebuild](QScreen* screen) {
        m_screenConnections.append(connect(screen, &QScreen::geometryChanged, this, rebuild));
    };
    m_screenConnections.append(
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [rebuild, watchScreen](QScreen* screen) {
            // A screen added later needs its own geometry connection; the loop below covers only
            // those present now.
            watchScreen(screen);
            rebuild();
        }));
    m_screenConnections.append(connect(qGuiApp, &QGuiApplication::screenRemoved, this, rebuild));
    m_screenConnections.append(connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, rebuild));
    for (QScreen* screen : QGuiApplication::screens()) {
        watchScreen(screen);
    }
}

void PauseScreenController::stopObservingScreens()
{
    for (const auto& connection : m_screenConnections) {
        disconnect(connection);
    }
    // An empty list is what lets observeScreens() connect again.
    m_screenConnections.clear();
}

} // namespace kestrivalon
