/*
 * Draws symbol images as plain icons, as icons beside a text and as borderless buttons. The
 * widgets keep a symbol's name and pick the colour for their window's appearance at each paint,
 * while toneColour gives an icon the colour that goes with its text's tone.
 */
#include "SettingsWindow/FormIcon.h"

#include <QHBoxLayout>
#include <QPainter>

#include "Design/Appearance.h"
#include "Design/FocusRing.h"
#include "Design/Ink.h"
#include "Design/SymbolImage.h"

namespace kestrivalon {

SymbolView::SymbolView(QString symbol, AdaptiveColor colour, int size, QWidget* parent)
    : QWidget(parent)
    , m_symbol(std::move(symbol))
    , m_colour(colour)
    , m_size(size)
{
    setFixedSize(size, size);
    // Clicks pass through to the widget underneath, so an icon never takes them from its row.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::setSymbol(const QString& symbol, AdaptiveColor colour)
{
    m_symbol = symbol;
    m_colour = colour;
    // The size is fixed at construction, so a new symbol needs a repaint but no new layout.
    update();
}

void SymbolView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        painter.setOpacity(0.45);
    }
    SymbolImage::paint(painter, m_symbol, m_colour.color(appearanceOf(*this)), rect());
}

AdaptiveColor toneColour(Tone tone)
{
    switch (tone) {
    case Tone::primary:
        return Ink::text;
    case Tone::secondary:
        return Ink::textSecondary;
    case Tone::tertiary:
        return Ink::dim;
    case Tone::failure:
        return Ink::failure;
    case Tone::warning:
        return Ink::warning;
    }
    // Reached only by a value outside the enumeration; such a tone falls back to the primary
    // colour.
    return Ink::text;
}

FormIconLabel::FormIconLabel(const QString& symbol, const QString& text, Tone tone, QWidget* parent)
    : QWidget(parent)
    , m_icon(new SymbolView(symbol, toneColour(tone), 14, this))
    , m_text(new ToneLabel(text, tone, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_text->setWordWrap(true);
    // When the text wraps, the icon stays beside its first line.
    layout->addWidget(m_icon, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
}

FormSymbolButton::FormSymbolButton(QString symbol, const QString& help, QWidget* parent)
    : QAbstractButton(parent)
    , m_symbol(std::move(symbol))
{
    setToolTip(help);
    setAccessibleName(help);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FormSymbolButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Disabled wins over pressed: 0.35 when disabled, otherwise 0.6 while held down and 1.0 at
    // rest.
    painter.setOpacity(isEnabled() ? (isDown() ? 0.6 : 1.0) : 0.35);
    // At the hinted 20 by 20 the symbol gets 14 by 14, which leaves a margin inside the focus
    // ring.
    const QRectF area = QRectF(rect()).adjusted(3, 3, -3, -3);
    SymbolImage::paint(painter, m_symbol, Ink::textSecondary.color(appearanceOf(*this)), area);
    FocusRing::paint(painter, *this, QRectF(rect()), 5);
}

} // namespace kestrivalon
