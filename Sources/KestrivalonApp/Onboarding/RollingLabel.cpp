#include "Onboarding/RollingLabel.h"

#include "Design/DigitRoll.h"

namespace kestrivalon {

RollingLabel::RollingLabel(const QString& text, Tone tone, QWidget* parent)
    : ToneLabel(text, tone, parent)
    , m_roll(DigitRoll::attach(this))
{
}

bool RollingLabel::isRolling() const
{
    return m_roll->isRolling();
}

void RollingLabel::setRollingText(const QString& text, bool reduceMotion)
{
    // The label's text may have been set directly since the last roll.
    if (m_roll->text() != this->text()) {
        m_roll->setText(this->text(), 1, {}, false);
    }
    m_roll->setText(text, 1, DigitRoll::Style::of(reduceMotion), isVisible());
}

} // namespace kestrivalon
