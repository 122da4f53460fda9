#pragma once

#include <memory>

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace kestrivalon {

// One line of interface text, laid out once (direction and shaping included), measured and drawn
// with QPainter. With digit cells, every digit takes the width of its script's widest digit, so a
// countdown or a count keeps its width while its digits change: the stand-in for tabular figures,
// which Qt 6.4 cannot switch on. (Noto Sans's Latin digits already share one width; other
// scripts' digits and fallback fonts do not.)
class TextLine {
public:
    // An empty line.
    TextLine();
    TextLine(QString text, QFont font, bool digitCells = false);

    // The text shrunk to fit the width, down to `minimumScale` of its size, then cut at its end
    // with an ellipsis.
    static TextLine fitted(QString text, QFont font, double width, double minimumScale, bool digitCells = false);

    const QString& text() const;
    const QFont& font() const;
    bool hasDigitCells() const;
    bool isEmpty() const;

    // The advance width of the whole line, digit cells included.
    double width() const;
    double ascent() const;
    double descent() const;
    double height() const { return ascent() + descent(); }

    // Draws the line with its left edge at `origin.x()` and its baseline at `origin.y()`.
    void draw(QPainter& painter, const QPointF& origin) const;
    // Draws the line vertically centred in the rectangle, placed by the horizontal alignment
    // (left, right or centred; leading and trailing follow the painter's layout direction).
    void draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment) const;
    // Where `draw(painter, rect, alignment)` puts the line's left edge.
    double leftEdge(const QRectF& rect, Qt::Alignment alignment, Qt::LayoutDirection direction) const;

private:
    struct Layout;
    std::shared_ptr<const Layout> m_layout;
    // The whole text when this line is a cut of it, so that drawing it can say so.
    QString m_cutFrom;
};

} // namespace kestrivalon
