/*
 * Draws a time window as a row of times, a bar with a knob and a centred note, top to bottom. The
 * fraction given in the values is only a target: a MovingValue runs towards it and asks for a
 * repaint as it moves, and painting takes the fraction it shows at that moment. The static
 * functions turn that fraction into a fill length and the length into strands and a frame, all in
 * the bar's own left-to-right coordinates. Mirroring for right-to-left interfaces happens in the
 * painter alone.
 */
#include "PauseScreen/WindowBar.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Design/AccessibleMarks.h"
#include "Design/Ink.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"

namespace kestrivalon {

namespace {

constexpr double threadHeight = 2;
constexpr double fillCornerRadius = 3;

QFont timesFont()
{
    return UiFont::font(12, QFont::Medium);
}

QFont noteFont()
{
    return UiFont::font(13);
}

TextLine line(const QString& text, const QFont& font)
{
    return TextLine(text, font, true);
}

} // namespace

// At a fill of 190 the first strand is 202 wide with a fade of 12, so it stays solid to 190 / 202,
// about 0.94. At a fill of 0 the second is 4 wide with a fade of 9, and the negative result is
// raised to 0.
double WindowBar::Thread::solidStop() const
{
    return width > 0 ? std::max(0.0, (width - fade) / width) : 0.0;
}

// NaN and both infinities give an empty bar, as clamping would let NaN through. A fraction of
// 0.333 gives 126.54, rounded to 127.
double WindowBar::fillLength(double fraction)
{
    if (!std::isfinite(fraction)) {
        return 0;
    }
    return std::round(std::clamp(fraction, 0.0, 1.0) * barWidth);
}

// The solid parts end at different places, which makes the edge uneven: for a fill of 190 at 190,
// 185 and 187.
std::array<WindowBar::Thread, 3> WindowBar::threads(double fill)
{
    return {Thread{fill + 12, 12}, Thread{fill + 4, 9}, Thread{fill + 9, 12}};
}

double WindowBar::threadFrame(double fill)
{
    return std::min(fill + 12, barWidth);
}

// One arg() call fills all five places in a single pass, so a percent sign and digit inside a
// value is not taken for a placeholder.
QString WindowBar::accessibleText(const Values& values)
{
    return QCoreApplication::translate("WindowBar", "%1 %2, %3 %4. %5",
        "Pause screen, spoken: the time bar's start label and time, its end label and time, and the note")
        .arg(values.startLabel, values.startTime, values.endLabel, values.endTime, values.note);
}

// The fill starts from m_values, since the parameter has been moved from by then; m_values must
// stay declared before m_fill.
WindowBar::WindowBar(Values values, QWidget* parent)
    : QWidget(parent)
    , m_values(std::move(values))
    , m_fill(new MovingValue(m_values.fraction, [this] { update(); }, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(accessibleText(m_values));
    markAsAccessibleText(this);
}

void WindowBar::setValues(const Values& values, const Movement& fill)
{
    if (values == m_values) {
        return;
    }
    m_values = values;
    setAccessibleName(accessibleText(m_values));
    m_fill->moveTo(values.fraction, fill);
    // The labels, note or tint may change while the fraction stays the same, so the repaint is not
    // left to the fill's movement.
    update();
}

double WindowBar::shownFraction() const
{
    return m_fill->value();
}

QSize WindowBar::sizeHint() const
{
    const double height = line(QStringLiteral("0"), timesFont()).height() + spacing + barHeight + spacing
        + line(QStringLiteral("0"), noteFont()).height();
    return {static_cast<int>(barWidth), static_cast<int>(std::ceil(height))};
}

void WindowBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(layoutDirection());
    const Appearance appearance = appearanceOf(*this);
    const double left = (width() - barWidth) / 2;

    // The times, start at the leading end.
    const TextLine start = line(m_values.startLabel + QLatin1Char(' ') + m_values.startTime, timesFont());
    const TextLine end = line(m_values.endLabel + QLatin1Char(' ') + m_values.endTime, timesFont());
    const QRectF timesRow(left, 0, barWidth, std::max(start.height(), end.height()));
    painter.setPen(Ink::textTertiary.color(appearance));
    start.draw(painter, timesRow, Qt::AlignLeading);
    end.draw(painter, timesRow, Qt::AlignTrailing);

    // The bar, drawn left to right and mirrored in a right-to-left interface.
    const double barTop = timesRow.bottom() + spacing;
    painter.save();
    painter.translate(left, barTop);
    if (layoutDirection() == Qt::RightToLeft) {
        // Together these map x to 380 - x, so the fill grows from the right edge.
        painter.translate(barWidth, 0);
        painter.scale(-1, 1);
    }
    QPainterPath track;
    track.addRoundedRect(QRectF(0, 0, barWidth, barHeight), barHeight / 2, barHeight / 2);
    painter.fillPath(track, Ink::Pause::track.color(appearance));

    const double fill = fillLength(shownFraction());
    const QColor tint = m_values.tint.color(appearance);
    QColor clear = tint;
    clear.setAlpha(0);
    QPainterPath clip;
    const double frame = threadFrame(fill);
    // The rounded shape reaches 3 past the frame and is then cut off there, so only the left
    // corners are round and the strands' soft ends keep a straight edge.
    clip.addRoundedRect(QRectF(0, 0, frame + fillCornerRadius, barHeight), fillCornerRadius, fillCornerRadius);
    clip = clip.intersected([&] {
        QPainterPath square;
        square.addRect(QRectF(0, 0, frame, barHeight));
        return square;
    }());
    painter.save();
    painter.setClipPath(clip);
    double top = 0;
    for (const Thread& thread : threads(fill)) {
        QLinearGradient gradient(0, 0, thread.width, 0);
        gradient.setColorAt(0, tint);
        gradient.setColorAt(thread.solidStop(), tint);
        gradient.setColorAt(1, clear);
        painter.fillRect(QRectF(0, top, thread.width, threadHeight), gradient);
        top += threadHeight;
    }
    // The clip has to go before the knob is drawn: at 14 high it stands 4 above and below the bar.
    painter.restore();

    const QRectF knob(fill - knobSide / 2, barHeight / 2 - knobSide / 2, knobSide, knobSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::Pause::background.color(appearance));
    painter.drawEllipse(knob);
    painter.setPen(QPen(tint, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path, so insetting by 1 keeps the ring's outer edge on
    // the knob's.
    painter.drawEllipse(knob.adjusted(1, 1, -1, -1));
    painter.restore();

    const TextLine note = line(m_values.note, noteFont());
    painter.setPen(Ink::textSecondary.color(appearance));
    note.draw(painter, QRectF(0, barTop + barHeight + spacing, width(), note.height()), Qt::AlignHCenter);
}

} // namespace kestrivalon
