// Notch interaction: the one transition everything goes through, and what the pointer, a click,
// the Escape key and the clock do to the notch. Per-phase rules come from NotchPolicy.

#include "Model/AppModel.h"

#include <QGuiApplication>

#include "Notch/NotchPolicy.h"
#include "System/HotKeys.h"

namespace kestrivalon {

// An equal state returns at once, so none of the side effects repeat for it. Otherwise the new
// state is stored before anything is signalled, so whatever runs during the signals already reads
// it. The auto-dismiss timer is not cancelled here; its callback compares states instead.
void AppModel::setState(NotchState state)
{
    if (state == m_notchState) {
        return;
    }
    m_notchState = state;
    Q_EMIT notchStateChanged();
    assign(m_questionOffersTasbih, false, &AppModel::questionOffersTasbihChanged);
    m_dismissOnHoverExit.reset();
    updateEscapeKey();
    // Comes after the hover mark and the Escape key are settled, since the layout may call back
    // into this method. If that changed the state, the inner call has done the closing steps for
    // its own state and the ones below are skipped.
    Q_EMIT layoutChangeRequested(true);
    // The layout may itself have moved the state on.
    if (m_notchState == state) {
        armUnattendedClose();
        if (m_notchState == NotchState::collapsed()) {
            showPendingQuestionIfIdle();
        }
    }
}

void AppModel::hoverChanged(bool hovering)
{
    m_isHovering = hovering;
    cancelHoverTask();
    updateEscapeKey();

    if (!hovering) {
        // The mark means the dismiss time ran out under the pointer, so leaving starts only the
        // short grace instead of the phase's usual close delay.
        if (m_dismissOnHoverExit && *m_dismissOnHoverExit == m_notchState) {
            scheduleAutoDismiss(m_notchState, NotchPolicy::hoverGrace);
            return;
        }
        if (const auto delay = NotchPolicy::hoverExitCloseDelay(m_notchState.phase())) {
            scheduleClose(*delay);
        }
        return;
    }

    // The target is decided at the pointer's arrival, not when the delay ends.
    const bool tasbihInProgress = m_tasbih && m_tasbih->isInProgress();
    const NotchState target = tasbihInProgress ? NotchState::tasbih() : NotchState::peek();
    // A tasbih in progress opens without a location, while the peek needs one. A pressed button
    // means the pointer may be dragging something across the notch.
    if (m_notchState != NotchState::collapsed() || !m_storedSettings.openOnHover
        || !(tasbihInProgress || m_storedSettings.location) || mouseButtonDown()) {
        return;
    }
    // The conditions are checked again after the delay, as the pointer may have left, a button
    // gone down or a reminder appeared in the meantime.
    m_hoverStep.start(NotchPolicy::hoverOpenDelay, 0, [this, target] {
        if (m_isHovering && m_notchState == NotchState::collapsed() && !mouseButtonDown()) {
            setState(target);
        }
    });
}

// Shares m_hoverStep with opening on hover, so cancelHoverTask drops whichever of the two is
// pending.
void AppModel::scheduleClose(double delay)
{
    m_hoverStep.start(delay, 0, [this] {
        if (!m_isHovering) {
            closeByPointerOrEscape();
            return;
        }
        // The leave may never have been reported: ask the window where the pointer is.
        if (m_isPointerOnNotch && !m_isPointerOnNotch()) {
            m_isHovering = false;
            updateEscapeKey();
            closeByPointerOrEscape();
        }
    });
}

// Only peek, expanded and tasbih close this way. Alerts, notes and questions stay, so a stray
// leave or Escape cannot dismiss them.
void AppModel::closeByPointerOrEscape()
{
    switch (m_notchState.kind()) {
    case NotchState::Case::peek:
    case NotchState::Case::expanded:
        setState(NotchState::collapsed());
        break;
    case NotchState::Case::tasbih:
        closeTasbih();
        break;
    case NotchState::Case::collapsed:
    case NotchState::Case::alert:
    case NotchState::Case::preReminder:
    case NotchState::Case::prayerQuestion:
    case NotchState::Case::friday:
        break;
    }
}

// Closes a state the pointer may never enter, and so never leave. A hover flag that is set is
// checked against the real pointer position: if it holds, the leave will do the closing; if it is
// stale, it is cleared and the timer starts.
void AppModel::armUnattendedClose()
{
    const auto delay = NotchPolicy::unattendedCloseDelay(m_notchState.phase());
    if (!delay) {
        return;
    }
    if (m_isHovering) {
        if (pointerOnNotch()) {
            return;
        }
        m_isHovering = false;
        updateEscapeKey();
    }
    scheduleClose(*delay);
}

void AppModel::cancelHoverTask()
{
    m_hoverStep.cancel();
}

// Escape is taken globally, so it is held only while the pointer is on a notch that Escape can
// close; held longer, it would be kept from other applications.
void AppModel::updateEscapeKey()
{
    const bool wanted = m_isHovering && NotchPolicy::closesOnEscape(m_notchState.phase());
    HotKeys& hotKeys = m_services.hotKeys;
    if (!wanted) {
        if (m_escapeHotKeyRegistered) {
            hotKeys.unregisterHotKey(HotKeys::escapeId);
            m_escapeHotKeyRegistered = false;
        }
        return;
    }
    if (m_escapeHotKeyRegistered) {
        return;
    }
    connectHotKeys();
    // A refusal (another application holds Escape, or no global keys in this session) leaves
    // no key; the next call tries again.
    m_escapeHotKeyRegistered = hotKeys.registerHotKey(HotKeys::escapeId, HotKeyCombination::escape()).has_value();
}

// Connects once: a second connection would run hotKeyPressed twice for one press.
void AppModel::connectHotKeys()
{
    if (m_hotKeysConnected) {
        return;
    }
    m_hotKeysConnected = true;
    connect(&m_services.hotKeys, &HotKeys::pressed, this, &AppModel::hotKeyPressed);
}

void AppModel::hotKeyPressed(std::uint32_t id)
{
    // The registered flag is tested too, so a press that arrives after the key was given up does
    // nothing.
    if (id == HotKeys::escapeId && m_escapeHotKeyRegistered) {
        cancelHoverTask();
        closeByPointerOrEscape();
    } else if (id == HotKeys::tasbihId && m_tasbihHotKeyRegistered) {
        tasbihShortcutPressed();
    }
}

void AppModel::scheduleAutoDismiss(const NotchState& state, double delay)
{
    m_autoDismissStep.cancel();
    m_dismissOnHoverExit.reset();
    // The state is captured by value because hoverChanged passes m_notchState itself. The
    // comparison below keeps a timer left from an earlier state from closing a later one.
    m_autoDismissStep.start(delay, 0, [this, state] {
        if (m_notchState != state) {
            return;
        }
        if (NotchPolicy::staysWhileHovered(state.phase()) && m_isHovering) {
            if (pointerOnNotch()) {
                // The pointer's leaving starts the grace.
                m_dismissOnHoverExit = state;
                return;
            }
            m_isHovering = false;
            updateEscapeKey();
        }
        // Showing a Friday note starts no sound, so its end leaves a playing one alone.
        if (state.kind() != NotchState::Case::friday) {
            stopSound();
        }
        closeReminder();
    });
}

void AppModel::notchWasHidden()
{
    const bool closes = NotchPolicy::closesWhenHidden(m_notchState.phase());
    if (!m_isHovering && !closes) {
        return;
    }
    m_isHovering = false;
    updateEscapeKey();
    if (closes) {
        cancelHoverTask();
        setState(NotchState::collapsed());
    }
}

void AppModel::handleClick()
{
    // A click means the pointer is on the panel.
    m_isHovering = true;
    cancelHoverTask();

    // Both tasbih cases come before the location check, so counting works without a location.
    if (m_notchState == NotchState::tasbih()) {
        countTasbih();
        return;
    }
    if (m_notchState == NotchState::collapsed() && m_tasbih && m_tasbih->isInProgress()) {
        openTasbih();
        return;
    }
    if (!m_storedSettings.location) {
        openSettings();
        return;
    }
    switch (m_notchState.kind()) {
    case NotchState::Case::collapsed:
    case NotchState::Case::peek:
        setState(NotchState::expanded());
        break;
    case NotchState::Case::expanded:
        setState(NotchState::collapsed());
        break;
    case NotchState::Case::preReminder: {
        const Reminder reminder = *m_notchState.reminder();
        // Read before stopAlert, because closeReminder clears m_tasbihInterrupted. The reminder
        // above is copied for the same reason: the state holding it is about to change.
        const bool tasbihComesBack = m_tasbihInterrupted && m_tasbih.has_value();
        stopAlert();
        if (reminder.kind == ReminderKind::adhkar) {
            setRequestedSection(AppSection::adhkar);
            openApp();
        } else if (!tasbihComesBack && m_notchState == NotchState::collapsed()) {
            // Closing the note may have brought up a pending question, so the notch expands only
            // if it really ended collapsed.
            setState(NotchState::expanded());
        }
        break;
    }
    case NotchState::Case::friday:
        m_autoDismissStep.cancel();
        closeReminder();
        break;
    case NotchState::Case::alert:
    case NotchState::Case::prayerQuestion:
        // Their cards carry their own buttons.
        break;
    case NotchState::Case::tasbih:
        // Counted above.
        break;
    }
}

// With no callback set the pointer counts as on the notch, so a hover flag is believed rather than
// cleared.
bool AppModel::pointerOnNotch() const
{
    return !m_isPointerOnNotch || m_isPointerOnNotch();
}

bool AppModel::mouseButtonDown() const
{
    if (m_isMouseButtonDown) {
        return m_isMouseButtonDown();
    }
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

} // namespace kestrivalon
