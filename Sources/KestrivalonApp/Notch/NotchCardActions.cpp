#include "Notch/NotchCardActions.h"

#include "Model/AppModel.h"

namespace kestrivalon {

// The model's question, mark and tasbih operations are still being written; until they land these
// calls do nothing, and the cards already name the operation each button stands for.

void ModelCardActions::answerQuestion(PrayerAnswer) { }

void ModelCardActions::acceptTasbihOffer() { }

void ModelCardActions::skipTasbihOffer() { }

void ModelCardActions::setMark(std::optional<PrayerAnswer>, PrayerName, LocalDay) { }

void ModelCardActions::countTasbih() { }

void ModelCardActions::openTasbih() { }

void ModelCardActions::closeTasbih() { }

void ModelCardActions::resetTasbih()
{
    if (std::optional<TasbihSession> session = m_model.tasbih()) {
        session->reset();
        m_model.setTasbih(std::move(session));
    }
}

void ModelCardActions::showPrayerTimes() { }

void ModelCardActions::openApp(std::optional<AppSection> section)
{
    if (section) {
        m_model.setRequestedSection(section);
    }
    m_model.openApp();
}

void ModelCardActions::openSettings()
{
    m_model.openSettings();
}

std::optional<QString> ModelCardActions::pastPrayerDayTitle() const
{
    return std::nullopt;
}

} // namespace kestrivalon
