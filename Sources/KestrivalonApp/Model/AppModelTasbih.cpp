// The tasbih in the notch: starting a preset, counting with feedback, opening and closing the
// counter, the offer after a prayed answer, and the tasbih hot key.

#include "Model/AppModel.h"

#include "System/HapticFeedback.h"

namespace kestrivalon {

void AppModel::startTasbih(std::string_view preset, bool replacing)
{
    std::optional<TasbihSession> session = TasbihSession::preset(preset);
    if (!session) {
        return;
    }
    // A running session of the same preset goes on.
    if (!replacing && m_tasbih && m_tasbih->title() == session->title() && m_tasbih->isInProgress()) {
        return;
    }
    setTasbih(std::move(session));
}

void AppModel::countTasbih()
{
    if (!m_tasbih) {
        return;
    }
    TasbihSession session = *m_tasbih;
    const TasbihStep step = session.increment();
    setTasbih(std::move(session));
    armUnattendedClose();
    switch (step) {
    case TasbihStep::counted:
        m_services.haptics.perform(HapticFeedback::Pattern::generic);
        break;
    case TasbihStep::phraseCompleted:
    case TasbihStep::finished:
        m_services.haptics.perform(HapticFeedback::Pattern::levelChange);
        break;
    case TasbihStep::ignored:
        break;
    }
}

void AppModel::openTasbih()
{
    cancelHoverTask();
    if (!m_tasbih || m_tasbih->isFinished()) {
        setTasbih(TasbihSession::afterSalah());
    }
    setState(NotchState::tasbih());
    // Also when the counter was already shown: the 8 s start again.
    armUnattendedClose();
}

void AppModel::closeTasbih()
{
    if (!m_tasbih || m_tasbih->isFinished() || m_tasbih->totalCount() < 1) {
        setTasbih(std::nullopt);
    }
    if (m_notchState == NotchState::tasbih()) {
        setState(NotchState::collapsed());
    }
}

void AppModel::acceptTasbihOffer()
{
    if (!m_questionOffersTasbih) {
        return;
    }
    assign(m_questionOffersTasbih, false, &AppModel::questionOffersTasbihChanged);
    m_autoDismissStep.cancel();
    openTasbih();
}

void AppModel::skipTasbihOffer()
{
    if (!m_questionOffersTasbih) {
        return;
    }
    assign(m_questionOffersTasbih, false, &AppModel::questionOffersTasbihChanged);
    m_autoDismissStep.cancel();
    setState(NotchState::collapsed());
}

void AppModel::tasbihShortcutPressed()
{
    // The first press with the notch at rest opens the counter; later ones count.
    if (m_tasbih && !m_tasbih->isFinished()
        && (m_notchState != NotchState::collapsed() || m_tasbih->totalCount() > 0)) {
        countTasbih();
        return;
    }
    openTasbih();
}

} // namespace kestrivalon
