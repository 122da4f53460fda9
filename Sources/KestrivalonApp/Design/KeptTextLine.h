#pragma once

#include <QFont>
#include <QString>

#include "Design/TextLine.h"

namespace kestrivalon {

// A line of text a painted widget keeps from one paint to the next: it is laid out (shaped,
// measured, fitted) again only when what it shows changes, so a repaint of an unchanged text does
// no text layout at all. The returned line stays valid until the next call.
class KeptTextLine {
public:
    const TextLine& line(const QString& text, const QFont& font, bool digitCells = false);
    // `TextLine::fitted`, kept; the width and the smallest scale are part of what it shows.
    const TextLine& fitted(
        const QString& text, const QFont& font, double width, double minimumScale, bool digitCells = false);

private:
    bool holds(const QString& text, const QFont& font, bool digitCells, double width, double minimumScale) const;

    TextLine m_line;
    bool m_set = false;
    QString m_text;
    QFont m_font;
    bool m_digitCells = false;
    // Negative for a line that is not fitted.
    double m_width = -1;
    double m_minimumScale = -1;
};

} // namespace kestrivalon
