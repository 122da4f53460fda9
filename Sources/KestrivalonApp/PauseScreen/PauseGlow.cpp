/*
 * Paints the tint as a radial gradient stretched to an ellipse and clipped to the screen.
 */
#include "PauseScreen/PauseGlow.h"

#include <QPainter>
#include <QRadialGradient>

namespace kestrivalon {

QRectF PauseGlow::ellipse(const QRectF& screen)
{
    // For a screen 1920 wide at the origin the centre is (960, -100), so the box runs from -80 to
    // 2000 across and from -600 to 400 down.
    const QPointF centre(screen.center().x(), screen.top() - centreAboveTop);
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

void PauseGlow::paint(QPainter& painter, const QRectF& screen, const QColor& color)
{
    const QRectF box = ellipse(screen);
    QColor clear = color;
    clear.setAlpha(0);
    // A unit circle's gradient stretched to the ellipse.
    QRadialGradient gradient(QPointF(0, 0), 1);
    gradient.setColorAt(0, color);
    gradient.setColorAt(fadeStop, clear);
    gradient.setColorAt(1, clear);
    painter.save();
    painter.setClipRect(screen, Qt::IntersectClip);
    painter.translate(box.center());
    painter.scale(box.width() / 2, box.height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    // The square's corners lie outside the unit circle, where the gradient's default spread
    // repeats its last, clear stop, so no edge shows.
    painter.drawRect(QRectF(-1, -1, 2, 2));
    painter.restore();
}

} // namespace kestrivalon
