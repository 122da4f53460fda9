#pragma once

#include <optional>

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
    // Everything the kept line was made from; a negative width for a line that is not fitted.
    struct Source {
        QString text;
        QFont font;
        bool digitCells = false;
        double width = -1;
        double minimumScale = -1;

        bool operator==(const Source&) const = default;
    };

    TextLine m_line;
    std::optional<Source> m_source;
};

} // namespace kestrivalon
