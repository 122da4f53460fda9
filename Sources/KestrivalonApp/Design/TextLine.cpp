/*
 * Lays a line of text out once and keeps the result in a shared, constant layout, so copies of a
 * line are cheap and measuring or drawing does no layout again. With digit cells, the glyphs are
 * repositioned after layout and the moved runs are drawn instead of the layout. Fitting builds new
 * lines at smaller sizes until one fits, then cuts the text; a cut line remembers its full text
 * and reports it when drawn.
 */
#include "Design/TextLine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include "Design/CutText.h"
#include "Design/UiFont.h"

namespace kestrivalon {

namespace {

// The widest digit of the digit's own script in the font.
double digitCell(const QFontMetricsF& metrics, QChar digit)
{
    // Steps back to the script's zero, counting on its ten digits having consecutive code points:
    // U+0665 has the value 5, so zero is U+0660. The character must be a decimal digit.
    const int zero = digit.unicode() - digit.digitValue();
    double widest = 0;
    for (int value = 0; value <= 9; ++value) {
        widest = std::max(widest, metrics.horizontalAdvance(QChar(static_cast<char16_t>(zero + value))));
    }
    return widest;
}

// The horizontal extent of a glyph run, from its leftmost glyph to the end of its rightmost one.
std::pair<double, double> extent(const QGlyphRun& run)
{
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(glyphs);
    double left = 0;
    double right = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const double start = positions[i].x();
        const double end = start + advances.value(i).x();
        // The first glyph sets both edges; starting from 0 would stretch the extent of a run
        // further along the line back to the line's start.
        left = i == 0 ? start : std::min(left, start);
        right = i == 0 ? end : std::max(right, end);
    }
    return {left, right};
}

} // namespace

struct TextLine::Layout {
    QString text;
    QFont font;
    bool digitCells = false;
    // Built from the text and font members, so it must stay declared after them: members are
    // initialised in the order of declaration.
    QTextLayout layout;
    double ascent = 0;
    double descent = 0;
    double width = 0;
    // Set only when digit cells move something: the glyphs, moved, drawn in place of the layout.
    std::vector<QGlyphRun> pieces;

    Layout(QString lineText, QFont lineFont, bool cells)
        : text(std::move(lineText))
        , font(std::move(lineFont))
        , digitCells(cells)
        , layout(text, font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        layout.setTextOption(option);
        // Keeps the shaped glyphs after endLayout, since the line is drawn and its glyph runs are
        // read later.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(1e6);
            line.setPosition({0, 0});
        }
        layout.endLayout();
        const QFontMetricsF metrics(font);
        ascent = metrics.ascent();
        descent = metrics.descent();
        width = line.isValid() ? line.naturalTextWidth() : 0;
        if (digitCells && line.isValid()) {
            setDigitCells(metrics);
        }
    }

    // Measures every digit first, then moves the glyphs by comparing their original positions, so
    // one move never affects the next. For "11" with digits 6 wide and cells 8 wide, each extra is
    // 2: the first glyph goes from 0 to 1, the second from 6 to 6 + 2 + 1 = 9, and the width grows
    // from 12 to 16.
    void setDigitCells(const QFontMetricsF& metrics)
    {
        // Each digit widens to its cell, centred in it; everything to its right moves over by the
        // extra width. Glyphs keep their order and their shaping, since only positions change.
        struct Digit {
            double left;
            double extra;
        };
        std::vector<Digit> digits;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!text[i].isDigit()) {
                continue;
            }
            for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(i), 1)) {
                const auto [left, right] = extent(run);
                const double extra = digitCell(metrics, text[i]) - (right - left);
                // Digits that already fill their cell are left out; if all do, no pieces are made
                // and the layout itself is drawn.
                if (std::abs(extra) > 0.01) {
                    digits.push_back({left, extra});
                }
            }
        }
        if (digits.empty()) {
            return;
        }
        for (const QGlyphRun& run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions) {
                double shift = 0;
                for (const Digit& digit : digits) {
                    // The tolerance lets a digit recognise its own glyph, which takes half the
                    // extra to sit centred; glyphs further right take all of it.
                    if (digit.left < position.x() - 0.001) {
                        shift += digit.extra;
                    } else if (std::abs(digit.left - position.x()) <= 0.001) {
                        shift += digit.extra / 2;
                    }
                }
                position.rx() += shift;
            }
            QGlyphRun moved = run;
            moved.setPositions(positions);
            pieces.push_back(moved);
        }
        for (const Digit& digit : digits) {
            width += digit.extra;
        }
    }
};

