/*
 * Rebuilds the single kept line only when its inputs differ from those of the last build, which
 * plain and fitted lines share.
 */
#include "Design/KeptTextLine.h"

namespace kestrivalon {

const TextLine& KeptTextLine::line(const QString& text, const QFont& font, bool digitCells)
{
    Source source{.text = text, .font = font, .digitCells = digitCells};
    // An empty source equals no request, so the first call builds.
    if (m_source != source) {
        m_line = TextLine(text, font, digitCells);
        m_source = std::move(source);
    }
    return m_line;
}

const TextLine& KeptTextLine::fitted(
    const QString& text, const QFont& font, double width, double minimumScale, bool digitCells)
{
    Source source{
        .text = text, .font = font, .digitCells = digitCells, .width = width, .minimumScale = minimumScale};
    // Real widths differ from the plain line's −1, so switching forms lays out again.
    if (m_source != source) {
        m_line = TextLine::fitted(text, font, width, minimumScale, digitCells);
        m_source = std::move(source);
    }
    return m_line;
}

} // namespace kestrivalon
