/*
 * Draws wrapped, centred text whose height follows from its width. Measuring and painting share
 * one layout, cached for the last width asked for. A new text drops the cache and asks for both a
 * new geometry and a repaint.
 */
#include "PauseScreen/PauseLabel.h"

#include <cmath>

#include <QPainter>

#include "Design/AccessibleMarks.h"

namespace kestrivalon {

PauseLabel::PauseLabel(QString text, Style style, QWidget* parent)
    : QWidget(parent)
    , m_text(std::move(text))
    , m_style(std::move(style))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(m_text);
    markAsAccessibleText(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PauseLabel::setText(const QString& text)
{
    if (text == m_text) {
        return;
    }
    m_text = text;
    m_layout.reset();
    setAccessibleName(text);
    updateGeometry();
    update();
}

// Rebuilds the cached layout when there is none, when the width differs or when the cached one has
// no lines. The reference returned lasts until the next rebuild or setText.
const WrappedText& PauseLabel::layout(int width) const
{
    if (!m_layout || m_layout->first != width || m_layout->second.lineCount() == 0) {
        const WrappedText::Options options{
            .width = static_cast<double>(width),
            .maximumLines = m_style.maximumLines,
            .minimumScale = m_style.minimumScale,
            .kerning = m_style.kerning,
            .direction = layoutDirection(),
        };
        m_layout.emplace(width, WrappedText(m_text, m_style.font, options));
    }
    return m_layout->second;
}

int PauseLabel::heightForWidth(int width) const
{
    // Rounded up so the last line isn't cut: a height of 40.2 gives 41.
    return static_cast<int>(std::ceil(layout(width).size().height()));
}

QSize PauseLabel::sizeHint() const
{
    // So wide that ordinary text breaks only at its own line breaks.
    const WrappedText natural(m_text, m_style.font, {.width = 100000, .kerning = m_style.kerning});
    return natural.size().toSize();
}

void PauseLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(m_style.color.color(appearanceOf(*this)));
    layout(width()).draw(painter, QPointF(width() / 2.0, 0));
}

} // namespace kestrivalon
