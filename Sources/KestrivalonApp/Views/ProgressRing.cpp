#include "Views/ProgressRing.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "Design/Ink.h"

namespace kestrivalon {

ProgressRing::ProgressRing(QWidget* parent)
    : QWidget(parent)
    , m_color(Ink::accent.color(Appearance::light))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ProgressRing::setProgress(double progress)
{
    if (progress == m_progress || (std::isnan(progress) && std::isnan(m_progress))) {
        return;
    }
    const bool redraw = drawnFraction(progress) != drawnFraction(m_progress);
    m_progress = progress;
    if (redraw) {
        update();
    }
}

void ProgressRing::setColor(const QColor& color)
{
    if (color != m_color) {
        m_color = color;
        update();
    }
}

void ProgressRing::setLineWidth(double width)
{
    if (width != m_lineWidth) {
        m_lineWidth = width;
        update();
    }
}

void ProgressRing::setTrack(std::optional<QColor> track)
{
    if (track != m_track) {
        m_track = std::move(track);
        update();
    }
}

double ProgressRing::drawnFraction(double progress)
{
    if (!std::isfinite(progress)) {
        return 0;
    }
    return std::clamp(progress, 0.0, 1.0);
}

void ProgressRing::paint(QPainter& painter, const QRectF& rect, double progress, const QColor& color,
    double lineWidth, const QColor& track)
{
    const double diameter = std::min(rect.width(), rect.height());
    if (diameter <= 0) {
        return;
    }
    const QRectF circle(rect.center().x() - diameter / 2, rect.center().y() - diameter / 2, diameter, diameter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(track, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawEllipse(circle);
    const double fraction = drawnFraction(progress);
    if (fraction > 0) {
        painter.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        // From twelve o'clock, clockwise (Qt's angles are sixteenths of a degree, counter-clockwise).
        const int span = -static_cast<int>(std::lround(fraction * 360 * 16));
        painter.drawArc(circle, 90 * 16, span == 0 ? -1 : span);
    }
    painter.restore();
}

QSize ProgressRing::sizeHint() const
{
    return {10, 10};
}

void ProgressRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor track = m_track.value_or(Ink::track.color(appearanceOf(*this)));
    paint(painter, QRectF(rect()), m_progress, m_color, m_lineWidth, track);
}

} // namespace kestrivalon
