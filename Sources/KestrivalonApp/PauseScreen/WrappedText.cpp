/*
 * Lays a paragraph out once, in the constructor, and keeps the finished lines with the font they
 * were measured in. The constructor breaks the text, shrinks the font and breaks again while there
 * are too many lines, and cuts the last line only when the smallest scale is not enough. size()
 * and draw() then read the stored result without breaking anything again. The layout is const once
 * stored, so copies of a WrappedText share it.
 */
#include "PauseScreen/WrappedText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include "Design/CutText.h"

namespace kestrivalon {

struct WrappedText::Layout {
    struct Line {
        QString text;
        double width = 0;
    };
    QFont font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    std::vector<Line> lines;
    double lineHeight = 0;
    double ascent = 0;
    double lineSpacing = 0;
    double scale = 1;
    bool elided = false;
    // The whole text when the lines are a cut of it.
    QString cutFrom;
};

namespace {

constexpr double scaleStep = 0.05;

// Starts from the unscaled font at every step, so the scales do not multiply up, and shrinks the
// letter spacing along with the letters. The font must be sized in points: pointSizeF() gives -1
// for one sized in pixels.
QFont scaled(QFont font, double scale, double kerning)
{
    if (scale != 1) {
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    if (kerning != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, kerning * scale);
    }
    return font;
}

// The text's lines at the width, as Qt's line breaking gives them.
std::vector<QString> breakLines(const QString& text, const QFont& font, double width, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    std::vector<QString> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line's length is read, as it decides where the line
        // ends. Trimming drops the space at the break, which would otherwise count in the width
        // and push the line off centre.
        line.setLineWidth(width);
        lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

// An empty layout instead of a null pointer lets every method work on a default object: it has
// size 0 by 0 and draws nothing.
WrappedText::WrappedText()
    : m_layout(std::make_shared<Layout>())
{
}

WrappedText::WrappedText(const QString& text, const QFont& font, const Options& options)
{
    auto layout = std::make_shared<Layout>();
    layout->direction = options.direction;
    layout->lineSpacing = options.lineSpacing;
    const double width = std::max(1.0, options.width);
    // The lower bound keeps the font from shrinking to nothing, whatever the caller asks for.
    const double minimumScale = std::clamp(options.minimumScale, 0.1, 1.0);
    std::vector<QString> lines;
    double scale = 1;
    for (;;) {
        layout->font = scaled(font, scale, options.kerning);
        lines = breakLines(text, layout->font, width, options.direction);
        const bool fits = options.maximumLines <= 0 || std::ssize(lines) <= options.maximumLines;
        if (fits || scale <= minimumScale) {
            break;
        }
        // The last step lands on the minimum itself: with a minimum of 0.72 the scale goes from
        // 0.75 to 0.72, and the loop ends there even if the text still does not fit.
        scale = std::max(minimumScale, scale - scaleStep);
    }
    layout->scale = scale;
    const QFontMetricsF metrics(layout->font);
    if (options.maximumLines > 0 && std::ssize(lines) > options.maximumLines) {
        // The rest of the text joins the last line kept, which is cut to the width.
        QString rest;
        // With two lines allowed and four broken, the second to fourth are joined again, with the
        // spaces that trimming took away, so the ellipsis falls where the width runs out and not
        // at an earlier break.
        for (std::size_t i = static_cast<std::size_t>(options.maximumLines) - 1; i < lines.size(); ++i) {
            rest += (rest.isEmpty() ? QString() : QStringLiteral(" ")) + lines[i];
        }
        lines.resize(static_cast<std::size_t>(options.maximumLines));
        lines.back() = metrics.elidedText(rest, Qt::ElideRight, width);
        layout->elided = true;
        layout->cutFrom = text;
    }
    for (const QString& line : lines) {
        layout->lines.push_back({line, std::min(width, metrics.horizontalAdvance(line))});
    }
    layout->lineHeight = metrics.height();
    layout->ascent = metrics.ascent();
    m_layout = std::move(layout);
}

QSizeF WrappedText::size() const
{
    double width = 0;
    for (const auto& line : m_layout->lines) {
        width = std::max(width, line.width);
    }
    const auto count = static_cast<double>(m_layout->lines.size());
    // Spacing lies only between lines: two lines of 20 with a spacing of 6 make 46.
    const double height = count == 0 ? 0 : count * m_layout->lineHeight + (count - 1) * m_layout->lineSpacing;
    return {std::ceil(width), std::ceil(height)};
}

int WrappedText::lineCount() const
{
    return static_cast<int>(m_layout->lines.size());
}

double WrappedText::scale() const
{
    return m_layout->scale;
}

bool WrappedText::isElided() const
{
    return m_layout->elided;
}

// The colour is the pen the caller has set; the font and direction changed here are restored at
// the end.
void WrappedText::draw(QPainter& painter, const QPointF& topCentre) const
{
    // Measuring at a passing width may cut a text that is never drawn so: only a drawn cut counts.
    if (m_layout->elided) {
        reportCutText(m_layout->cutFrom, size().width());
    }
    painter.save();
    painter.setFont(m_layout->font);
    painter.setLayoutDirection(m_layout->direction);
    double top = topCentre.y();
    for (const auto& line : m_layout->lines) {
        const QRectF box(topCentre.x() - line.width / 2 - 1, top, line.width + 2, m_layout->lineHeight);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, line.text);
        top += m_layout->lineHeight + m_layout->lineSpacing;
    }
    painter.restore();
}

} // namespace kestrivalon
