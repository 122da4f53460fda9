/*
 * Paints a verse as two centred text blocks, the gloss right under the Arabic. Measuring and
 * painting both go through layouts(), which holds the pair for one width, so the height a parent
 * layout is told and the place the gloss is drawn at come from the same lines. The content is set
 * only in the constructor, which is why the width alone decides whether the held pair still fits.
 */
#include "PauseScreen/VerseBlock.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "Design/AccessibleMarks.h"
#include "Design/Ink.h"
#include "Design/QuranFont.h"
#include "Design/UiFont.h"

namespace kestrivalon {

namespace {

// QuranFont takes Qt's points; the design's sizes are device-independent pixels.
constexpr double qtPointsPerDesignPoint = 72.0 / 96.0;

} // namespace

QString VerseBlock::gloss(const PauseContent& content)
{
    if (content.transliteration) {
        return *content.transliteration + QStringLiteral(" \u00B7 ") + content.meaning;
    }
    return content.meaning;
}

VerseBlock::VerseBlock(PauseContent content, QWidget* parent)
    : QWidget(parent)
    , m_content(std::move(content))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(m_content.arabic + QLatin1Char('\n') + gloss(m_content));
    markAsAccessibleText(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The line spacing is not scaled when the font shrinks to fit. An arabicSize of 40 asks for 30 Qt
// points and, with the fallback font, 12 between lines.
WrappedText VerseBlock::arabicLayout(double width) const
{
    const double size = m_content.arabicSize;
    // Without the Quran font the fallback's lines need air between them.
    const double spacing = QuranFont::isAvailable() ? 0 : 0.3 * size;
    return WrappedText(m_content.arabic, QuranFont::font(size * qtPointsPerDesignPoint),
        {
            .width = std::min(width, maximumWidth),
            .maximumLines = maximumLines,
            .minimumScale = minimumScale,
            .lineSpacing = spacing,
            .direction = Qt::RightToLeft,
        });
}

WrappedText VerseBlock::glossLayout(double width) const
{
    return WrappedText(gloss(m_content), UiFont::font(glossSize),
        {.width = std::min(width, maximumWidth), .direction = layoutDirection()});
}

// The reference holds only until a call with another width, which replaces both layouts.
// sizeHint() is such a call: it measures at 900.
const VerseBlock::Layouts& VerseBlock::layouts(int width) const
{
    if (!m_layouts || m_layouts->width != width) {
        m_layouts.emplace(Layouts{width, arabicLayout(width), glossLayout(width)});
    }
    return *m_layouts;
}

int VerseBlock::heightForWidth(int width) const
{
    const Layouts& laid = layouts(width);
    return static_cast<int>(std::ceil(laid.arabic.size().height() + glossSpacing + laid.gloss.size().height()));
}

QSize VerseBlock::sizeHint() const
{
    return {static_cast<int>(maximumWidth), heightForWidth(static_cast<int>(maximumWidth))};
}

void VerseBlock::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Appearance appearance = appearanceOf(*this);
    const Layouts& laid = layouts(width());
    painter.setPen(Ink::text.color(appearance));
    laid.arabic.draw(painter, QPointF(width() / 2.0, 0));
    painter.setPen(Ink::textSecondary.color(appearance));
    // The gloss starts at the same offset that heightForWidth() adds up, so the two must change
    // together.
    laid.gloss.draw(painter, QPointF(width() / 2.0, laid.arabic.size().height() + glossSpacing));
}

} // namespace kestrivalon
