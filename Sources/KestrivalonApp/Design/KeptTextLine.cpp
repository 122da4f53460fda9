#include "Design/KeptTextLine.h"

namespace kestrivalon {

bool KeptTextLine::holds(
    const QString& text, const QFont& font, bool digitCells, double width, double minimumScale) const
{
    return m_set && m_digitCells == digitCells && m_width == width && m_minimumScale == minimumScale
        && m_text == text && m_font == font;
}

const TextLine& KeptTextLine::line(const QString& text, const QFont& font, bool digitCells)
{
    if (!holds(text, font, digitCells, -1, -1)) {
        m_line = TextLine(text, font, digitCells);
        m_set = true;
        m_text = text;
        m_font = font;
        m_digitCells = digitCells;
        m_width = -1;
        m_minimumScale = -1;
    }
    return m_line;
}

const TextLine& KeptTextLine::fitted(
    const QString& text, const QFont& font, double width, double minimumScale, bool digitCells)
{
    if (!holds(text, font, digitCells, width, minimumScale)) {
        m_line = TextLine::fitted(text, font, width, minimumScale, digitCells);
        m_set = true;
        m_text = text;
        m_font = font;
        m_digitCells = digitCells;
        m_width = width;
        m_minimumScale = minimumScale;
    }
    return m_line;
}

} // namespace kestrivalon
