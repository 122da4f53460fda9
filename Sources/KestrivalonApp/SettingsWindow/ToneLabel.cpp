#include "SettingsWindow/ToneLabel.h"

#include <QEvent>

#include "Design/Appearance.h"
#include "Design/Ink.h"
#include "Design/UiFont.h"
#include "SettingsWindow/FormIcon.h"

namespace kestrivalon {


ToneLabel::ToneLabel(const QString& text, Tone tone, QWidget* parent)
    : QLabel(text, parent)
    , m_tone(tone)
{
    setFont(FormFonts::body());
    setTextFormat(Qt::PlainText);
    applyTone();
}

ToneLabel* ToneLabel::note(const QString& text, QWidget* parent)
{
    auto* label = new ToneLabel(text, Tone::secondary, parent);
    label->setFont(FormFonts::caption());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    // A policy set after the word wrap would drop its height for width, and the layouts would give
    // the note the height of its size hint, whose lines are counted at a width of the label's own
    // guessing: an empty band under a note wider than that guess.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    return label;
}

void ToneLabel::setTone(Tone tone)
{
    if (tone != m_tone) {
        m_tone = tone;
        applyTone();
    }
}

void ToneLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
        applyTone();
    }
}

void ToneLabel::applyTone()
{
    const Appearance appearance = appearanceOf(*this);
    const QColor wanted = toneColour(m_tone).color(appearance);
    // A disabled row's texts fade as its control does, whatever their tone.
    const QColor disabled = Ink::dim.color(appearance);
    const QPalette current = palette();
    if (current.color(QPalette::Active, QPalette::WindowText) == wanted
        && current.color(QPalette::Disabled, QPalette::WindowText) == disabled) {
        return;
    }
    QPalette own = current;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        own.setColor(group, QPalette::WindowText, wanted);
        own.setColor(group, QPalette::Text, wanted);
    }
    own.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    own.setColor(QPalette::Disabled, QPalette::Text, disabled);
    setPalette(own);
}

namespace FormFonts {

QFont body()
{
    return UiFont::font(13);
}

QFont caption()
{
    return UiFont::font(11);
}

QFont callout()
{
    return UiFont::font(12);
}

QFont subheadline()
{
    return UiFont::font(11.5);
}

QFont header()
{
    return UiFont::font(13, QFont::DemiBold);
}

} // namespace FormFonts

} // namespace kestrivalon