// Goes through the other constructor so that an empty line has a layout too; the accessors read it
// without a null check.
TextLine::TextLine()
    : TextLine(QString(), UiFont::font(13))
{
}

TextLine::TextLine(QString text, QFont font, bool digitCells)
    : m_layout(std::make_shared<const Layout>(std::move(text), std::move(font), digitCells))
{
}

TextLine TextLine::fitted(QString text, QFont font, double width, double minimumScale, bool digitCells)
{
    TextLine line(text, font, digitCells);
    if (line.width() <= width || line.width() <= 0) {
        return line;
    }
    // Widths do not scale exactly with the size (hinting moves them in steps), so close in on the
    // fitting size, each step at least a hundredth smaller, rather than cutting a text that would fit.
    const double smallest = std::min(minimumScale, 1.0);
    double scale = 1;
    QFont smaller = font;
    for (int step = 0; step < 12 && line.width() > width && scale > smallest; ++step) {
        scale = std::max(smallest, std::min(scale - 0.01, scale * width / line.width() - 0.002));
        smaller.setPointSizeF(font.pointSizeF() * scale);
        line = TextLine(text, smaller, digitCells);
    }
    if (line.width() <= width) {
        return line;
    }
    // Reached at the smallest scale or after twelve steps; the cut is made at the last size tried.
    const QString elided = QFontMetricsF(smaller).elidedText(text, Qt::ElideRight, width);
    TextLine cut(elided, smaller, digitCells);
    cut.m_cutFrom = std::move(text);
    return cut;
}

const QString& TextLine::text() const
{
    return m_layout->text;
}

const QFont& TextLine::font() const
{
    return m_layout->font;
}

bool TextLine::hasDigitCells() const
{
    return m_layout->digitCells;
}

bool TextLine::isEmpty() const
{
    return m_layout->text.isEmpty();
}

double TextLine::width() const
{
    return m_layout->width;
}

double TextLine::ascent() const
{
    return m_layout->ascent;
}

double TextLine::descent() const
{
    return m_layout->descent;
}

void TextLine::draw(QPainter& painter, const QPointF& origin) const
{
    if (isEmpty()) {
        return;
    }
    if (!m_cutFrom.isEmpty()) {
        reportCutText(m_cutFrom, width());
    }
    // The layout's line sits with its top at 0.
    const QPointF topLeft(origin.x(), origin.y() - m_layout->layout.lineAt(0).ascent());
    // The moved runs keep the layout's coordinates, so both ways of drawing start from the same
    // top left corner.
    if (m_layout->pieces.empty()) {
        m_layout->layout.draw(&painter, topLeft);
        return;
    }
    for (const QGlyphRun& run : m_layout->pieces) {
        painter.drawGlyphRun(topLeft, run);
    }
}

double TextLine::leftEdge(const QRectF& rect, Qt::Alignment alignment, Qt::LayoutDirection direction) const
{
    // Swaps left and right for right-to-left unless the alignment is absolute; an automatic
    // direction counts as left-to-right.
    const Qt::Alignment horizontal = QStyle::visualAlignment(
        direction == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment);
    if (horizontal & Qt::AlignRight) {
        return rect.right() - width();
    }
    if (horizontal & Qt::AlignHCenter) {
        return rect.center().x() - width() / 2;
    }
    return rect.left();
}

void TextLine::draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment) const
{
    const double x = leftEdge(rect, alignment, painter.layoutDirection());
    // Centres the ascent and descent together: around a middle of 20, an ascent of 12 and a
    // descent of 4 put the baseline at 24, and the text spans 12 to 28.
    const double baseline = rect.center().y() + (ascent() - descent()) / 2;
    draw(painter, QPointF(x, baseline));
}

} // namespace kestrivalon
