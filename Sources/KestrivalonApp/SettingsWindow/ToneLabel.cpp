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
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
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
    const QColor wanted = toneColour(m_tone).color(appearanceOf(*this));
    if (palette().color(QPalette::WindowText) == wanted) {
        return;
    }
    QPalette own = palette();
    own.setColor(QPalette::WindowText, wanted);
    own.setColor(QPalette::Text, wanted);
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
