/*
 * Picks the mode a pause showing opens in, overrides it with `passed` once the prayer's time is
 * over, and announces real phase changes to the views.
 */
#include "PauseScreen/PauseScreenState.h"

#include <utility>

namespace kestrivalon {

PauseScreenState::Mode PauseScreenState::startingMode(const Reminder& reminder, bool isPreview, Date now)
{
    if (reminder.kind == ReminderKind::endOfTime) {
        return Mode::ending;
    }
    if (isPreview) {
        return Mode::adhan;
    }
    return now - reminder.prayerDate > reminderAfter ? Mode::reminder : Mode::adhan;
}

PauseScreenState::PauseScreenState(Values values, QObject* parent)
    : QObject(parent)
    , m_values(std::move(values))
{
}

PauseScreenState::Mode PauseScreenState::mode(Date at) const
{
    // Worked out on each call and never stored, so `mode()` keeps the starting mode. The end
    // moment itself already counts as passed.
    if (!m_values.isPreview && m_values.endsAt && at >= *m_values.endsAt) {
        return Mode::passed;
    }
    return m_values.mode;
}

void PauseScreenState::setPhase(Phase phase)
{
    if (phase == m_values.phase) {
        return;
    }
    m_values.phase = phase;
    Q_EMIT phaseChanged();
}

} // namespace kestrivalon
